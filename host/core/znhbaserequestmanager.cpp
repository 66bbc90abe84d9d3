#include "host/core/znhbaserequestmanager.h"

#include "common/core/clock.h"
#include <QHostAddress>
#include <QNetworkInterface>

namespace znh {

namespace {

// The outcome of the answer a handler has just written, so that the road need not read the
// answer again (a list answer may be large); -1 when the handler wrote it some other way.
thread_local int t_answerOutcome = -1;

template <class A>
QString Answer(const A& response)
{
    t_answerOutcome = response.OutcomeInfo.OutCome;
    return WriteResponse(response);
}

const QString FrontEndPath = QStringLiteral("/ZVRPCFrontEnd");

QString ReqClient(const char* text, int32_t requestId, int32_t senderId)
{
    return QString::fromUtf8(text) + QStringLiteral(" [Req.:%1, Client:%2]").arg(requestId).arg(senderId);
}

TOutcomeInfo NotImplemented(const char* method)
{
    return TOutcomeInfo::Error(-32000, QStringLiteral("Richiesta non implementata: %1").arg(QLatin1String(method)));
}

bool IsClientManagement(const QString& method)
{
    return method == QLatin1String("ztpc_getclients") || method == QLatin1String("ztpc_setclientenabled")
           || method == QLatin1String("ztpc_deleteclient");
}

bool AllowedFromSenderZero(const QString& method)
{
    return method == QLatin1String("ztpc_register") || IsClientManagement(method);
}

// The order in which the lists are read; a failing read stops the later ones.
const TListType readOrder[] = {
    ltMapZones, ltResources, ltOperators, ltCategories, ltItemCores, ltItemDimensions1, ltItemDimensions2, ltItems,
    ltItemPrices, ltPriceLists, ltResourcesStates, ltParameters, ltPaymentForms, ltTaxRates, ltItemBarCodes,
    ltDepartments, ltFavPages, ltFavourites, ltMenuComponents, ltMenuComponentItemCores, ltNutritionFactsList,
    ltCoverChargeItemCores, ltDocumentSectionals, ltLineRemovalReasons, ltDocumentDestinations, ltAllYouCanEatPages,
    ltAllYouCanEatItemCores, ltItemCoreVariations, ltAYCEPageTranslations, ltCategoryTranslations,
    ltFavPageTranslations, ltItemCoreTranslations, ltItemDimension1Translations, ltItemDimension2Translations,
    ltMapZoneTranslations, ltMenuComponentTranslations, ltItemExclusions, ltFavPageExclusions, ltWarehouses,
    ltWarehouseCauses, ltDocumentTypes, ltAllYouCanEatTimeRanges, ltItemCoreAllergens, ltAllYouCanEatCategories};

} // namespace

TZNHRequestApplication GetRequestApplication(const QString& method)
{
    const QStringView prefix = QStringView(method).left(5);
    if (prefix == u"ztpc_")
        return raTableClient;
    if (prefix == u"zqcr_")
        return raQRCodeClient;
    return raUnknown;
}

TZNHBaseRequestManager::TZNHBaseRequestManager(const TRequestManagerConfig& config, const QString& storageFolder,
                                               const TKioskraServiceFactory& makeService)
    : m_config(config), m_storage(storageFolder, [this](const QString& line) { WriteLog(line); })
{
    m_listCheckSum = m_storage.Settings().GetListsCheckSum();
    m_listCheckSumDateTime = m_storage.Settings().GetListsCheckSumDateTime();
    const std::pair<TOrderShippingType, int32_t> priceLists[] = {
        {stResourceDelivery, m_config.WS_ResourceDeliveryPriceListId},
        {stCollectFromStore, m_config.WS_CollectFromStorePriceListId},
        {stHomeDelivery, m_config.WS_HomeDeliveryPriceListId},
        {stMenu, m_config.WS_MenuPriceListId}};
    for (const auto& pair : priceLists)
        if (pair.second > 0)
            m_wsExportPriceLists.push_back(pair);
    if (makeService) {
        m_ksqWebService = makeService(TKioskraServiceConfig{m_config.WS_WSDSURL, m_config.WS_Username,
                                                            m_config.WS_Password, m_config.WS_Culture,
                                                            m_config.RM_HideBaseLog, m_config.RM_OrlevoInstallationId});
        if (m_ksqWebService)
            m_config.WS_WSDSURL = m_ksqWebService->WSDLURL();
    }
}

bool TZNHBaseRequestManager::ListDataChangedAt(variz::TDateTime lastEdit)
{
    if (!(m_listCheckSumDateTime < lastEdit))
        return false;
    SetListCheckSumDateTime(lastEdit);
    return true;
}

TZNHBaseRequestManager::~TZNHBaseRequestManager() = default;

void TZNHBaseRequestManager::WriteLog(const QString& text, bool isDebug) const
{
    if (!isDebug && !m_config.RM_HideBaseLog && m_onLog)
        m_onLog(text);
}

QString TZNHBaseRequestManager::BuildErrorResponse(int32_t requestId, int32_t errorCode, const QString& message) const
{
    // A reader's message repeats the request text, which may be a login with its password: the
    // log gets the message without it.
    const QString logged = errorCode == -32700 && message.startsWith(QLatin1String("Invalid content ["))
                               ? QStringLiteral("Invalid content")
                               : message;
    WriteLog(QStringLiteral("%1 [%2]").arg(logged).arg(errorCode));
    return TBaseResponseParser(TErrorResponse(requestId, TOutcomeInfo::Error(errorCode, message))).ToString();
}

void TZNHBaseRequestManager::SetListCheckSum(const QString& checksum, variz::TDateTime time)
{
    m_listCheckSum = checksum;
    m_listCheckSumDateTime = time;
    m_storage.Settings().SetListsCheckSum(checksum, time);
}

void TZNHBaseRequestManager::SetListCheckSumDateTime(variz::TDateTime time)
{
    m_listCheckSumDateTime = time;
    m_storage.Settings().SetListsCheckSumDateTime(time);
}

void TZNHBaseRequestManager::RefreshListCheckSum()
{
    const QDateTime now = variz::ProgramClock::now();
    // The wall-clock reading taken as UTC: the same text whatever the machine's time zone.
    const qint64 seconds = QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch();
    SetListCheckSum(QString::number(seconds), variz::ToDateTime(now));
}

variz::TDateTime TZNHBaseRequestManager::GetClientLastSyncDateTime(int32_t clientId) const
{
    return m_clientSyncData.value(clientId, 0);
}

void TZNHBaseRequestManager::SetClientLastSyncDateTime(int32_t clientId, variz::TDateTime time)
{
    m_clientSyncData.insert(clientId, time);
}

const TOrderLineList* TZNHBaseRequestManager::CachedOrders(int32_t senderId, int32_t resourceId) const
{
    const auto it = m_resourceOrdersCache.find({senderId, resourceId});
    return it == m_resourceOrdersCache.end() ? nullptr : &it->second;
}

bool TZNHBaseRequestManager::IsManagingAddress(const QString& peerAddress) const
{
    const QHostAddress peer(peerAddress);
    if (peer.isNull())
        return false;
    if (peer.isLoopback() || QNetworkInterface::allAddresses().contains(peer))
        return true;
    for (const QString& allowed : m_config.ManagingAddresses)
        if (QHostAddress(allowed.trimmed()).isEqual(peer, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    return false;
}

QString TZNHBaseRequestManager::HandleRequest(const TSVCustomInfo& customInfo, const QString& path,
                                              const QString& content, const QString& peerAddress)
{
    const QString prepared = PrepareRequestContent(content);
    if (path != FrontEndPath)
        return QString();
    try {
        if (prepared.trimmed().isEmpty())
            throw ERequestException(-1, -32008, QStringLiteral("Richiesta non valida: %1").arg(QStringLiteral("(Empty request)")));
        const TBaseRequestParser parser(prepared);
        const TBaseRequest request = parser.ToObject();
        const QString method = parser.GetMethod();
        ValidateRequest(request, method, peerAddress);

        TRequestInfo info;
        info.SenderId = request.SenderID;
        info.LastSyncDateTime = GetClientLastSyncDateTime(request.SenderID);
        if (GetRequestApplication(method) == raTableClient
            && (m_listCheckSum.isEmpty() || IsListDataChanged(info, customInfo)))
            RefreshListCheckSum();

        const THandler handler = DispatchTable().value(method);
        if (!handler)
            throw ERequestException(request.UID, -32007, QStringLiteral("Richiesta sconosciuta: %1").arg(method));
        m_currentPeer = peerAddress;
        t_answerOutcome = -1;
        const QString answer = (this->*handler)(info, parser, customInfo);
        const bool success = t_answerOutcome >= 0 ? t_answerOutcome == roSuccess
                                                  : TBaseResponseParser(answer).GetOutcomeInfo().OutCome == roSuccess;
        if (success)
            StoreProcessedRequest(request, method);
        return answer;
    } catch (const EParserException& e) {
        return BuildErrorResponse(-1, -32700, e.message());
    } catch (const ERequestException& e) {
        return BuildErrorResponse(e.RequestId, e.ErrorCode, e.message());
    } catch (const variz::Exception& e) {
        return BuildErrorResponse(-1, -32603, e.message());
    } catch (const std::exception& e) {
        return BuildErrorResponse(-1, -32603, QString::fromUtf8(e.what()));
    }
}

void TZNHBaseRequestManager::ValidateRequest(const TBaseRequest& request, const QString& method,
                                             const QString& peerAddress)
{
    if (method.isEmpty())
        throw ERequestException(request.UID, -32008, QStringLiteral("Metodo non specificato nella richiesta del client!"));
    ValidateSender(request, method, peerAddress);
    CheckRequestNotProcessed(request, method);
}

void TZNHBaseRequestManager::ValidateSender(const TBaseRequest& request, const QString& method,
                                            const QString& peerAddress)
{
    switch (GetRequestApplication(method)) {
    case raQRCodeClient:
        return;
    case raUnknown:
        throw ERequestException(request.UID, -32010, QStringLiteral("Applicazione sconosciuta: %1").arg(method));
    case raTableClient:
        break;
    }
    const int32_t sender = request.SenderID;
    if (sender < 0)
        throw ERequestException(request.UID, -32005, ReqClient("Client id non valido", request.UID, sender));
    if (sender == 0 && !AllowedFromSenderZero(method))
        throw ERequestException(request.UID, -32004, ReqClient("Client non identificato", request.UID, sender));
    if (sender > 0 && !m_storage.Clients().ClientIdExistentAndEnabled(sender))
        throw ERequestException(request.UID, -32001,
                                ReqClient("Client non registrato o non abilitato", request.UID, sender));
    // Listing, enabling and deleting devices is for the managing workstations only.
    if (IsClientManagement(method) && !IsManagingAddress(peerAddress))
        throw ERequestException(request.UID, -32001,
                                ReqClient("Client non autorizzato alla gestione", request.UID, sender));
}

void TZNHBaseRequestManager::CheckRequestNotProcessed(const TBaseRequest& request, const QString& method)
{
    if (GetRequestApplication(method) != raTableClient || IsClientManagement(method))
        return;
    if (m_storage.Requests().RequestExists(request.UID, request.SenderID))
        throw ERequestException(request.UID, -32006,
                                ReqClient("Richiesta già processata", request.UID, request.SenderID));
}

void TZNHBaseRequestManager::StoreProcessedRequest(const TBaseRequest& request, const QString& method)
{
    if (GetRequestApplication(method) != raTableClient || method == QLatin1String("ztpc_register")
        || IsClientManagement(method))
        return;
    m_storage.Requests().StoreRequest(request.UID, request.SenderID, variz::Now());
}

QString TZNHBaseRequestManager::CheckDataChecksum(const TBaseRequest& request, bool messageOnly)
{
    if (request.DataChecksum == m_listCheckSum)
        return QString();
    const QString message = ReqClient("Archivio dati non allineato", request.UID, request.SenderID);
    WriteLog(QStringLiteral("FListCheckSum: %1, baseReq.DataChecksum: %2").arg(m_listCheckSum, request.DataChecksum),
             true);
    if (messageOnly)
        return message;
    throw ERequestException(request.UID, -32003, message);
}

void TZNHBaseRequestManager::CacheResourceOrders(int32_t senderId, int32_t resourceId, const TOrderLineList& orders)
{
    if (resourceId == 0 || orders.empty())
        return;
    TOrderLineList copy;
    CopyOrders(orders, copy);
    m_resourceOrdersCache[{senderId, resourceId}] = std::move(copy);
}

TOrderLineList TZNHBaseRequestManager::BuildOrdersDelta(int32_t senderId,
                                                        const TCloseResourceSessionRequest& request) const
{
    TOrderLineList delta;
    CopyOrders(request.Orders, delta);
    if (const TOrderLineList* cached = CachedOrders(senderId, request.ResourceId))
        for (TOrderLine& line : delta) {
            const int i = IndexOfId(*cached, line.Id);
            if (i >= 0)
                line.Amount -= (*cached)[size_t(i)].Amount;
        }
    return delta;
}

QString TZNHBaseRequestManager::HandleListRequest(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                  const TSVCustomInfo& customInfo)
{
    TOutcomeInfo outcome = NotImplemented("ztpc_getalllists");
    const TGetListsRequest request = ReadRequest<TGetListsRequest>(raw);
    const TListType type = request.ListType;
    if (type == ltResourcesStates)
        CheckDataChecksum(request, false);
    if (type == ltAll)
        WriteLog(QStringLiteral("Client %1: richiesta liste in corso...").arg(info.SenderId));

    TListResponseData read;
    read.Parameters.emplace_back(QStringLiteral("serverversion"), variz::Variant(m_config.ServerVersion));
    try {
        for (TListType row : readOrder) {
            if (type != ltAll && type != row)
                continue;
            GetList(row, info, outcome, customInfo, read);
            if (outcome.OutCome == roError)
                throw variz::Exception(outcome.ErrorMessage);
        }
    } catch (const std::exception& e) {
        const auto* ours = dynamic_cast<const variz::Exception*>(&e);
        outcome = TOutcomeInfo::Error(-32000, ours ? ours->message() : QString::fromUtf8(e.what()));
    }

    TGetListsResponse response;
    response.UID = request.UID;
    response.OutcomeInfo = outcome;
    for (TListType row : readOrder)
        if (type == ltAll || type == row)
            CopyList(read, response.ListResponseData, row);
    if (type == ltAll)
        response.ListResponseData.DataChecksum = m_listCheckSum;
    if (type == ltAll)
        WriteLog(QStringLiteral("Client %1: liste generate.").arg(info.SenderId));
    const QString answer = Answer(response);
    SetClientLastSyncDateTime(info.SenderId, m_config.RM_DisableOptimizedSync ? 0 : variz::Now());
    return answer;
}

void TZNHBaseRequestManager::RegisterClient(const TRegistrationRequest& request, const QString& peerAddress,
                                            TOutcomeInfo& outcome, int32_t& clientId, QString& clientAlias,
                                            int32_t& lastRequestId)
{
    try {
        // The address stored is the connection's own: a device cannot evict another by naming
        // its address.
        TZNHClients& clients = m_storage.Clients();
        if (!peerAddress.trimmed().isEmpty())
            clients.DeleteByIpAddress(peerAddress);
        clientId = clients.GetNextClientId();
        clientAlias = request.ClientAlias;
        if (clientAlias.isEmpty() || clients.ClientAliasExists(clientAlias))
            clientAlias = clients.GenerateClientAlias(clientId);
        lastRequestId = 0;
        clients.RegisterClient(clientId, clientAlias, peerAddress, true);
        m_storage.Requests().DeleteBySenderId(clientId);
        outcome = TOutcomeInfo::Success();
    } catch (const variz::Exception& e) {
        outcome = TOutcomeInfo::Error(-32000, e.message());
    }
}

QString TZNHBaseRequestManager::HandleRegister(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    TOutcomeInfo outcome = NotImplemented("ztpc_register");
    const auto request = ReadRequest<TRegistrationRequest>(raw);
    TRegistrationResponse response;
    RegisterClient(request, m_currentPeer, outcome, response.ClientId, response.ClientAlias, response.LastRequestId);
    response.UID = request.UID;
    response.OutcomeInfo = outcome;
    return Answer(response);
}

namespace {

template <class Req, class Resp = TOutcomeOnlyResponse, class Fn>
QString Serve(const char* method, const TBaseRequestParser& raw, Fn&& work)
{
    TOutcomeInfo outcome = NotImplemented(method);
    const Req request = ReadRequest<Req>(raw);
    Resp response;
    work(request, outcome, response);
    response.UID = request.UID;
    response.OutcomeInfo = outcome;
    return Answer(response);
}

} // namespace

QString TZNHBaseRequestManager::HandleLogin(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TLoginRequest>("ztpc_login", raw, [&](const auto& r, TOutcomeInfo& o, auto&) {
        Login(o, r.Username, r.Password);
    });
}

QString TZNHBaseRequestManager::HandleLogout(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TLogoutRequest>("ztpc_logout", raw, [&](const auto& r, TOutcomeInfo& o, auto&) {
        Logout(o, r.Username);
    });
}

QString TZNHBaseRequestManager::HandleResetLastSyncDateTime(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                            const TSVCustomInfo&)
{
    return Serve<TResetLastSyncDateTimeRequest>("ztpc_resetlastsyncdatetime", raw,
                                                [&](const auto&, TOutcomeInfo& o, auto&) {
                                                    SetClientLastSyncDateTime(info.SenderId, 0);
                                                    o = TOutcomeInfo::Success();
                                                });
}

QString TZNHBaseRequestManager::HandleReprintOrderSummary(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                          const TSVCustomInfo& ci)
{
    return Serve<TReprintOrderSummaryRequest, TReprintOrderSummaryResponse>(
        "ztpc_reprintordersummary", raw,
        [&](const auto& r, TOutcomeInfo& o, auto& resp) { ReprintOrderSummary(info, o, ci, r, resp.ServerMessage); });
}

QString TZNHBaseRequestManager::HandleGetCardInfo(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo& ci)
{
    return Serve<TGetCardInfoRequest, TGetCardInfoResponse>(
        "ztpc_getcardinfo", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) { GetCardInfo(r, o, ci, resp); });
}

QString TZNHBaseRequestManager::HandleGetLinesStatus(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo& ci)
{
    return Serve<TGetLinesStatusRequest, TGetLinesStatusResponse>(
        "ztpc_getlinesstatus", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            TSession session;
            GetSessionLinesStatus(r, o, ci, session);
            resp.LinesStatus = session.SessionLinesStatus;
            resp.LinesStatus.Id = 0;
        });
}

QString TZNHBaseRequestManager::HandleOpenResourceSession(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                          const TSVCustomInfo& ci)
{
    return Serve<TOpenResourceSessionRequest, TOpenResourceSessionResponse>(
        "ztpc_openresourcesession", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            resp.ResourceId = r.ResourceId;
            CheckDataChecksum(r, false);
            CopyOrders(r.Orders, resp.Orders);
            if (!r.Reservation) {
                OpenResourceSession(r, info, ci, o, resp);
                CacheResourceOrders(info.SenderId, r.ResourceId, resp.Orders);
            } else {
                OpenTakeAwaySession(r, resp.Orders, stCollectFromStore, r.Notes, variz::Date(), variz::Time(), 255,
                                    osSelfBuy, resp.ReservationId, o);
            }
        });
}

QString TZNHBaseRequestManager::HandleGetResourceContent(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                         const TSVCustomInfo& ci)
{
    return Serve<TGetResourceContentRequest, TGetResourceContentResponse>(
        "ztpc_getresourcecontent", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            CheckDataChecksum(r, false);
            GetResourceContent(r, info, ci, o, resp);
            CacheResourceOrders(info.SenderId, r.ResourceId, resp.Orders);
        });
}

QString TZNHBaseRequestManager::HandleCloseResourceSession(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                           const TSVCustomInfo& ci)
{
    WriteLog(QStringLiteral("--- Client request: ") + raw.ToString(), true);
    return Serve<TCloseResourceSessionRequest, TCloseResourceSessionResponse>(
        "ztpc_closeresourcesession", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            resp.ServerMessage = CheckDataChecksum(r, true);
            const TOrderLineList delta = BuildOrdersDelta(info.SenderId, r);
            CloseResourceSession(r, delta, info, ci, resp.DigitalTicketUrl, o, resp.ServerMessage);
            TOutcomeInfo statesOutcome = NotImplemented("ztpc_closeresourcesession");
            GetResourcesStates(info, statesOutcome, ci, resp.ResourcesStates);
            TGetResourceContentRequest contentRequest;
            contentRequest.ResourceId = r.ResourceId;
            contentRequest.OperatorId = r.OperatorId;
            contentRequest.PriceListId = r.PriceListId;
            TOutcomeInfo contentOutcome = NotImplemented("ztpc_closeresourcesession");
            TResourceContentResponse content;
            GetResourceContent(contentRequest, info, ci, contentOutcome, content);
            resp.ResourceId = content.ResourceId;
            resp.OrdersSequence = content.OrdersSequence;
            resp.ResourceSequence = content.ResourceSequence;
            resp.CurrentPriceListId = content.CurrentPriceListId;
            resp.Orders = content.Orders;
            resp.OrdersDocumentNumber = content.OrdersDocumentNumber;
        });
}

QString TZNHBaseRequestManager::HandlePrintBill(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TPrintBillRequest, TPrintBillResponse>("ztpc_printbill", raw,
                                                        [&](const auto& r, TOutcomeInfo& o, auto& resp) {
                                                            resp.ServerMessage = CheckDataChecksum(r, true);
                                                            PrintBill(r, resp.DigitalTicketUrl, o, resp.ServerMessage);
                                                        });
}

#define ZNH_RESOURCE_OPERATION(Handler_, Method_, Request_, Call_)                                  \
    QString TZNHBaseRequestManager::Handler_(const TRequestInfo& info, const TBaseRequestParser& raw,          \
                                             const TSVCustomInfo& ci)                               \
    {                                                                                               \
        return Serve<Request_, TGetResourcesStatesResponse>(                                        \
            Method_, raw, [&](const Request_& r, TOutcomeInfo& o, TGetResourcesStatesResponse& resp) { \
                CheckDataChecksum(r, false);                                                        \
                Call_;                                                                              \
                TOutcomeInfo statesOutcome = NotImplemented(Method_);                               \
                GetResourcesStates(info, statesOutcome, ci, resp.ResourcesStates);                  \
            });                                                                                     \
    }

ZNH_RESOURCE_OPERATION(HandleMoveResourceLine, "ztpc_moveresourceline", TMoveResourceLineRequest, MoveResourceLine(r, o))
ZNH_RESOURCE_OPERATION(HandleMoveResourceContent, "ztpc_moveresourcecontent", TMoveResourceContentRequest,
                       MoveResourceContent(r, o))
ZNH_RESOURCE_OPERATION(HandleLinkResource, "ztpc_linkresource", TLinkResourceRequest, LinkResource(info, r, o))
ZNH_RESOURCE_OPERATION(HandleUnlinkResource, "ztpc_unlinkresource", TUnlinkResourceRequest, UnlinkResource(info, r, o))
ZNH_RESOURCE_OPERATION(HandleEmptyResource, "ztpc_emptyresource", TEmptyResourceRequest, EmptyResource(r, o))

QString TZNHBaseRequestManager::HandleGetClients(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TGetClientsRequest, TGetClientsResponse>("ztpc_getclients", raw,
                                                          [&](const auto&, TOutcomeInfo& o, auto& resp) {
                                                              resp.Clients = m_storage.Clients().GetList();
                                                              o = TOutcomeInfo::Success();
                                                          });
}

QString TZNHBaseRequestManager::HandleSetClientEnabled(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TSetClientEnabledRequest>("ztpc_setclientenabled", raw, [&](const auto& r, TOutcomeInfo& o, auto&) {
        m_storage.Clients().SetClientEnabled(r.CliendID, r.Enabled);
        o = TOutcomeInfo::Success();
    });
}

QString TZNHBaseRequestManager::HandleDeleteClient(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TDeleteClientRequest>("ztpc_deleteclient", raw, [&](const auto& r, TOutcomeInfo& o, auto&) {
        m_storage.Clients().DeleteById(r.CliendID);
        o = TOutcomeInfo::Success();
    });
}

QString TZNHBaseRequestManager::HandleGetCustomers(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                   const TSVCustomInfo& ci)
{
    return Serve<TGetCustomersRequest, TGetCustomersResponse>(
        "ztpc_getcustomers", raw,
        [&](const auto& r, TOutcomeInfo& o, auto& resp) { GetCustomers(info, r, resp.Customers, ci, o); });
}

QString TZNHBaseRequestManager::HandleGetRoomReservations(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                          const TSVCustomInfo& ci)
{
    return Serve<TGetRoomReservationsRequest, TGetRoomReservationsResponse>(
        "ztpc_getroomreservations", raw,
        [&](const auto& r, TOutcomeInfo& o, auto& resp) { GetRoomReservations(info, r, resp.RoomReservations, ci, o); });
}

QString TZNHBaseRequestManager::HandleValidateQRCode(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo&)
{
    return Serve<TValidateQRCodeRequest, TValidateQRCodeResponse>(
        "zqcr_validateqrcode", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            ValidateQRCode(r, o, resp.ServerMessage, resp.ResponseStatus);
        });
}

QString TZNHBaseRequestManager::HandleGetStockData(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo& ci)
{
    return Serve<TGetStockDataRequest, TGetStockDataResponse>(
        "ztpc_getstockdata", raw,
        [&](const auto& r, TOutcomeInfo& o, auto& resp) { GetStockData(r, o, ci, resp.ItemCoreStockData); });
}

QString TZNHBaseRequestManager::HandleGetPriceInfo(const TRequestInfo&, const TBaseRequestParser& raw, const TSVCustomInfo& ci)
{
    return Serve<TGetPriceInfoRequest, TGetPriceInfoResponse>(
        "ztpc_getpriceinfo", raw,
        [&](const auto& r, TOutcomeInfo& o, auto& resp) { GetPriceInfo(r, o, ci, resp.BasePrice, resp.CurrentPrice); });
}

QString TZNHBaseRequestManager::HandleGetButtonsPanelData(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                          const TSVCustomInfo& ci)
{
    return Serve<TGetButtonsPanelDataRequest, TGetButtonsPanelDataResponse>(
        "ztpc_getbuttonspaneldata", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            resp.ButtonsPanelDataType = r.ButtonsPanelDataType;
            GetButtonsPanelData(r, info, o, ci, resp.ButtonsPanelData);
        });
}

QString TZNHBaseRequestManager::HandleSendWarehouseDocument(const TRequestInfo&, const TBaseRequestParser& raw,
                                                            const TSVCustomInfo&)
{
    return Serve<TSendWarehouseDocumentRequest, TSendWarehouseDocumentResponse>(
        "ztpc_sendwarehousedocument", raw, [&](const auto& r, TOutcomeInfo& o, auto&) { SendWarehouseDocument(r, o); });
}

QString TZNHBaseRequestManager::HandleGetWarehouseDocumentHeaders(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                                  const TSVCustomInfo& ci)
{
    return Serve<TGetWarehouseDocumentHeadersRequest, TGetWarehouseDocumentHeadersResponse>(
        "ztpc_getwarehousedocumentheaders", raw, [&](const auto& r, TOutcomeInfo& o, auto& resp) {
            GetWarehouseDocumentHeaders(r, info, o, ci, resp.Headers);
        });
}

QString TZNHBaseRequestManager::HandleGetWarehouseDocument(const TRequestInfo& info, const TBaseRequestParser& raw,
                                                           const TSVCustomInfo& ci)
{
    return Serve<TGetWarehouseDocumentRequest, TGetWarehouseDocumentResponse>(
        "ztpc_getwarehousedocument", raw,
        [&](const auto& r, TOutcomeInfo& o, auto& resp) { GetWarehouseDocument(r, info, o, ci, resp); });
}

const QHash<QString, TZNHBaseRequestManager::THandler>& TZNHBaseRequestManager::DispatchTable()
{
    static const QHash<QString, THandler> table = [] {
        QHash<QString, THandler> t;
        for (int type = ltAll; type < ltCount; ++type) {
            if (type == ltCustomers || type == ltItemDimensions1 || type == ltItemDimensions2
                || type == ltItemCoreVariations || type == ltItemExclusions || type == ltFavPageExclusions)
                continue;
            t.insert(ListTypeToJRPC2Method(TListType(type)), &TZNHBaseRequestManager::HandleListRequest);
        }
        t.insert(QStringLiteral("ztpc_register"), &TZNHBaseRequestManager::HandleRegister);
        t.insert(QStringLiteral("ztpc_login"), &TZNHBaseRequestManager::HandleLogin);
        t.insert(QStringLiteral("ztpc_logout"), &TZNHBaseRequestManager::HandleLogout);
        t.insert(QStringLiteral("ztpc_resetlastsyncdatetime"), &TZNHBaseRequestManager::HandleResetLastSyncDateTime);
        t.insert(QStringLiteral("ztpc_reprintordersummary"), &TZNHBaseRequestManager::HandleReprintOrderSummary);
        t.insert(QStringLiteral("ztpc_getcardinfo"), &TZNHBaseRequestManager::HandleGetCardInfo);
        t.insert(QStringLiteral("ztpc_getlinesstatus"), &TZNHBaseRequestManager::HandleGetLinesStatus);
        t.insert(QStringLiteral("ztpc_openresourcesession"), &TZNHBaseRequestManager::HandleOpenResourceSession);
        t.insert(QStringLiteral("ztpc_closeresourcesession"), &TZNHBaseRequestManager::HandleCloseResourceSession);
        t.insert(QStringLiteral("ztpc_printbill"), &TZNHBaseRequestManager::HandlePrintBill);
        t.insert(QStringLiteral("ztpc_getresourcecontent"), &TZNHBaseRequestManager::HandleGetResourceContent);
        t.insert(QStringLiteral("ztpc_moveresourcecontent"), &TZNHBaseRequestManager::HandleMoveResourceContent);
        t.insert(QStringLiteral("ztpc_moveresourceline"), &TZNHBaseRequestManager::HandleMoveResourceLine);
        t.insert(QStringLiteral("ztpc_emptyresource"), &TZNHBaseRequestManager::HandleEmptyResource);
        t.insert(QStringLiteral("ztpc_linkresource"), &TZNHBaseRequestManager::HandleLinkResource);
        t.insert(QStringLiteral("ztpc_unlinkresource"), &TZNHBaseRequestManager::HandleUnlinkResource);
        t.insert(QStringLiteral("ztpc_getroomreservations"), &TZNHBaseRequestManager::HandleGetRoomReservations);
        t.insert(QStringLiteral("ztpc_getcustomers"), &TZNHBaseRequestManager::HandleGetCustomers);
        t.insert(QStringLiteral("ztpc_getclients"), &TZNHBaseRequestManager::HandleGetClients);
        t.insert(QStringLiteral("ztpc_setclientenabled"), &TZNHBaseRequestManager::HandleSetClientEnabled);
        t.insert(QStringLiteral("ztpc_deleteclient"), &TZNHBaseRequestManager::HandleDeleteClient);
        t.insert(QStringLiteral("ztpc_sendwarehousedocument"), &TZNHBaseRequestManager::HandleSendWarehouseDocument);
        t.insert(QStringLiteral("ztpc_getstockdata"), &TZNHBaseRequestManager::HandleGetStockData);
        t.insert(QStringLiteral("ztpc_getpriceinfo"), &TZNHBaseRequestManager::HandleGetPriceInfo);
        t.insert(QStringLiteral("ztpc_getwarehousedocumentheaders"), &TZNHBaseRequestManager::HandleGetWarehouseDocumentHeaders);
        t.insert(QStringLiteral("ztpc_getwarehousedocument"), &TZNHBaseRequestManager::HandleGetWarehouseDocument);
        t.insert(QStringLiteral("ztpc_getbuttonspaneldata"), &TZNHBaseRequestManager::HandleGetButtonsPanelData);
        t.insert(QStringLiteral("zqcr_validateqrcode"), &TZNHBaseRequestManager::HandleValidateQRCode);
        return t;
    }();
    return table;
}

} // namespace znh
