// The commands the main window keeps for the parts of the program in use.
#include "hotel/shell/avvio/comandiedizione.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

TModuliAttivi Hotel() { TModuliAttivi m; m.hotel = true; m.prgVersion = 1; return m; }
TModuliAttivi Ristorante() { TModuliAttivi m; m.rist = true; m.prgVersion = 2; return m; }
TModuliAttivi Beauty() { TModuliAttivi m; m.beauty = true; m.prgVersion = 4; return m; }
TModuliAttivi Beach() { TModuliAttivi m; m.beach = true; m.prgVersion = 5; return m; }
TModuliAttivi HotelPlus() { TModuliAttivi m = Hotel(); m.rist = true; m.prgVersion = 3; return m; }
TModuliAttivi NimbaraSenzaSync() { TModuliAttivi m = Hotel(); m.nimbara = true; return m; }

enum Atteso { Visibile, Nascosto, Eliminato, Presente };

struct ComandoCase
{
    const char* name;
    TModuliAttivi moduli;
    const char* elemento;
    Atteso atteso;
};

class ComandiEdizioneTest : public ::testing::TestWithParam<ComandoCase> {};

TEST_P(ComandiEdizioneTest, ShowsWhatThePartsInUseNeed)
{
    const TComandiEdizione c(GetParam().moduli);
    const QString e = QString::fromLatin1(GetParam().elemento);
    switch (GetParam().atteso) {
    case Visibile: EXPECT_TRUE(c.Visibile(e)) << GetParam().name; break;
    case Nascosto: EXPECT_FALSE(c.Visibile(e)) << GetParam().name; break;
    case Eliminato: EXPECT_TRUE(c.Eliminato(e)) << GetParam().name; break;
    case Presente: EXPECT_FALSE(c.Eliminato(e)) << GetParam().name; break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ComandiEdizioneTest,
    ::testing::Values(
        ComandoCase{"hotel: the restaurant tables are hidden", Hotel(), "actMenuGestioneTavoli", Nascosto},
        ComandoCase{"hotel: front office shown", Hotel(), "actClientiPrenotazioni", Visibile},
        ComandoCase{"restaurant: front-office category hidden", Ristorante(), "actClientiPrenotazioni", Nascosto},
        ComandoCase{"restaurant: the accounting commands shown again", Ristorante(), "actClientiContab", Visibile},
        ComandoCase{"restaurant: the congress tab hidden", Ristorante(), "dxRibbonCongressi", Nascosto},
        ComandoCase{"restaurant: the tables shown", Ristorante(), "actMenuGestioneTavoli", Visibile},
        ComandoCase{"restaurant: the count hidden without hotel", Ristorante(), "actMenuConteggio", Nascosto},
        ComandoCase{"beach only: the agencies hidden too", Beach(), "actClientiAgenzie", Nascosto},
        ComandoCase{"beach only: accounting kept", Beach(), "actClientiScorporiManuali", Visibile},
        ComandoCase{"beach: its map item shown", Beach(), "itmBeachMappa", Visibile},
        ComandoCase{"hotel: no beach map", Hotel(), "actBeachMappa", Nascosto},
        ComandoCase{"beauty without hotel and restaurant: restaurant back office hidden", Beauty(),
                    "dxBarManagerBORistorante", Nascosto},
        ComandoCase{"beauty keeps the articles exchange", Beauty(), "bvgcExportImpExpArticoliPrest", Presente},
        ComandoCase{"beach loses the articles exchange", Beach(), "bvgcExportImpExpArticoliPrest", Eliminato},
        ComandoCase{"beauty shows its bookings", Beauty(), "actMenuPrenotaz", Visibile},
        ComandoCase{"cloud hub without sync: no stock command", NimbaraSenzaSync(), "actSistemaMagazzinoNBR", Nascosto},
        ComandoCase{"cloud hub without sync: no card export", NimbaraSenzaSync(), "bvgcExportEsportazioneCardNimbara", Eliminato},
        ComandoCase{"cloud hub: documents export kept", NimbaraSenzaSync(), "bvgcExportEsportazioneDocumentiNimbara", Presente},
        ComandoCase{"event plan only in the hotel editions", HotelPlus(), "itmClientiPianoEventi", Visibile},
        ComandoCase{"event plan never in the restaurant edition", Ristorante(), "itmClientiPianoEventi", Nascosto},
        ComandoCase{"no locks managed: unlock hidden", Hotel(), "actSistemaSbloccaLock", Nascosto},
        ComandoCase{"no teleassistance page: its button hidden", Hotel(), "btnHelpTeleassistenza", Nascosto},
        ComandoCase{"tax as charges: separate payment hidden", Hotel(), "itmClientiIncassoImmTassaSoggSep", Nascosto}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ComandiEdizione, LockManagementAndCashMachinesShowTheirCommands)
{
    TModuliAttivi m = Hotel();
    m.gestioneLock = true;
    m.cassaAutomatica = true;
    m.gestioneTassa = 1;
    const TComandiEdizione c(m);
    EXPECT_TRUE(c.Visibile(QStringLiteral("actSistemaSbloccaLock")));
    EXPECT_TRUE(c.Visibile(QStringLiteral("actSistemaCasseAutomatiche")));
    EXPECT_FALSE(c.Eliminato(QStringLiteral("bvgcConfigAvanzateCasseAutomatiche")));
    EXPECT_TRUE(c.Visibile(QStringLiteral("itmClientiIncassoImmTassaSoggSep")));
    EXPECT_FALSE(c.Abilitato(QStringLiteral("bvgcConfigAvanzateEditorPromozioni")));
}

} // namespace
