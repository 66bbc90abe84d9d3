// The revenue split of board charges: which headings take fixed amounts, which fractions.
#include "hotel/settings/seasons/irevenuesplitsource.h"
#include "hotel/settings/seasons/ripartiz.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class FakeVoc : public IRevenueSplitSource
{
public:
    QList<Voce> Voci() override { return voci; }
    QList<Voce> voci;
};

QList<int> codes(const QList<TVoceRipartiz>& list)
{
    QList<int> out;
    for (const TVoceRipartiz& v : list)
        out.append(v.voce);
    return out;
}

} // namespace

TEST(Ripartiz, HeadingsByKindOfShare)
{
    FakeVoc voc;
    voc.voci = {
        {1, {5, 0.5, 0.5, 0.5, 0.5}},       // the first heading: never split
        {2, {0.3, 12, 0, 0, 0}},            // one share of 1 or more: all amounts
        {3, {0, 0, 0, 0, 0}},               // nothing: in neither list
        {4, {0, 0, 0, 0, 0.5}},             // fraction of the other board
        {5, {0.25, 0.2, 0.15, 0.1, 0}},
        {6, {0, 0, 1, 0, 0}},               // exactly 1
        {7, {0.99995, 0, 0, 0, 0}},         // 1 once rounded to four decimals
        {8, {0.00001, 0, 0, 0, 0}},         // not 0, though it rounds to 0
    };
    const TRipartiz r(voc);
    EXPECT_EQ(codes(r.Fisse), (QList<int>{2, 6, 7}));
    EXPECT_EQ(codes(r.Perc), (QList<int>{4, 5, 8}));

    const TVoceRipartiz& fissa = r.Fisse.front();
    EXPECT_EQ(fissa.valorePC, Currency::fromRaw(3000)) << "0.3 read as an amount";
    EXPECT_EQ(fissa.valoreMP, Currency::fromUnits(12));
    const TVoceRipartiz& perc = r.Perc[1];
    EXPECT_EQ(perc.valorePC, Currency::fromRaw(2500));
    EXPECT_EQ(perc.valoreMP, Currency::fromRaw(2000));
    EXPECT_EQ(perc.valoreBB, Currency::fromRaw(1500));
    EXPECT_EQ(perc.valorePN, Currency::fromRaw(1000));
    EXPECT_EQ(r.Perc.front().valoreAP, Currency::fromRaw(5000));
    EXPECT_EQ(r.Perc.back().valorePC, Currency());
}

TEST(Ripartiz, EmptyAndSingleHeadingTables)
{
    FakeVoc voc;
    EXPECT_TRUE(TRipartiz(voc).Fisse.isEmpty());
    voc.voci = {{1, {2, 0, 0, 0, 0}}};
    const TRipartiz r(voc);
    EXPECT_TRUE(r.Fisse.isEmpty());
    EXPECT_TRUE(r.Perc.isEmpty());
}
