#pragma once
// What the host exchanges with the self-order web service: orders downloaded with their items
// and variations, per-article prices and images sent with the catalogue, the index ranges of
// a long list sent in chunks, and the catalogue groups, fidelity card types and promotions
// kept in step. None travels in the devices' protocol. Objects hold their lists and customer
// as values, so copying an order copies its whole tree.
#include "host/protocol/commonobjects.h"
#include "host/protocol/customerobjects.h"
#include "host/protocol/znhjson.h"
#include <QByteArray>
#include <vector>

namespace znh {

class TKSQOrderItemVariation : public TBaseObject
{
public:
    int64_t Id = 0;
    int32_t ItemCoresId = 0;
    int32_t Modifier = 0;
    QString Description;
    Currency Price;
    bool IsInitiative = false;
};

class TKSQOrderItem : public TBaseObject
{
public:
    int64_t Id = 0;
    int32_t ItemCoresId = 0;
    Currency Quantity;
    QString Description;
    Currency Price;
    std::vector<TKSQOrderItemVariation> Variations;
    std::vector<TKSQOrderItem> MenuComponentOrderItems; // the dishes chosen for a menu
    int32_t MenuComponentId = 0;                         // 0 for a top-level item
    int32_t Dimensions1Id = 0, Dimensions2Id = 0;
    int32_t PromotionId = 0;
    QString AdditionalNote;
};
using TKSQOrderItemList = std::vector<TKSQOrderItem>;

class TKSQOrder : public TBaseObject
{
public:
    int64_t Id = 0;
    int32_t VendorUserId = 0;
    TDateTime CreationDate = 0;
    int32_t ResourceId = 0;
    TKSQOrderItemList OrderItemsList;
    Currency Total;
    int32_t Status = 0;
    TCustomer Customer;
    int32_t ShippingType = 0; // a TOrderShippingType code
    QString ShippingNote;
    TDateTime PickupTime = 0;
    QString MobilePhone;
    TDateTime PickupDate = 0;
    QString PaymentType;
    Currency ShippingAmount;
    QString FirstName, LastName, Email, ZipCode, City, Address;
    int32_t AYCEType = 0;
    Currency AYCEPrice;
    int32_t Seats = 0;
    Currency DiscountValue, DiscountPercentage;
    QString PromoCode, ExternalRiderId;
    int64_t TLRReservationId = 0;
    QString ChannelDescription, DeliverectPhoneAccessCode, ChannelOrderDisplayId, ChannelOrderId, DeliverectOrderId;
    int32_t DeliverectOrderStatus = 0;
    Currency ServiceCharge, BagFee, Tip, DriverTip;
    QString AYCEDescription;
    int32_t ReducedSeats = 0;
    Currency AYCEReducedPrice;
};
using TKSQOrderList = std::vector<TKSQOrder>;

// A table reservation downloaded from the self-order service; Customer is empty when the
// service sent none.
class TResourceReservation : public TBaseObject
{
public:
    int64_t Id = 0;
    int32_t VendorUserId = 0, CustomerUserId = 0;
    TDateTime CreationDate = 0;
    int32_t NumberOfPlaceSettings = 0;
    QString MobilePhone;
    int32_t Status = 0;
    QString ReservationNotes;
    TDateTime FromHour = 0, ToHour = 0;
    Currency SecurityDeposit;
    QString FirstName, LastName;
    TCustomer Customer;
};

// What the web-service import hands to its mail and log steps.
class TResourceReservationInfo : public TBaseDataObject
{
public:
    QString FirstName, LastName;
    TCustomer Customer;
};

// The price of one article for one way of ordering.
class TKSQItem : public TBaseObject
{
public:
    int32_t ItemCoresId = 0, Dimensions1Id = 0, Dimensions2Id = 0;
    Currency Price;
    int32_t OrderTypeId = 0;
    bool Hidden = false;
};

// The image keeps its own copy of the bytes it was made from.
class TKSQImageInfo : public TBaseObject
{
public:
    int32_t ReferenceId = 0;
    QString FileName;
    QByteArray Data;
    const QByteArray& Bytes() const { return Data; }
};

// Both limits inclusive.
class TDataBlockInfo : public TBaseObject
{
public:
    TDataBlockInfo() = default;
    TDataBlockInfo(int32_t low, int32_t high) : LowLimit(low), HighLimit(high) {}
    int32_t LowLimit = 0, HighLimit = 0;
    int32_t BlockLength() const { return HighLimit - LowLimit + 1; }
};

class TGroup : public TBaseDataObject
{
public:
    QString Description;
};

class TGroupElement : public TBaseDataObject
{
public:
    int32_t GroupId = 0;
    QString Description;
};

class TGroupElementItemCore : public TBaseObject
{
public:
    int32_t GroupElementId = 0, ItemCoreId = 0;
};

class TCardFidelityType : public TBaseDataObject
{
public:
    QString Description;
    int32_t IsNoCard = 0, IsActive = 0, NBRId = 0;
};

class TPromoCardFidelity : public TBaseDataObject
{
public:
    int32_t CardFidelityTypeId = 0, PromotionId = 0, Sequence = 0, Interruption = 0, NBRId = 0;
};

// ValidDays: seven characters from Monday to Sunday, "1" where the promotion is valid.
class TPromotion : public TBaseDataObject
{
public:
    QString Description;
    TDateTime ValidFrom = 0, ValidTo = 0, FromHour = 0, ToHour = 0;
    QString ValidDays;
    int32_t PromotionType = 0;
    QString PromotionDataXML, PromotionDataJSON;
    int32_t NBRId = 0, Obsolete = 0;
    QString ShortcutCode;
};

} // namespace znh
