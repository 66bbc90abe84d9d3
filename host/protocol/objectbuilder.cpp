#include "host/protocol/objectbuilder.h"

namespace znh {

JsonValue TJSONObjectBuilder::BuildFromZNHObject(const TZNHObject& object)
{
    return std::visit(
        [](const auto& o) -> JsonValue {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TOrderVariation>)
                return static_cast<const TOrderLine&>(o).ToJSON();
            else
                return o.ToJSON();
        },
        object);
}

namespace {

using TReader = TZNHObject (*)(const JsonValue&);

template <class T>
TZNHObject Read(const JsonValue& json)
{
    return T::FromJSON(json);
}

// By object-type number; nullptr where a type has no reader.
const TReader readers[] = {
    Read<TItem>, Read<TItemCore>, Read<TItemPrice>, nullptr, Read<TPriceVariation>, Read<TResource>,
    Read<TMapZone>, Read<TOperator>, Read<TCategory>, Read<TPriceList>, Read<TResourceState>, Read<TParameter>,
    Read<TPaymentForm>, Read<TTaxRate>, Read<TItemDimension1>, Read<TItemDimension2>, Read<TBillPayment>,
    Read<TMenuComponent>, Read<TMenuComponentItemCore>, Read<TCustomer>, Read<TItemBarCode>, Read<TOrderLine>,
    Read<TOrderVariation>, Read<TDepartment>, Read<TFavPage>, Read<TFavourite>, Read<TLocalizationData>,
    Read<TNutritionFacts>, Read<TItemCoreStockData>, Read<TRoomReservation>, Read<TCoverChargeItemCore>,
    Read<TDocumentSectional>, nullptr, Read<TDocumentDestination>, Read<TAllYouCanEatPage>,
    Read<TAllYouCanEatItemCore>, Read<TItemCoreVariation>, Read<TItemExclusion>, Read<TFavPageExclusion>,
    Read<TZNHRegisteredClient>, Read<TWarehouseDocumentLine>, Read<TWarehouse>, Read<TWarehouseCause>,
    Read<TDocumentType>, Read<TWarehouseDocumentHeader>, Read<TWarehouseDocument>, Read<TAllYouCanEatTimeRange>,
    Read<TItemCoreAllergen>, Read<TSessionOrder>, Read<TSessionLine>, Read<TBillReferenceInfo>};
static_assert(std::size(readers) == otBillReferenceInfo + 1);

} // namespace

TZNHObject TZNHObjectBuilder::BuildFromJSONObject(const JsonValue& json, int objectType)
{
    if (objectType < 0 || objectType >= int(std::size(readers)) || !readers[objectType])
        throw EParserException(QStringLiteral("Convertion not implemented (%1)").arg(objectType));
    return readers[objectType](json);
}

} // namespace znh
