#pragma once
// The value objects that carry a kitchen order from the order engine to the kitchen devices
// (ESC/POS ticket printers and kitchen monitors), and what the monitors send back: production
// statistics and the preparation states of a table session's lines. They share their names
// with unrelated classes of the system, so they live in their own namespace.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <memory>
#include <vector>

namespace variz::comande {

// A point in time as the 17 digits "yyyymmddhhnnsszzz". Text received from a monitor is
// kept as it came; only ToDateTime checks it.
class TDateTimeValue
{
public:
    TDateTimeValue() : TDateTimeValue(TDateTime(0)) {}
    explicit TDateTimeValue(TDateTime value);
    explicit TDateTimeValue(const QString& text) : Value(text) {}
    TDateTime ToDateTime() const; // EConvertError when the text does not convert
    QString Value;
};

// A number in ten-thousandths (2 is 20000).
class TDecimalValue
{
public:
    TDecimalValue() = default;
    explicit TDecimalValue(int32_t tenThousandths) : Value(tenThousandths) {}
    static TDecimalValue FromText(const QString& integerText); // EConvertError when not an integer
    static TDecimalValue FromCurrency(Currency amount);
    static TDecimalValue FromDouble(double value);              // truncated toward zero
    Currency ToCurrency() const;
    int32_t Value = 0;
};

class TOrderLine
{
public:
    TOrderLine() = default;
    TOrderLine(int id, int orderId, int itemId, TDecimalValue quantity, const QString& description,
               int status, int sequence, int destinationId, bool noDestination, int cookingTime,
               int cookingTimeSeq0, int categoryId, const QString& idContoSep, int orderLineIdGen);
    // A line of the monitor's production statistics.
    static TOrderLine FromStatistics(int id, int orderId, TDateTimeValue creation, TDateTimeValue completion,
                                     TDateTimeValue production, int itemId, const QString& description);

    int Id = 0;
    int OrderId = 0;
    int ItemId = 0;
    TDecimalValue Quantity;
    QString Description; // dish, then one part per variation joined by the "\r\n" marker
    int Status = 0;
    int Sequence = 0;    // 0 or less: immediate
    TDateTimeValue CreationDateTime, CompletionDateTime, ProductionDateTime;
    int DestinationId = 0;
    bool NoDestination = false;
    int CookingTime = 0;
    int CookingTimeSeq0 = 0;
    int CategoryId = 0;
    QString IdContoSep;
    int OrderLineIdGen = 0;
};

class TOrderLineList : public std::vector<TOrderLine>
{
public:
    bool FindById(int id) const;
    void SortBySequence();
};

class TOrder
{
public:
    TOrder() = default;
    TOrder(int id, int referenceId, int resourceId, const QString& resourceDescription, const QString& operatorName,
           TDateTimeValue creation, TDateTimeValue completion, TDateTimeValue delivery, int target, int status,
           int sequence, int customersCount, const QString& resourceNotes, int destinationId,
           const QString& destinationDescription, int takeAwayOrderId, const QString& sessionUniqueId);

    int Id = 0;
    int ReferenceId = 0;   // "N. comanda"; 0 when none
    int ResourceId = 0;    // the table
    QString ResourceDescription;
    QString OperatorName;
    TDateTimeValue CreationDateTime, CompletionDateTime;
    int Target = 0;        // 0 at the table, 1 take-away, 2 delivery
    int Status = 0;
    int Sequence = 0;
    int DestinationId = 0;
    QString DestinationDescription;
    TDateTimeValue DeliveryDateTime;
    TOrderLineList OrderLines;
    int CustomersCount = 0;
    QString ResourceNotes;
    int TakeAwayOrderId = 0;
    QString SessionUniqueId;
    int KmDeviceId = 0;
    QString CustomerName, CustomerAddress, CustomerPrimaryPhone, CustomerPhone;
    int CustomerPager = 0;
    QString CustomerNotes;
};

using TOrderPtr = std::shared_ptr<TOrder>;

// Orders by reference: one order may sit in several lists.
class TOrderList : public std::vector<TOrderPtr>
{
public:
    TOrderPtr FindByDestination(int destinationId) const;
    TOrderPtr FindByDestinationSequence(int destinationId, int sequence) const;
    TOrderPtr FindByKmDeviceId(int kmDeviceId) const;
    TOrderPtr FindByKmDeviceIdSequence(int kmDeviceId, int sequence) const;
    TOrderPtr FindBySequence(int sequence) const;
};

// The device binding of one kitchen destination.
struct TDestinazioneComande
{
    int Id = 0;
    QString Descrizione;
    QString Stampante;        // printer of the report path
    QString Report;           // kitchen-ticket layout
    QString ReportMessaggi;   // message layout of the report path
    QString Formato;
    bool Globale = false;
    bool EscludiDaGlobale = false;
    QString TipoDispositivo;  // "KitchenMonitor", "ESC/POS Printer", else a report printer
    QString KitchenMonitor;
    QString StampanteESCPOS;
};

inline const QString kTipoKitchenMonitor = QStringLiteral("KitchenMonitor");
inline const QString kTipoESCPOS = QStringLiteral("ESC/POS Printer");

struct TSessionOrder
{
    QString Uuid;
    int ResourceId = 0;
};

struct TSessionLine
{
    int Id = 0, ExternalId = 0, OrderId = 0, KSQId = 0;
    QString Name;
    QString Status;
};

using TSessionLineList = std::vector<TSessionLine>;

struct TSessionLinesStatus
{
    TSessionOrder Order;
    TSessionLineList Lines;
};

// The four characters that join the text lines of an order text.
inline const QString kLineBreakMarker = QStringLiteral("\\r\\n");

} // namespace variz::comande
