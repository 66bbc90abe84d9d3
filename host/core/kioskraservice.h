#pragma once
// The self-order cloud client the request manager holds for the web export and import: the
// manager only keeps it and hands it over; the web-service layer implements it. Every
// operation that talks to the service raises variz::Exception when it fails.
#include "host/protocol/catalogueobjects.h"
#include "host/protocol/cloudobjects.h"
#include "host/protocol/venueobjects.h"
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace znh {

// Price list per order shipping type (1 table service, 2 collect from store, 3 home delivery,
// 4 menu), in the order they were added.
using TKioskraTypePriceLists = std::vector<std::pair<TOrderShippingType, int32_t>>;

// Where the service's settings come from; the address is normalised by the service.
struct TKioskraServiceConfig
{
    QString WSDSURL, Username, Password, Culture;
    bool HideLog = false;
    QString InstallationId;
};

class TKioskraService
{
public:
    using TLogEvent = std::function<void(const QString&)>;
    virtual ~TKioskraService() = default;

    // The service address in use, as the client normalised it.
    virtual QString WSDLURL() const = 0;
    virtual void SetOnLog(TLogEvent log) = 0;
    virtual bool HasOnLog() const = 0;

    virtual TKSQOrderList GetOrders() = 0;
    virtual void SetProcessedOrders(const std::vector<int32_t>& orderIds) = 0;
    virtual std::vector<TResourceReservation> GetTableReservations() = 0;
    virtual void SetProcessedTableReservations(const std::vector<int32_t>& reservationIds) = 0;
    virtual void ClearData() = 0;
    virtual void UpdateDeviceId() = 0;
    virtual void UpdateItemPrices(const std::vector<TItemPrice>& prices, const TKioskraTypePriceLists& priceLists) = 0;
    virtual void UpdateItemPrices(const std::vector<TKSQItem>& items) = 0;

    // The catalogue kept in step: `updateIfFound` false sends new records after ClearData,
    // true updates existing ones; an empty list sends nothing. The image lists also take
    // whether to send images and whether an image failure fails the call.
    virtual void SynchronizeResources(const std::vector<TResource>&, bool updateIfFound) = 0;
    virtual void SynchronizeCategories(const std::vector<TCategory>&, bool updateIfFound, bool sendImages,
                                       bool raiseOnImageFailure) = 0;
    virtual void SynchronizeItemCores(const std::vector<TItemCore>&, bool updateIfFound, bool sendImages,
                                      bool raiseOnImageFailure) = 0;
    virtual void SynchronizeDimensions1(const std::vector<TItemDimension1>&, bool updateIfFound) = 0;
    virtual void SynchronizeDimensions2(const std::vector<TItemDimension2>&, bool updateIfFound) = 0;
    virtual void SynchronizeItems(const std::vector<TItem>&, bool updateIfFound) = 0;
    virtual void SynchronizeMenuComponents(const std::vector<TMenuComponent>&, bool updateIfFound) = 0;
    virtual void SynchronizeMenuComponentItemCores(const std::vector<TMenuComponentItemCore>&, bool updateIfFound) = 0;
    virtual void SynchronizeFavouritesPages(const std::vector<TFavPage>&, bool updateIfFound, bool sendImages,
                                            bool raiseOnImageFailure) = 0;
    virtual void SynchronizeFavouriteItems(const std::vector<TFavourite>&, bool updateIfFound) = 0;
    virtual void SynchronizeItemCoreAllergens(const std::vector<TItemCoreAllergen>&, bool updateIfFound) = 0;
    virtual void SynchronizeItemCoreTimeRanges(const std::vector<TItemCoreTimeRange>&, bool updateIfFound) = 0;
    virtual void SynchronizePriceLists(const std::vector<TPriceList>&, bool updateIfFound) = 0;
    virtual void SynchronizeItemPrices(const std::vector<TItemPrice>&, const TKioskraTypePriceLists&,
                                       bool updateIfFound) = 0;
    virtual void SynchronizeAllYouCanEatPages(const std::vector<TAllYouCanEatPage>&, bool updateIfFound,
                                              bool sendImages, bool raiseOnImageFailure) = 0;
    virtual void SynchronizeAllYouCanEatItemCores(const std::vector<TAllYouCanEatItemCore>&, bool updateIfFound) = 0;
    virtual void SynchronizeItemCoresVariations(const std::vector<TItemCoreVariation>&, bool updateIfFound) = 0;
    virtual void SynchronizeItemsStock(const std::vector<TItemCoreStockData>&, bool updateIfFound) = 0;
    virtual void SynchronizeGroups(const std::vector<TGroup>&, bool updateIfFound) = 0;
    virtual void SynchronizeGroupElements(const std::vector<TGroupElement>&, bool updateIfFound) = 0;
    virtual void SynchronizeGroupElementsItemCores(const std::vector<TGroupElementItemCore>&, bool updateIfFound) = 0;
    virtual void SynchronizeCardFidelityTypes(const std::vector<TCardFidelityType>&, bool updateIfFound) = 0;
    virtual void SynchronizePromotions(const std::vector<TPromotion>&, bool updateIfFound) = 0;
    virtual void SynchronizePromoCardFidelities(const std::vector<TPromoCardFidelity>&, bool updateIfFound) = 0;
    virtual void SynchronizeAllYouCanEatTimeRanges(const std::vector<TAllYouCanEatTimeRange>&, bool updateIfFound) = 0;
    virtual void SynchronizeAllYouCanEatCategories(const std::vector<TAllYouCanEatCategory>&, bool updateIfFound) = 0;
};

// Makes the service from its settings; the host web-service layer provides it.
using TKioskraServiceFactory = std::function<std::unique_ptr<TKioskraService>(const TKioskraServiceConfig&)>;

} // namespace znh
