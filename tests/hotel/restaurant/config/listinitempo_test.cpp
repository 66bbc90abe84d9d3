// The timed price lists' rules without database: the overlap test, the checks before a save,
// the time boxes, the settings' texts and the table-choice file.
#include "hotel/restaurant/config/listinitempo.h"
#include "hotel/restaurant/config/rangetemporale.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

TDateTime hm(int h, int m = 0)
{
    return EncodeTime(h, m, 0);
}

TEST(RangeSovrapposti, ConflictsNeedOverlappingBandsAndNoTablesOrASharedTable)
{
    const struct
    {
        const char* caso;
        TRangeTemporale a, b;
        bool conflitto;
    } cases[] = {
        {"across midnight, no tables", {hm(22), hm(2), {}}, {hm(23), hm(1), {}}, true},
        {"across midnight, different tables", {hm(22), hm(2), {1}}, {hm(23), hm(1), {2}}, false},
        {"across midnight, a shared table", {hm(22), hm(2), {1, 2}}, {hm(23), hm(1), {2}}, true},
        {"touching bands", {hm(12), hm(15), {}}, {hm(15), hm(18), {}}, false},
        {"touching bands, reversed", {hm(15), hm(18), {}}, {hm(12), hm(15), {}}, false},
        {"one inside the other", {hm(10), hm(16), {}}, {hm(11), hm(12), {}}, true},
        {"tables against no tables", {hm(10), hm(16), {3}}, {hm(11), hm(12), {}}, false},
        {"after midnight against the evening", {hm(22), hm(2), {}}, {hm(1), hm(3), {}}, false},
        {"minutes", {hm(12, 30), hm(13, 1), {}}, {hm(13), hm(14), {}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RangeSovrapposti({c.a, c.b}), c.conflitto) << c.caso;
    EXPECT_TRUE(RangeSovrapposti({{hm(8), hm(9), {}}, {hm(12), hm(15), {}}, {hm(14), hm(16), {}}}));
    EXPECT_FALSE(RangeSovrapposti({{hm(8), hm(9), {}}}));
}

class ListiniTempoTest : public ::testing::Test
{
protected:
    void SetUp() override { l.ImpostaTavoli({{5, QStringLiteral("Sala 5")}, {7, QStringLiteral("Veranda")}, {0, {}}}); }

    void abilita(int n, const char* dalle, const char* alle, std::initializer_list<int> giorni)
    {
        l.listino(n).abilita = true;
        l.listino(n).dalle = QString::fromLatin1(dalle);
        l.listino(n).alle = QString::fromLatin1(alle);
        for (int g : giorni)
            l.listino(n).giorni[g] = true;
    }
    std::pair<QString, int> errore()
    {
        try {
            l.Verifica();
            return {};
        } catch (const EListiniTempo& e) {
            return {e.message(), e.listino()};
        }
    }

    TListiniTempo l;
    static constexpr int Venerdi = 4, Sabato = 5;
};

TEST_F(ListiniTempoTest, FridayBandsAcrossMidnightConflictOnlyWithoutSeparateTables)
{
    abilita(1, "22:00", "02:00", {Venerdi});
    abilita(2, "23:00", "01:00", {Venerdi});
    EXPECT_EQ(errore(), std::pair(QStringLiteral("Range temporali o tavoli sovrapposti nella giornata di venerdì!"), 0));
    l.SetSelezionato(1, 5, true);
    l.SetSelezionato(2, 7, true);
    EXPECT_EQ(errore().first, QString());
    // A Saturday band after midnight is not compared with Friday's evening.
    TListiniTempo altri;
    altri.listino(1) = l.listino(1);
    altri.listino(3).abilita = true;
    altri.listino(3).dalle = QStringLiteral("01:00");
    altri.listino(3).alle = QStringLiteral("03:00");
    altri.listino(3).giorni[Sabato] = true;
    EXPECT_NO_THROW(altri.Verifica());
}

TEST_F(ListiniTempoTest, AnEnabledListNeedsTwoDifferentTimes)
{
    for (const auto& [dalle, alle] : {std::pair{"12:00", "12:00"}, std::pair{"__:__", "__:__"}, std::pair{"12:00", ""}}) {
        TListiniTempo t;
        t.listino(3).abilita = true;
        t.listino(3).dalle = QString::fromLatin1(dalle);
        t.listino(3).alle = QString::fromLatin1(alle);
        t.listino(3).giorni[0] = true;
        try {
            t.Verifica();
            ADD_FAILURE() << dalle << "-" << alle << " accepted";
        } catch (const EListiniTempo& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Range temporale incompleto o non valido per il listino 3!"));
            EXPECT_EQ(e.listino(), 3);
        }
    }
}

TEST_F(ListiniTempoTest, AListWithoutWeekdaysIsSwitchedOffWithItsTablesAndStoredAsNo)
{
    abilita(2, "12:00", "15:00", {});
    l.SetSelezionato(2, 7, true);
    l.Verifica();
    EXPECT_FALSE(l.listino(2).abilita);
    EXPECT_TRUE(l.TavoliScelti(2).isEmpty());
    const auto valori = l.Impostazioni();
    const auto it = std::find_if(valori.begin(), valori.end(),
                                 [](const auto& v) { return v.first == QStringLiteral("R_ListiniATempo_L2_Abilita"); });
    ASSERT_NE(it, valori.end());
    EXPECT_EQ(it->second, QStringLiteral("no"));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ((it + k)->second, QString()) << (it + k)->first.toStdString();
}

TEST_F(ListiniTempoTest, SettingsTextsOfAnEnabledListAndTheCheckSwitch)
{
    abilita(1, "12:00", "15:00", {0, 2, 6});
    l.verificaApertura = true;
    const auto valori = l.Impostazioni();
    ASSERT_EQ(valori.size(), size_t(TListiniTempo::NumeroListini * 4 + 1));
    EXPECT_EQ(valori[0], std::pair(QStringLiteral("R_ListiniATempo_L1_Abilita"), QStringLiteral("si")));
    EXPECT_EQ(valori[1], std::pair(QStringLiteral("R_ListiniATempo_L1_Dalle"), QStringLiteral("12:00")));
    EXPECT_EQ(valori[2], std::pair(QStringLiteral("R_ListiniATempo_L1_Alle"), QStringLiteral("15:00")));
    EXPECT_EQ(valori[3], std::pair(QStringLiteral("R_ListiniATempo_L1_Giorni"), QStringLiteral("1010001")));
    EXPECT_EQ(valori.back(), std::pair(QStringLiteral("R_ListiniATempo_Check"), QStringLiteral("si")));

    // Loading reads the switch in any case and a short days text as missing days.
    TListiniTempo t;
    t.CaricaListino(4, QStringLiteral("SI"), QStringLiteral("18:00"), QStringLiteral("20:00"), QStringLiteral("011"));
    EXPECT_TRUE(t.listino(4).abilita);
    EXPECT_EQ(t.listino(4).giorni, (std::array<bool, 7>{false, true, true, false, false, false, false}));
    t.CaricaListino(5, QStringLiteral("no"), QStringLiteral("18:00"), QStringLiteral("20:00"), QStringLiteral("1111111"));
    EXPECT_EQ(t.listino(5).dalle, QString());
}

TEST_F(ListiniTempoTest, TableChoicesMakeFileLinesInGridOrderAndSwitchingOffLosesThem)
{
    EXPECT_EQ(l.tavoli().size(), 2 * TListiniTempo::NumeroListini);   // table 0 is no table
    EXPECT_EQ(l.FileTavoli(), QString());
    l.ApplicaFileTavoli(QStringLiteral("2,7\r\n1,5\n1,7\r\n9,5\r\n2,99\r\nx\r\n"));
    EXPECT_EQ(l.FileTavoli(), QStringLiteral("1,5\r\n1,7\r\n2,7\r\n"));
    l.SetAbilitato(1, false);
    l.SetAbilitato(1, true);
    EXPECT_EQ(l.FileTavoli(), QStringLiteral("2,7\r\n"));
}

TEST(ListiniTempoOrari, TimeBoxesFillBlanksWithZerosAndRefuseImpossibleTimes)
{
    const struct
    {
        const char* testo;
        const char* atteso;   // nullptr: refused
    } cases[] = {{"12:3_", "12:30"}, {"__:__", "00:00"}, {"23:59", "23:59"}, {"1_:05", "10:05"},
                 {"24:00", nullptr}, {"12:60", nullptr}, {"ab:cd", nullptr}};
    for (const auto& c : cases) {
        if (c.atteso) {
            EXPECT_EQ(TListiniTempo::NormalizzaOrario(QString::fromLatin1(c.testo)), QString::fromLatin1(c.atteso));
        } else {
            try {
                TListiniTempo::NormalizzaOrario(QString::fromLatin1(c.testo));
                ADD_FAILURE() << c.testo << " accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Orario non valido!"));
            }
        }
    }
}

} // namespace
