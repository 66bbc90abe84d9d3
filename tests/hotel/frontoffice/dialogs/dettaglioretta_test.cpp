// The composition of a daily rate: row totals and their two discount orders, list pricing
// of products, packages and the older season tables, automatic filling, re-pricing, and the
// stored composition of a rate row.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "hotel/frontoffice/dialogs/dettaglioretta.h"
#include "ratefixture.h"

using namespace variz;
using namespace variz::test;

namespace {

using R = TDettaglioRetta;

class DettaglioRettaTest : public RateFixture
{
protected:
    void SetUp() override
    {
        RateFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (3, 'Neonato', 'B', ' ', ' ')");
        exec("INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (3, 'Culla')");
        exec("INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (4, 'Animale')");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'Mezza pensione', 0, 'MP')");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (902, 'Camera', 1, 'PN')");
        fasciaProdotto(10, 901, "2024-07-01", "2024-07-31", 33.33);
        fasciaProdotto(12, 902, "2024-07-01", "2024-07-31", 0);
        exec("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE) "
             "VALUES (5, 10, 2, 1.5, 50)");
        exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC) "
             "VALUES (5, '2024-07-01', '2024-07-31', 3, 0, 15)");
        exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC) "
             "VALUES (5, '2024-07-01', '2024-07-31', 4, 8, 0)");
        exec("INSERT INTO LIST_TIPOCAM (CODLIS, ID_LISTPRODOTTO, ID_TIPOCAM, PREZZO) VALUES (5, 12, 4, 110)");
        exec("INSERT INTO LIST_TIPOCAM (CODLIS, ID_LISTPRODOTTO, ID_TIPOCAM, PREZZO) VALUES (5, 12, 6, 90)");
        prenotazione(100, "2024-07-10", "2024-07-14");
        exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL) VALUES (500, 100, '2024-07-10', '2024-07-14')");
    }

    static int riga(const TDettaglioRetta& d, int id)
    {
        for (size_t i = 0; i < d.Supplementi().size(); ++i)
            if (d.Supplementi()[i].Supplemento.Id == id)
                return int(i);
        return -1;
    }
    const TDateTime luglio10 = EncodeDate(2024, 7, 10);
};

TEST_F(DettaglioRettaTest, OccupantsTakeTheAmountDiscountFirstSupplementsThePercentage)
{
    TDettaglioRetta d(conn(), nullptr, false);
    ASSERT_EQ(d.Occupanti().size(), 3u);
    EXPECT_TRUE(d.ImpostaCellaOccupante(0, R::colNr, 2));
    d.ImpostaCellaOccupante(0, R::colPrezzo, 50);
    d.ImpostaCellaOccupante(0, R::colScontoImp, 5);
    d.ImpostaCellaOccupante(0, R::colScontoPerc, 10);
    EXPECT_EQ(d.Occupanti()[0].Totale, Eur(81));
    EXPECT_EQ(d.Occupanti()[2].Prezzo, Eur(50)) << "one price for every occupant type";
    EXPECT_EQ(d.TotaleOccupanti(), Eur(81));

    const int culla = riga(d, 3);
    d.ImpostaCellaSupplemento(culla, R::colNr, 2);
    d.ImpostaCellaSupplemento(culla, R::colPrezzo, 50);
    d.ImpostaCellaSupplemento(culla, R::colScontoImp, 5);
    d.ImpostaCellaSupplemento(culla, R::colScontoPerc, 10);
    EXPECT_EQ(d.Supplementi()[size_t(culla)].Totale, Eur(80));
    EXPECT_EQ(d.TotaleRetta(), Eur(161));

    EXPECT_FALSE(d.ImpostaCellaOccupante(0, R::colNr, -1)) << "a negative count is refused";
    EXPECT_EQ(d.Occupanti()[0].Nr, 0);
    EXPECT_EQ(d.TotaleRetta(), Eur(80));
}

TEST_F(DettaglioRettaTest, AProductPerPersonTakesItsReductionsAndSupplementPrices)
{
    TDettaglioRetta d(conn(), nullptr, false);
    d.ImpostaListiniNew(5, 901, 10, false, luglio10, luglio10 + 1, 0, 100, nullptr, TTipoPrenotaz::tpAssegnazione);
    EXPECT_EQ(d.PrezzoBase(), Eur(33.33));
    EXPECT_FALSE(d.TrattamentoAP());
    EXPECT_TRUE(d.PrezziOccupantiVisibili());
    d.CompilazioneAutomatica(2, 1, Eur(-1));
    EXPECT_TRUE(d.DettRettaImpostato());
    EXPECT_EQ(d.GetNumeroTipoOccupanti(TTipoTipoPax::ttpAdulti), 2);
    EXPECT_EQ(d.GetNumeroTipoOccupanti(TTipoTipoPax::ttpBambini), 1) << "only the default child type is filled";
    EXPECT_EQ(d.Occupanti()[1].ScontoPerc, Eur(50));
    EXPECT_EQ(d.Occupanti()[1].ScontoImp, Eur(1.5));
    // 2 × 33.33 + (33.33 − 1.5) × 0.5
    EXPECT_EQ(d.TotaleOccupanti(), Eur(66.66 + 15.915));

    // A supplement at 15 % of the base price: cents at a reset, four decimals when re-priced.
    const int culla = riga(d, 3);
    EXPECT_EQ(d.Supplementi()[size_t(culla)].Prezzo, Eur(5));
    EXPECT_EQ(d.Supplementi()[size_t(riga(d, 4))].Prezzo, Eur(8));
    d.RicalcolaDaPrezzoBase();
    EXPECT_EQ(d.Supplementi()[size_t(culla)].Prezzo, Eur(4.9995));
    EXPECT_EQ(d.GetNumeroTipoOccupanti(TTipoTipoPax::ttpAdulti), 2) << "counts stay";

    d.CompilazioneAutomaticaDettagliata({"3~2", "1~1", "x~4"}, Eur(40));
    EXPECT_EQ(d.Occupanti()[0].Nr, 1);
    EXPECT_EQ(d.Occupanti()[1].Nr, 0);
    EXPECT_EQ(d.Occupanti()[2].Nr, 2);
    EXPECT_EQ(d.Prezzo(), Eur(40));
}

TEST_F(DettaglioRettaTest, APackageBringsItsIncludedSupplementsAndOnlyCountedRowsAreStored)
{
    exec("INSERT INTO PACCHETTI (ID, DESCRIZIONE, ID_PRODOTTO, TOTGIORNI, PREZZOFISSO) VALUES (31, 'Settimana', 901, 7, 0)");
    exec("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, PREZZO_APPLICATO, CODLIS, ID_PACCHETTO) "
         "VALUES (41, '2024-07-01', '2024-08-31', 400, 5, 31)");
    exec("INSERT INTO PACCHETTI_SUPPLEMENTI (ID_PACCHETTO, ID_SUPPLEMENTO, QUANTITA, PREZZO) VALUES (31, 3, 2, 12)");

    Transaction tr(conn());
    tr.start();
    {
        TDettaglioRetta d(conn(), &tr, false);
        d.ImpostaListiniNew(5, 31, 41, true, luglio10, luglio10 + 1, 0, 100, &tr, TTipoPrenotaz::tpAssegnazione);
        EXPECT_EQ(d.PrezzoBase(), Eur(400));
        EXPECT_FALSE(d.CaricaDettPren(500)) << "nothing stored yet";
        EXPECT_EQ(d.Supplementi()[size_t(riga(d, 3))].Nr, 2);
        d.CompilazioneAutomatica(2, 0, Eur(-1));
        EXPECT_EQ(d.TotaleRetta(), Eur(800 + 24));
        d.SalvaDettRetta(500);
    }
    tr.commit();
    EXPECT_EQ(righe("SELECT IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC FROM DETTPAXRETTA ORDER BY ID"),
              QStringList{"1|2|400|0|0"});
    EXPECT_EQ(righe("SELECT IDSUP, QUANTITA, PREZZO FROM DETTSUPRETTA"), QStringList{"3|2|12"});

    // Loaded back in a fresh panel: the stored counts, price and supplements.
    TDettaglioRetta d(conn(), nullptr, false);
    EXPECT_TRUE(d.CaricaDettPren(500));
    EXPECT_EQ(d.GetNumeroTipoOccupanti(TTipoTipoPax::ttpAdulti), 2);
    EXPECT_EQ(d.Prezzo(), Eur(400));
    EXPECT_EQ(d.TotaleRetta(), Eur(824));
    EXPECT_FALSE(d.DettRettaImpostato());
}

TEST_F(DettaglioRettaTest, PerRoomAndPerApartmentTheRoomsMakeThePriceWhateverTheOccupants)
{
    exec("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM) VALUES (100, '2024-07-10', '2024-07-14', 11, 4)");
    exec("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM) VALUES (100, '2024-07-12', '2024-07-14', 12, 6)");
    exec("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM) VALUES (100, '2024-07-10', '2024-07-14', 13, 5)");
    exec("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (100, '2024-07-10', '2024-07-14', 6, 3)");
    exec("INSERT INTO LISTINI (CODLIS, DAL, AL, TMP, AP2, AP6, AP8) VALUES (5, '2024-07-01', '2024-07-31', 70, 20, 60, 80)");

    TDettaglioRetta d(conn(), nullptr, false);
    // Only the rooms covering the period count; a type without a price (5) adds nothing.
    d.ImpostaListiniNew(5, 902, 12, false, luglio10, luglio10 + 1, 1, 100, nullptr, TTipoPrenotaz::tpAssegnazione);
    EXPECT_EQ(d.PrezzoBase(), Eur(110));
    EXPECT_TRUE(d.TrattamentoAP());
    EXPECT_FALSE(d.PrezziOccupantiVisibili());
    d.CompilazioneAutomatica(3, 2, Eur(-1));
    EXPECT_EQ(d.TotaleOccupanti(), Eur(110));
    d.ImpostaListiniNew(5, 902, 12, false, luglio10, luglio10 + 1, 1, 100, nullptr, TTipoPrenotaz::tpRichiesta);
    EXPECT_EQ(d.PrezzoBase(), Eur(270));

    // The older season table: per apartment by room type (AP6 × 3), else the board price.
    d.ImpostaListini(5, luglio10, "AP", 100, nullptr, TTipoPrenotaz::tpRichiesta);
    EXPECT_EQ(d.PrezzoBase(), Eur(180));
    d.ImpostaListini(5, luglio10, "MP", 100, nullptr, TTipoPrenotaz::tpAssegnazione);
    EXPECT_EQ(d.PrezzoBase(), Eur(70));
    EXPECT_FALSE(d.TrattamentoAP());
    d.ImpostaListini(5, luglio10, "X'", 100, nullptr, TTipoPrenotaz::tpAssegnazione);
    EXPECT_EQ(d.PrezzoBase(), Eur(0)) << "an unknown treatment has no price column";
}

TEST_F(DettaglioRettaTest, AnUnknownOccupantKindStopsThePanel)
{
    exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (9, 'Altro', 'C', ' ', ' ')");
    try {
        TDettaglioRetta d(conn(), nullptr, true);
        ADD_FAILURE() << "created";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tipologia tipo occupante \"C\" non riconosciuta!"));
    }
}

} // namespace
