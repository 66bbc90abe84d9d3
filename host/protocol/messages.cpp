#include "host/protocol/messages.h"

namespace znh {

#define ZNH_TABLE(Class_, ...)                                                                      \
    {                                                                                               \
        using X = F<Class_>;                                                                        \
        using R = Class_;                                                                           \
        static const TFieldTable<R> t{__VA_ARGS__};                                                 \
        return t;                                                                                   \
    }
#define ZNH_EMPTY_TABLE(Class_)                                                                     \
    {                                                                                               \
        static const TFieldTable<Class_> t{};                                                       \
        return t;                                                                                   \
    }

QString GetPrintTypeOLEStr(uint8_t printType)
{
    static const char* const codes[] = {"", "RF", "PR", "PC", "SC", "FR"};
    return printType <= prInvoice ? QString::fromLatin1(codes[printType]) : QString();
}

const TFieldTable<TRegistrationRequest>& TRegistrationRequest::ParamFields()
    ZNH_TABLE(TRegistrationRequest, X::Text("clientalias", &R::ClientAlias), X::Text("ipaddress", &R::IpAddress))
const TFieldTable<TRegistrationResponse>& TRegistrationResponse::ResultFields()
    ZNH_TABLE(TRegistrationResponse, X::Int("clientid", &R::ClientId), X::Text("clientalias", &R::ClientAlias),
              X::Int("lastrequestid", &R::LastRequestId))
const TFieldTable<TGetClientsRequest>& TGetClientsRequest::ParamFields() ZNH_EMPTY_TABLE(TGetClientsRequest)
const TFieldTable<TGetClientsResponse>& TGetClientsResponse::ResultFields()
    ZNH_TABLE(TGetClientsResponse, X::List("clients", &R::Clients))
const TFieldTable<TSetClientEnabledRequest>& TSetClientEnabledRequest::ParamFields()
    ZNH_TABLE(TSetClientEnabledRequest, X::Int("clientid", &R::CliendID), X::Bool("enabled", &R::Enabled))
const TFieldTable<TDeleteClientRequest>& TDeleteClientRequest::ParamFields()
    ZNH_TABLE(TDeleteClientRequest, X::Int("clientid", &R::CliendID))
const TFieldTable<TResetLastSyncDateTimeRequest>& TResetLastSyncDateTimeRequest::ParamFields()
    ZNH_EMPTY_TABLE(TResetLastSyncDateTimeRequest)
const TFieldTable<TOutcomeOnlyResponse>& TOutcomeOnlyResponse::ResultFields() ZNH_EMPTY_TABLE(TOutcomeOnlyResponse)

const TFieldTable<TLoginRequest>& TLoginRequest::ParamFields()
    ZNH_TABLE(TLoginRequest, X::Int("operatorid", &R::OperatorId), X::Text("username", &R::Username),
              X::Text("password", &R::Password))
const TFieldTable<TLogoutRequest>& TLogoutRequest::ParamFields()
    ZNH_TABLE(TLogoutRequest, X::Int("operatorid", &R::OperatorId), X::Text("username", &R::Username))

const TFieldTable<TGetCustomersRequest>& TGetCustomersRequest::ParamFields()
    ZNH_TABLE(TGetCustomersRequest, X::Text("filter", &R::Filter))
const TFieldTable<TGetCustomersResponse>& TGetCustomersResponse::ResultFields()
    ZNH_TABLE(TGetCustomersResponse, X::List("customers", &R::Customers))
const TFieldTable<TValidateQRCodeRequest>& TValidateQRCodeRequest::ParamFields()
    ZNH_TABLE(TValidateQRCodeRequest, X::Text("qrcode", &R::QRCode))
const TFieldTable<TValidateQRCodeResponse>& TValidateQRCodeResponse::ResultFields()
    ZNH_TABLE(TValidateQRCodeResponse, X::Text("servermessage", &R::ServerMessage),
              X::ReadOnly(X::Int("status", &R::ResponseStatus)))

void TValidateQRCodeResponse::WriteExtra(const TValidateQRCodeResponse& r, TBaseResponseParser& p)
{
    if (r.ResponseStatus == 0)
        p.PutResultMember(QStringLiteral("status"), JsonValue::number(int64_t(0)));
    else
        p.PutErrorDataMember(QStringLiteral("status"), JsonValue::number(int64_t(r.ResponseStatus)));
}

const TFieldTable<TOpenResourceSessionRequest>& TOpenResourceSessionRequest::ParamFields()
    ZNH_TABLE(TOpenResourceSessionRequest, X::Int("resourceid", &R::ResourceId), X::Int("operatorid", &R::OperatorId),
              X::Int("pricelistid", &R::PriceListId), X::Bool("reservation", &R::Reservation),
              X::Bool("reservationtotable", &R::ReservationToTable), X::Text("notes", &R::Notes),
              X::List("orders", &R::Orders))
const TFieldTable<TGetResourceContentRequest>& TGetResourceContentRequest::ParamFields()
    ZNH_TABLE(TGetResourceContentRequest, X::Int("resourceid", &R::ResourceId), X::Int("operatorid", &R::OperatorId),
              X::Int("pricelistid", &R::PriceListId))

TRoomReservation DefaultRoomReservation(int32_t roomReservationId)
{
    return TRoomReservation(-1, 0, roomReservationId > 0 ? roomReservationId : 0, QStringLiteral("-"));
}

namespace {

// "virtualprint", or failing that "noprint"; "roomreservation" or the default one.
template <class R>
void ReadPrintExtras(R& r, const TBaseRequestParser& p)
{
    r.VirtualPrint = p.GetParamB(u"virtualprint") || p.GetParamB(u"noprint");
    r.PrintType = uint8_t(p.GetParamI(u"printtype"));
    const JsonValue* room = p.GetParamO(u"roomreservation");
    r.RoomReservation = room && room->isObject() ? TRoomReservation::FromJSON(*room)
                                                 : DefaultRoomReservation(int32_t(p.GetParamI(u"roomreservationid")));
    r.RoomReservationId = 0;
}

template <class R>
TField<R> RoomReservationIdField()
{
    return {QStringLiteral("roomreservationid"),
            [](const R& r, JsonValue& j) {
                j.add(QStringLiteral("roomreservationid"), JsonValue::number(int64_t(r.RoomReservation.ReservationId)));
            },
            nullptr};
}

} // namespace

const TFieldTable<TCloseResourceSessionRequest>& TCloseResourceSessionRequest::ParamFields()
    ZNH_TABLE(TCloseResourceSessionRequest, X::Int("resourceid", &R::ResourceId), X::Int("operatorid", &R::OperatorId),
              X::Int("pricelistid", &R::PriceListId), X::Bool("stepsequence", &R::StepSequence),
              X::WriteOnly(X::Int("printtype", &R::PrintType)), X::WriteOnly(X::Bool("virtualprint", &R::VirtualPrint)),
              X::List("orders", &R::Orders), X::List("orderstoreview", &R::OrdersToReview),
              X::List("payments", &R::Payments), RoomReservationIdField<R>(),
              X::WriteOnly(X::Object("roomreservation", &R::RoomReservation)), X::Object("customer", &R::Customer),
              X::Text("notes", &R::Notes), X::Int("ecrdestinationid", &R::ECRDestinationId),
              X::Int("documentdestinationid", &R::DocumentDestinationId),
              X::Int("documentsectional", &R::DocumentSectional), X::Bool("digitalticket", &R::DigitalTicket))

void TCloseResourceSessionRequest::ReadExtra(TCloseResourceSessionRequest& r, const TBaseRequestParser& p)
{
    ReadPrintExtras(r, p);
    r.PaymentType = 255;
    r.OrderSource = osUnset;
}

const TFieldTable<TGetResourcesStatesResponse>& TGetResourcesStatesResponse::ResultFields()
    ZNH_TABLE(TGetResourcesStatesResponse, X::List("resourcesstates", &R::ResourcesStates))

namespace {

template <class R>
TFieldTable<R> ContentFields(bool open)
{
    using X = F<R>;
    TFieldTable<R> t{X::List("orders", &R::Orders),
                     open ? X::List("orderstoreview", &R::OrdersToReview)
                          : X::ReadOnly(X::List("orderstoreview", &R::OrdersToReview)),
                     X::List("stockdatalist", &R::StockDataList),
                     X::Int("orderssequence", &R::OrdersSequence),
                     X::Int("resourcesequence", &R::ResourceSequence),
                     X::Int("currentcoveritemcoreid", &R::CurrentCoverItemCoreId),
                     X::Int("currentpricelistid", &R::CurrentPriceListId),
                     X::Money("resourcediscount", &R::ResourceDiscount),
                     X::Money("resourcediscountperc", &R::ResourceDiscountPerc),
                     X::Money("resourceincrease", &R::ResourceIncrease),
                     X::Money("resourceincreaseperc", &R::ResourceIncreasePerc),
                     X::Int("resourceid", &R::ResourceId),
                     X::Text("resourcenotes", &R::ResourceNotes),
                     X::Int("ordersdocumentnumber", &R::OrdersDocumentNumber),
                     X::Object("customer", &R::Customer),
                     X::List("billreferenceinfolist", &R::BillReferenceInfoList)};
    if (!open)
        return t;
    return TFieldTable<R>(t, {X::Int("reservationid", &R::ReservationId)});
}

} // namespace

const TFieldTable<TOpenResourceSessionResponse>& TOpenResourceSessionResponse::ResultFields()
{
    static const TFieldTable<TOpenResourceSessionResponse> t = ContentFields<TOpenResourceSessionResponse>(true);
    return t;
}

const TFieldTable<TGetResourceContentResponse>& TGetResourceContentResponse::ResultFields()
{
    static const TFieldTable<TGetResourceContentResponse> t = ContentFields<TGetResourceContentResponse>(false);
    return t;
}

const TFieldTable<TCloseResourceSessionResponse>& TCloseResourceSessionResponse::ResultFields()
    ZNH_TABLE(TCloseResourceSessionResponse, X::Int("resourceid", &R::ResourceId),
              X::Int("orderssequence", &R::OrdersSequence), X::Int("resourcesequence", &R::ResourceSequence),
              X::Int("currentpricelistid", &R::CurrentPriceListId), X::List("orders", &R::Orders),
              X::Int("ordersdocumentnumber", &R::OrdersDocumentNumber), X::Text("servermessage", &R::ServerMessage),
              X::Text("digitalticketurl", &R::DigitalTicketUrl), X::List("resourcesstates", &R::ResourcesStates))

const TFieldTable<TMoveResourceContentRequest>& TMoveResourceContentRequest::ParamFields()
    ZNH_TABLE(TMoveResourceContentRequest, X::Int("resourceoriginid", &R::ResourceOriginId),
              X::Int("resourcedestinationid", &R::ResourceDestinationId), X::Int("operatorid", &R::OperatorId))
const TFieldTable<TMoveResourceLineRequest>& TMoveResourceLineRequest::ParamFields()
    ZNH_TABLE(TMoveResourceLineRequest, X::Int("resourceoriginid", &R::ResourceOriginId),
              X::Int("resourcedestinationid", &R::ResourceDestinationId), X::Int("operatorid", &R::OperatorId),
              X::Int("resourcelineid", &R::ResourceLineId), X::Int("sequencedestinationid", &R::SequenceDestinationId))
const TFieldTable<TLinkResourceRequest>& TLinkResourceRequest::ParamFields()
    ZNH_TABLE(TLinkResourceRequest, X::Int("resourceoriginid", &R::ResourceOriginId),
              X::Int("resourcedestinationid", &R::ResourceDestinationId), X::Int("operatorid", &R::OperatorId))
const TFieldTable<TUnlinkResourceRequest>& TUnlinkResourceRequest::ParamFields()
    ZNH_TABLE(TUnlinkResourceRequest, X::Int("resourceid", &R::ResourceId), X::Int("operatorid", &R::OperatorId))
const TFieldTable<TEmptyResourceRequest>& TEmptyResourceRequest::ParamFields()
    ZNH_TABLE(TEmptyResourceRequest, X::Int("resourceid", &R::ResourceId))

const TFieldTable<TPrintBillRequest>& TPrintBillRequest::ParamFields()
    ZNH_TABLE(TPrintBillRequest, X::Int("resourceid", &R::ResourceId), X::Int("operatorid", &R::OperatorId),
              X::WriteOnly(X::Int("printtype", &R::PrintType)), X::WriteOnly(X::Bool("virtualprint", &R::VirtualPrint)),
              X::List("orders", &R::Orders), X::List("payments", &R::Payments), RoomReservationIdField<R>(),
              X::WriteOnly(X::Object("roomreservation", &R::RoomReservation)),
              X::Int("ecrdestinationid", &R::ECRDestinationId),
              X::Int("documentdestinationid", &R::DocumentDestinationId),
              X::Int("documentsectional", &R::DocumentSectional), X::Bool("digitalticket", &R::DigitalTicket),
              X::Text("cardid", &R::CardId), X::Money("rechargeamount", &R::RechargeAmount))

void TPrintBillRequest::ReadExtra(TPrintBillRequest& r, const TBaseRequestParser& p)
{
    ReadPrintExtras(r, p);
}

const TFieldTable<TPrintBillResponse>& TPrintBillResponse::ResultFields()
    ZNH_TABLE(TPrintBillResponse, X::Text("servermessage", &R::ServerMessage),
              X::Text("digitalticketurl", &R::DigitalTicketUrl))
const TFieldTable<TReprintOrderSummaryRequest>& TReprintOrderSummaryRequest::ParamFields()
    ZNH_TABLE(TReprintOrderSummaryRequest, X::Int("resourceid", &R::ResourceId),
              X::Int("startsequence", &R::StartSequence), X::Int("endsequence", &R::EndSequence),
              X::Int("destinationid", &R::DestinationId))
const TFieldTable<TReprintOrderSummaryResponse>& TReprintOrderSummaryResponse::ResultFields()
    ZNH_TABLE(TReprintOrderSummaryResponse, X::Text("servermessage", &R::ServerMessage))
const TFieldTable<TGetLinesStatusRequest>& TGetLinesStatusRequest::ParamFields()
    ZNH_TABLE(TGetLinesStatusRequest, X::Int("resourceid", &R::ResourceId))

const TFieldTable<TGetLinesStatusResponse>& TGetLinesStatusResponse::ResultFields()
{
    using R = TGetLinesStatusResponse;
    static const TFieldTable<R> t{
        {QStringLiteral("sessionlinesstatus"),
         [](const R& r, JsonValue& j) {
             JsonValue status = JsonValue::object();
             JsonValue lines = JsonValue::array();
             for (const TSessionLine& l : r.LinesStatus.Lines)
                 lines.append(l.ToJSON());
             status.add(QStringLiteral("lines"), std::move(lines));
             status.add(QStringLiteral("order"), r.LinesStatus.Order.ToJSON());
             j.add(QStringLiteral("sessionlinesstatus"), std::move(status));
         },
         [](R& r, const JsonValue* v) {
             r.LinesStatus = TSessionLinesStatus();
             const JsonValue* lines = Member(v, u"lines");
             if (IsValidJSonArray(lines))
                 for (int i = 0; i < lines->count(); ++i)
                     r.LinesStatus.Lines.push_back(TSessionLine::FromJSON(lines->at(i)));
             const JsonValue* order = Member(v, u"order");
             if (order && order->isObject())
                 r.LinesStatus.Order = TSessionOrder::FromJSON(*order);
         }}};
    return t;
}

const TFieldTable<TGetRoomReservationsRequest>& TGetRoomReservationsRequest::ParamFields()
    ZNH_EMPTY_TABLE(TGetRoomReservationsRequest)
const TFieldTable<TGetRoomReservationsResponse>& TGetRoomReservationsResponse::ResultFields()
    ZNH_TABLE(TGetRoomReservationsResponse, X::List("roomreservations", &R::RoomReservations))
const TFieldTable<TGetCardInfoRequest>& TGetCardInfoRequest::ParamFields()
    ZNH_TABLE(TGetCardInfoRequest, X::Text("card_data", &R::CardData),
              X::Int("card_data_encoding", &R::CardDataEncoding))
const TFieldTable<TGetCardInfoResponse>& TGetCardInfoResponse::ResultFields()
    ZNH_TABLE(TGetCardInfoResponse, X::Int("cardtcode", &R::CardTCode), X::Int("cardtype", &R::CardType),
              X::Text("cardheading", &R::CardHeading), X::Money("cardbalance", &R::CardBalance),
              X::Date("cardexpirationdate", &R::CardExpirationDate),
              X::Int("cardpaymenttype", &R::CardPaymentType), X::Int("cardbillcustomerid", &R::CardBillCustomerId),
              X::Int("cardtotalpoints", &R::CardTotalPoints))

const TFieldTable<TGetStockDataRequest>& TGetStockDataRequest::ParamFields()
    ZNH_TABLE(TGetStockDataRequest, X::Int("warehouseid", &R::WarehouseId), X::Text("barcode", &R::Barcode))
const TFieldTable<TGetStockDataResponse>& TGetStockDataResponse::ResultFields()
    ZNH_TABLE(TGetStockDataResponse, X::Object("stockdata", &R::ItemCoreStockData))
const TFieldTable<TGetPriceInfoRequest>& TGetPriceInfoRequest::ParamFields()
    ZNH_TABLE(TGetPriceInfoRequest, X::Text("barcode", &R::Barcode),
              X::DateTime("referencedatetime", &R::ReferenceDateTime), X::Int("pricelistid", &R::PriceListId))
const TFieldTable<TGetPriceInfoResponse>& TGetPriceInfoResponse::ResultFields()
    ZNH_TABLE(TGetPriceInfoResponse, X::Money("baseprice", &R::BasePrice), X::Money("currentprice", &R::CurrentPrice))
const TFieldTable<TGetButtonsPanelDataRequest>& TGetButtonsPanelDataRequest::ParamFields()
    ZNH_TABLE(TGetButtonsPanelDataRequest, X::Int("buttonspaneldatatype", &R::ButtonsPanelDataType))

const TFieldTable<TGetButtonsPanelDataResponse>& TGetButtonsPanelDataResponse::ResultFields()
{
    using R = TGetButtonsPanelDataResponse;
    using X = F<R>;
    static const TFieldTable<R> t{
        X::Int("buttonspaneldatatype", &R::ButtonsPanelDataType),
        {QStringLiteral("buttonspaneldata"),
         [](const R& r, JsonValue& j) {
             JsonValue data;
             if (!r.ButtonsPanelData.isEmpty())
                 data = ReadJsonText(r.ButtonsPanelData);
             j.add(QStringLiteral("buttonspaneldata"), std::move(data));
         },
         [](R& r, const JsonValue* v) { r.ButtonsPanelData = v && !v->isNull() ? WriteJsonText(*v) : QString(); }}};
    return t;
}

const TFieldTable<TSendWarehouseDocumentRequest>& TSendWarehouseDocumentRequest::ParamFields()
    ZNH_TABLE(TSendWarehouseDocumentRequest, X::Text("documentnumber", &R::DocumentNumber),
              X::Text("documentprotocol", &R::DocumentProtocol), X::DateTime("documentdatetime", &R::DocumentDateTime),
              X::Int("documenttypeid", &R::DocumentTypeId), X::Text("uniqueid", &R::UniqueId),
              X::Bool("completed", &R::Completed), X::Int("warehouseid", &R::WarehouseId),
              X::Int("warehousecauseid", &R::WarehouseCauseId), X::Int("linkeddocumentid", &R::LinkedDocumentId),
              X::Int("warehousedocumenttype", &R::WarehouseDocumentType),
              X::Text("customeridentifier", &R::CustomerIdentifier), X::List("lines", &R::Lines))
const TFieldTable<TGetWarehouseDocumentHeadersRequest>& TGetWarehouseDocumentHeadersRequest::ParamFields()
    ZNH_TABLE(TGetWarehouseDocumentHeadersRequest, X::Int("warehouseid", &R::WarehouseId),
              X::Int("documenttypeid", &R::DocumentTypeId), X::DateTime("datetimestart", &R::DateTimeStart),
              X::DateTime("datetimeend", &R::DateTimeEnd), X::Int("warehousedocumenttypefilter", &R::DocumentFilter))
const TFieldTable<TGetWarehouseDocumentHeadersResponse>& TGetWarehouseDocumentHeadersResponse::ResultFields()
    ZNH_TABLE(TGetWarehouseDocumentHeadersResponse, X::List("warehousedocumentheaders", &R::Headers))
const TFieldTable<TGetWarehouseDocumentRequest>& TGetWarehouseDocumentRequest::ParamFields()
    ZNH_TABLE(TGetWarehouseDocumentRequest, X::Int("warehouseid", &R::WarehouseId),
              X::Int("documentid", &R::DocumentId))
const TFieldTable<TGetWarehouseDocumentResponse>& TGetWarehouseDocumentResponse::ResultFields()
    ZNH_TABLE(TGetWarehouseDocumentResponse, X::Text("documentnumber", &R::DocumentNumber),
              X::Text("documentprotocol", &R::DocumentProtocol), X::Date("documentdatetime", &R::DocumentDateTime),
              X::Int("supplierid", &R::SupplierId), X::Bool("completed", &R::Completed),
              X::Text("uniqueid", &R::UniqueId), X::Int("linkeddocumentid", &R::LinkedDocumentId),
              X::List("lines", &R::Lines))

} // namespace znh
