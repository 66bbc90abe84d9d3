// The ribbon's look lists: what each change applies and writes, and that filling writes nothing.
#include "hotel/shell/look/ribbonlook.h"
#include <QMap>
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct Scritture
{
    QMap<QString, QString> valori;
    int conteggio = 0;
    TRibbonLook::Scrittore scrittore()
    {
        return [this](const QString& k, const QString& v) {
            valori[k] = v;
            ++conteggio;
        };
    }
};

TRibbonLook::Lettore lettore(QMap<QString, QString> impostazioni)
{
    return [impostazioni](const QString& k, const QString& def) { return impostazioni.value(k, def); };
}

TEST(RibbonLook, AWorkstationWithoutSettingsStartsInTheDefaultLookAndWritesNothing)
{
    Scritture s;
    TRibbonLook look(s.scrittore());
    look.CaricaImpostazioni(lettore({}));
    EXPECT_EQ(look.ListaStili().testo(), QStringLiteral("Office 2007"));
    EXPECT_EQ(look.ListaAccenti().testo(), QStringLiteral("Yellow"));
    EXPECT_FALSE(look.ListaAccenti().abilitata);
    EXPECT_EQ(look.ListaSchemi().testo(), QStringLiteral("Blue"));
    EXPECT_EQ(look.ListaScreenTip().indice, 0);
    EXPECT_FALSE(look.Stato().schedaOpzioni);
    EXPECT_EQ(s.conteggio, 0);
    // Refilling after the options dialog writes nothing either.
    look.PopolaOpzioni();
    EXPECT_EQ(s.conteggio, 0);
}

TEST(RibbonLook, EachChoiceSetsItsStyleAndReadsBackAsItself)
{
    const struct
    {
        int scelta;
        TRibbonStile stile;
        bool vetro, d2010, d2013, opzioni;
    } casi[] = {
        {0, TRibbonStile::rs2007, false, false, false, false},
        {1, TRibbonStile::rs2010, true, true, false, false},
        {2, TRibbonStile::rs2013, true, false, true, true},
        {3, TRibbonStile::rs2016, true, false, true, true},
        {4, TRibbonStile::rs2016Tablet, true, false, true, true},
        {5, TRibbonStile::rs2010, false, false, false, false},
    };
    for (const auto& c : casi) {
        TRibbonLookState s;
        ImpostaRibbonDemoStyle(s, c.scelta);
        EXPECT_EQ(s.stile, c.stile) << c.scelta;
        EXPECT_EQ(s.vetroSchede, c.vetro) << c.scelta;
        EXPECT_EQ(s.didascalia2010, c.d2010) << c.scelta;
        EXPECT_EQ(s.didascalia2013, c.d2013) << c.scelta;
        EXPECT_EQ(s.schedaOpzioni, c.opzioni) << c.scelta;
        EXPECT_EQ(LeggiRibbonDemoStyle(s), c.scelta) << "Scenic reads back as Scenic, not Office 2010";
    }
    TRibbonLookState fuori;
    ImpostaRibbonDemoStyle(fuori, 9);
    EXPECT_EQ(LeggiRibbonDemoStyle(fuori), 0);
}

TEST(RibbonLook, ChangesWriteTheirSettings)
{
    Scritture s;
    TRibbonLook look(s.scrittore());
    look.CaricaImpostazioni(lettore({{"HR_RibbonStyle", "3"}, {"HR_RibbonColorSchemeAccent", "2"}, {"HR_RibbonColorSchemeName", "Black"}}));
    EXPECT_EQ(look.ListaSchemi().testo(), QStringLiteral("Black"));

    // Office 2007 stores accent 0 whatever the list shows, and disables the accent list.
    look.StileCambiato(0);
    EXPECT_EQ(s.valori.value("HR_RibbonStyle"), QStringLiteral("0"));
    EXPECT_EQ(s.valori.value("HR_RibbonColorSchemeAccent"), QStringLiteral("0"));
    EXPECT_EQ(s.valori.value("HR_RibbonColorSchemeName"), QStringLiteral("Black"));
    EXPECT_EQ(s.valori.value("HR_RibbonShowScreenTips"), QStringLiteral("si"));
    EXPECT_EQ(s.valori.value("HR_RibbonShowDescripitons"), QStringLiteral("si"));
    EXPECT_FALSE(look.ListaAccenti().abilitata);

    // A scheme the new style does not offer gives its first scheme.
    look.StileCambiato(2);
    EXPECT_EQ(look.ListaSchemi().testo(), SchemiColore(2).first());
    EXPECT_EQ(s.valori.value("HR_RibbonColorSchemeName"), SchemiColore(2).first());
    EXPECT_TRUE(look.ListaAccenti().abilitata);

    look.AccentoCambiato(4);
    EXPECT_EQ(s.valori.value("HR_RibbonColorSchemeAccent"), QStringLiteral("4"));
    look.ScreenTipCambiato(2);
    EXPECT_EQ(s.valori.value("HR_RibbonShowScreenTips"), QStringLiteral("no"));
    EXPECT_EQ(s.valori.value("HR_RibbonShowDescripitons"), QStringLiteral("no"));
    EXPECT_FALSE(look.Stato().suggerimenti);
    look.ScreenTipCambiato(1);
    EXPECT_EQ(s.valori.value("HR_RibbonShowScreenTips"), QStringLiteral("si"));
    EXPECT_EQ(s.valori.value("HR_RibbonShowDescripitons"), QStringLiteral("no"));

    // The options dialog's answers: all five written, the lists refilled.
    TRibbonLook::Opzioni o{5, QStringLiteral("Silver"), 1, true, true};
    s.valori.clear();
    look.ApplicaOpzioni(o);
    EXPECT_EQ(s.valori.size(), 5);
    EXPECT_EQ(s.valori.value("HR_RibbonStyle"), QStringLiteral("5"));
    EXPECT_EQ(look.ListaStili().testo(), QStringLiteral("Scenic"));
    EXPECT_EQ(look.ListaSchemi().testo(), QStringLiteral("Silver"));
}

} // namespace
