#pragma once
// The list methods: the list types with their method and member names, the container of the
// lists of one answer (TListResponseData) and the list request and answer messages.
#include "host/protocol/catalogueobjects.h"
#include "host/protocol/customerobjects.h"
#include "host/protocol/messageparsers.h"
#include "host/protocol/venueobjects.h"
#include "host/protocol/warehouseobjects.h"

namespace znh {

enum TListType : uint8_t {
    ltAll, ltOperators, ltPriceLists, ltResourcesStates, ltParameters, ltPaymentForms, ltMapZones, ltResources,
    ltCategories, ltItems, ltItemCores, ltItemPrices, ltTaxRates, ltItemDimensions1, ltItemDimensions2,
    ltMenuComponents, ltMenuComponentItemCores, ltItemBarCodes, ltDepartments, ltCustomers, ltFavPages,
    ltFavourites, ltNutritionFactsList, ltCoverChargeItemCores, ltDocumentSectionals, ltLineRemovalReasons,
    ltDocumentDestinations, ltAllYouCanEatPages, ltAllYouCanEatItemCores, ltItemCoreVariations,
    ltAYCEPageTranslations, ltCategoryTranslations, ltFavPageTranslations, ltItemCoreTranslations,
    ltItemDimension1Translations, ltItemDimension2Translations, ltMapZoneTranslations,
    ltMenuComponentTranslations, ltItemExclusions, ltFavPageExclusions, ltWarehouses, ltWarehouseCauses,
    ltDocumentTypes, ltAllYouCanEatTimeRanges, ltItemCoreAllergens, ltAllYouCanEatCategories,
    ltCount
};

// Raises EParserException for the list types that have no method.
QString ListTypeToJRPC2Method(TListType type);
// Raises EParserException "Impossibile determinare la tipologia di lista richiesta (name)".
TListType JRPC2MethodToListType(const QString& method);
// The "result" member of a list type; empty for ltAll and ltCustomers.
QString ListTypeMember(TListType type);

struct TListResponseData : TBaseObject
{
    QString DataChecksum;
    std::vector<TMapZone> MapZones;
    std::vector<TResource> Resources;
    std::vector<TOperator> Operators;
    std::vector<TResourceState> ResourcesStates;
    std::vector<TParameter> Parameters;
    std::vector<TPaymentForm> PaymentForms;
    std::vector<TDocumentSectional> DocumentSectionals;
    std::vector<TLineRemovalReason> LineRemovalReasons;
    std::vector<TDocumentDestination> DocumentDestinations;
    std::vector<TPriceList> PriceLists;
    std::vector<TCategory> Categories;
    std::vector<TItem> Items;
    std::vector<TItemCore> ItemCores;
    std::vector<TItemPrice> ItemPrices;
    std::vector<TTaxRate> TaxRates;
    std::vector<TItemDimension1> ItemDimensions1;
    std::vector<TItemDimension2> ItemDimensions2;
    std::vector<TMenuComponent> MenuComponents;
    std::vector<TMenuComponentItemCore> MenuComponentItemCores;
    std::vector<TItemBarCode> ItemBarCodes;
    std::vector<TDepartment> Departments;
    std::vector<TCustomer> Customers;
    std::vector<TFavPage> FavPages;
    std::vector<TFavourite> Favourites;
    std::vector<TNutritionFacts> NutritionFactsList;
    std::vector<TCoverChargeItemCore> CoverChargeItemCores;
    std::vector<TAllYouCanEatPage> AllYouCanEatPages;
    std::vector<TAllYouCanEatItemCore> AllYouCanEatItemCores;
    std::vector<TItemCoreVariation> ItemCoreVariations;
    std::vector<TItemExclusion> ItemExclusions;
    std::vector<TFavPageExclusion> FavPageExclusions;
    std::vector<TWarehouse> Warehouses;
    std::vector<TWarehouseCause> WarehouseCauses;
    std::vector<TDocumentType> DocumentTypes;
    std::vector<TAllYouCanEatTimeRange> AllYouCanEatTimeRanges;
    std::vector<TItemCoreAllergen> ItemCoreAllergens;
    std::vector<TAllYouCanEatCategory> AllYouCanEatCategories;
    // The translations, one list per kind of translated object.
    std::vector<TLocalizationData> AYCEPageTranslations, CategoryTranslations, FavPageTranslations,
        ItemCoreTranslations, ItemDimension1Translations, ItemDimension2Translations, MapZoneTranslations,
        MenuComponentTranslations;

    // Number of elements of a list type's list.
    int Count(TListType type) const;
};

struct TGetListsRequest : TBaseRequest
{
    TListType ListType = ltAll;
    QString Method() const { return ListTypeToJRPC2Method(ListType); }
    static const TFieldTable<TGetListsRequest>& ParamFields();
    static void ReadExtra(TGetListsRequest& r, const TBaseRequestParser& p)
    {
        r.ListType = JRPC2MethodToListType(p.GetMethod());
    }
};

// Every non-empty list as an array, then "datachecksum" (also when empty).
struct TGetListsResponse : TBaseResponse
{
    TListResponseData ListResponseData;
    static const TFieldTable<TGetListsResponse>& ResultFields();
    static void ReadExtra(TGetListsResponse& r, const TBaseResponseParser& p);
};

void ReadListResponseData(const JsonValue* result, TListResponseData& data);

} // namespace znh

namespace znh {
// Appends to `to` the elements of the list of `type` held by `from`.
void CopyList(const TListResponseData& from, TListResponseData& to, TListType type);
} // namespace znh
