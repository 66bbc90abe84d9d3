// The plain records start empty and keep what they are given, negative quantities included.
#include "hotel/restaurant/engine/lineacomanda.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(LineRecords, StartEmptyAndKeepNegativeQuantitiesAndEmptyTexts)
{
    const TCardTransactionMovement m;
    EXPECT_EQ(m.FSynch_CardMovementTypeId + m.FPoints + m.FQuantity + m.FSynch_ItemsCoresId +
                  m.FSynch_RewardCampaignsId,
              0);
    EXPECT_EQ(m.FTotal, Currency());
    EXPECT_TRUE(m.FDescription.isEmpty());
    const TTicketLine t;
    EXPECT_EQ(t.FCodicePiatto, 0);
    EXPECT_EQ(t.FImporto, Currency());

    const TLineaComanda l({}, -2, true, tscNoPrint, 1, 2, 3, 4, 5, 6, 7, {}, true, -1, 8, {}, {}, 9, 10, 11,
                          true, 12, 13, 14, 15, 16, 17, {}, 18, 19, 20);
    EXPECT_EQ(l.FQuantita, -2);
    EXPECT_TRUE(l.FDescrizione.isEmpty());
    EXPECT_EQ(l.FDestinazione6, 6);
    EXPECT_EQ(l.FIdPiatto, -1);
    EXPECT_EQ(l.FIdMainPMix, 12);
    EXPECT_EQ(l.FAyceTypeId, 20);
}
