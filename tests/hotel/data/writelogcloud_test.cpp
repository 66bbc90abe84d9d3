// The cloud change log's hook: records reach the installed writer whole, nothing is written
// without one, and an owner going away never removes a writer installed after it.
#include "hotel/data/writelogcloud.h"
#include <gtest/gtest.h>
#include <vector>

using namespace variz;

namespace {

TEST(WriteLogCloud, RecordsReachOnlyTheCurrentWriter)
{
    std::vector<CloudLogRecord> first, second;
    WriteLogCloud(CloudLogRecord{}); // no writer: dropped, no failure

    const std::uint64_t t1 = SetWriteLogCloudHook([&](const CloudLogRecord& r) { first.push_back(r); });
    CloudLogRecord rate;
    rate.tavoloNumero = 5;
    rate.qtaStorno = Currency::fromUnits(1);
    rate.valoreStorno = Currency::fromUnits(15);
    rate.motivazioneDescr = QStringLiteral("Variazione retta");
    rate.clienteCodice = 1;
    rate.note = QStringLiteral("Modificato dettaglio prenotazione");
    rate.tipo = 12;
    WriteLogCloud(rate);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].tavoloNumero, 5);
    EXPECT_EQ(first[0].piattoCodice, -1);
    EXPECT_EQ(first[0].valoreStorno, Currency::fromUnits(15));
    EXPECT_EQ(first[0].motivazioneDescr, QStringLiteral("Variazione retta"));
    EXPECT_EQ(first[0].tipo, 12);
    EXPECT_FALSE(first[0].force);

    const std::uint64_t t2 = SetWriteLogCloudHook([&](const CloudLogRecord& r) { second.push_back(r); });
    EXPECT_FALSE(RemoveWriteLogCloudHook(t1)); // the first owner leaving keeps the second writer
    WriteLogCloud(rate);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);

    EXPECT_TRUE(RemoveWriteLogCloudHook(t2));
    WriteLogCloud(rate);
    EXPECT_EQ(second.size(), 1u);
}

} // namespace
