// The start screen's rules: the favourite codes, the user's default layout, the entries of the
// functions page and the footer and page navigation.
#include "common/db/statement.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/shell/look/startscreen.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

TEST(StartScreen, FavouriteCodesHaveTheirTextsAndCommands)
{
    const TModernPreferito p = CreaModernPreferito(5);
    EXPECT_EQ(p.FCaption, QStringLiteral("Situazione Camere"));
    EXPECT_EQ(p.FTitle, p.FCaption);
    EXPECT_EQ(CreaModernPreferito(2).FSubTitle, QStringLiteral("Pannello di Controllo Giornaliero"));
    EXPECT_EQ(CreaModernPreferito(0).FTitle, QStringLiteral("- NESSUN QUADRO -"));
    EXPECT_EQ(CreaModernPreferito(28).FTitle, QStringLiteral("?"));
    EXPECT_EQ(ComandoPreferito(1), QStringLiteral("actClientiAgenzie"));
    EXPECT_EQ(ComandoPreferito(27), QStringLiteral("actBeachClienti"));
    for (int c : {0, 28, -1})
        EXPECT_TRUE(ComandoPreferito(c).isEmpty()) << c;
}

class PreferitiTest : public CompanyFixture
{
protected:
    void add(const QString& utente, const QString& predefinito, const Variant& titolo2, int pref3, int pref4)
    {
        Statement st(conn(), QStringLiteral("INSERT INTO PREFMODERN (USERNAME, DESCRIZIONE, PREDEFINITO, TITOLOGRUPPO2, PREF1, PREF3, PREF4) "
                                            "VALUES (:U, 'Layout', :P, :T, 3, :P3, :P4)"));
        st.setParam(QStringLiteral("U"), utente);
        st.setParam(QStringLiteral("P"), predefinito);
        st.setParam(QStringLiteral("T"), titolo2);
        st.setParam(QStringLiteral("P3"), pref3);
        st.setParam(QStringLiteral("P4"), pref4);
        st.execute();
    }
};

TEST_F(PreferitiTest, TheUsersDefaultLayoutIsRead)
{
    add(QStringLiteral("O'BRIEN"), QStringLiteral(" "), Variant(QStringLiteral("Non predefinito")), 9, 9);
    EXPECT_FALSE(CaricaPreferitiModern(conn(), QStringLiteral("O'BRIEN"))) << "no default layout";
    add(QStringLiteral("O'BRIEN"), QStringLiteral("S"), Variant(QStringLiteral("Cassa")), 0, 15);
    add(QStringLiteral("ALTRO"), QStringLiteral("S"), Variant::null(), 7, 7);

    const auto l = CaricaPreferitiModern(conn(), QStringLiteral("O'BRIEN"));
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->titoli[0]) << "NULL leaves the group without title";
    EXPECT_EQ(l->titoli[1], QStringLiteral("Cassa"));
    EXPECT_EQ(l->codici[0], 3);
    // PREF3 = 0: the first tile of group 2 is empty while its title shows.
    EXPECT_EQ(l->codici[PosizioneTile(2, 1) - 1], 0);
    EXPECT_EQ(l->codici[PosizioneTile(2, 2) - 1], 15);
    EXPECT_EQ(l->codici[11], 0) << "NULL counts as none";
    EXPECT_FALSE(CaricaPreferitiModern(conn(), QStringLiteral("' OR 1=1 --")));
}

TEST(StartScreen, FunctionsPageEntriesFollowTheChosenModule)
{
    TVociMenu funzioni;
    for (int i = 1; i <= 45; ++i)
        funzioni << TVoceMenu{1, i, 0, {}, QStringLiteral("F%1").arg(i), {}, -1};
    funzioni << TVoceMenu{2, 1, 0, QStringLiteral("actEsci"), QStringLiteral("Esci"), {}, -1};
    EXPECT_EQ(VociFunzioni(funzioni, 1).size(), kTileFunzioni) << "cut to the tiles";
    ASSERT_EQ(VociFunzioni(funzioni, 2).size(), 1);
    EXPECT_EQ(VociFunzioni(funzioni, 2)[0].sOnClick, QStringLiteral("actEsci"));
    EXPECT_TRUE(VociFunzioni(funzioni, 3).isEmpty());
    EXPECT_TRUE(VociModuli({}).isEmpty()) << "empty lists show no module";
    const TVociMenu sub = {{1, 2, 1, {}, QStringLiteral("a"), {}, -1}, {1, 3, 1, {}, QStringLiteral("b"), {}, -1}};
    ASSERT_EQ(VociSottoVoci(sub, 1, 3).size(), 1);
    EXPECT_EQ(VociSottoVoci(sub, 1, 3)[0].sCaption, QStringLiteral("b"));
}

TEST(StartScreen, NavigationBetweenBarsAndPages)
{
    TNavigazioneModern n;
    n.FormShow();
    EXPECT_TRUE(n.SliderBar());
    EXPECT_FALSE(n.AppBar());
    EXPECT_TRUE(n.PaginaPreferiti());
    EXPECT_FALSE(n.ImgLeft());

    // Escape toggles the bars; any other key shows the page bar.
    n.Tasto(true);
    EXPECT_TRUE(n.AppBar());
    EXPECT_FALSE(n.SliderBar());
    n.Tasto(true);
    EXPECT_TRUE(n.SliderBar());
    n.Tasto(true);
    n.Tasto(false);
    EXPECT_TRUE(n.SliderBar());
    EXPECT_FALSE(n.AppBar());

    // A left swipe while the program bar shows changes nothing.
    n.Gesture(TNavigazioneModern::Swipe::Su);
    EXPECT_TRUE(n.AppBar());
    n.Gesture(TNavigazioneModern::Swipe::Sinistra);
    EXPECT_TRUE(n.PaginaPreferiti());
    EXPECT_TRUE(n.AppBar());
    // Down first, then left, shows the functions page.
    n.Gesture(TNavigazioneModern::Swipe::Giu);
    n.Gesture(TNavigazioneModern::Swipe::Sinistra);
    EXPECT_FALSE(n.PaginaPreferiti());
    EXPECT_TRUE(n.ImgLeft());
    EXPECT_FALSE(n.ImgRight());
    n.ImgLeftClick();
    EXPECT_TRUE(n.PaginaPreferiti());
}

TEST(StartScreen, NavigationPicturesByStyle)
{
    EXPECT_EQ(ImmaginiNavigazione(QStringLiteral("Luna")), (std::array<int, 3>{6, 7, 8}));
    EXPECT_EQ(ImmaginiNavigazione(QStringLiteral("Cyan Dusk")), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(ImmaginiNavigazione(QStringLiteral("Fusion")), (std::array<int, 3>{12, 13, 14}));
}

} // namespace
