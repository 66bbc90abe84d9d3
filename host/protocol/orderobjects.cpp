#include "host/protocol/orderobjects.h"

#include <cmath>
#include <mutex>

namespace znh {

const TFieldTable<TPriceVariation>& TPriceVariation::Fields()
{
    using X = F<TPriceVariation>;
    static const TFieldTable<TPriceVariation> t{X::Text("description", &TPriceVariation::Description),
                                                X::Money("amount", &TPriceVariation::Amount),
                                                X::Bool("ispercent", &TPriceVariation::IsPercent)};
    return t;
}

TOrderLine::TOrderLine(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                       Currency amount, Currency price, int32_t sequence, uint8_t lineType, int32_t departmentId,
                       bool printed, int32_t idPoolMenu, const QString& measurementUnit, int32_t removalReasonId,
                       const QString& removalReasonDescription, const QString& billreference, int32_t priority,
                       const QString& orderNotes, int32_t externalId, int32_t ayceTypeId)
    : TBaseDataObject(id), ItemCoreId(itemCoreId), ItemDimension1Id(dim1), ItemDimension2Id(dim2),
      Description(description), Price(price), Sequence(sequence), Amount(amount), LineType(lineType),
      DepartmentId(departmentId), Printed(printed), IdPoolMenu(idPoolMenu), MeasurementUnit(measurementUnit),
      LineRemovalReasonId(removalReasonId), LineRemovalReasonDescription(removalReasonDescription),
      Billreference(billreference), Priority(priority), OrderNotes(orderNotes), ExternalId(externalId),
      AyceTypeId(ayceTypeId)
{
}

int TOrderLine::AddPriceVariation(const QString& description, Currency value, bool isPercent)
{
    PriceVariations.emplace_back(description, value, isPercent);
    return int(PriceVariations.size()) - 1;
}

int TOrderLine::AddOrderVariation(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2,
                                  const QString& description, int8_t variationType, Currency amount, Currency price,
                                  int32_t sequence, int32_t departmentId, bool printed, int32_t priority)
{
    Variations.emplace_back(id, itemCoreId, dim1, dim2, description, variationType, amount, price, sequence,
                            departmentId, printed, priority);
    return int(Variations.size()) - 1;
}

int TOrderLine::AddOrderComponent(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2,
                                  const QString& description, Currency amount, Currency price, int32_t sequence,
                                  int32_t departmentId, bool printed, int32_t idPoolMenu,
                                  const QString& measurementUnit, int32_t externalId)
{
    Components.emplace_back(id, itemCoreId, dim1, dim2, description, amount, price, sequence, oltItem, departmentId,
                            printed, idPoolMenu, measurementUnit, 0, QString(), QString(), 0, QString(), externalId, 0);
    return int(Components.size()) - 1;
}

namespace {

void Put(JsonValue& j, const char* name, JsonValue v)
{
    j.add(QString::fromLatin1(name), std::move(v));
}

JsonValue Num(int64_t v)
{
    return JsonValue::number(v);
}

} // namespace

JsonValue TOrderLine::ToJSON() const
{
    JsonValue j = JsonValue::object();
    Put(j, "id", Num(Id));
    Put(j, "description", JsonValue::string(Description));
    Put(j, "price", MoneyToJson(Price));
    Put(j, "sequence", IntAsText(Sequence));
    Put(j, "amount", MoneyToJson(Amount));
    Put(j, "linetype", IntAsText(LineType));
    Put(j, "isgeneric", JsonValue::boolean(LineType == oltGeneric));
    Put(j, "isdepartmentsale", JsonValue::boolean(LineType == oltDepartmentSale));
    Put(j, "departmentid", IntAsText(DepartmentId));
    Put(j, "itemcoreid", IntAsText(ItemCoreId));
    Put(j, "itemdimension1id", IntAsText(ItemDimension1Id));
    Put(j, "itemdimension2id", IntAsText(ItemDimension2Id));
    Put(j, "idpoolmenu", IntAsText(IdPoolMenu));
    Put(j, "measurementunit", JsonValue::string(MeasurementUnit));
    Put(j, "priority", Num(Priority));
    Put(j, "ordernotes", JsonValue::string(OrderNotes));
    JsonValue priceVariations = JsonValue::array();
    for (const TPriceVariation& p : PriceVariations)
        priceVariations.append(p.ToJSON());
    Put(j, "pricevariations", std::move(priceVariations));
    JsonValue variations = JsonValue::array();
    for (const TOrderVariation& v : Variations)
        variations.append(v.ToJSON());
    Put(j, "itemvariations", std::move(variations));
    const bool withComponents = LineType == oltMenu || LineType == oltMix;
    Put(j, "ismenuitem", JsonValue::boolean(LineType == oltMenu));
    Put(j, "ismixitem", JsonValue::boolean(LineType == oltMix));
    JsonValue components = JsonValue::array();
    if (withComponents)
        for (const TOrderLine& c : Components)
            components.append(c.ToJSON());
    Put(j, "components", std::move(components));
    Put(j, "printed", JsonValue::boolean(Printed));
    Put(j, "lineremovalreasonid", Num(LineRemovalReasonId));
    Put(j, "lineremovalreasondescription", JsonValue::string(LineRemovalReasonDescription));
    Put(j, "billreference", JsonValue::string(Billreference));
    return j;
}

TOrderLine TOrderLine::FromJSON(const JsonValue& json)
{
    const JsonValue* o = &json;
    auto I = [o](const char* n) { return int32_t(JsonToInt(Member(o, QString::fromLatin1(n)))); };
    auto S = [o](const char* n) { return JsonToText(Member(o, QString::fromLatin1(n))); };
    auto B = [o](const char* n) { return JsonToBool(Member(o, QString::fromLatin1(n))); };
    const int32_t code = I("linetype");
    const Currency price = JsonToMoney(Member(o, u"price"));
    const Currency amount = JsonToMoney(Member(o, u"amount"));
    TOrderLine line;
    switch (code) {
    case oltItem:
        line = TOrderLine(I("id"), I("itemcoreid"), I("itemdimension1id"), I("itemdimension2id"), S("description"),
                          amount, price, I("sequence"), oltItem, I("departmentid"), B("printed"), I("idpoolmenu"),
                          S("measurementunit"), I("lineremovalreasonid"), S("lineremovalreasondescription"),
                          S("billreference"), I("priority"), S("ordernotes"), 0, 0);
        break;
    case oltSubtotal:
        line = CreateSubtotal(I("id"), S("description"));
        break;
    case oltMenu:
        line = CreateMenuOrder(I("id"), I("itemcoreid"), I("itemdimension1id"), I("itemdimension2id"),
                               S("description"), amount, price, I("sequence"), B("printed"), I("idpoolmenu"),
                               S("billreference"), S("ordernotes"), 0);
        break;
    case oltMix:
        line = CreateMixOrder(I("id"), I("itemcoreid"), I("itemdimension1id"), I("itemdimension2id"),
                              S("description"), amount, price, I("sequence"), B("printed"), S("billreference"),
                              S("ordernotes"), 0);
        break;
    case oltGeneric:
        line = CreateGenericOrder(I("id"), I("itemcoreid"), I("itemdimension1id"), I("itemdimension2id"),
                                  S("description"), amount, price, I("sequence"), B("printed"), S("billreference"),
                                  I("priority"), S("ordernotes"), 0);
        break;
    case oltDepartmentSale:
        line = CreateDepartmentSell(I("id"), S("description"), amount, price, I("departmentid"), B("printed"));
        break;
    default:
        throw EParserException(QStringLiteral("Unknown line type (%1)").arg(code));
    }
    const JsonValue* variations = Member(o, u"itemvariations");
    if (IsValidJSonArray(variations))
        for (int i = 0; i < variations->count(); ++i)
            line.Variations.push_back(TOrderVariation::FromJSON(variations->at(i)));
    const JsonValue* priceVariations = Member(o, u"pricevariations");
    if (IsValidJSonArray(priceVariations))
        for (int i = 0; i < priceVariations->count(); ++i)
            line.PriceVariations.push_back(TPriceVariation::FromJSON(priceVariations->at(i)));
    const JsonValue* components = Member(o, u"components");
    if (IsValidJSonArray(components))
        for (int i = 0; i < components->count(); ++i)
            line.Components.push_back(TOrderLine::FromJSON(components->at(i)));
    return line;
}

TOrderVariation::TOrderVariation(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2,
                                 const QString& description, int8_t variationType, Currency amount, Currency price,
                                 int32_t sequence, int32_t departmentId, bool printed, int32_t priority)
    : TOrderLine(id, itemCoreId, dim1, dim2, description, amount, price, sequence, oltItem, departmentId, printed, 0,
                 QString(), 0, QString(), QString(), priority, QString(), 0, 0)
{
    if (variationType == -1)
        Amount = Currency::fromUnits(-1);
}

JsonValue TOrderVariation::ToJSON() const
{
    JsonValue j = JsonValue::object();
    Put(j, "id", Num(Id));
    Put(j, "description", JsonValue::string(Description));
    Put(j, "price", MoneyToJson(Price));
    Put(j, "sequence", IntAsText(Sequence));
    Put(j, "amount", Num(GetVariationType() > 0 ? 1000 : -1000));
    Put(j, "itemcoreid", IntAsText(ItemCoreId));
    Put(j, "itemdimension1id", IntAsText(ItemDimension1Id));
    Put(j, "itemdimension2id", IntAsText(ItemDimension2Id));
    Put(j, "printed", JsonValue::boolean(Printed));
    Put(j, "priority", Num(Priority));
    Put(j, "ordernotes", JsonValue::string(OrderNotes));
    return j;
}

TOrderVariation TOrderVariation::FromJSON(const JsonValue& json)
{
    const JsonValue* o = &json;
    auto I = [o](const char* n) { return int32_t(JsonToInt(Member(o, QString::fromLatin1(n)))); };
    const Currency amount = JsonToMoney(Member(o, u"amount"));
    const Currency price = JsonToMoney(Member(o, u"price"));
    return TOrderVariation(I("id"), I("itemcoreid"), I("itemdimension1id"), I("itemdimension2id"),
                           JsonToText(Member(o, u"description")), amount < Currency() ? -1 : 1, amount, price,
                           I("sequence"), 0, JsonToBool(Member(o, u"printed")), I("priority"));
}

int IndexOfId(const TOrderLineList& list, int32_t id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Id == id)
            return int(i);
    return -1;
}

const TFieldTable<TBillPayment>& TBillPayment::Fields()
{
    using X = F<TBillPayment>;
    static const TFieldTable<TBillPayment> t{
        X::Int("paymentformid", &TBillPayment::PaymentFormId),
        {QStringLiteral("total"), [](const TBillPayment& o, JsonValue& j) { j.add(QStringLiteral("total"), MoneyToJson(o.Total)); },
         [](TBillPayment& o, const JsonValue* v) {
             const Currency total = JsonToMoney(v);
             o.Total = total > Currency() ? total : Currency();
         }},
        X::Bool("ispaymentreduction", &TBillPayment::IsPaymentReduction),
        X::Bool("ismonousecouponpayment", &TBillPayment::IsMonoUseCouponPayment)};
    return t;
}

const TFieldTable<TBillReferenceInfo>& TBillReferenceInfo::Fields()
{
    using X = F<TBillReferenceInfo>;
    static const TFieldTable<TBillReferenceInfo> t{
        X::Int("resourceid", &TBillReferenceInfo::ResourceId), X::Bool("isoccupied", &TBillReferenceInfo::IsOccupied),
        X::ReadOnly(X::Text("billreference", &TBillReferenceInfo::BillReference))};
    return t;
}

const TFieldTable<TSessionOrder>& TSessionOrder::Fields()
{
    using X = F<TSessionOrder>;
    static const TFieldTable<TSessionOrder> t{X::Int("id", &TSessionOrder::Id), X::Text("uuid", &TSessionOrder::Uuid),
                                              X::Int("resourceid", &TSessionOrder::ResourceId)};
    return t;
}

const TFieldTable<TSessionLine>& TSessionLine::Fields()
{
    using X = F<TSessionLine>;
    static const TFieldTable<TSessionLine> t{
        X::Int("id", &TSessionLine::Id), X::Int("externalid", &TSessionLine::ExternalId),
        X::Int("orderid", &TSessionLine::OrderId), X::Int("ksqid", &TSessionLine::KSQId),
        X::Text("name", &TSessionLine::Name), X::Text("status", &TSessionLine::Status),
        X::Int("itemcoreid", &TSessionLine::ItemCoreId), X::Int("itemdimension1", &TSessionLine::ItemDimension1),
        X::Int("itemdimension2", &TSessionLine::ItemDimension2),
        {QStringLiteral("amount"),
         [](const TSessionLine& o, JsonValue& j) { j.add(QStringLiteral("amount"), JsonValue::numberText(o.Amount.toString())); },
         [](TSessionLine& o, const JsonValue* v) {
             o.Amount = Currency::parse(JsonToText(v)).value_or(Currency());
         }},
        {QStringLiteral("quantity"), nullptr,
         [](TSessionLine& o, const JsonValue* v) { o.Quantity = JsonToText(v).toDouble(); }}};
    return t;
}

namespace {

std::mutex& IdGeneratorLock()
{
    static std::mutex lock;
    return lock;
}

int32_t& OrderLineCounter()
{
    static int32_t counter = 0;
    return counter;
}

} // namespace

int32_t GenerateId(TGeneratorType)
{
    std::lock_guard lock(IdGeneratorLock());
    return ++OrderLineCounter();
}

void SetGeneratorValue(TGeneratorType, int32_t value)
{
    std::lock_guard lock(IdGeneratorLock());
    OrderLineCounter() = value;
}

TOrderLine CreateOrderLine(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                           Currency amount, Currency price, int32_t sequence, uint8_t lineType, int32_t departmentId,
                           bool printed, int32_t idPoolMenu, const QString& measurementUnit, int32_t priority,
                           const QString& orderNotes, int32_t externalId, int32_t ayceTypeId)
{
    return TOrderLine(id, itemCoreId, dim1, dim2, description, amount, price, sequence, lineType, departmentId,
                      printed, idPoolMenu, measurementUnit, 0, QString(), QString(), priority, orderNotes, externalId,
                      ayceTypeId);
}

TOrderLine CreateGenericOrder(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                              Currency amount, Currency price, int32_t sequence, bool printed,
                              const QString& billreference, int32_t priority, const QString& orderNotes,
                              int32_t externalId)
{
    return TOrderLine(id, itemCoreId, dim1, dim2, description, amount, price, sequence, oltGeneric, 0, printed, 0,
                      QString(), 0, QString(), billreference, priority, orderNotes, externalId, 0);
}

TOrderLine CreateMenuOrder(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                           Currency amount, Currency price, int32_t sequence, bool printed, int32_t idPoolMenu,
                           const QString& billreference, const QString& orderNotes, int32_t externalId)
{
    return TOrderLine(id, itemCoreId, dim1, dim2, description, amount, price, sequence, oltMenu, 0, printed,
                      idPoolMenu, QString(), 0, QString(), billreference, 0, orderNotes, externalId, 0);
}

TOrderLine CreateMixOrder(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                          Currency amount, Currency price, int32_t sequence, bool printed,
                          const QString& billreference, const QString& orderNotes, int32_t externalId)
{
    return TOrderLine(id, itemCoreId, dim1, dim2, description, amount, price, sequence, oltMix, 0, printed, 0,
                      QString(), 0, QString(), billreference, 0, orderNotes, externalId, 0);
}

TOrderLine CreateSubtotal(int32_t id, const QString& description)
{
    return TOrderLine(id, 0, 0, 0, description, Currency::fromUnits(1), Currency(), 0, oltSubtotal, 0, false, 0,
                      QString(), 0, QString(), QString(), 0, QString(), 0, 0);
}

TOrderLine CreateSubtotal(const QString& description)
{
    return CreateSubtotal(GenerateId(gtOrderLine), description);
}

TOrderLine CreateDepartmentSell(int32_t id, const QString& description, Currency amount, Currency price,
                                int32_t departmentId, bool printed)
{
    return TOrderLine(id, 0, 0, 0, description, amount, price, 0, oltDepartmentSale, departmentId, printed, 0,
                      QString(), 0, QString(), QString(), 0, QString(), 0, 0);
}

TOrderLine CreateDepartmentSell(const QString& description, Currency amount, Currency price, int32_t departmentId,
                                bool printed)
{
    return CreateDepartmentSell(GenerateId(gtOrderLine), description, amount, price, departmentId, printed);
}

TOrderLine CopyOrderLine(const TOrderLine& s)
{
    TOrderLine copy(s.Id, s.ItemCoreId, s.ItemDimension1Id, s.ItemDimension2Id, s.Description, s.Amount, s.Price,
                    s.Sequence, s.LineType, s.DepartmentId, s.Printed, s.IdPoolMenu, s.MeasurementUnit,
                    s.LineRemovalReasonId, s.LineRemovalReasonDescription, s.Billreference, s.Priority, s.OrderNotes,
                    s.ExternalId, s.AyceTypeId);
    if (s.LineType == oltMenu || s.LineType == oltMix)
        for (const TOrderLine& c : s.Components)
            copy.Components.push_back(CopyOrderLine(c));
    for (const TPriceVariation& p : s.PriceVariations)
        copy.AddPriceVariation(p.Description, p.Amount, p.IsPercent);
    for (const TOrderVariation& v : s.Variations)
        copy.AddOrderVariation(v.Id, v.ItemCoreId, v.ItemDimension1Id, v.ItemDimension2Id, v.Description,
                               v.Amount > Currency() ? 1 : -1, v.Amount, v.Price, v.Sequence, v.DepartmentId,
                               v.Printed, v.Priority);
    return copy;
}

void CopyOrders(const TOrderLineList& source, TOrderLineList& target)
{
    for (const TOrderLine& line : source)
        target.push_back(CopyOrderLine(line));
}

} // namespace znh
