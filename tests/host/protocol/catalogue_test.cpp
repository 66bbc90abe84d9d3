#include "host/protocol/cloudobjects.h"
#include "host/protocol/messages.h"
#include "host/protocol/objectbuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace znh;

namespace {

JsonValue J(const char* text)
{
    return JsonValue::parse(QString::fromUtf8(text));
}

Currency C(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

template <class T>
const T& As(const TZNHObject& o)
{
    return std::get<T>(o);
}

} // namespace

TEST(HostCatalogue, CategoryWritesItsParentAsCategoryIdButReadsRootCategoryId)
{
    TCategory category;
    category.Id = 9;
    category.RootCategoryId = 5;
    category.SortingIndex = 2;
    category.TaxRateId = 1;
    const JsonValue j = TJSONObjectBuilder::BuildFromZNHObject(category);
    EXPECT_EQ(*j.find(u"categoryid"), JsonValue::string(QStringLiteral("5")));
    EXPECT_EQ(*j.find(u"sortingindex"), JsonValue::string(QStringLiteral("2")));
    EXPECT_EQ(*j.find(u"taxrateid"), JsonValue::number(int64_t(1)));
    EXPECT_EQ(*j.find(u"imgdata"), JsonValue::string(QString()));
    EXPECT_EQ(As<TCategory>(TZNHObjectBuilder::BuildFromJSONObject(j, otCategory)).RootCategoryId, 0);
    EXPECT_EQ(TCategory::FromJSON(J(R"({"rootcategoryid":"5"})")).RootCategoryId, 5);
}

TEST(HostCatalogue, ItemCoreReadsTheGenericFlagFromIsMixItemAndCarriesItsImage)
{
    TItemCore core;
    core.Id = 12;
    core.IsGeneric = true;
    core.ImageFileName = QStringLiteral("acqua.png");
    core.ImageStream = QByteArray("\x89PNG", 4);
    core.ExternalIdGlovo = QStringLiteral("g1");
    const JsonValue j = core.ToJSON();
    EXPECT_EQ(*j.find(u"isgeneric"), JsonValue::boolean(true));
    EXPECT_FALSE(j.find(u"externalidglovo"));
    const TItemCore back = TItemCore::FromJSON(j);
    EXPECT_FALSE(back.IsGeneric);
    EXPECT_EQ(back.ImageStream, core.ImageStream);
    EXPECT_TRUE(back.HasDefaultImage());
    EXPECT_TRUE(TItemCore::FromJSON(J(R"({"ismixitem":true,"externalidglovo":"g1"})")).IsGeneric);
}

struct PriceCase
{
    const char* json;
    const char* price;
};

class HostItemPrice : public testing::TestWithParam<PriceCase>
{
};

// Prices and quantities below one thousandth read as 0; a numeric text counts as its number.
TEST_P(HostItemPrice, ReaderKeepsOnlyPositiveThousandths)
{
    EXPECT_EQ(TItemPrice::FromJSON(J(GetParam().json)).Price, C(GetParam().price)) << GetParam().json;
    EXPECT_EQ(TAllYouCanEatPage::FromJSON(J(GetParam().json)).Price, C(GetParam().price)) << GetParam().json;
    const QString quantity = QString::fromLatin1(GetParam().json).replace(QStringLiteral("price"), QStringLiteral("quantity"));
    EXPECT_EQ(TWarehouseDocumentLine::FromJSON(JsonValue::parse(quantity)).Quantity, C(GetParam().price));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostItemPrice,
                         testing::Values(PriceCase{R"({"price":0})", "0"}, PriceCase{R"({"price":-500})", "0"},
                                         PriceCase{R"({"price":2500})", "2.5"}, PriceCase{R"({"price":"1500"})", "1.5"},
                                         PriceCase{R"({"price":1})", "0.001"}));

TEST(HostCatalogue, FieldsOfTheFormsFollowTheirKinds)
{
    TTaxRate rate;
    rate.Rate = C("0.22");
    EXPECT_EQ(*rate.ToJSON().find(u"rate"), JsonValue::number(int64_t(220)));

    TFavourite fav;
    fav.Id = 1;
    fav.FavPageId = 2;
    fav.ItemCoreId = 3;
    fav.SortingIndex = 4;
    EXPECT_EQ(WriteJsonText(fav.ToJSON()), QStringLiteral(R"({"id":1,"favpageid":"2","itemcoreid":"3","sortingindex":"4"})"));

    TFavPage page;
    page.SortingIndex = 4;
    EXPECT_EQ(TFavPage::FromJSON(page.ToJSON()).SortingIndex, 0);

    TAllYouCanEatTimeRange range;
    range.WeekDay = 3;
    EXPECT_EQ(*range.ToJSON().find(u"weekday"), JsonValue::string(QStringLiteral("3")));
    EXPECT_EQ(TAllYouCanEatTimeRange::FromJSON(J(R"({"weekday":"x"})")).WeekDay, 0);
    EXPECT_EQ(TAllYouCanEatTimeRange::FromJSON(J(R"({"weekday":5})")).WeekDay, 5);
    EXPECT_TRUE(TCategory::FromJSON(J(R"({"hidden":"yes"})")).Hidden);
    EXPECT_FALSE(TCategory::FromJSON(J(R"({"hidden":0})")).Hidden);
}

TEST(HostCatalogue, ListLookUpsMatchArticlesByTheirDimensions)
{
    std::vector<TItemPrice> prices(1);
    prices[0].ItemCoreId = 12;
    prices[0].ItemDimension1Id = 3;
    prices[0].ItemDimension2Id = 7;
    prices[0].PriceListId = 1;
    EXPECT_EQ(FindItemPrice(prices, 12, 3, 0, 1), &prices[0]);
    EXPECT_EQ(FindItemPrice(prices, 12, 3, 7, 1), &prices[0]);
    EXPECT_EQ(FindItemPrice(prices, 12, 3, 8, 1), nullptr);
    EXPECT_EQ(FindItemPrice(prices, 12, 3, 7, 2), nullptr);

    std::vector<TItemCore> cores;
    for (int id : {5, 2, 9}) {
        TItemCore c;
        c.Id = id;
        EXPECT_GE(AddItemCoreOnce(cores, c), 0);
    }
    TItemCore again;
    again.Id = 5;
    EXPECT_EQ(AddItemCoreOnce(cores, again), -1);
    ASSERT_EQ(cores.size(), 3u);
    EXPECT_EQ(cores[0].Id, 2);
    EXPECT_EQ(cores[2].Id, 9);

    std::vector<TMenuComponentItemCore> menu;
    TMenuComponentItemCore m;
    m.MenuComponentId = 1;
    m.ItemCoreId = 12;
    EXPECT_EQ(AddMenuComponentItemCoreOnce(menu, m), 0);
    EXPECT_EQ(AddMenuComponentItemCoreOnce(menu, m), -1);
    EXPECT_EQ(menu.size(), 1u);

    TItemExclusion e;
    e.ItemCoreId = 7;
    e.DeviceDestinationId = 2;
    EXPECT_FALSE(ItemExclusionExists({e}, 7, 1));
    EXPECT_TRUE(ItemExclusionExists({e}, 7, 2));
}

TEST(HostCatalogue, TheFirstImageIsTheMainOneAndAMissingFileSetsOnlyTheName)
{
    QTemporaryDir dir;
    TItemCore core;
    core.AddImageFromFile(1, dir.filePath(QStringLiteral("manca.png")));
    EXPECT_EQ(core.ImageFileName, QStringLiteral("manca.png"));
    EXPECT_FALSE(core.HasDefaultImage());
    core.AddImageFromStream(2, QStringLiteral("a.png"), QByteArray("x"));
    EXPECT_TRUE(core.HasDefaultImage());
    core.AddImageFromStream(3, QStringLiteral("b.png"), QByteArray("y"));
    ASSERT_EQ(core.AdditionalImages.size(), 1u);
    EXPECT_EQ(core.AdditionalImages[0].Id, 3);
}

TEST(HostObjectBuilder, ReadsByObjectTypeAndWritesADerivedClassInItsAncestorsForm)
{
    for (int type : {3, 32, 51, -1})
        EXPECT_THROW(
            {
                try {
                    TZNHObjectBuilder::BuildFromJSONObject(JsonValue::object(), type);
                } catch (const EParserException& e) {
                    EXPECT_EQ(e.message(), QStringLiteral("Convertion not implemented (%1)").arg(type));
                    throw;
                }
            },
            EParserException);
    const TZNHObject stock = TZNHObjectBuilder::BuildFromJSONObject(J(R"({"currentstock":2500})"), 28);
    EXPECT_EQ(As<TItemCoreStockData>(stock).CurrentStock, C("2.5"));
    EXPECT_EQ(*TJSONObjectBuilder::BuildFromZNHObject(stock).find(u"currentstock"), JsonValue::number(int64_t(2500)));

    TOrderVariation variation;
    variation.ItemCoreId = 4;
    const JsonValue asLine = TJSONObjectBuilder::BuildFromZNHObject(variation);
    EXPECT_EQ(asLine, static_cast<const TOrderLine&>(variation).ToJSON());

    const TZNHObject wh = TZNHObjectBuilder::BuildFromJSONObject(J(R"({"id":1,"name":"Mag","alias":"M"})"), otWarehouse);
    EXPECT_EQ(As<TWarehouse>(wh).Alias, QStringLiteral("M"));
}

TEST(HostWarehouse, DocumentAlwaysWritesItsLinesAndReadsThemNot)
{
    TWarehouseDocument doc;
    EXPECT_EQ(*doc.ToJSON().find(u"lines"), JsonValue::array());
    doc.Lines.resize(2);
    EXPECT_EQ(doc.ToJSON().find(u"lines")->count(), 2);
    EXPECT_FALSE(TWarehouseDocument::FromJSON(doc.ToJSON()).HasLines());
}

TEST(HostWarehouse, MessagesLeaveEmptyListsOutAndSendTheDocumentDateAlone)
{
    TSendWarehouseDocumentRequest send;
    send.UID = 4;
    const QString text = WriteRequest(send);
    EXPECT_FALSE(JsonValue::parse(text).find(u"params")->find(u"lines"));
    EXPECT_TRUE(ReadRequest<TSendWarehouseDocumentRequest>(text).Lines.empty());

    TGetWarehouseDocumentHeadersResponse headers;
    headers.OutcomeInfo = TOutcomeInfo::Success();
    const QString noHeaders = WriteResponse(headers);
    EXPECT_FALSE(JsonValue::parse(noHeaders).find(u"result")->find(u"warehousedocumentheaders"));
    EXPECT_TRUE(ReadResponse<TGetWarehouseDocumentHeadersResponse>(noHeaders).Headers.empty());

    TGetWarehouseDocumentResponse doc;
    doc.OutcomeInfo = TOutcomeInfo::Success();
    doc.DocumentDateTime = JsonStrToDateTime(QStringLiteral("02/01/2024 14:30:00"), 0);
    const QString written = WriteResponse(doc);
    EXPECT_EQ(*JsonValue::parse(written).find(u"result")->find(u"documentdatetime"),
              JsonValue::string(QStringLiteral("02/01/2024")));
    EXPECT_EQ(ReadResponse<TGetWarehouseDocumentResponse>(written).DocumentDateTime,
              JsonStrToDateTime(QStringLiteral("02/01/2024"), 0));

    doc.OutcomeInfo = TOutcomeInfo::Error(-32000, QStringLiteral("no"));
    EXPECT_FALSE(JsonValue::parse(WriteResponse(doc)).find(u"result"));

    const auto request = ReadRequest<TGetWarehouseDocumentHeadersRequest>(QStringLiteral(
        R"({"jsonrpc":"2.0","id":1,"method":"ztpc_getwarehousedocumentheaders","params":{"warehousedocumenttypefilter":1}})"));
    EXPECT_EQ(request.DocumentFilter, dfSupplierOrder);
    const auto sent = ReadRequest<TSendWarehouseDocumentRequest>(QStringLiteral(
        R"({"jsonrpc":"2.0","id":1,"method":"ztpc_sendwarehousedocument","params":{"warehousedocumenttype":2}})"));
    EXPECT_EQ(sent.WarehouseDocumentType, dtSupplierOrderFulfillment);
}

TEST(HostCloudObjects, ChunksCountBothLimitsAndImagesKeepTheirOwnBytes)
{
    EXPECT_EQ(TDataBlockInfo(0, 99).BlockLength(), 100);
    EXPECT_EQ(TDataBlockInfo(5, 5).BlockLength(), 1);
    TKSQImageInfo image;
    EXPECT_TRUE(image.Bytes().isEmpty());
    {
        QByteArray caller("abc");
        image.Data = caller;
        caller.fill('z');
    }
    EXPECT_EQ(image.Bytes(), QByteArray("abc"));
}
