#pragma once
// The restaurant catalogue the devices download: articles with their variants, prices,
// barcodes, allergens, allowed variations and nutrition facts; categories, departments, tax
// rates and translations; price lists, menus, button-pad pages, all-you-can-eat offers and the
// exclusions per kind of device. Translations travel in lists of their own, never inside the
// object they translate.
#include "host/protocol/commonobjects.h"
#include "host/protocol/fieldtable.h"
#include "host/protocol/orderobjects.h"
#include <QByteArray>
#include <vector>

namespace znh {

class TLocalizationData : public TBaseDataObject
{
public:
    int32_t ReferenceId = 0;
    QString Culture, Content, ExtendedContent, Ingredients;
    bool operator==(const TLocalizationData&) const = default;
    ZNH_TABLE_OBJECT(TLocalizationData)
};

class TLanguage : public TBaseNamedDataObject
{
public:
    QString Culture;
};

// One more image of an object; additional images do not travel.
class TImageData : public TBaseDataObject
{
public:
    QString ImageFileName;
    QByteArray ImageStream;
};

// A named object with a main image ("imgfilename", "imgdata"), more images and translations.
class TImageDataObject : public TBaseNamedDataObject
{
public:
    QString ImageFileName;
    QByteArray ImageStream;
    std::vector<TImageData> AdditionalImages;
    std::vector<TLocalizationData> Localization;

    // The file name becomes the path's last part; the bytes change only when the file exists.
    void LoadImageFromFile(const QString& imagePath);
    void LoadImageFromStream(const QString& imageFileName, const QByteArray& bytes);
    bool HasLocalizationData() const { return !Localization.empty(); }
};

class TCategory : public TImageDataObject
{
public:
    int32_t RootCategoryId = 0, SortingIndex = 0, Sequence = 0;
    bool Hidden = false;
    int32_t TaxRateId = 0, DepartmentId = 0;
    bool ShowChildrenImages = false;
    ZNH_TABLE_OBJECT(TCategory)
};

class TDepartment : public TImageDataObject
{
public:
    int32_t DepartmentId = 0, CategoryId = 0, TaxRateId = 0;
    ZNH_TABLE_OBJECT(TDepartment)
};

// The rate is a fraction of one: 22 % is 0.22.
class TTaxRate : public TBaseNamedDataObject
{
public:
    Currency Rate;
    ZNH_TABLE_OBJECT(TTaxRate)
};

enum TMixMode : uint8_t { mmUnset = 0 };

class TNutritionalInformation : public TBaseObject
{
public:
    Currency EnergyValue, Protein, TotalFats, Fiber, Carbohydrates, Cholesterol;
};

class TItemCore : public TImageDataObject
{
public:
    int32_t CategoryId = 0, TaxRateId = 0;
    QString BarCode;
    bool IsVariation = false;
    int32_t MixComponentsCount = 0;
    uint8_t MixMode = mmUnset;
    bool IsMenu = false, IsGeneric = false;
    QString MeasurementUnit, Ingredients, ExtendedDescription;
    TNutritionalInformation NutritionalInfo;
    bool Hidden = false, SoldOut = false;
    Currency StartingStock, CurrentStock;
    bool IsCoverCharge = false;
    int32_t FatherItemCoreId = 0;
    bool Obsolete = false;
    QString ExternalIdGlovo, ExternalIdJustEat, ExternalIdDeliveroo, ExternalIdUberEats, ShortDescription;
    int32_t KSQSortingIndex = 0, MenuItemPriceType = 0;
    bool DisablePositiveVariation = false, IsWeightItem = false;
    int32_t ExternalIdNBR = 0, FiscalMode = 0;
    QString Code;
    bool EnableDeliverectExport = false;
    int32_t LockingPriceListId = 0;

    // A name that is not blank and at least one byte.
    bool HasDefaultImage() const { return !ImageFileName.trimmed().isEmpty() && !ImageStream.isEmpty(); }
    // The first image becomes the main one, every later one an additional image.
    void AddImageFromFile(int32_t id, const QString& imagePath);
    void AddImageFromStream(int32_t id, const QString& imageFileName, const QByteArray& bytes);
    ZNH_TABLE_OBJECT(TItemCore)
};

class TItem : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0, ItemDimension1Id = 0, ItemDimension2Id = 0;
    Currency StartingStock, CurrentStock;
    bool SoldOut = false;
    ZNH_TABLE_OBJECT(TItem)
};

// A value of the first or second dimension of articles (a size, a colour).
class TItemDimension : public TBaseNamedDataObject
{
public:
    QString Tag, ItemGroup;
    int32_t Sorting = 0;
    QString BarCode;
    ZNH_TABLE_OBJECT(TItemDimension)
};
class TItemDimension1 : public TItemDimension
{
public:
    static TItemDimension1 FromJSON(const JsonValue& j) { return {TItemDimension::FromJSON(j)}; }
};
class TItemDimension2 : public TItemDimension
{
public:
    static TItemDimension2 FromJSON(const JsonValue& j) { return {TItemDimension::FromJSON(j)}; }
};

class TItemPrice : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0, ItemDimension1Id = 0, ItemDimension2Id = 0, PriceListId = 0;
    Currency Price, PricePercent;
    ZNH_TABLE_OBJECT(TItemPrice)
};

class TItemBarCode : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0, ItemDimension1Id = 0, ItemDimension2Id = 0;
    QString ItemBarcode;
    ZNH_TABLE_OBJECT(TItemBarCode)
};

class TNutritionFacts : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0, EnergyValue = 0, Proteins = 0, TotalFats = 0, Fibers = 0, Carbohydrates = 0,
            Cholesterol = 0;
    ZNH_TABLE_OBJECT(TNutritionFacts)
};

enum TAllergenType : uint8_t {
    atUndefined, atGluten, atCrustaceans, atEggs, atFish, atPeanuts, atSoybeans, atMilk, atNuts, atCelery,
    atMustard, atSesame, atSulphur, atLupin, atMolluscs
};

class TItemCoreAllergen : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0;
    uint8_t AllergenType = atUndefined;
    ZNH_TABLE_OBJECT(TItemCoreAllergen)
};

class TItemCoreVariation : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0, VariationId = 0;
    bool Required = false;
    int32_t MinimumSelectableChoices = 0, MaximumSelectableChoices = 0;
    ZNH_TABLE_OBJECT(TItemCoreVariation)
};

class TCoverChargeItemCore : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0;
    int8_t CoverChargeType = 0;
    ZNH_TABLE_OBJECT(TCoverChargeItemCore)
};

class TPriceList : public TBaseNamedDataObject
{
public:
    int32_t NBRReferenceId = 0;
    bool IsSessionLocking = false, IsHidden = false;
    ZNH_TABLE_OBJECT(TPriceList)
};

class TMenuComponent : public TBaseNamedDataObject
{
public:
    int32_t ItemCoreId = 0, Recurrences = 0;
    ZNH_TABLE_OBJECT(TMenuComponent)
};

class TMenuComponentItemCore : public TBaseDataObject
{
public:
    int32_t MenuComponentId = 0, ItemCoreId = 0;
    ZNH_TABLE_OBJECT(TMenuComponentItemCore)
};

class TFavPage : public TImageDataObject
{
public:
    int32_t SortingIndex = 0, MenuOrderSelection = 0, FatherFavPageId = 0;
    ZNH_TABLE_OBJECT(TFavPage)
};

class TFavourite : public TBaseDataObject
{
public:
    int32_t FavPageId = 0, ItemCoreId = 0, SortingIndex = 0;
    ZNH_TABLE_OBJECT(TFavourite)
};

class TFavPageExclusion : public TBaseObject
{
public:
    int32_t FavPageId = 0, DeviceDestinationId = 0;
    ZNH_TABLE_OBJECT(TFavPageExclusion)
};

class TItemExclusion : public TBaseObject
{
public:
    int32_t ItemCoreId = 0, DeviceDestinationId = 0;
    ZNH_TABLE_OBJECT(TItemExclusion)
};

class TItemHiding : public TBaseObject
{
public:
    int32_t ItemCoreId = 0, DeviceDestinationId = 0;
};

class TAllYouCanEatPage : public TImageDataObject
{
public:
    int32_t SortingIndex = 0, PriceListId = 0, MaxItemCores = 0;
    Currency Price, ReducedPrice;
    ZNH_TABLE_OBJECT(TAllYouCanEatPage)
};

class TAllYouCanEatItemCore : public TBaseDataObject
{
public:
    int32_t AllYouCanEatPageId = 0, ItemCoreId = 0, SortingIndex = 0, MaxOrderableNumber = 0;
    ZNH_TABLE_OBJECT(TAllYouCanEatItemCore)
};

// No object type reads it; the host writes it for the devices that do.
class TAllYouCanEatCategory : public TBaseDataObject
{
public:
    int32_t AllYouCanEatPageId = 0, CategoryId = 0, MaxOrderableNumber = 0;
    ZNH_TABLE_OBJECT(TAllYouCanEatCategory)
};

class TAllYouCanEatTimeRange : public TBaseDataObject
{
public:
    int32_t AllYouCanEatId = 0;
    uint8_t WeekDay = 0;
    TDateTime StartTime = 0, EndTime = 0;
    ZNH_TABLE_OBJECT(TAllYouCanEatTimeRange)
};

// The host uses these two without sending them.
class TItemCoreTimeRange : public TBaseDataObject
{
public:
    int32_t ItemCoreId = 0;
    uint8_t WeekDay = 0;
    TDateTime StartTime = 0, EndTime = 0;
};
class TPriceListTimeSlot : public TBaseDataObject
{
public:
    int32_t PriceListId = 0;
    bool Enabled = false;
    TDateTime StartTime = 0, EndTime = 0;
    TWeekDays WeekDays = 0;
};

// List look-ups, linear in list order unless said otherwise.

// The first price of the price list whose article matches: with both dimensions above 0 the
// article and both dimensions must be equal, otherwise the article alone.
const TItemPrice* FindItemPrice(const std::vector<TItemPrice>& list, int32_t itemCoreId, int32_t dim1, int32_t dim2,
                                int32_t priceListId);
// The same article rule, and the barcode text equal exactly.
const TItemBarCode* FindItemBarCode(const std::vector<TItemBarCode>& list, int32_t itemCoreId, int32_t dim1,
                                    int32_t dim2, const QString& barcode);
// Inserts at its place by id (the list is kept in ascending id order); -1, the list unchanged,
// when the id is already there.
int AddItemCoreOnce(std::vector<TItemCore>& list, const TItemCore& itemCore);
bool ItemCoreIdExists(const std::vector<TItemCore>& list, int32_t itemCoreId);
// Appends unless an element with the same component and article is there (-1).
int AddMenuComponentItemCoreOnce(std::vector<TMenuComponentItemCore>& list, const TMenuComponentItemCore& element);
bool ItemExclusionExists(const std::vector<TItemExclusion>& list, int32_t itemCoreId, int32_t device);
bool FavPageExclusionExists(const std::vector<TFavPageExclusion>& list, int32_t favPageId, int32_t device);

} // namespace znh
