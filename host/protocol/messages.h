#pragma once
// The request and answer messages of the host's methods (the list methods are in
// listmessages.h). Each request names its method and declares its own "params" members; each
// answer declares its "result" members; messageparsers.h reads and writes them.
#include "host/protocol/customerobjects.h"
#include "host/protocol/messageparsers.h"
#include "host/protocol/orderobjects.h"
#include "host/protocol/venueobjects.h"
#include "host/protocol/warehouseobjects.h"

namespace znh {

#define ZNH_REQUEST(Class_, Method_)                                                                \
    static QString Method() { return QStringLiteral(Method_); }                                    \
    static const TFieldTable<Class_>& ParamFields();

#define ZNH_RESPONSE(Class_) static const TFieldTable<Class_>& ResultFields();

enum TZNHPrintType : uint8_t { prUnset, prReceipt, prNonFiscalReceipt, prPreviewReceipt, prTicket, prInvoice };
enum TOrderSource : uint8_t { osUnset, osCSQ, osKSQ, osSelfBuy };
// "RF", "PR", "PC", "SC", "FR"; empty for prUnset and anything outside 1..5.
QString GetPrintTypeOLEStr(uint8_t printType);

// Registration and client management.
struct TRegistrationRequest : TBaseRequest
{
    QString ClientAlias, IpAddress;
    ZNH_REQUEST(TRegistrationRequest, "ztpc_register")
};
struct TRegistrationResponse : TBaseResponse
{
    int32_t ClientId = 0;
    QString ClientAlias;
    int32_t LastRequestId = 0;
    ZNH_RESPONSE(TRegistrationResponse)
};
struct TGetClientsRequest : TBaseRequest
{
    ZNH_REQUEST(TGetClientsRequest, "ztpc_getclients")
};
struct TGetClientsResponse : TBaseResponse
{
    TZNHRegisteredClientList Clients;
    ZNH_RESPONSE(TGetClientsResponse)
};
struct TSetClientEnabledRequest : TBaseRequest
{
    int32_t CliendID = 0;
    bool Enabled = false;
    ZNH_REQUEST(TSetClientEnabledRequest, "ztpc_setclientenabled")
};
struct TDeleteClientRequest : TBaseRequest
{
    int32_t CliendID = 0;
    ZNH_REQUEST(TDeleteClientRequest, "ztpc_deleteclient")
};
struct TResetLastSyncDateTimeRequest : TBaseRequest
{
    ZNH_REQUEST(TResetLastSyncDateTimeRequest, "ztpc_resetlastsyncdatetime")
};
// The answers that carry only the outcome.
struct TOutcomeOnlyResponse : TBaseResponse
{
    ZNH_RESPONSE(TOutcomeOnlyResponse)
};
using TSetClientEnabledResponse = TOutcomeOnlyResponse;
using TDeleteClientResponse = TOutcomeOnlyResponse;
using TResetLastSyncDateTimeResponse = TOutcomeOnlyResponse;
using TLoginResponse = TOutcomeOnlyResponse;
using TLogoutResponse = TOutcomeOnlyResponse;

// Login and logout.
struct TLoginRequest : TBaseRequest
{
    int32_t OperatorId = 0;
    QString Username, Password;
    ZNH_REQUEST(TLoginRequest, "ztpc_login")
};
struct TLogoutRequest : TBaseRequest
{
    int32_t OperatorId = 0;
    QString Username;
    ZNH_REQUEST(TLogoutRequest, "ztpc_logout")
};

// Customer search and QR-code validation.
struct TGetCustomersRequest : TBaseRequest
{
    QString Filter;
    ZNH_REQUEST(TGetCustomersRequest, "ztpc_getcustomers")
};
struct TGetCustomersResponse : TBaseResponse
{
    std::vector<TCustomer> Customers;
    ZNH_RESPONSE(TGetCustomersResponse)
};
struct TValidateQRCodeRequest : TBaseRequest
{
    QString QRCode;
    ZNH_REQUEST(TValidateQRCodeRequest, "zqcr_validateqrcode")
    static void ReadExtra(TValidateQRCodeRequest& r, const TBaseRequestParser&) { r.DataChecksum.clear(); }
};
// Status 0 travels in "result"; a refusal's status in the "data" of "error".
struct TValidateQRCodeResponse : TBaseResponse
{
    uint8_t ResponseStatus = 0;
    QString ServerMessage;
    ZNH_RESPONSE(TValidateQRCodeResponse)
    static void WriteExtra(const TValidateQRCodeResponse& r, TBaseResponseParser& p);
};

// Resource sessions.
struct TBaseResourceRequest : TBaseRequest
{
    int32_t ResourceId = 0, OperatorId = 0;
};
struct TBaseResourceSessionRequest : TBaseResourceRequest
{
    int32_t PriceListId = 0;
};
struct TOpenResourceSessionRequest : TBaseResourceSessionRequest
{
    TOrderLineList Orders;
    bool Reservation = false, ReservationToTable = false;
    QString Notes;
    ZNH_REQUEST(TOpenResourceSessionRequest, "ztpc_openresourcesession")
};
struct TGetResourceContentRequest : TBaseResourceSessionRequest
{
    ZNH_REQUEST(TGetResourceContentRequest, "ztpc_getresourcecontent")
};
// Shared by the close and the print-bill request: a room reservation is always held; without
// one in the text it is made with Id -1, RoomId 0, info "-" and the "roomreservationid" above 0.
TRoomReservation DefaultRoomReservation(int32_t roomReservationId);

struct TCloseResourceSessionRequest : TBaseResourceSessionRequest
{
    TOrderLineList Orders, OrdersToReview;
    bool StepSequence = false;
    uint8_t PrintType = prUnset;
    bool VirtualPrint = false;
    std::vector<TBillPayment> Payments;
    TRoomReservation RoomReservation = DefaultRoomReservation(0);
    int32_t DocumentSectional = 0;
    QString Notes;
    int32_t ECRDestinationId = 0, DocumentDestinationId = 0;
    TCustomer Customer;
    int32_t RoomReservationId = 0;
    uint8_t PaymentType = 255; // none
    bool DigitalTicket = false;
    uint8_t OrderSource = osUnset;
    ZNH_REQUEST(TCloseResourceSessionRequest, "ztpc_closeresourcesession")
    static void ReadExtra(TCloseResourceSessionRequest& r, const TBaseRequestParser& p);
};
struct TGetResourcesStatesResponse : TBaseResponse
{
    std::vector<TResourceState> ResourcesStates;
    ZNH_RESPONSE(TGetResourcesStatesResponse)
};
// The content of a resource: the open answer also carries the reservation id, and the content
// answer never writes the lines to review (it reads them when present).
struct TResourceContentResponse : TBaseResponse
{
    TOrderLineList Orders;
    int32_t OrdersSequence = 0, ResourceSequence = 0, CurrentCoverItemCoreId = 0, CurrentPriceListId = 0;
    Currency ResourceDiscount, ResourceDiscountPerc, ResourceIncrease, ResourceIncreasePerc;
    std::vector<TItemCoreStockData> StockDataList;
    int32_t ResourceId = 0, ReservationId = 0;
    QString ResourceNotes;
    TOrderLineList OrdersToReview;
    int32_t OrdersDocumentNumber = 0;
    TCustomer Customer;
    std::vector<TBillReferenceInfo> BillReferenceInfoList;
};
struct TOpenResourceSessionResponse : TResourceContentResponse
{
    ZNH_RESPONSE(TOpenResourceSessionResponse)
};
struct TGetResourceContentResponse : TResourceContentResponse
{
    ZNH_RESPONSE(TGetResourceContentResponse)
};
struct TCloseResourceSessionResponse : TGetResourcesStatesResponse
{
    int32_t ResourceId = 0, OrdersSequence = 0, ResourceSequence = 0, CurrentPriceListId = 0;
    TOrderLineList Orders;
    int32_t OrdersDocumentNumber = 0;
    QString ServerMessage, DigitalTicketUrl;
    ZNH_RESPONSE(TCloseResourceSessionResponse)
};

// Resource operations; their answers are the resource states.
struct TMoveResourceContentRequest : TBaseRequest
{
    int32_t ResourceOriginId = 0, ResourceDestinationId = 0, OperatorId = 0;
    ZNH_REQUEST(TMoveResourceContentRequest, "ztpc_moveresourcecontent")
};
struct TMoveResourceLineRequest : TBaseRequest
{
    int32_t ResourceOriginId = 0, ResourceDestinationId = 0, OperatorId = 0, ResourceLineId = 0,
            SequenceDestinationId = 0;
    ZNH_REQUEST(TMoveResourceLineRequest, "ztpc_moveresourceline")
};
struct TLinkResourceRequest : TBaseRequest
{
    int32_t ResourceOriginId = 0, ResourceDestinationId = 0, OperatorId = 0;
    ZNH_REQUEST(TLinkResourceRequest, "ztpc_linkresource")
};
struct TUnlinkResourceRequest : TBaseRequest
{
    int32_t ResourceId = 0, OperatorId = 0;
    ZNH_REQUEST(TUnlinkResourceRequest, "ztpc_unlinkresource")
};
struct TEmptyResourceRequest : TBaseRequest
{
    int32_t ResourceId = 0;
    ZNH_REQUEST(TEmptyResourceRequest, "ztpc_emptyresource")
};
using TMoveResourceContentResponse = TGetResourcesStatesResponse;
using TMoveResourceLineResponse = TGetResourcesStatesResponse;
using TLinkResourceResponse = TGetResourcesStatesResponse;
using TUnlinkResourceResponse = TGetResourcesStatesResponse;
using TEmptyResourceResponse = TGetResourcesStatesResponse;

// Bills and order summaries.
struct TPrintBillRequest : TBaseResourceRequest
{
    TOrderLineList Orders;
    uint8_t PrintType = prUnset;
    bool VirtualPrint = false;
    std::vector<TBillPayment> Payments;
    TRoomReservation RoomReservation = DefaultRoomReservation(0);
    int32_t DocumentSectional = 0, ECRDestinationId = 0, DocumentDestinationId = 0, RoomReservationId = 0;
    bool DigitalTicket = false;
    QString CardId;
    Currency RechargeAmount;
    ZNH_REQUEST(TPrintBillRequest, "ztpc_printbill")
    static void ReadExtra(TPrintBillRequest& r, const TBaseRequestParser& p);
};
struct TPrintBillResponse : TBaseResponse
{
    QString ServerMessage, DigitalTicketUrl;
    ZNH_RESPONSE(TPrintBillResponse)
};
struct TReprintOrderSummaryRequest : TBaseRequest
{
    int32_t ResourceId = 0, StartSequence = 0, EndSequence = 0, DestinationId = 0;
    ZNH_REQUEST(TReprintOrderSummaryRequest, "ztpc_reprintordersummary")
};
struct TReprintOrderSummaryResponse : TBaseResponse
{
    QString ServerMessage;
    ZNH_RESPONSE(TReprintOrderSummaryResponse)
};
struct TGetLinesStatusRequest : TBaseRequest
{
    int32_t ResourceId = 0;
    ZNH_REQUEST(TGetLinesStatusRequest, "ztpc_getlinesstatus")
};
struct TGetLinesStatusResponse : TBaseResponse
{
    TSessionLinesStatus LinesStatus;
    ZNH_RESPONSE(TGetLinesStatusResponse)
};

// Room reservations and cards.
struct TGetRoomReservationsRequest : TBaseRequest
{
    ZNH_REQUEST(TGetRoomReservationsRequest, "ztpc_getroomreservations")
};
struct TGetRoomReservationsResponse : TBaseResponse
{
    std::vector<TRoomReservation> RoomReservations;
    ZNH_RESPONSE(TGetRoomReservationsResponse)
};
struct TGetCardInfoRequest : TBaseRequest
{
    QString CardData;
    int32_t CardDataEncoding = 0;
    ZNH_REQUEST(TGetCardInfoRequest, "ztpc_getcardinfo")
};
struct TGetCardInfoResponse : TBaseResponse
{
    int64_t CardTCode = 0;
    int32_t CardType = 0;
    QString CardHeading;
    Currency CardBalance;
    TDateTime CardExpirationDate = 0;
    int32_t CardPaymentType = 0, CardBillCustomerId = 0, CardTotalPoints = 0;
    ZNH_RESPONSE(TGetCardInfoResponse)
};

// Stock data, price information and button panels.
struct TGetStockDataRequest : TBaseRequest
{
    int32_t WarehouseId = 0;
    QString Barcode;
    ZNH_REQUEST(TGetStockDataRequest, "ztpc_getstockdata")
};
struct TGetStockDataResponse : TBaseResponse
{
    TItemCoreStockData ItemCoreStockData;
    ZNH_RESPONSE(TGetStockDataResponse)
};
struct TGetPriceInfoRequest : TBaseRequest
{
    QString Barcode;
    TDateTime ReferenceDateTime = 0;
    int32_t PriceListId = 0;
    ZNH_REQUEST(TGetPriceInfoRequest, "ztpc_getpriceinfo")
};
struct TGetPriceInfoResponse : TBaseResponse
{
    Currency BasePrice, CurrentPrice;
    ZNH_RESPONSE(TGetPriceInfoResponse)
};
struct TGetButtonsPanelDataRequest : TBaseRequest
{
    uint8_t ButtonsPanelDataType = 0;
    ZNH_REQUEST(TGetButtonsPanelDataRequest, "ztpc_getbuttonspaneldata")
};
// "buttonspaneldata" embeds the JSON document the text holds (null when empty).
struct TGetButtonsPanelDataResponse : TBaseResponse
{
    uint8_t ButtonsPanelDataType = 0;
    QString ButtonsPanelData;
    ZNH_RESPONSE(TGetButtonsPanelDataResponse)
};

// Warehouse documents. "lines" is left out when there are none.
struct TSendWarehouseDocumentRequest : TBaseRequest
{
    QString DocumentNumber, DocumentProtocol;
    TDateTime DocumentDateTime = 0;
    int32_t DocumentTypeId = 0;
    QString UniqueId;
    bool Completed = false;
    int32_t WarehouseId = 0, WarehouseCauseId = 0, LinkedDocumentId = 0;
    TWarehouseDocumentLineList Lines;
    uint8_t WarehouseDocumentType = dtUnknown;
    QString CustomerIdentifier;
    ZNH_REQUEST(TSendWarehouseDocumentRequest, "ztpc_sendwarehousedocument")
};
using TSendWarehouseDocumentResponse = TOutcomeOnlyResponse;
struct TGetWarehouseDocumentHeadersRequest : TBaseRequest
{
    int32_t WarehouseId = 0, DocumentTypeId = 0;
    TDateTime DateTimeStart = 0, DateTimeEnd = 0;
    uint8_t DocumentFilter = dfAll;
    ZNH_REQUEST(TGetWarehouseDocumentHeadersRequest, "ztpc_getwarehousedocumentheaders")
};
struct TGetWarehouseDocumentHeadersResponse : TBaseResponse
{
    std::vector<TWarehouseDocumentHeader> Headers;
    ZNH_RESPONSE(TGetWarehouseDocumentHeadersResponse)
};
struct TGetWarehouseDocumentRequest : TBaseRequest
{
    int32_t WarehouseId = 0, DocumentId = 0;
    ZNH_REQUEST(TGetWarehouseDocumentRequest, "ztpc_getwarehousedocument")
};
// The document's date travels without its time of day.
struct TGetWarehouseDocumentResponse : TBaseResponse
{
    QString DocumentNumber, DocumentProtocol;
    TDateTime DocumentDateTime = 0;
    int32_t SupplierId = 0;
    bool Completed = false;
    QString UniqueId;
    int32_t LinkedDocumentId = 0;
    TWarehouseDocumentLineList Lines;
    ZNH_RESPONSE(TGetWarehouseDocumentResponse)
};

} // namespace znh
