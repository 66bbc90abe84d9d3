#pragma once
// The venue and set-up objects the devices download or the host keeps: resources and their
// run-time states, operators, parameters, payment forms, document series and destinations,
// line-removal reasons, registered clients and article stock.
#include "common/core/variant.h"
#include "host/protocol/commonobjects.h"
#include "host/protocol/fieldtable.h"
#include "host/protocol/orderobjects.h"

namespace znh {

class TResource : public TBaseNamedDataObject
{
public:
    int32_t DefaultOperatorId = 0, ZoneId = 0, MasterResourceId = 0, PriceListId = 0;
    bool Hidden = false;
    int32_t Sequence = 0;
    bool BillPrinted = false;
    TDateTime OccupationDateTime = 0;
    QString Notes;
    int32_t CurrentOperatorId = 0, ECRDestinationId = 0, DocumentDestinationId = 0, Seats = 0, MainResourceId = 0;
    ZNH_TABLE_OBJECT(TResource)
};

class TMapZone : public TBaseNamedDataObject
{
public:
    QString Tag;
    ZNH_TABLE_OBJECT(TMapZone)
};

enum TResourceStateEnum : uint8_t { rsEmpty, rsOccupied, rsBillPrinted, rsLastSeqItem, rsOccTimeWarning, rsLinesToReview };

class TResourceState : public TBaseObject
{
public:
    TResourceState() = default;
    TResourceState(int32_t resourceId, uint8_t state) : ResourceId(resourceId), State(state) {}
    int32_t ResourceId = 0;
    uint8_t State = rsEmpty;
    int32_t MasterResourceId = 0, Sequence = 0;
    bool BillPrinted = false;
    TDateTime OccupationDateTime = 0;
    QString ResourceNotes;
    int32_t CurrentOperatorId = 0;
    bool HasOrdersToReview = false, HasSequenceToStep = false;
    std::vector<TBillReferenceInfo> BillReferenceInfoList; // always written, [] when empty
    ZNH_TABLE_OBJECT(TResourceState)
};

// Rights travel as objects of booleans, one per bit.
class TOperator : public TBaseNamedDataObject
{
public:
    QString Password;
    bool LeftHanded = false;
    int32_t PrintDestination = 0;
    uint16_t Rights = 0;         // bits 0..8
    uint8_t AllowedDocs = 0;     // bits 1..5 (print types)
    uint16_t AdvancedRights = 0; // bits 1..12
    ZNH_TABLE_OBJECT(TOperator)
};

// A named setting; "paramvalue" keeps the JSON kind of the value.
class TParameter : public TBaseObject
{
public:
    TParameter() = default;
    TParameter(const QString& name, const variz::Variant& value) : Name(name), Value(value) {}
    QString Name;
    variz::Variant Value;
    JsonValue ToJSON() const;
    static TParameter FromJSON(const JsonValue& json);
};

class TPaymentForm : public TBaseNamedDataObject
{
public:
    int32_t CashRegisterCode = 0;
    uint8_t PaymentType = 0;
    ZNH_TABLE_OBJECT(TPaymentForm)
};

class TDocumentSectional : public TBaseNamedDataObject
{
public:
    QString Code;
    int32_t NextValue = 0;
    QString Suffix;
    uint8_t PrintType = 0;
    ZNH_TABLE_OBJECT(TDocumentSectional)
};

class TDocumentDestination : public TBaseNamedDataObject
{
public:
    uint8_t PrintType = 0;
    int32_t PrintAreaId = 0;
    ZNH_TABLE_OBJECT(TDocumentDestination)
};

class TLineRemovalReason : public TBaseNamedDataObject
{
public:
    ZNH_TABLE_OBJECT(TLineRemovalReason)
};

class TZNHRegisteredClient : public TBaseObject
{
public:
    TZNHRegisteredClient() = default;
    TZNHRegisteredClient(int32_t id, const QString& alias, const QString& ip, bool enabled)
        : ClientId(id), Alias(alias), IpAddress(ip), Enabled(enabled)
    {
    }
    int32_t ClientId = 0;
    QString Alias;
    QString IpAddress;
    bool Enabled = false;
    bool operator==(const TZNHRegisteredClient&) const = default;
    ZNH_TABLE_OBJECT(TZNHRegisteredClient)
};
using TZNHRegisteredClientList = std::vector<TZNHRegisteredClient>;

class TItemCoreStockData : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0, ItemDimension1Id = 0, ItemDimension2Id = 0;
    bool SoldOut = false;
    Currency StartingStock, CurrentStock;
    ZNH_TABLE_OBJECT(TItemCoreStockData)
};

} // namespace znh
