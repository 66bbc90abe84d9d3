// The card vocabulary: kinds and their predicates, the weekday mask, codes made from texts.
#include "common/core/errors.h"
#include "hotel/restaurant/cards/funzionicard.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct KindCase
{
    int tipo;
    const char* desc;
    const char* breve;
    bool credito, prepagata, aziendale, promozionale;
};

class CardKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(CardKinds, DescribeAndClassifyEveryKindByItsLowByte)
{
    const KindCase c = GetParam();
    // 256 more is the same kind: only the low byte counts.
    for (int tipo : {c.tipo, c.tipo + 256}) {
        EXPECT_EQ(GetCardDesc(tipo), QString::fromUtf8(c.desc)) << tipo;
        EXPECT_EQ(GetCardDescBreve(tipo), QString::fromUtf8(c.breve)) << tipo;
        EXPECT_EQ(IsCardCredito(tipo), c.credito) << tipo;
        EXPECT_EQ(IsCardPrepagata(tipo), c.prepagata) << tipo;
        EXPECT_EQ(IsCardAziendale(tipo), c.aziendale) << tipo;
        EXPECT_EQ(IsCardPromozionale(tipo), c.promozionale) << tipo;
        EXPECT_EQ(IsCardNonPromozionale(tipo), !c.promozionale) << tipo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SevenKinds, CardKinds,
    ::testing::Values(KindCase{0, "promozionale", "PROMO", false, false, false, true},
                      KindCase{1, "aziendale a credito", "AZ.CR", true, false, true, false},
                      KindCase{2, "aziendale prepagata", "AZ.PP", false, true, true, false},
                      KindCase{3, "privata a credito", "PR.CR", true, false, false, false},
                      KindCase{4, "privata prepagata", "PR.PP", false, true, false, false},
                      KindCase{5, "aziendale credito + prepagato", "AZ+PR", true, true, true, false},
                      KindCase{6, "privata prepagata ad accumulo sconto", "PR.AC", false, true, false, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "Kind" + std::to_string(info.param.tipo); });

TEST(CardKindsUnknown, RaiseOnDescriptionsAndAreNeitherCreditPrepaidNorCompany)
{
    for (int tipo : {7, 255, 7 + 256}) {
        const QString atteso = QStringLiteral("GetCardDesc(%1): tipo card sconosciuto!").arg(tipo & 0xFF);
        for (auto describe : {&GetCardDesc, &GetCardDescBreve}) {
            try {
                describe(tipo);
                ADD_FAILURE() << "kind " << tipo << " described";
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), atteso);
            }
        }
        EXPECT_FALSE(IsCardCredito(tipo) || IsCardPrepagata(tipo) || IsCardAziendale(tipo) || IsCardPromozionale(tipo));
        EXPECT_TRUE(IsCardNonPromozionale(tipo));
    }
}

TEST(WeekdayMask, EveryMaskSurvivesTheSetAndBack)
{
    for (int mask = 0; mask <= 127; ++mask)
        EXPECT_EQ(GiorniValiditaToInt(IntToGiorniValidita(mask)), mask);
    // Only the seven day bits are members: the high bit of the low byte and above drop out.
    EXPECT_EQ(GiorniValiditaToInt(IntToGiorniValidita(128 + 65)), 65);
    EXPECT_EQ(GiorniValiditaToInt(gvLunedi | gvDomenica), 65);
}

TEST(WeekdayMask, DisplaysAllDaysAsTuttiOtherwiseTheDaysInWeekOrder)
{
    const struct
    {
        int mask;
        const char* testo;
    } cases[] = {
        {127, "Tutti"}, {0, ""}, {65, "Lun Dom"}, {1 | 4 | 16, "Lun Mer Ven"}, {126, "Mar Mer Gio Ven Sab Dom"},
        {32, "Sab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GiorniValiditaToStr(c.mask), QString::fromUtf8(c.testo)) << c.mask;
}

TEST(WeekdayMask, IsoDayNumbersMapToTheirBits)
{
    EXPECT_EQ(GiornoValiditaDaGiornoIso(1), gvLunedi);
    EXPECT_EQ(GiornoValiditaDaGiornoIso(5), gvVenerdi);
    EXPECT_EQ(GiornoValiditaDaGiornoIso(7), gvDomenica);
}

TEST(CodiceDaTesto, IsTheSignedCrcOfTheFirstHalfOfTheUtf16Bytes)
{
    // Expected values computed independently (zlib's CRC-32 of the first n UTF-16LE bytes).
    const struct
    {
        const char* testo;
        int32_t codice;
    } cases[] = {
        {"12", -2021386931},           // "1" and a zero byte
        {"3331234567", 1275444069},    // a mobile number, as SMS cards take it
        {"€uro", 1291629298},          // only the low byte of the euro sign is in the first half
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodiceDaTesto(QString::fromUtf8(c.testo)), c.codice) << c.testo;
}

TEST(CodiceDaTesto, OfTheEmptyTextIsNeitherZeroNorMinusOne)
{
    const int32_t codice = CodiceDaTesto(QString());
    EXPECT_NE(codice, 0);
    EXPECT_NE(codice, -1);
    // The empty text's CRC is 0, so U+00FF is appended once.
    EXPECT_EQ(codice, CodiceDaTesto(QStringLiteral("\u00FF")));
    EXPECT_EQ(codice, int32_t(0xFF000000u));
}

} // namespace
