#pragma once
// A request manager whose data operations answer fixed data and record what they were given,
// for driving the request road over real HTTP without a back office.
#include "host/core/znhbaserequestmanager.h"
#include <optional>

namespace znh {

class TRecordingRequestManager : public TZNHBaseRequestManager
{
public:
    using TZNHBaseRequestManager::TZNHBaseRequestManager;

    QStringList Calls;
    std::vector<variz::TDateTime> ListSyncTimes;
    TListType FailingList = ltCount;
    TOrderLineList ContentOrders;
    TOrderLineList ClosedDelta;
    uint8_t TakeAwayShipping = 0, TakeAwayPayment = 0;
    QString QRCodeTaken;
    // The main program's last catalogue edit; none: the data never change.
    std::optional<variz::TDateTime> LastDataEdit;
    TSendWarehouseDocumentRequest SentDocument;

protected:
    bool IsListDataChanged(const TRequestInfo&, const TSVCustomInfo&) override
    {
        return LastDataEdit && ListDataChangedAt(*LastDataEdit);
    }
    void GetList(TListType type, const TRequestInfo& info, TOutcomeInfo& outcome, const TSVCustomInfo&,
                 TListResponseData& lists) override
    {
        Calls << QStringLiteral("GetList %1").arg(type);
        ListSyncTimes.push_back(info.LastSyncDateTime);
        if (type == FailingList) {
            outcome = TOutcomeInfo::Error(-32000, QStringLiteral("Lettura operatori fallita"));
            return;
        }
        if (type == ltOperators) {
            TOperator op;
            op.Id = 1;
            op.Name = QStringLiteral("Mario");
            lists.Operators.push_back(op);
        }
        outcome = TOutcomeInfo::Success();
    }
    void Logout(TOutcomeInfo& outcome, const QString&) override { outcome = TOutcomeInfo::Success(); }
    void SendWarehouseDocument(const TSendWarehouseDocumentRequest& request, TOutcomeInfo& outcome) override
    {
        SentDocument = request;
        outcome = TOutcomeInfo::Success();
    }
    void GetWarehouseDocument(const TGetWarehouseDocumentRequest& request, const TRequestInfo&, TOutcomeInfo& outcome,
                              const TSVCustomInfo&, TGetWarehouseDocumentResponse& document) override
    {
        document.DocumentNumber = QStringLiteral("DOC-%1").arg(request.DocumentId);
        document.Lines.resize(1);
        document.Lines[0].Quantity = Currency::fromUnits(3);
        outcome = TOutcomeInfo::Success();
    }
    void OpenResourceSession(const TOpenResourceSessionRequest&, const TRequestInfo&, const TSVCustomInfo&,
                             TOutcomeInfo& outcome, TResourceContentResponse& content) override
    {
        Calls << QStringLiteral("OpenResourceSession");
        content.Orders = ContentOrders;
        outcome = TOutcomeInfo::Success();
    }
    void OpenTakeAwaySession(const TOpenResourceSessionRequest&, const TOrderLineList&, TOrderShippingType shipping,
                             const QString&, variz::TDateTime, variz::TDateTime, uint8_t paymentType, TOrderSource,
                             int32_t& orderNumber, TOutcomeInfo& outcome) override
    {
        Calls << QStringLiteral("OpenTakeAwaySession");
        TakeAwayShipping = shipping;
        TakeAwayPayment = paymentType;
        orderNumber = 55;
        outcome = TOutcomeInfo::Success();
    }
    void GetResourceContent(const TGetResourceContentRequest& request, const TRequestInfo&, const TSVCustomInfo&,
                            TOutcomeInfo& outcome, TResourceContentResponse& content) override
    {
        content.ResourceId = request.ResourceId;
        content.Orders = ContentOrders;
        outcome = TOutcomeInfo::Success();
    }
    void CloseResourceSession(const TCloseResourceSessionRequest&, const TOrderLineList& delta, const TRequestInfo&,
                              const TSVCustomInfo&, QString&, TOutcomeInfo& outcome, QString&) override
    {
        Calls << QStringLiteral("CloseResourceSession");
        ClosedDelta = delta;
        outcome = TOutcomeInfo::Success();
    }
    void GetResourcesStates(const TRequestInfo&, TOutcomeInfo& outcome, const TSVCustomInfo&,
                            std::vector<TResourceState>& states) override
    {
        states.emplace_back(5, rsOccupied);
        outcome = TOutcomeInfo::Success();
    }
    void ValidateQRCode(const TValidateQRCodeRequest& request, TOutcomeInfo& outcome, QString& message,
                        uint8_t& status) override
    {
        if (QRCodeTaken == request.QRCode) {
            status = 2;
            message = QStringLiteral("QRCode già validato o non validabile.");
            outcome = TOutcomeInfo::Error(-32000, message);
            return;
        }
        QRCodeTaken = request.QRCode;
        status = 0;
        message = QStringLiteral("Validazione completa.");
        outcome = TOutcomeInfo::Success();
    }
};

} // namespace znh
