// The rate rows of a new booking: periods by season and band, occupant details with the
// band's reductions, per-room-type prices, package blocks and included supplements, a quote's
// discount, supplements and automatic charges, all inside the caller's transaction.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "common/services/fascie.h"
#include "hotel/frontoffice/dialogs/righeretta.h"
#include "hotel/settings/seasons/seasontables.h"
#include "hotel/settings/seasons/stagioni.h"
#include "ratefixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class RigheRettaTest : public RateFixture
{
protected:
    void SetUp() override
    {
        RateFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'Mezza pensione', 0, 'MP')");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (902, 'Camera', 1, 'PN')");
        fasciaProdotto(10, 901, "2024-07-01", "2024-07-14", 60);
        fasciaProdotto(11, 901, "2024-07-15", "2024-07-31", 70);
        fasciaProdotto(12, 902, "2024-07-01", "2024-07-31", 0);
        for (int fascia : {10, 11, 12})
            exec(QStringLiteral("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, "
                                "SCONTOPERCENTUALE) VALUES (5, %1, 2, 0, 50)").arg(fascia));
        exec("INSERT INTO LIST_TIPOCAM (CODLIS, ID_LISTPRODOTTO, ID_TIPOCAM, PREZZO) VALUES (5, 12, 4, 110)");
        exec("INSERT INTO PACCHETTI (ID, DESCRIZIONE, ID_PRODOTTO, TOTGIORNI, PREZZOFISSO) VALUES (31, 'Settimana', 901, 7, 0)");
        exec("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, PREZZO_APPLICATO, CODLIS, ID_PACCHETTO) "
             "VALUES (41, '2024-07-01', '2024-08-31', 400, 5, 31)");
        exec("INSERT INTO PACCHETTI_SUPPLEMENTI (ID_PACCHETTO, ID_SUPPLEMENTO, QUANTITA, PREZZO) VALUES (31, 3, 2, 15)");
        exec("INSERT INTO PACCHETTI_SUPPLEMENTI (ID_PACCHETTO, ID_SUPPLEMENTO, QUANTITA, PREZZO) VALUES (31, 4, 1, 0)");
    }

    // Writes the rows of reservation codPre in one transaction, as the booking writer does.
    std::vector<int> scrivi(int codPre, const TDatiRigheRetta& dati)
    {
        Transaction tr(conn());
        tr.start();
        TRigheRetta righe(tr, codPre);
        auto ids = righe.ValorizzaDettPren(dati);
        righe.ValorizzaAddebitiAutomatici(dati.datiPreventivo);
        tr.commit();
        return ids;
    }

    static TDatiRigheRetta prodotto(int id, const QString& arrivo, const QString& partenza)
    {
        TDatiRigheRetta d;
        d.firstDate = ToDateTime(QDate::fromString(arrivo, Qt::ISODate));
        d.lastDate = ToDateTime(QDate::fromString(partenza, Qt::ISODate));
        d.adulti = 2;
        d.bambini = 1;
        d.tipo = 4;
        d.idProdotto = id;
        d.pax = {{1, 2}, {2, 1}};
        return d;
    }

    QStringList dettpren(int codPre)
    {
        return righe(QStringLiteral("SELECT DAL, AL, ADULTI1, BAMBINI1, PACCHETTO, ID_LISTINO, ID_PRODOTTO, ID_PACCHETTO, "
                                    "TRATT, PREZZO, RETTA FROM DETTPREN WHERE CODPRE = %1 ORDER BY DAL").arg(codPre));
    }
    QStringList occupanti(int id)
    {
        return righe(QStringLiteral("SELECT IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC FROM DETTPAXRETTA "
                                    "WHERE IDDETTPREN = %1 ORDER BY ID").arg(id));
    }
    QStringList supplementi(int id)
    {
        return righe(QStringLiteral("SELECT IDSUP, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC FROM DETTSUPRETTA "
                                    "WHERE IDDETTPREN = %1 ORDER BY ID").arg(id));
    }
};

TEST_F(RigheRettaTest, APerPersonStayIsCutByBandAndTheChildTypeTakesItsReduction)
{
    prenotazione(100, "2024-07-13", "2024-07-16");
    const auto ids = scrivi(100, prodotto(901, "2024-07-13", "2024-07-16"));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(dettpren(100), (QStringList{"13/07/2024|15/07/2024|2|1||5|901|0|MP|60|150",
                                          "15/07/2024|16/07/2024|2|1||5|901|0|MP|70|175"}));
    EXPECT_EQ(occupanti(ids[0]), (QStringList{"1|2|60|0|0", "2|1|60|0|50"}));
    EXPECT_EQ(occupanti(ids[1]), (QStringList{"1|2|70|0|0", "2|1|70|0|50"}));
    EXPECT_TRUE(supplementi(ids[0]).isEmpty());
}

TEST_F(RigheRettaTest, APerRoomTypePriceIsTheDailyRateWithoutReductions)
{
    prenotazione(101, "2024-07-10", "2024-07-12");
    const auto ids = scrivi(101, prodotto(902, "2024-07-10", "2024-07-12"));
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(dettpren(101), QStringList{"10/07/2024|12/07/2024|2|1||5|902|0|PN|110|110"});
    EXPECT_EQ(occupanti(ids[0]), (QStringList{"1|2|110|0|0", "2|1|110|0|0"}));

    // A group: two rooms of type 4 and one of type 5, which has no price in the band.
    prenotazione(102, "2024-07-10", "2024-07-12");
    TDatiRigheRetta gruppo = prodotto(902, "2024-07-10", "2024-07-12");
    gruppo.grigliaQuant = TListaCamereTipo{{4, 2}, {5, 1}};
    scrivi(102, gruppo);
    EXPECT_EQ(dettpren(102), QStringList{"10/07/2024|12/07/2024|2|1||5|902|0|PN|220|220"});
}

TEST_F(RigheRettaTest, APackageIsOneBlockForItsOwnLengthAndRepeatsOverLongerStays)
{
    struct Case
    {
        const char* partenza;
        QStringList righe;
    } cases[] = {
        {"2024-07-08", {"01/07/2024|08/07/2024|2|0|S|5|901|31|MP|400|830"}},
        {"2024-07-15", {"01/07/2024|08/07/2024|2|0|S|5|901|31|MP|400|830",
                        "08/07/2024|15/07/2024|2|0|S|5|901|31|MP|400|830"}},
    };
    int codPre = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partenza);
        prenotazione(++codPre, "2024-07-01", c.partenza);
        TDatiRigheRetta d = prodotto(0, "2024-07-01", c.partenza);
        d.usaPacchetto = true;
        d.idPacchetto = 31;
        d.bambini = 0;
        d.pax = {{1, 2}, {2, 0}};
        const auto ids = scrivi(codPre, d);
        EXPECT_EQ(dettpren(codPre), c.righe);
        for (int id : ids) {
            EXPECT_EQ(occupanti(id), QStringList{"1|2|400|0|0"}) << "no reductions on a package";
            // Both included supplements are stored; only the priced one raises the rate.
            EXPECT_EQ(supplementi(id), (QStringList{"3|2|15|0|0", "4|1|0|0|0"}));
        }
    }
}

TEST_F(RigheRettaTest, AQuoteLowersEveryRateAndBringsItsSupplementsAndChargesOnce)
{
    prenotazione(300, "2024-07-13", "2024-07-16");
    TDatiPrenotazione quote;
    quote.Sconto = Eur(10);
    const TDateTime d13 = EncodeDate(2024, 7, 13);
    quote.ArrSupplementi = {{3, 1, Eur(20), d13 + 2},    // the second row's first night
                            {4, 1, Eur(9), d13 + 1},     // inside the first row: not carried
                            {5, 0, Eur(5), d13}};        // quantity 0
    quote.ArrAddAuto = {{d13, d13 + 2, 7, 2, Eur(3.5)}, {d13, d13 + 3, 8, 0, Eur(1)}};
    TDatiRigheRetta d = prodotto(901, "2024-07-13", "2024-07-16");
    d.datiPreventivo = &quote;
    const auto ids = scrivi(300, d);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(dettpren(300), (QStringList{"13/07/2024|15/07/2024|2|1||5|901|0|MP|60|135",
                                          "15/07/2024|16/07/2024|2|1||5|901|0|MP|70|175.5"}));
    EXPECT_TRUE(supplementi(ids[0]).isEmpty());
    EXPECT_EQ(supplementi(ids[1]), QStringList{"3|1|20|0|0"});
    EXPECT_EQ(righe("SELECT CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO FROM ADDAUTO"),
              QStringList{"300|13/07/2024|15/07/2024|7|2|3.5"});
}

TEST_F(RigheRettaTest, RowsStayInTheCallersTransactionUntilItCommits)
{
    prenotazione(400, "2024-07-13", "2024-07-16");
    TSeasonTables tabelle(conn());
    tabelle.SetFiltroListProdotti(5, 901);
    TStagioni stagioni(tabelle);
    stagioni.RefreshNew(true);
    TFascie fascie;
    {
        Transaction tr(conn());
        tr.start();
        TRigheRetta(tr, 400).ValorizzaDettPren(fascie, stagioni, prodotto(901, "2024-07-13", "2024-07-16"));
        auto altra = newConnection();
        EXPECT_EQ(SQLValueConn(*altra, "SELECT COUNT(*) FROM DETTPREN").toInt(), 0);
        tr.rollback();
    }
    EXPECT_EQ(SQLValueConn(conn(), "SELECT COUNT(*) FROM DETTPAXRETTA").toInt(), 0);

    Transaction tr(conn());
    tr.start();
    try {
        TRigheRetta(tr, 999).ValorizzaDettPren(fascie, stagioni, prodotto(901, "2024-07-13", "2024-07-16"));
        ADD_FAILURE() << "a missing reservation must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Prenotazione 999 non trovata."));
    }
    tr.rollback();
}

} // namespace
