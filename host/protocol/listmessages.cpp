#include "host/protocol/listmessages.h"

namespace znh {

namespace {

struct ListInfo
{
    TListType type;
    const char* method;
    const char* member;
};

// Method and member names exactly as devices use them.
const ListInfo listInfos[ltCount] = {
    {ltAll, "ztpc_getalllists", ""},
    {ltOperators, "ztpc_getoperators", "operators"},
    {ltPriceLists, "ztpc_getpricelists", "pricelists"},
    {ltResourcesStates, "ztpc_getresourcesstates", "resourcesstates"},
    {ltParameters, "ztpc_getparameters", "parameters"},
    {ltPaymentForms, "ztpc_getpaymentforms", "paymentforms"},
    {ltMapZones, "ztpc_getmapzones", "mapzones"},
    {ltResources, "ztpc_getresources", "resources"},
    {ltCategories, "ztpc_getcategories", "categories"},
    {ltItems, "ztpc_getitems", "items"},
    {ltItemCores, "ztpc_getitemcores", "itemcores"},
    {ltItemPrices, "ztpc_getitemprices", "itemprices"},
    {ltTaxRates, "ztpc_gettaxrates", "taxrates"},
    {ltItemDimensions1, "", "itemdimensions1"},
    {ltItemDimensions2, "", "itemdimensions2"},
    {ltMenuComponents, "ztpc_menucomponents", "menucomponents"},
    {ltMenuComponentItemCores, "ztpc_menucomponentitemcores", "menucomponentitemcores"},
    {ltItemBarCodes, "ztpc_getitembarcodes", "itembarcodes"},
    {ltDepartments, "ztpc_getdepartments", "departments"},
    {ltCustomers, "ztpc_getcustomers", ""},
    {ltFavPages, "ztpc_getfavpages", "favpages"},
    {ltFavourites, "ztpc_getfavourites", "favourites"},
    {ltNutritionFactsList, "ztpc_getnutritionfacts", "nutritionfacts"},
    {ltCoverChargeItemCores, "ztpc_getcoverchargeitemcores", "coverchargeitemcores"},
    {ltDocumentSectionals, "ztpc_getdocumentsectionals", "documentsectionals"},
    {ltLineRemovalReasons, "ztpc_getlineremovalreasons", "lineremovalreasons"},
    {ltDocumentDestinations, "ztpc_getdocumentdestinations", "documentdestinations"},
    {ltAllYouCanEatPages, "ztpc_getallyoucaneatpages", "allyoucaneatpages"},
    {ltAllYouCanEatItemCores, "ztpc_getallyoucaneatitemcores", "allyoucaneatitemcores"},
    {ltItemCoreVariations, nullptr, "itemcorevariations"},
    {ltAYCEPageTranslations, "ztpc_getaycepagestranslations", "aycepagetranslations"},
    {ltCategoryTranslations, "ztpc_getcategorytranslations", "categorytranslations"},
    {ltFavPageTranslations, "ztpc_getfavpagestranslations", "favpagetranslations"},
    {ltItemCoreTranslations, "ztpc_getitemcoretranslations", "itemcoretranslations"},
    {ltItemDimension1Translations, "ztpc_getitemdimension1translations", "itemdimension1translations"},
    {ltItemDimension2Translations, "ztpc_getitemdimension2translations", "itemdimension2translations"},
    {ltMapZoneTranslations, "ztpc_getmapzonestranslations", "mapzonetranslations"},
    {ltMenuComponentTranslations, "ztpc_getmenucomponenttranslations", "menucomponenttranslations"},
    {ltItemExclusions, nullptr, "itemexclusions"},
    {ltFavPageExclusions, nullptr, "favpageexclusions"},
    {ltWarehouses, "ztpc_getwarehouses", "warehouses"},
    {ltWarehouseCauses, "ztpc_getwarehousecauses", "warehousecauses"},
    {ltDocumentTypes, "ztpc_getdocumenttypes", "documenttypes"},
    {ltAllYouCanEatTimeRanges, "ztpc_getallyoucaneattimeranges", "allyoucaneattimeranges"},
    {ltItemCoreAllergens, "ztpc_getitemcoreallergens", "itemcoreallergens"},
    {ltAllYouCanEatCategories, "ztpc_getallyoucaneatcategories", "allyoucaneatcategories"},
};

// The order of the members in a written answer.
const TListType writeOrder[] = {
    ltOperators, ltPriceLists, ltResourcesStates, ltParameters, ltPaymentForms, ltItems, ltItemCores,
    ltItemPrices, ltMapZones, ltCategories, ltResources, ltTaxRates, ltItemDimensions1, ltItemDimensions2,
    ltMenuComponents, ltMenuComponentItemCores, ltItemBarCodes, ltDepartments, ltFavPages, ltFavourites,
    ltNutritionFactsList, ltCoverChargeItemCores, ltDocumentSectionals, ltLineRemovalReasons,
    ltDocumentDestinations, ltAllYouCanEatPages, ltAllYouCanEatItemCores, ltItemCoreVariations,
    ltAYCEPageTranslations, ltCategoryTranslations, ltFavPageTranslations, ltItemCoreTranslations,
    ltItemDimension1Translations, ltItemDimension2Translations, ltMapZoneTranslations,
    ltMenuComponentTranslations, ltItemExclusions, ltFavPageExclusions, ltWarehouses, ltWarehouseCauses,
    ltDocumentTypes, ltAllYouCanEatTimeRanges, ltItemCoreAllergens, ltAllYouCanEatCategories};

template <class U>
JsonValue ToArray(const std::vector<U>& list)
{
    JsonValue array = JsonValue::array();
    for (const U& e : list)
        array.append(e.ToJSON());
    return array;
}

template <class U>
void FromArray(const JsonValue* array, std::vector<U>& list)
{
    list.clear();
    if (IsValidJSonArray(array))
        for (int i = 0; i < array->count(); ++i)
            list.push_back(U::FromJSON(array->at(i)));
}

// Calls f with the typed list of a list type.
template <class D, class Fn>
void WithList(D& data, TListType type, Fn f)
{
    switch (type) {
    case ltMapZones: f(data.MapZones); break;
    case ltResources: f(data.Resources); break;
    case ltOperators: f(data.Operators); break;
    case ltResourcesStates: f(data.ResourcesStates); break;
    case ltParameters: f(data.Parameters); break;
    case ltPaymentForms: f(data.PaymentForms); break;
    case ltDocumentSectionals: f(data.DocumentSectionals); break;
    case ltLineRemovalReasons: f(data.LineRemovalReasons); break;
    case ltDocumentDestinations: f(data.DocumentDestinations); break;
    case ltPriceLists: f(data.PriceLists); break;
    case ltCategories: f(data.Categories); break;
    case ltItems: f(data.Items); break;
    case ltItemCores: f(data.ItemCores); break;
    case ltItemPrices: f(data.ItemPrices); break;
    case ltTaxRates: f(data.TaxRates); break;
    case ltItemDimensions1: f(data.ItemDimensions1); break;
    case ltItemDimensions2: f(data.ItemDimensions2); break;
    case ltMenuComponents: f(data.MenuComponents); break;
    case ltMenuComponentItemCores: f(data.MenuComponentItemCores); break;
    case ltItemBarCodes: f(data.ItemBarCodes); break;
    case ltDepartments: f(data.Departments); break;
    case ltCustomers: f(data.Customers); break;
    case ltFavPages: f(data.FavPages); break;
    case ltFavourites: f(data.Favourites); break;
    case ltNutritionFactsList: f(data.NutritionFactsList); break;
    case ltCoverChargeItemCores: f(data.CoverChargeItemCores); break;
    case ltAllYouCanEatPages: f(data.AllYouCanEatPages); break;
    case ltAllYouCanEatItemCores: f(data.AllYouCanEatItemCores); break;
    case ltItemCoreVariations: f(data.ItemCoreVariations); break;
    case ltAYCEPageTranslations: f(data.AYCEPageTranslations); break;
    case ltCategoryTranslations: f(data.CategoryTranslations); break;
    case ltFavPageTranslations: f(data.FavPageTranslations); break;
    case ltItemCoreTranslations: f(data.ItemCoreTranslations); break;
    case ltItemDimension1Translations: f(data.ItemDimension1Translations); break;
    case ltItemDimension2Translations: f(data.ItemDimension2Translations); break;
    case ltMapZoneTranslations: f(data.MapZoneTranslations); break;
    case ltMenuComponentTranslations: f(data.MenuComponentTranslations); break;
    case ltItemExclusions: f(data.ItemExclusions); break;
    case ltFavPageExclusions: f(data.FavPageExclusions); break;
    case ltWarehouses: f(data.Warehouses); break;
    case ltWarehouseCauses: f(data.WarehouseCauses); break;
    case ltDocumentTypes: f(data.DocumentTypes); break;
    case ltAllYouCanEatTimeRanges: f(data.AllYouCanEatTimeRanges); break;
    case ltItemCoreAllergens: f(data.ItemCoreAllergens); break;
    case ltAllYouCanEatCategories: f(data.AllYouCanEatCategories); break;
    case ltAll:
    case ltCount: break;
    }
}

} // namespace

QString ListTypeToJRPC2Method(TListType type)
{
    if (type >= ltCount || !listInfos[type].method)
        throw EParserException(QStringLiteral("Impossibile determinare la tipologia di lista richiesta"));
    return QString::fromLatin1(listInfos[type].method);
}

TListType JRPC2MethodToListType(const QString& method)
{
    for (const ListInfo& info : listInfos)
        if (info.method && method == QLatin1String(info.method))
            return info.type;
    throw EParserException(QStringLiteral("Impossibile determinare la tipologia di lista richiesta (%1)").arg(method));
}

QString ListTypeMember(TListType type)
{
    return type < ltCount ? QString::fromLatin1(listInfos[type].member) : QString();
}

int TListResponseData::Count(TListType type) const
{
    int n = 0;
    WithList(*this, type, [&n](const auto& list) { n = int(list.size()); });
    return n;
}

const TFieldTable<TGetListsRequest>& TGetListsRequest::ParamFields()
{
    static const TFieldTable<TGetListsRequest> t{};
    return t;
}

const TFieldTable<TGetListsResponse>& TGetListsResponse::ResultFields()
{
    using R = TGetListsResponse;
    static const TFieldTable<R> t{
        {QStringLiteral("datachecksum"),
         [](const R& r, JsonValue& j) {
             for (TListType type : writeOrder)
                 WithList(r.ListResponseData, type, [&](const auto& list) {
                     if (!list.empty())
                         j.add(ListTypeMember(type), ToArray(list));
                 });
             j.add(QStringLiteral("datachecksum"), JsonValue::string(r.ListResponseData.DataChecksum));
         },
         nullptr},
    };
    return t;
}

} // namespace znh

namespace znh {

void TGetListsResponse::ReadExtra(TGetListsResponse& r, const TBaseResponseParser& p)
{
    ReadListResponseData(p.GetResult(), r.ListResponseData);
}

// "lineremovalreasons" has no reader, so a non-empty one fails, and "allyoucaneatcategories" is
// not read back.
void ReadListResponseData(const JsonValue* result, TListResponseData& data)
{
    data = TListResponseData();
    for (TListType type : writeOrder) {
        if (type == ltAllYouCanEatCategories)
            continue;
        const JsonValue* array = Member(result, ListTypeMember(type));
        if (type == ltLineRemovalReasons) {
            if (IsValidJSonArray(array) && array->count() > 0)
                throw EParserException(QStringLiteral("Convertion not implemented (32)"));
            continue;
        }
        WithList(data, type, [&](auto& list) { FromArray(array, list); });
    }
    data.DataChecksum = JsonToText(Member(result, u"datachecksum"));
}

} // namespace znh

namespace znh {

void CopyList(const TListResponseData& from, TListResponseData& to, TListType type)
{
    WithList(from, type, [&](const auto& source) {
        WithList(to, type, [&](auto& target) {
            if constexpr (std::is_same_v<std::decay_t<decltype(source)>, std::decay_t<decltype(target)>>)
                target.insert(target.end(), source.begin(), source.end());
        });
    });
}

} // namespace znh
