#pragma once
// Turns one request text into one answer text: reads the envelope, checks the sender against
// the registered clients and the processed requests, keeps the list checksum current, calls the
// method's handler and answers every failure as a JSON-RPC error. The data operations are
// virtual: a manager that does not implement one leaves the handler's default outcome
// (-32000 "Richiesta non implementata: <method>"); the automation request manager implements
// them on the back office.
#include "host/core/kioskraservice.h"
#include "host/core/requestinfo.h"
#include "host/protocol/listmessages.h"
#include "host/protocol/messages.h"
#include "host/storage/znhstorage.h"
#include <QHash>
#include <functional>
#include <map>

namespace znh {

enum TZNHRequestApplication : uint8_t { raQRCodeClient = 1, raTableClient = 2, raUnknown = 255 };
TZNHRequestApplication GetRequestApplication(const QString& method);

class TZNHBaseRequestManager
{
public:
    using TLogEvent = std::function<void(const QString&)>;

    // `makeService` builds the self-order cloud client from the settings; without it the
    // manager has none (KSQWebService() is nullptr).
    TZNHBaseRequestManager(const TRequestManagerConfig& config, const QString& storageFolder,
                           const TKioskraServiceFactory& makeService = {});
    virtual ~TZNHBaseRequestManager();

    // The answer to a request; `peerAddress` is the connection's address.
    virtual QString HandleRequest(const TSVCustomInfo& customInfo, const QString& path, const QString& content,
                                  const QString& peerAddress);

    void SetOnLog(TLogEvent log) { m_onLog = std::move(log); }
    void WriteLog(const QString& text, bool isDebug = false) const;
    QString BuildErrorResponse(int32_t requestId, int32_t errorCode, const QString& message) const;

    QString GetListCheckSum() const { return m_listCheckSum; }
    variz::TDateTime GetListCheckSumDateTime() const { return m_listCheckSumDateTime; }
    void SetListCheckSum(const QString& checksum, variz::TDateTime time);
    void SetListCheckSumDateTime(variz::TDateTime time);
    // The checksum of now: the local wall-clock reading as Unix seconds.
    void RefreshListCheckSum();
    variz::TDateTime GetClientLastSyncDateTime(int32_t clientId) const;
    void SetClientLastSyncDateTime(int32_t clientId, variz::TDateTime time);
    TZNHStorage& Storage() { return m_storage; }
    const TOrderLineList* CachedOrders(int32_t senderId, int32_t resourceId) const;
    const TRequestManagerConfig& Config() const { return m_config; }
    TKioskraService* KSQWebService() const { return m_ksqWebService.get(); }
    // The shipping types whose price list is set, in the order 1 to 4.
    const TKioskraTypePriceLists& WSExportPriceLists() const { return m_wsExportPriceLists; }

protected:
    // Data operations.
    // Whether the main program's data changed after the checksum's time; a manager that can
    // read the last edit time answers ListDataChangedAt(that time).
    virtual bool IsListDataChanged(const TRequestInfo&, const TSVCustomInfo&) { return false; }
    // True, with the checksum's time moved to `lastEdit`, when the data were edited after it.
    bool ListDataChangedAt(variz::TDateTime lastEdit);
    // Fills the list of one list type.
    virtual void GetList(TListType, const TRequestInfo&, TOutcomeInfo&, const TSVCustomInfo&, TListResponseData&) {}
    virtual void RegisterClient(const TRegistrationRequest& request, const QString& peerAddress, TOutcomeInfo& outcome,
                                int32_t& clientId, QString& clientAlias, int32_t& lastRequestId);
    virtual void Login(TOutcomeInfo&, const QString& /*username*/, const QString& /*password*/) {}
    virtual void Logout(TOutcomeInfo&, const QString& /*username*/) {}
    virtual void ReprintOrderSummary(const TRequestInfo&, TOutcomeInfo&, const TSVCustomInfo&,
                                     const TReprintOrderSummaryRequest&, QString& /*serverMessage*/) {}
    virtual void GetCardInfo(const TGetCardInfoRequest&, TOutcomeInfo&, const TSVCustomInfo&, TGetCardInfoResponse&) {}
    virtual void GetSessionLinesStatus(const TGetLinesStatusRequest&, TOutcomeInfo&, const TSVCustomInfo&, TSession&) {}
    virtual void OpenResourceSession(const TOpenResourceSessionRequest&, const TRequestInfo&, const TSVCustomInfo&,
                                     TOutcomeInfo&, TResourceContentResponse&) {}
    // A take-away order entered for a device's reservation; `orderNumber` is its number.
    virtual void OpenTakeAwaySession(const TOpenResourceSessionRequest&, const TOrderLineList&,
                                     TOrderShippingType /*shipping*/, const QString& /*notes*/,
                                     variz::TDateTime /*date*/, variz::TDateTime /*time*/, uint8_t /*paymentType*/,
                                     TOrderSource, int32_t& /*orderNumber*/, TOutcomeInfo&) {}
    virtual void GetResourceContent(const TGetResourceContentRequest&, const TRequestInfo&, const TSVCustomInfo&,
                                    TOutcomeInfo&, TResourceContentResponse&) {}
    virtual void CloseResourceSession(const TCloseResourceSessionRequest&, const TOrderLineList& /*delta*/,
                                      const TRequestInfo&, const TSVCustomInfo&, QString& /*digitalTicketUrl*/,
                                      TOutcomeInfo&, QString& /*serverMessage*/) {}
    virtual void PrintBill(const TPrintBillRequest&, QString& /*digitalTicketUrl*/, TOutcomeInfo&,
                           QString& /*serverMessage*/) {}
    virtual void GetResourcesStates(const TRequestInfo&, TOutcomeInfo&, const TSVCustomInfo&,
                                    std::vector<TResourceState>&) {}
    virtual void MoveResourceLine(const TMoveResourceLineRequest&, TOutcomeInfo&) {}
    virtual void MoveResourceContent(const TMoveResourceContentRequest&, TOutcomeInfo&) {}
    virtual void LinkResource(const TRequestInfo&, const TLinkResourceRequest&, TOutcomeInfo&) {}
    virtual void UnlinkResource(const TRequestInfo&, const TUnlinkResourceRequest&, TOutcomeInfo&) {}
    virtual void EmptyResource(const TEmptyResourceRequest&, TOutcomeInfo&) {}
    virtual void GetCustomers(const TRequestInfo&, const TGetCustomersRequest&, std::vector<TCustomer>&,
                              const TSVCustomInfo&, TOutcomeInfo&) {}
    virtual void GetRoomReservations(const TRequestInfo&, const TGetRoomReservationsRequest&,
                                     std::vector<TRoomReservation>&, const TSVCustomInfo&, TOutcomeInfo&) {}
    virtual void ValidateQRCode(const TValidateQRCodeRequest&, TOutcomeInfo&, QString& /*serverMessage*/,
                                uint8_t& /*status*/) {}
    virtual void GetStockData(const TGetStockDataRequest&, TOutcomeInfo&, const TSVCustomInfo&, TItemCoreStockData&) {}
    virtual void GetPriceInfo(const TGetPriceInfoRequest&, TOutcomeInfo&, const TSVCustomInfo&, Currency& /*base*/,
                              Currency& /*current*/) {}
    virtual void SendWarehouseDocument(const TSendWarehouseDocumentRequest&, TOutcomeInfo&) {}
    virtual void GetWarehouseDocumentHeaders(const TGetWarehouseDocumentHeadersRequest&, const TRequestInfo&,
                                             TOutcomeInfo&, const TSVCustomInfo&,
                                             std::vector<TWarehouseDocumentHeader>&) {}
    // Fills the answer's document members and lines.
    virtual void GetWarehouseDocument(const TGetWarehouseDocumentRequest&, const TRequestInfo&, TOutcomeInfo&,
                                      const TSVCustomInfo&, TGetWarehouseDocumentResponse&) {}
    virtual void GetButtonsPanelData(const TGetButtonsPanelDataRequest&, const TRequestInfo&, TOutcomeInfo&,
                                     const TSVCustomInfo&, QString& /*data*/) {}

    // Loopback, this machine's addresses and the configured managing addresses.
    virtual bool IsManagingAddress(const QString& peerAddress) const;

private:
    using THandler = QString (TZNHBaseRequestManager::*)(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    static const QHash<QString, THandler>& DispatchTable();

    void ValidateRequest(const TBaseRequest& request, const QString& method, const QString& peerAddress);
    void ValidateSender(const TBaseRequest& request, const QString& method, const QString& peerAddress);
    void CheckRequestNotProcessed(const TBaseRequest& request, const QString& method);
    void StoreProcessedRequest(const TBaseRequest& request, const QString& method);
    // Empty when the checksums agree; otherwise raises -32003, or answers the message for a
    // close or a print bill (the operation then goes on).
    QString CheckDataChecksum(const TBaseRequest& request, bool messageOnly);
    void CacheResourceOrders(int32_t senderId, int32_t resourceId, const TOrderLineList& orders);
    TOrderLineList BuildOrdersDelta(int32_t senderId, const TCloseResourceSessionRequest& request) const;

    QString HandleListRequest(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleRegister(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleLogin(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleLogout(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleResetLastSyncDateTime(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleReprintOrderSummary(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetCardInfo(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetLinesStatus(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleOpenResourceSession(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetResourceContent(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleCloseResourceSession(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandlePrintBill(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleMoveResourceLine(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleMoveResourceContent(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleLinkResource(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleUnlinkResource(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleEmptyResource(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetClients(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleSetClientEnabled(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleDeleteClient(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetCustomers(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetRoomReservations(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleValidateQRCode(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetStockData(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetPriceInfo(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetButtonsPanelData(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleSendWarehouseDocument(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetWarehouseDocumentHeaders(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);
    QString HandleGetWarehouseDocument(const TRequestInfo&, const TBaseRequestParser&, const TSVCustomInfo&);

    TRequestManagerConfig m_config;
    TZNHStorage m_storage;
    std::unique_ptr<TKioskraService> m_ksqWebService;
    TKioskraTypePriceLists m_wsExportPriceLists;
    TLogEvent m_onLog;
    QString m_listCheckSum;
    variz::TDateTime m_listCheckSumDateTime = 0;
    QHash<int32_t, variz::TDateTime> m_clientSyncData;
    // Order lines last read, per sender and resource: one device's read never cancels the lines
    // another device has added.
    std::map<std::pair<int32_t, int32_t>, TOrderLineList> m_resourceOrdersCache;
    QString m_currentPeer;
};

} // namespace znh
