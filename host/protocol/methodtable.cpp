#include "host/protocol/methodtable.h"

#include "host/protocol/listmessages.h"
#include "host/protocol/messages.h"

namespace znh {

namespace {

template <class Req, class Ans>
TMethodInfo Entry(const QString& method, const char* req, const char* ans)
{
    return TMethodInfo{method, req, ans, [](const QString& text) { return WriteRequest(ReadRequest<Req>(text)); },
                       [](const QString& text) { return WriteResponse(ReadResponse<Ans>(text)); }};
}

#define ZNH_METHOD(Name_, Req_, Ans_) Entry<Req_, Ans_>(QStringLiteral(Name_), #Req_, #Ans_)

std::vector<TMethodInfo> BuildTable()
{
    std::vector<TMethodInfo> t;
    for (int type = ltAll; type < ltCount; ++type) {
        if (type == ltCustomers || type == ltItemDimensions1 || type == ltItemDimensions2
            || type == ltItemCoreVariations || type == ltItemExclusions || type == ltFavPageExclusions)
            continue;
        t.push_back(Entry<TGetListsRequest, TGetListsResponse>(ListTypeToJRPC2Method(TListType(type)),
                                                               "TGetListsRequest", "TGetListsResponse"));
    }
    t.push_back(ZNH_METHOD("ztpc_register", TRegistrationRequest, TRegistrationResponse));
    t.push_back(ZNH_METHOD("ztpc_getclients", TGetClientsRequest, TGetClientsResponse));
    t.push_back(ZNH_METHOD("ztpc_setclientenabled", TSetClientEnabledRequest, TSetClientEnabledResponse));
    t.push_back(ZNH_METHOD("ztpc_deleteclient", TDeleteClientRequest, TDeleteClientResponse));
    t.push_back(ZNH_METHOD("ztpc_resetlastsyncdatetime", TResetLastSyncDateTimeRequest, TResetLastSyncDateTimeResponse));
    t.push_back(ZNH_METHOD("ztpc_login", TLoginRequest, TLoginResponse));
    t.push_back(ZNH_METHOD("ztpc_logout", TLogoutRequest, TLogoutResponse));
    t.push_back(ZNH_METHOD("ztpc_getcustomers", TGetCustomersRequest, TGetCustomersResponse));
    t.push_back(ZNH_METHOD("zqcr_validateqrcode", TValidateQRCodeRequest, TValidateQRCodeResponse));
    t.push_back(ZNH_METHOD("ztpc_openresourcesession", TOpenResourceSessionRequest, TOpenResourceSessionResponse));
    t.push_back(ZNH_METHOD("ztpc_getresourcecontent", TGetResourceContentRequest, TGetResourceContentResponse));
    t.push_back(ZNH_METHOD("ztpc_closeresourcesession", TCloseResourceSessionRequest, TCloseResourceSessionResponse));
    t.push_back(ZNH_METHOD("ztpc_moveresourcecontent", TMoveResourceContentRequest, TMoveResourceContentResponse));
    t.push_back(ZNH_METHOD("ztpc_moveresourceline", TMoveResourceLineRequest, TMoveResourceLineResponse));
    t.push_back(ZNH_METHOD("ztpc_linkresource", TLinkResourceRequest, TLinkResourceResponse));
    t.push_back(ZNH_METHOD("ztpc_unlinkresource", TUnlinkResourceRequest, TUnlinkResourceResponse));
    t.push_back(ZNH_METHOD("ztpc_emptyresource", TEmptyResourceRequest, TEmptyResourceResponse));
    t.push_back(ZNH_METHOD("ztpc_printbill", TPrintBillRequest, TPrintBillResponse));
    t.push_back(ZNH_METHOD("ztpc_reprintordersummary", TReprintOrderSummaryRequest, TReprintOrderSummaryResponse));
    t.push_back(ZNH_METHOD("ztpc_getlinesstatus", TGetLinesStatusRequest, TGetLinesStatusResponse));
    t.push_back(ZNH_METHOD("ztpc_getroomreservations", TGetRoomReservationsRequest, TGetRoomReservationsResponse));
    t.push_back(ZNH_METHOD("ztpc_getcardinfo", TGetCardInfoRequest, TGetCardInfoResponse));
    t.push_back(ZNH_METHOD("ztpc_getstockdata", TGetStockDataRequest, TGetStockDataResponse));
    t.push_back(ZNH_METHOD("ztpc_getpriceinfo", TGetPriceInfoRequest, TGetPriceInfoResponse));
    t.push_back(ZNH_METHOD("ztpc_sendwarehousedocument", TSendWarehouseDocumentRequest, TSendWarehouseDocumentResponse));
    t.push_back(ZNH_METHOD("ztpc_getwarehousedocumentheaders", TGetWarehouseDocumentHeadersRequest,
                           TGetWarehouseDocumentHeadersResponse));
    t.push_back(ZNH_METHOD("ztpc_getwarehousedocument", TGetWarehouseDocumentRequest, TGetWarehouseDocumentResponse));
    t.push_back(ZNH_METHOD("ztpc_getbuttonspaneldata", TGetButtonsPanelDataRequest, TGetButtonsPanelDataResponse));
    return t;
}

} // namespace

const std::vector<TMethodInfo>& MethodTable()
{
    static const std::vector<TMethodInfo> table = BuildTable();
    return table;
}

const TMethodInfo* FindMethod(const QString& method)
{
    for (const TMethodInfo& info : MethodTable())
        if (info.method == method)
            return &info;
    return nullptr;
}

} // namespace znh
