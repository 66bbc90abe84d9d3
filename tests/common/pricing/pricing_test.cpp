#include "common/pricing/listinotempo.h"
#include "common/pricing/stagione.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(Stagione, GiornoinStagioneReadsTheWeekdayFlag)
{
    TStagione s;
    s.F_Lun = QStringLiteral("S");
    s.F_Sab = QStringLiteral("s");
    s.F_Dom = QStringLiteral("S");
    const TDateTime monday = EncodeDate(2024, 7, 1);
    const bool expected[] = {true, false, false, false, false, false, true}; // Mon..Sun
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.GiornoinStagione(monday + i + 0.5), expected[i]) << i;
}

TEST(ListinoTempo, KeepsTablesSortedAndEndsIncluded)
{
    const TDateTime start = EncodeDate(2024, 7, 1) + 0.5;
    TListinoTempo w(3, start, start + 0.25, {12, 4, 7});
    EXPECT_EQ(w.FnlistaTavoli, (QList<int>{4, 7, 12}));
    EXPECT_TRUE(w.HaTavolo(7));
    EXPECT_FALSE(w.HaTavolo(5));
    EXPECT_TRUE(w.Contiene(start));
    EXPECT_TRUE(w.Contiene(start + 0.25));
    EXPECT_FALSE(w.Contiene(start + 0.26));
}
