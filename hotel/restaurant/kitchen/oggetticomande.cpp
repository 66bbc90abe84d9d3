#include "hotel/restaurant/kitchen/oggetticomande.h"
#include "common/core/errors.h"
#include <algorithm>
#include <cmath>

namespace variz::comande {

TDateTimeValue::TDateTimeValue(TDateTime value)
{
    int y, m, d, h, n, s, z;
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s, z);
    Value = QStringLiteral("%1%2%3%4%5%6%7")
                .arg(y, 4, 10, QChar('0')).arg(m, 2, 10, QChar('0')).arg(d, 2, 10, QChar('0'))
                .arg(h, 2, 10, QChar('0')).arg(n, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'))
                .arg(z, 3, 10, QChar('0'));
}

TDateTime TDateTimeValue::ToDateTime() const
{
    auto part = [this](int from, int len) {
        bool ok = false;
        const int v = Value.mid(from, len).toInt(&ok);
        if (!ok || Value.size() < from + len)
            throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(Value));
        return v;
    };
    const TDateTime date = EncodeDate(part(0, 4), part(4, 2), part(6, 2));
    const TDateTime time = EncodeTime(part(8, 2), part(10, 2), part(12, 2), part(14, 3));
    return date >= 0 ? date + time : date - time;
}

TDecimalValue TDecimalValue::FromText(const QString& integerText)
{
    bool ok = false;
    const int v = integerText.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(integerText));
    return TDecimalValue(int32_t(v * 10000));
}

TDecimalValue TDecimalValue::FromCurrency(Currency amount)
{
    return TDecimalValue(int32_t(amount.raw()));
}

TDecimalValue TDecimalValue::FromDouble(double value)
{
    return TDecimalValue(int32_t(std::trunc(value * 10000)));
}

Currency TDecimalValue::ToCurrency() const
{
    return Currency::fromRaw(Value);
}

TOrderLine::TOrderLine(int id, int orderId, int itemId, TDecimalValue quantity, const QString& description,
                       int status, int sequence, int destinationId, bool noDestination, int cookingTime,
                       int cookingTimeSeq0, int categoryId, const QString& idContoSep, int orderLineIdGen)
    : Id(id), OrderId(orderId), ItemId(itemId), Quantity(quantity), Description(description), Status(status),
      Sequence(sequence), DestinationId(destinationId), NoDestination(noDestination), CookingTime(cookingTime),
      CookingTimeSeq0(cookingTimeSeq0), CategoryId(categoryId), IdContoSep(idContoSep), OrderLineIdGen(orderLineIdGen)
{
}

TOrderLine TOrderLine::FromStatistics(int id, int orderId, TDateTimeValue creation, TDateTimeValue completion,
                                      TDateTimeValue production, int itemId, const QString& description)
{
    TOrderLine l;
    l.Id = id;
    l.OrderId = orderId;
    l.CreationDateTime = std::move(creation);
    l.CompletionDateTime = std::move(completion);
    l.ProductionDateTime = std::move(production);
    l.ItemId = itemId;
    l.Description = description;
    l.Status = -1;
    return l;
}

bool TOrderLineList::FindById(int id) const
{
    return std::any_of(begin(), end(), [id](const TOrderLine& l) { return l.Id == id; });
}

void TOrderLineList::SortBySequence()
{
    std::stable_sort(begin(), end(), [](const TOrderLine& a, const TOrderLine& b) { return a.Sequence < b.Sequence; });
}

TOrder::TOrder(int id, int referenceId, int resourceId, const QString& resourceDescription, const QString& operatorName,
               TDateTimeValue creation, TDateTimeValue completion, TDateTimeValue delivery, int target, int status,
               int sequence, int customersCount, const QString& resourceNotes, int destinationId,
               const QString& destinationDescription, int takeAwayOrderId, const QString& sessionUniqueId)
    : Id(id), ReferenceId(referenceId), ResourceId(resourceId), ResourceDescription(resourceDescription),
      OperatorName(operatorName), CreationDateTime(std::move(creation)), CompletionDateTime(std::move(completion)),
      Target(target), Status(status), Sequence(sequence), DestinationId(destinationId),
      DestinationDescription(destinationDescription), DeliveryDateTime(std::move(delivery)),
      CustomersCount(customersCount), ResourceNotes(resourceNotes), TakeAwayOrderId(takeAwayOrderId),
      SessionUniqueId(sessionUniqueId)
{
}

namespace {
template <typename Pred>
TOrderPtr firstMatch(const TOrderList& list, Pred pred)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const TOrderPtr& o) { return pred(*o); });
    return it == list.end() ? nullptr : *it;
}
} // namespace

TOrderPtr TOrderList::FindByDestination(int d) const
{
    return firstMatch(*this, [d](const TOrder& o) { return o.DestinationId == d; });
}
TOrderPtr TOrderList::FindByDestinationSequence(int d, int s) const
{
    return firstMatch(*this, [d, s](const TOrder& o) { return o.DestinationId == d && o.Sequence == s; });
}
TOrderPtr TOrderList::FindByKmDeviceId(int k) const
{
    return firstMatch(*this, [k](const TOrder& o) { return o.KmDeviceId == k; });
}
TOrderPtr TOrderList::FindByKmDeviceIdSequence(int k, int s) const
{
    return firstMatch(*this, [k, s](const TOrder& o) { return o.KmDeviceId == k && o.Sequence == s; });
}
TOrderPtr TOrderList::FindBySequence(int s) const
{
    return firstMatch(*this, [s](const TOrder& o) { return o.Sequence == s; });
}

} // namespace variz::comande
