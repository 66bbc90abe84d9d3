#include "hotel/restaurant/kitchen/tkitchenmonitormanager.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/json/jsonvalue.h"
#include "common/json/servicehttp.h"
#include <QUrl>

namespace variz {

using namespace comande;

namespace {

// A text of ours: the order texts' line-break marker becomes a real line break, which the
// writer escapes as \r\n, so the monitor sees the break it expects and nothing else can
// leave the string.
JsonValue text(const QString& value)
{
    return JsonValue::string(QString(value).replace(kLineBreakMarker, QStringLiteral("\r\n")));
}

JsonValue num(int64_t value)
{
    return JsonValue::number(value);
}

JsonValue date(const TDateTimeValue& value)
{
    return JsonValue::string(value.Value);
}

JsonValue object(std::initializer_list<std::pair<const char*, JsonValue>> members)
{
    JsonValue o = JsonValue::object();
    for (const auto& [name, value] : members)
        o.add(QString::fromLatin1(name), value);
    return o;
}

const JsonValue* member(const JsonValue& o, const char* name)
{
    return o.isObject() ? o.find(QString::fromLatin1(name)) : nullptr;
}

int intMember(const JsonValue& o, const char* name)
{
    const JsonValue* v = member(o, name);
    return v && v->isNumber() ? v->text().toInt() : 0;
}

QString textMember(const JsonValue& o, const char* name)
{
    const JsonValue* v = member(o, name);
    return v ? v->valueText() : QString();
}

const JsonValue& required(const JsonValue& o, const char* name, JsonValue::Kind kind)
{
    const JsonValue* v = member(o, name);
    if (!v || v->kind() != kind)
        throw Exception(QStringLiteral("Kitchen Monitor: risposta non valida (manca \"%1\")").arg(QLatin1String(name)));
    return *v;
}

QString numberText(int v)
{
    return v == 0 ? QString() : QString::number(v);
}

} // namespace

TKitchenMonitorManager::TKitchenMonitorManager(TKitchenMonitorDeviceList devices)
    : FDevices(std::move(devices))
{
}

int TKitchenMonitorManager::GetKitchenMonitorDestId(const QString& kmDestDesc) const
{
    return FDevices.empty() ? -1 : FDevices.FindByDesc(kmDestDesc).Id;
}

QString TKitchenMonitorManager::RequestText(const QString& method, const JsonValue& params)
{
    JsonValue request = object({{"jsonrpc", JsonValue::string(QStringLiteral("2.0"))},
                                {"method", JsonValue::string(method)},
                                {"params", params},
                                {"id", num(1)}});
    return request.toJSON(JsonEscape::Plain);
}

QString TKitchenMonitorManager::PostRequest(const QString& address, int port, const QString& request)
{
    const QUrl url(QStringLiteral("http://%1:%2").arg(address).arg(port));
    const QByteArray body = EncodeCodePage(request, CodePage::Windows1252);
    const TServiceHttp::Reply reply = TServiceHttp::Exchange(
        url, {{"Content-Type", "text/html"}}, &body, ReadTimeoutMs);
    if (reply.closedWithoutReply)
        throw Exception(QStringLiteral("Kitchen Monitor %1:%2: connessione chiusa senza risposta").arg(address).arg(port));
    if (reply.status < 200 || reply.status > 299)
        throw Exception(QStringLiteral("HTTP/1.1 %1 %2").arg(reply.status).arg(reply.reason));
    const QString replyText = TServiceHttp::BodyText(reply);
    const std::optional<JsonValue> json = JsonValue::tryParse(replyText);
    if (json) {
        if (const JsonValue* result = member(*json, "result"))
            return result->isString() ? result->text() : result->toJSON(JsonEscape::Plain);
        if (const JsonValue* error = member(*json, "error"))
            throw Exception(error->isString() ? error->text() : error->toJSON(JsonEscape::Plain));
    }
    throw Exception(replyText);
}

QString TKitchenMonitorManager::SendToCentral(const QString& request)
{
    if (FDevices.empty())
        return QString();
    const TKitchenMonitorDevice central = FDevices.FindCentral();
    if (central.Id < 1)
        throw Exception(QStringLiteral("Centrale Kitchen Monitor non trovata"));
    FLastReply = PostRequest(central.IpAddress, central.Port, request);
    return FLastReply;
}

QString TKitchenMonitorManager::SendMessage(int destinationId, const QString& messageContent, const QString& sender,
                                            TDateTime dtCreation)
{
    const JsonValue params = object({{"destinationId", num(destinationId)},
                                     {"message", object({{"id", num(1)},
                                                         {"content", text(messageContent)},
                                                         {"creationDateTime", date(TDateTimeValue(dtCreation))},
                                                         {"read", JsonValue::boolean(false)},
                                                         {"sender", text(sender)}})}});
    return SendToCentral(RequestText(QStringLiteral("send_message"), params));
}

QString TKitchenMonitorManager::SendMessage(const QString& destinationName, const QString& messageContent,
                                            const QString& sender, TDateTime dtCreation)
{
    const int id = FDevices.FindByDesc(destinationName).Id;
    if (id < 1)
        throw Exception(QStringLiteral("Destinazione (%1) non trovata").arg(destinationName));
    return SendMessage(id, messageContent, sender, dtCreation);
}

QString TKitchenMonitorManager::SendNetConfig()
{
    JsonValue configs = JsonValue::array();
    for (const TKitchenMonitorDevice& d : FDevices) {
        JsonValue categories = JsonValue::array();
        for (const auto& c : ObjectConfigurations.FindById(d.Id))
            categories.append(object({{"categoryId", num(c.ObjectId)},
                                      {"lineType", num(int(c.LineType))},
                                      {"colorId", text(c.ColorId)}}));
        configs.append(object({{"destinationId", num(d.Id)},
                               {"description", text(d.Description)},
                               {"destinationIp", text(d.IpAddress)},
                               {"port", num(d.Port)},
                               {"central", JsonValue::boolean(d.IsCentral)},
                               {"categoryConfigurations", categories}}));
    }
    const JsonValue params = object({{"checkDate", JsonValue::boolean(false)}, {"netConfigs", configs}});
    return SendToCentral(RequestText(QStringLiteral("send_net_config"), params));
}

JsonValue TKitchenMonitorManager::NewOrderParams(const TOrder& o)
{
    const JsonValue order = object({{"id", num(o.Id)},
                                    {"completionDateTime", JsonValue::string(QString())},
                                    {"creationDateTime", date(o.CreationDateTime)},
                                    {"deliveryDateTime", date(o.DeliveryDateTime)},
                                    {"destinationId", num(o.KmDeviceId)},
                                    {"operatorName", text(o.OperatorName)},
                                    {"referenceId", num(o.ReferenceId)},
                                    {"resourceDescription", text(o.ResourceDescription)},
                                    {"resourceId", num(o.ResourceId)},
                                    {"sequence", num(o.Sequence)},
                                    {"status", num(o.Status)},
                                    {"target", num(o.Target)},
                                    {"resourceNotes", text(o.ResourceNotes)},
                                    {"covertNumber", num(o.CustomersCount)},
                                    {"takeAwayOrderId", num(o.TakeAwayOrderId)},
                                    {"sessionUniqueId", text(o.SessionUniqueId)}});
    JsonValue lines = JsonValue::array();
    for (const TOrderLine& l : o.OrderLines)
        lines.append(object({{"id", num(l.OrderLineIdGen)},
                             {"description", text(l.Description)},
                             {"externalId", num(l.Id)},
                             {"isNotification", JsonValue::boolean(l.DestinationId != o.DestinationId)},
                             {"orderId", num(o.Id)},
                             {"productId", num(l.ItemId)},
                             {"quantity", num(l.Quantity.Value)},
                             {"sequence", num(l.Sequence)},
                             {"status", num(l.Status)},
                             {"cookingtime", num(l.CookingTime)},
                             {"cookingtimeSeq0", num(l.CookingTimeSeq0)},
                             {"categoryId", num(l.CategoryId)},
                             {"billReference", text(l.IdContoSep)}}));

    QString type;
    JsonValue numbers;
    switch (o.Target) {
    case 0:
    case -1:
        type = QStringLiteral("EAT_IN");
        numbers = object({{"command", JsonValue::string(QString::number(o.ReferenceId))}});
        break;
    case 1:
        type = QStringLiteral("TAKE_AWAY");
        numbers = object({{"takeAway", JsonValue::string(QString::number(o.TakeAwayOrderId))}});
        break;
    case 2:
        type = QStringLiteral("DELIVERY");
        numbers = object({{"delivery", JsonValue::string(QString::number(o.TakeAwayOrderId))}});
        break;
    default:
        break;
    }
    JsonValue customer;
    if (!o.CustomerName.isEmpty() || !o.CustomerAddress.isEmpty() || !o.CustomerPrimaryPhone.isEmpty()
        || !o.CustomerPhone.isEmpty() || !o.CustomerNotes.isEmpty()) {
        JsonValue phones = JsonValue::array();
        if (!o.CustomerPrimaryPhone.isEmpty())
            phones.append(object({{"type", JsonValue::string(QStringLiteral("LANDLINE"))},
                                  {"number", text(o.CustomerPrimaryPhone)}}));
        if (!o.CustomerPhone.isEmpty())
            phones.append(object({{"type", JsonValue::string(QStringLiteral("MOBILE"))},
                                  {"number", text(o.CustomerPhone)}}));
        customer = object({{"name", text(o.CustomerName)},
                           {"phones", phones},
                           {"address", text(o.CustomerAddress)},
                           {"notes", text(o.CustomerNotes)}});
    }
    JsonValue pickupToken;
    if (o.CustomerPager != 0)
        pickupToken = object({{"kind", JsonValue::string(QStringLiteral("GENERIC"))},
                              {"value", JsonValue::string(QString::number(o.CustomerPager))}});
    const JsonValue fulfillment = object({{"type", JsonValue::string(type)},
                                          {"customer", customer},
                                          {"numbers", numbers},
                                          {"pickupToken", pickupToken},
                                          {"source", object({{"system", JsonValue::string(QStringLiteral("ORLEVO"))},
                                                             {"externalOrderId", JsonValue::string(numberText(o.TakeAwayOrderId))},
                                                             {"externalCommandId", JsonValue::string(numberText(o.ReferenceId))}})}});
    return object({{"order", order}, {"orderLines", lines}, {"fulfillment", fulfillment}});
}

QString TKitchenMonitorManager::SendNewOrder(const TOrder& order)
{
    return SendToCentral(RequestText(QStringLiteral("new_order"), NewOrderParams(order)));
}

QString TKitchenMonitorManager::SendStepSequence(int resourceId, int newSequence)
{
    const JsonValue params = object({{"resourceId", num(resourceId)}, {"newSequence", num(newSequence)}});
    return SendToCentral(RequestText(QStringLiteral("step_sequence"), params));
}

void TKitchenMonitorManager::SendEditLineSequence(int resourceId, int lineId, int sequence, int destinationId,
                                                     const QString& sessionUniqueId, TDateTime creationDateTime)
{
    const JsonValue params = object({{"resourceId", num(resourceId)},
                                     {"lineId", num(lineId)},
                                     {"sequence", num(sequence)},
                                     {"destinationId", num(destinationId)},
                                     {"sessionUniqueId", text(sessionUniqueId)},
                                     {"creationDateTime", date(TDateTimeValue(creationDateTime))}});
    SendToCentral(RequestText(QStringLiteral("edit_order_line_sequence"), params));
}

std::optional<TSessionLinesStatus> TKitchenMonitorManager::SendLinesStatusRequest(const QString& uuid, int resourceId)
{
    const JsonValue params = object({{"sessionOrder", object({{"uuid", text(uuid)}, {"resourceid", num(resourceId)}})}});
    const QString reply = SendToCentral(RequestText(QStringLiteral("get_session_lines_status"), params));
    if (FDevices.empty())
        return std::nullopt;
    const JsonValue json = JsonValue::parse(reply);
    const JsonValue* status = member(json, "linesstatus");
    if (!status)
        return std::nullopt;
    const JsonValue& order = required(*status, "order", JsonValue::Kind::Object);
    const JsonValue& lines = required(*status, "lines", JsonValue::Kind::Array);
    TSessionLinesStatus out;
    out.Order = {textMember(order, "uuid"), intMember(order, "resourceid")};
    for (int i = 0; i < lines.count(); ++i) {
        const JsonValue& l = lines.at(i);
        out.Lines.push_back({intMember(l, "id"), intMember(l, "externalid"), intMember(l, "orderid"),
                             intMember(l, "ksqid"), textMember(l, "name"), textMember(l, "status")});
    }
    return out;
}

TOrderList TKitchenMonitorManager::SendStatisticsByDateRequest(TDateTime dtStart, TDateTime dtEnd)
{
    const JsonValue params = object({{"firstDate", JsonValue::numberText(TDateTimeValue(dtStart).Value)},
                                     {"lastDate", JsonValue::numberText(TDateTimeValue(dtEnd).Value)}});
    const QString reply = SendToCentral(RequestText(QStringLiteral("statistics_by_date"), params));
    TOrderList out;
    if (FDevices.empty())
        return out;
    const JsonValue json = JsonValue::parse(reply);
    if (!json.isArray())
        throw Exception(QStringLiteral("Kitchen Monitor: risposta non valida (statistiche non in elenco)"));
    for (int i = 0; i < json.count(); ++i) {
        const JsonValue& o = required(json.at(i), "order", JsonValue::Kind::Object);
        const JsonValue& lines = required(json.at(i), "orderLineStatistics", JsonValue::Kind::Array);
        auto order = std::make_shared<TOrder>();
        order->Id = intMember(o, "id");
        order->OperatorName = textMember(o, "operatorName");
        order->ReferenceId = intMember(o, "referenceId");
        order->CompletionDateTime = TDateTimeValue(textMember(o, "completionDateTime"));
        order->ResourceId = intMember(o, "resourceId");
        order->ResourceDescription = textMember(o, "resourceDescription");
        order->Target = intMember(o, "target");
        order->Status = intMember(o, "status");
        order->CreationDateTime = TDateTimeValue(textMember(o, "creationDateTime"));
        order->DestinationId = intMember(o, "destinationId");
        order->DestinationDescription = textMember(o, "destinationDescription");
        order->Sequence = intMember(o, "sequence");
        for (int k = 0; k < lines.count(); ++k) {
            const JsonValue& l = lines.at(k);
            order->OrderLines.push_back(TOrderLine::FromStatistics(
                intMember(l, "orderLineId"), order->Id, TDateTimeValue(textMember(l, "creationDateTime")),
                TDateTimeValue(textMember(l, "completionDateTime")), TDateTimeValue(textMember(l, "productionDateTime")),
                intMember(l, "productId"), textMember(l, "orderLineDescription")));
        }
        out.push_back(order);
    }
    return out;
}

} // namespace variz
