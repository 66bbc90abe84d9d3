#pragma once
// The two object builders: an object form is read by the object-type number its caller names
// (the clients read lists and single objects so), and any protocol object is written by its
// class. A class derived from another is written in its ancestor's form (an order variation as
// an order line).
#include "host/protocol/catalogueobjects.h"
#include "host/protocol/customerobjects.h"
#include "host/protocol/orderobjects.h"
#include "host/protocol/venueobjects.h"
#include "host/protocol/warehouseobjects.h"
#include <variant>

namespace znh {

enum TZNHObjectType : uint8_t {
    otItem, otItemCore, otItemPrice, otItemPrices, otPriceVariation, otResource, otMapZone, otOperator,
    otCategory, otPriceList, otResourceState, otParameter, otPaymentForm, otTaxRate, otItemDimension1,
    otItemDimension2, otBillPayment, otMenuComponent, otMenuItemCore, otCustomer, otItemBarCode, otOrderLine,
    otOrderVariation, otDepartment, otFavPage, otFavourite, otLocalizationData, otNutritionFacts, otStockData,
    otRoomReservation, otCoverChargeItemCore, otDocumentSectional, otLineRemovalReason, otDocumentDestination,
    otAllYouCanEatPage, otAllYouCanEatItemCore, otItemCoreVariation, otItemExclusion, otFavPageExclusion, otClient,
    otWarehouseDocumentLine, otWarehouse, otWarehouseCause, otDocumentType, otWarehouseDocumentHeader,
    otWarehouseDocument, otAllYouCanEatTimeRange, otItemCoreAllergen, otSessionOrder, otSessionLine,
    otBillReferenceInfo
};

// Every protocol object that has an object form.
using TZNHObject =
    std::variant<TItem, TItemCore, TItemPrice, TPriceVariation, TResource, TMapZone, TOperator, TCategory, TPriceList,
                 TResourceState, TParameter, TPaymentForm, TTaxRate, TItemDimension1, TItemDimension2, TBillPayment,
                 TMenuComponent, TMenuComponentItemCore, TCustomer, TItemBarCode, TOrderLine, TOrderVariation,
                 TDepartment, TFavPage, TFavourite, TLocalizationData, TNutritionFacts, TItemCoreStockData,
                 TRoomReservation, TCoverChargeItemCore, TDocumentSectional, TLineRemovalReason,
                 TDocumentDestination, TAllYouCanEatPage, TAllYouCanEatItemCore, TItemCoreVariation, TItemExclusion,
                 TFavPageExclusion, TZNHRegisteredClient, TWarehouseDocumentLine, TWarehouse, TWarehouseCause,
                 TDocumentType, TWarehouseDocumentHeader, TWarehouseDocument, TAllYouCanEatTimeRange,
                 TItemCoreAllergen, TAllYouCanEatCategory, TSessionOrder, TSessionLine, TBillReferenceInfo>;

class TJSONObjectBuilder
{
public:
    static JsonValue BuildFromZNHObject(const TZNHObject& object);
};

class TZNHObjectBuilder
{
public:
    // EParserException "Convertion not implemented (<type>)" for a type without a reader
    // (3, 32, or a number outside the table).
    static TZNHObject BuildFromJSONObject(const JsonValue& json, int objectType);
};

} // namespace znh
