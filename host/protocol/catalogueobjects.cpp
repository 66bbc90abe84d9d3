#include "host/protocol/catalogueobjects.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace znh {

const TFieldTable<TLocalizationData>& TLocalizationData::Fields()
{
    using X = F<TLocalizationData>;
    using R = TLocalizationData;
    static const TFieldTable<R> t{X::Int("id", &R::Id),           X::Int("referenceid", &R::ReferenceId),
                                  X::Text("culture", &R::Culture), X::Text("content", &R::Content),
                                  X::Text("extendedcontent", &R::ExtendedContent),
                                  X::Text("ingredients", &R::Ingredients)};
    return t;
}

void TImageDataObject::LoadImageFromFile(const QString& imagePath)
{
    ImageFileName = QFileInfo(imagePath).fileName();
    QFile file(imagePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw variz::Exception(QStringLiteral("Impossibile leggere l'immagine %1: %2").arg(imagePath, file.errorString()));
    ImageStream = file.readAll();
}

void TImageDataObject::LoadImageFromStream(const QString& imageFileName, const QByteArray& bytes)
{
    ImageFileName = imageFileName;
    ImageStream = bytes;
}

void TItemCore::AddImageFromFile(int32_t id, const QString& imagePath)
{
    if (!HasDefaultImage()) {
        LoadImageFromFile(imagePath);
        return;
    }
    TImageDataObject extra;
    extra.LoadImageFromFile(imagePath);
    TImageData image;
    image.Id = id;
    image.ImageFileName = extra.ImageFileName;
    image.ImageStream = extra.ImageStream;
    AdditionalImages.push_back(std::move(image));
}

void TItemCore::AddImageFromStream(int32_t id, const QString& imageFileName, const QByteArray& bytes)
{
    if (!HasDefaultImage()) {
        LoadImageFromStream(imageFileName, bytes);
        return;
    }
    TImageData image;
    image.Id = id;
    image.ImageFileName = imageFileName;
    image.ImageStream = bytes;
    AdditionalImages.push_back(std::move(image));
}

// "categoryid" is written and "rootcategoryid" read: devices send the parent under that name.
const TFieldTable<TCategory>& TCategory::Fields()
{
    using X = F<TCategory>;
    using R = TCategory;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Text("name", &R::Name),
                                  X::WriteOnly(X::IntText("categoryid", &R::RootCategoryId)),
                                  X::ReadOnly(X::IntText("rootcategoryid", &R::RootCategoryId)),
                                  X::IntText("sortingindex", &R::SortingIndex),
                                  X::IntText("sequence", &R::Sequence),
                                  X::Bool("hidden", &R::Hidden),
                                  X::Int("taxrateid", &R::TaxRateId),
                                  X::Int("departmentid", &R::DepartmentId),
                                  X::Bool("showchildrenimages", &R::ShowChildrenImages),
                                  X::Text("imgfilename", &R::ImageFileName),
                                  X::Base64("imgdata", &R::ImageStream),
                                  X::EmptyText("imgpath"),
                                  X::EmptyText("imgfile")};
    return t;
}

const TFieldTable<TDepartment>& TDepartment::Fields()
{
    using X = F<TDepartment>;
    using R = TDepartment;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Text("name", &R::Name),
                                  X::IntText("departmentid", &R::DepartmentId),
                                  X::IntText("categoryid", &R::CategoryId),
                                  X::IntText("taxrateid", &R::TaxRateId),
                                  X::Text("imgfilename", &R::ImageFileName),
                                  X::Base64("imgdata", &R::ImageStream),
                                  X::EmptyText("imgpath"),
                                  X::EmptyText("imgfile")};
    return t;
}

const TFieldTable<TTaxRate>& TTaxRate::Fields()
{
    using X = F<TTaxRate>;
    static const TFieldTable<TTaxRate> t{X::Int("id", &TTaxRate::Id), X::Text("name", &TTaxRate::Name),
                                         X::Money("rate", &TTaxRate::Rate)};
    return t;
}

// The delivery-platform ids and the self-order sorting are read but never sent; the generic
// flag is written as "isgeneric" and read from "ismixitem".
const TFieldTable<TItemCore>& TItemCore::Fields()
{
    using X = F<TItemCore>;
    using R = TItemCore;
    static const TFieldTable<R> t{
        X::Int("id", &R::Id),
        X::Text("name", &R::Name),
        X::WriteOnly(X::Text("description", &R::Description)),
        X::IntText("categoryid", &R::CategoryId),
        X::IntText("taxrateid", &R::TaxRateId),
        X::Text("barcode", &R::BarCode),
        X::Bool("isvariation", &R::IsVariation),
        X::IntText("mixcomponentscount", &R::MixComponentsCount),
        X::IntText("mixmode", &R::MixMode),
        X::Bool("ismenuitem", &R::IsMenu),
        X::WriteOnly(X::Bool("isgeneric", &R::IsGeneric)),
        X::ReadOnly(X::Bool("ismixitem", &R::IsGeneric)),
        X::Text("measurementunit", &R::MeasurementUnit),
        X::Text("ingredients", &R::Ingredients),
        X::Text("extendeddescription", &R::ExtendedDescription),
        X::Bool("hidden", &R::Hidden),
        X::Bool("soldout", &R::SoldOut),
        X::Money("startingstock", &R::StartingStock),
        X::Money("currentstock", &R::CurrentStock),
        X::Bool("iscovercharge", &R::IsCoverCharge),
        X::Int("fatheritemcoreid", &R::FatherItemCoreId),
        X::Bool("obsolete", &R::Obsolete),
        X::ReadOnly(X::Text("externalidglovo", &R::ExternalIdGlovo)),
        X::ReadOnly(X::Text("externalidjusteat", &R::ExternalIdJustEat)),
        X::ReadOnly(X::Text("externaliddeliveroo", &R::ExternalIdDeliveroo)),
        X::ReadOnly(X::Text("externalidubereats", &R::ExternalIdUberEats)),
        X::Text("shortdescription", &R::ShortDescription),
        X::ReadOnly(X::Int("ksqsortingindex", &R::KSQSortingIndex)),
        X::Int("menuitempricetype", &R::MenuItemPriceType),
        X::Bool("disablepositivevariation", &R::DisablePositiveVariation),
        X::Bool("isweightitem", &R::IsWeightItem),
        X::Int("externalidnbr", &R::ExternalIdNBR),
        X::Int("fiscalmode", &R::FiscalMode),
        X::Text("code", &R::Code),
        X::Bool("enabledeliverectexport", &R::EnableDeliverectExport),
        X::Int("lockingpricelistid", &R::LockingPriceListId),
        X::Text("imgfilename", &R::ImageFileName),
        X::Base64("imgdata", &R::ImageStream)};
    return t;
}

// A variant has no image of its own; the image members are written empty for the devices.
const TFieldTable<TItem>& TItem::Fields()
{
    using X = F<TItem>;
    using R = TItem;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::IntText("itemcoreid", &R::ItemCoreId),
                                  X::IntText("itemdimension1id", &R::ItemDimension1Id),
                                  X::IntText("itemdimension2id", &R::ItemDimension2Id),
                                  X::Money("startingstock", &R::StartingStock),
                                  X::Money("currentstock", &R::CurrentStock),
                                  X::Bool("soldout", &R::SoldOut),
                                  X::EmptyText("imgfilename"),
                                  X::EmptyText("imgdata"),
                                  X::EmptyText("imgpath"),
                                  X::EmptyText("imgfile")};
    return t;
}

const TFieldTable<TItemDimension>& TItemDimension::Fields()
{
    using X = F<TItemDimension>;
    using R = TItemDimension;
    static const TFieldTable<R> t{X::Int("id", &R::Id),           X::Text("name", &R::Name),
                                  X::Text("tag", &R::Tag),         X::Text("itemgroup", &R::ItemGroup),
                                  X::IntText("sorting", &R::Sorting), X::Text("barcode", &R::BarCode)};
    return t;
}

const TFieldTable<TItemPrice>& TItemPrice::Fields()
{
    using X = F<TItemPrice>;
    using R = TItemPrice;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::IntText("itemcoreid", &R::ItemCoreId),
                                  X::IntText("itemdimension1id", &R::ItemDimension1Id),
                                  X::IntText("itemdimension2id", &R::ItemDimension2Id),
                                  X::IntText("pricelistid", &R::PriceListId),
                                  X::PositiveMoney("price", &R::Price),
                                  X::PositiveMoney("pricepercent", &R::PricePercent)};
    return t;
}

const TFieldTable<TItemBarCode>& TItemBarCode::Fields()
{
    using X = F<TItemBarCode>;
    using R = TItemBarCode;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::IntText("itemcoreid", &R::ItemCoreId),
                                  X::IntText("itemdimension1id", &R::ItemDimension1Id),
                                  X::IntText("itemdimension2id", &R::ItemDimension2Id),
                                  X::Text("itembarcode", &R::ItemBarcode)};
    return t;
}

const TFieldTable<TNutritionFacts>& TNutritionFacts::Fields()
{
    using X = F<TNutritionFacts>;
    using R = TNutritionFacts;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("energyvalue", &R::EnergyValue),
                                  X::Int("proteins", &R::Proteins),
                                  X::Int("totalfats", &R::TotalFats),
                                  X::Int("fibers", &R::Fibers),
                                  X::Int("carbohydrates", &R::Carbohydrates),
                                  X::Int("cholesterol", &R::Cholesterol)};
    return t;
}

const TFieldTable<TItemCoreAllergen>& TItemCoreAllergen::Fields()
{
    using X = F<TItemCoreAllergen>;
    using R = TItemCoreAllergen;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Int("itemcoreid", &R::ItemCoreId),
                                  X::IntText("allergentype", &R::AllergenType)};
    return t;
}

const TFieldTable<TItemCoreVariation>& TItemCoreVariation::Fields()
{
    using X = F<TItemCoreVariation>;
    using R = TItemCoreVariation;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("itemcorevariationid", &R::VariationId),
                                  X::Bool("isrequired", &R::Required),
                                  X::Int("minimumselectablechoices", &R::MinimumSelectableChoices),
                                  X::Int("maximumselectablechoices", &R::MaximumSelectableChoices)};
    return t;
}

const TFieldTable<TCoverChargeItemCore>& TCoverChargeItemCore::Fields()
{
    using X = F<TCoverChargeItemCore>;
    using R = TCoverChargeItemCore;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("coverchargetype", &R::CoverChargeType)};
    return t;
}

const TFieldTable<TPriceList>& TPriceList::Fields()
{
    using X = F<TPriceList>;
    using R = TPriceList;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Text("name", &R::Name),
                                  X::Int("nbrreferenceid", &R::NBRReferenceId),
                                  X::Bool("issessionlocking", &R::IsSessionLocking), X::Bool("ishidden", &R::IsHidden)};
    return t;
}

const TFieldTable<TMenuComponent>& TMenuComponent::Fields()
{
    using X = F<TMenuComponent>;
    using R = TMenuComponent;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Text("name", &R::Name), X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("recurrences", &R::Recurrences)};
    return t;
}

const TFieldTable<TMenuComponentItemCore>& TMenuComponentItemCore::Fields()
{
    using X = F<TMenuComponentItemCore>;
    using R = TMenuComponentItemCore;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Int("menucomponentid", &R::MenuComponentId),
                                  X::Int("itemcoreid", &R::ItemCoreId)};
    return t;
}

// The sorting and the menu selection are read from devices but not sent to them.
const TFieldTable<TFavPage>& TFavPage::Fields()
{
    using X = F<TFavPage>;
    using R = TFavPage;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Text("name", &R::Name),
                                  X::Text("imgfilename", &R::ImageFileName),
                                  X::Int("fatherfavpageid", &R::FatherFavPageId),
                                  X::Base64("imgdata", &R::ImageStream),
                                  X::ReadOnly(X::Int("sortingindex", &R::SortingIndex)),
                                  X::ReadOnly(X::Int("menuorderselection", &R::MenuOrderSelection))};
    return t;
}

const TFieldTable<TFavourite>& TFavourite::Fields()
{
    using X = F<TFavourite>;
    using R = TFavourite;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::IntText("favpageid", &R::FavPageId),
                                  X::IntText("itemcoreid", &R::ItemCoreId), X::IntText("sortingindex", &R::SortingIndex)};
    return t;
}

const TFieldTable<TFavPageExclusion>& TFavPageExclusion::Fields()
{
    using X = F<TFavPageExclusion>;
    using R = TFavPageExclusion;
    static const TFieldTable<R> t{X::Int("favpageid", &R::FavPageId),
                                  X::Int("devicedestinationid", &R::DeviceDestinationId)};
    return t;
}

const TFieldTable<TItemExclusion>& TItemExclusion::Fields()
{
    using X = F<TItemExclusion>;
    using R = TItemExclusion;
    static const TFieldTable<R> t{X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("devicedestinationid", &R::DeviceDestinationId)};
    return t;
}

const TFieldTable<TAllYouCanEatPage>& TAllYouCanEatPage::Fields()
{
    using X = F<TAllYouCanEatPage>;
    using R = TAllYouCanEatPage;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Text("name", &R::Name),
                                  X::PositiveMoney("price", &R::Price),
                                  X::PositiveMoney("reducedprice", &R::ReducedPrice),
                                  X::Int("pricelistid", &R::PriceListId),
                                  X::Int("maxitemcores", &R::MaxItemCores),
                                  X::Text("imgfilename", &R::ImageFileName),
                                  X::Base64("imgdata", &R::ImageStream),
                                  X::ReadOnly(X::Int("sortingindex", &R::SortingIndex))};
    return t;
}

const TFieldTable<TAllYouCanEatItemCore>& TAllYouCanEatItemCore::Fields()
{
    using X = F<TAllYouCanEatItemCore>;
    using R = TAllYouCanEatItemCore;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Int("allyoucaneatpageid", &R::AllYouCanEatPageId),
                                  X::Int("itemcoreid", &R::ItemCoreId), X::Int("sortingindex", &R::SortingIndex),
                                  X::Int("maxorderablenumber", &R::MaxOrderableNumber)};
    return t;
}

const TFieldTable<TAllYouCanEatCategory>& TAllYouCanEatCategory::Fields()
{
    using X = F<TAllYouCanEatCategory>;
    using R = TAllYouCanEatCategory;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Int("allyoucaneatpageid", &R::AllYouCanEatPageId),
                                  X::Int("categoryid", &R::CategoryId),
                                  X::Int("maxorderablenumber", &R::MaxOrderableNumber)};
    return t;
}

const TFieldTable<TAllYouCanEatTimeRange>& TAllYouCanEatTimeRange::Fields()
{
    using X = F<TAllYouCanEatTimeRange>;
    using R = TAllYouCanEatTimeRange;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Int("allyoucaneatid", &R::AllYouCanEatId),
                                  X::IntText("weekday", &R::WeekDay), X::DateTime("starttime", &R::StartTime),
                                  X::DateTime("endtime", &R::EndTime)};
    return t;
}

namespace {

template <class T>
bool ArticleMatches(const T& e, int32_t itemCoreId, int32_t dim1, int32_t dim2)
{
    if (e.ItemCoreId != itemCoreId)
        return false;
    return !(dim1 > 0 && dim2 > 0) || (e.ItemDimension1Id == dim1 && e.ItemDimension2Id == dim2);
}

} // namespace

const TItemPrice* FindItemPrice(const std::vector<TItemPrice>& list, int32_t itemCoreId, int32_t dim1, int32_t dim2,
                                int32_t priceListId)
{
    for (const TItemPrice& p : list)
        if (p.PriceListId == priceListId && ArticleMatches(p, itemCoreId, dim1, dim2))
            return &p;
    return nullptr;
}

const TItemBarCode* FindItemBarCode(const std::vector<TItemBarCode>& list, int32_t itemCoreId, int32_t dim1,
                                    int32_t dim2, const QString& barcode)
{
    for (const TItemBarCode& b : list)
        if (b.ItemBarcode == barcode && ArticleMatches(b, itemCoreId, dim1, dim2))
            return &b;
    return nullptr;
}

int AddItemCoreOnce(std::vector<TItemCore>& list, const TItemCore& itemCore)
{
    const auto at = std::lower_bound(list.begin(), list.end(), itemCore.Id,
                                     [](const TItemCore& e, int32_t id) { return e.Id < id; });
    if (at != list.end() && at->Id == itemCore.Id)
        return -1;
    const auto index = at - list.begin();
    list.insert(at, itemCore);
    return int(index);
}

bool ItemCoreIdExists(const std::vector<TItemCore>& list, int32_t itemCoreId)
{
    return std::any_of(list.begin(), list.end(), [&](const TItemCore& e) { return e.Id == itemCoreId; });
}

int AddMenuComponentItemCoreOnce(std::vector<TMenuComponentItemCore>& list, const TMenuComponentItemCore& element)
{
    for (const TMenuComponentItemCore& e : list)
        if (e.MenuComponentId == element.MenuComponentId && e.ItemCoreId == element.ItemCoreId)
            return -1;
    list.push_back(element);
    return int(list.size()) - 1;
}

bool ItemExclusionExists(const std::vector<TItemExclusion>& list, int32_t itemCoreId, int32_t device)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const TItemExclusion& e) { return e.ItemCoreId == itemCoreId && e.DeviceDestinationId == device; });
}

bool FavPageExclusionExists(const std::vector<TFavPageExclusion>& list, int32_t favPageId, int32_t device)
{
    return std::any_of(list.begin(), list.end(), [&](const TFavPageExclusion& e) {
        return e.FavPageId == favPageId && e.DeviceDestinationId == device;
    });
}

} // namespace znh
