#pragma once
// What was ordered on a resource: order lines with their variations, price variations and
// components (menu and mix lines), bill payments and bill references, and the line-status
// objects of a session. Lists hold values: copying a line copies its whole tree.
#include "host/protocol/commonobjects.h"
#include "host/protocol/fieldtable.h"
#include <vector>

namespace znh {

enum TOrderLineType : uint8_t {
    oltItem = 1,
    oltSubtotal = 4,
    oltMenu = 5,
    oltMix = 6,
    oltVariation = 7,
    oltGeneric = 8,
    oltDepartmentSale = 9
};

class TPriceVariation : public TBaseObject
{
public:
    TPriceVariation() = default;
    TPriceVariation(const QString& description, Currency amount, bool isPercent)
        : Description(description), Amount(amount), IsPercent(isPercent)
    {
    }
    QString Description;
    Currency Amount;
    bool IsPercent = false;
    ZNH_TABLE_OBJECT(TPriceVariation)
};

class TOrderVariation;

class TOrderLine : public TBaseDataObject
{
public:
    TOrderLine() = default;
    TOrderLine(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
               Currency amount, Currency price, int32_t sequence, uint8_t lineType, int32_t departmentId,
               bool printed, int32_t idPoolMenu, const QString& measurementUnit, int32_t removalReasonId,
               const QString& removalReasonDescription, const QString& billreference, int32_t priority,
               const QString& orderNotes, int32_t externalId, int32_t ayceTypeId);

    int32_t ItemCoreId = 0;
    int32_t ItemDimension1Id = 0;
    int32_t ItemDimension2Id = 0;
    QString Description;
    Currency Price;
    int32_t Sequence = 0;
    Currency Amount;
    uint8_t LineType = 0;
    int32_t DepartmentId = 0;
    std::vector<TPriceVariation> PriceVariations;
    std::vector<TOrderVariation> Variations;
    std::vector<TOrderLine> Components;
    bool Printed = false;
    int32_t IdPoolMenu = 0;
    QString MeasurementUnit;
    int32_t LineRemovalReasonId = 0;
    QString LineRemovalReasonDescription;
    QString Billreference;
    int32_t Priority = 0;
    QString OrderNotes;
    int32_t ExternalId = 0;
    int32_t AyceTypeId = 0;

    void SetDescription(const QString& text) { Description = QString(text).remove(u'\''); }
    bool HasVariations() const { return !Variations.empty(); }
    bool HasPriceVariations() const { return !PriceVariations.empty(); }
    bool HasComponents() const { return !Components.empty(); }
    int AddPriceVariation(const QString& description, Currency value, bool isPercent);
    int AddOrderVariation(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                          int8_t variationType, Currency amount, Currency price, int32_t sequence,
                          int32_t departmentId, bool printed, int32_t priority);
    int AddOrderComponent(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                          Currency amount, Currency price, int32_t sequence, int32_t departmentId, bool printed,
                          int32_t idPoolMenu, const QString& measurementUnit, int32_t externalId);

    // The order-line form; "components" only for menu and mix lines.
    JsonValue ToJSON() const;
    // Builds through the creator of the line's kind; EParserException "Unknown line type (n)"
    // for a kind no line carries.
    static TOrderLine FromJSON(const JsonValue& json);
};

// A variation is an article line whose amount gives its direction: above 0 added, otherwise
// removed (a removal is stored with quantity -1).
class TOrderVariation : public TOrderLine
{
public:
    TOrderVariation() = default;
    TOrderVariation(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                    int8_t variationType, Currency amount, Currency price, int32_t sequence, int32_t departmentId,
                    bool printed, int32_t priority);
    int8_t GetVariationType() const { return Amount > Currency() ? 1 : -1; }
    // The variation form inside "itemvariations": the direction travels as +-1000.
    JsonValue ToJSON() const;
    static TOrderVariation FromJSON(const JsonValue& json);
};

using TOrderLineList = std::vector<TOrderLine>;
// Index of the first line with that id, -1 when none.
int IndexOfId(const TOrderLineList& list, int32_t id);

class TBillPayment : public TBaseObject
{
public:
    TBillPayment() = default;
    TBillPayment(int32_t paymentFormId, Currency total, bool reduction, bool monoUseCoupon)
        : PaymentFormId(paymentFormId), Total(total), IsPaymentReduction(reduction), IsMonoUseCouponPayment(monoUseCoupon)
    {
    }
    int32_t PaymentFormId = 0;
    Currency Total; // read: not above 0 gives 0
    bool IsPaymentReduction = false;
    bool IsMonoUseCouponPayment = false;
    ZNH_TABLE_OBJECT(TBillPayment)
};

class TBillReferenceInfo : public TBaseObject
{
public:
    TBillReferenceInfo() = default;
    TBillReferenceInfo(int32_t resourceId, bool occupied, const QString& reference)
        : ResourceId(resourceId), IsOccupied(occupied), BillReference(reference)
    {
    }
    int32_t ResourceId = 0;
    bool IsOccupied = false;
    QString BillReference; // read, never written
    ZNH_TABLE_OBJECT(TBillReferenceInfo)
};

class TSessionOrder : public TBaseDataObject
{
public:
    TSessionOrder() = default;
    TSessionOrder(int32_t id, const QString& uuid, int32_t resourceId) : TBaseDataObject(id), Uuid(uuid), ResourceId(resourceId) {}
    QString Uuid;
    int32_t ResourceId = 0;
    ZNH_TABLE_OBJECT(TSessionOrder)
};

class TSessionLine : public TBaseDataObject
{
public:
    int32_t ExternalId = 0;
    int32_t OrderId = 0;
    int32_t KSQId = 0;
    QString Name;
    QString Status;
    int32_t ItemCoreId = 0;
    int32_t ItemDimension1 = 0;
    int32_t ItemDimension2 = 0;
    Currency Amount; // a plain JSON number with up to four decimals, not thousandths
    double Quantity = 0; // read only
    ZNH_TABLE_OBJECT(TSessionLine)
};

class TSessionLinesStatus : public TBaseDataObject
{
public:
    TSessionOrder Order;
    std::vector<TSessionLine> Lines;
    bool HasLines() const { return !Lines.empty(); }
};

class TSession : public TBaseDataObject
{
public:
    TSessionLinesStatus SessionLinesStatus;
};

// Ids of order lines made by this process: 1, 2, 3... per run.
enum TGeneratorType : uint8_t { gtOrderLine = 0 };
int32_t GenerateId(TGeneratorType type);
void SetGeneratorValue(TGeneratorType type, int32_t value); // next GenerateId gives value + 1

// Order-line builders, one per kind of line.
TOrderLine CreateOrderLine(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                           Currency amount, Currency price, int32_t sequence, uint8_t lineType, int32_t departmentId,
                           bool printed, int32_t idPoolMenu, const QString& measurementUnit, int32_t priority,
                           const QString& orderNotes, int32_t externalId, int32_t ayceTypeId);
TOrderLine CreateGenericOrder(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                              Currency amount, Currency price, int32_t sequence, bool printed,
                              const QString& billreference, int32_t priority, const QString& orderNotes,
                              int32_t externalId);
TOrderLine CreateMenuOrder(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                           Currency amount, Currency price, int32_t sequence, bool printed, int32_t idPoolMenu,
                           const QString& billreference, const QString& orderNotes, int32_t externalId);
TOrderLine CreateMixOrder(int32_t id, int32_t itemCoreId, int32_t dim1, int32_t dim2, const QString& description,
                          Currency amount, Currency price, int32_t sequence, bool printed,
                          const QString& billreference, const QString& orderNotes, int32_t externalId);
TOrderLine CreateSubtotal(int32_t id, const QString& description);
TOrderLine CreateSubtotal(const QString& description);
TOrderLine CreateDepartmentSell(int32_t id, const QString& description, Currency amount, Currency price,
                                int32_t departmentId, bool printed = false);
TOrderLine CreateDepartmentSell(const QString& description, Currency amount, Currency price, int32_t departmentId,
                                bool printed = false);

} // namespace znh

namespace znh {
// Appends deep copies; components are carried only by menu and mix lines, and each variation's
// copy keeps its direction (a removal's copy has quantity -1).
void CopyOrders(const TOrderLineList& source, TOrderLineList& target);
TOrderLine CopyOrderLine(const TOrderLine& source);
} // namespace znh
