// The reservation quote: nightly prices of products and packages on every quote list, the
// occupant reductions, supplements, package periods, automatic charges and discount, the
// result grid, and the hand-over that a chosen cell gives to a new booking.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/quotepreventivo.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class QuoteTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
        // Quote lists 2 (ORDINE 1) and 1 (ORDINE 2); list 3 is not for quotes.
        listino(1, "Standard", 2, true);
        listino(2, "Offerta", 1, true);
        listino(3, "Interno", 3, false);
        exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (1, 'Adulto', 'A', 'S')");
        exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (2, 'Bambino', 'B', 'S')");
        exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (3, 'Ragazzo', 'B', ' ')");
        exec("INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (1, 'Culla')");
        exec("INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (2, 'Vista mare')");
        exec("INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (1, 'Doppia')");
        exec("INSERT INTO CAMERE (NUMERO, TIPO, LETTI) VALUES (101, 1, 2)");
        exec("INSERT INTO CAMERE (NUMERO, TIPO, LETTI) VALUES (102, 1, 2)");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (100, 'Mezza pensione', "
             "0, 'MP')");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (101, 'Weekend', 0, "
             "'BB')");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (102, 'Camera', 1, "
             "'PN')");
        dm = std::make_unique<TdmHotel>(&conn(), &conn());
    }

    void TearDown() override
    {
        dm.reset();
        SetPromptService(nullptr);
        test::CompanyDbFixture::TearDown();
    }

    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }

    void listino(int codice, const char* descrizione, int ordine, bool preventivo)
    {
        exec(
            QStringLiteral(
                "INSERT INTO DESCLIST (CODICE, DESCRIZIONE, PREVENTIVO, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, "
                "DIFFERENZAPERCENTUALE) VALUES (%1, '%2', '%3', 0, %4, 0, 0)")
                .arg(codice)
                .arg(QLatin1String(descrizione), preventivo ? QStringLiteral("S") : QStringLiteral(" "))
                .arg(ordine));
    }

    // A day price of a product on a list for 2024; flags Monday..Sunday.
    void prezzo(int id, int codlis, int prodotto, double base, const char* flags = "SSSSSSS")
    {
        exec(QStringLiteral("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, "
                            "PREZZOPAXBASE, FLAG_LUN, "
                            "FLAG_MAR, FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) VALUES (%1, %2, %3, "
                            "'2024-01-01', "
                            "'2024-12-31', %4, '%5', '%6', '%7', '%8', '%9', '%10', '%11')")
                 .arg(id)
                 .arg(codlis)
                 .arg(prodotto)
                 .arg(base)
                 .arg(QChar(flags[0]))
                 .arg(QChar(flags[1]))
                 .arg(QChar(flags[2]))
                 .arg(QChar(flags[3]))
                 .arg(QChar(flags[4]))
                 .arg(QChar(flags[5]))
                 .arg(QChar(flags[6])));
    }

    void pacchetto(int id, int totGiorni, int giornoStart, int prezzoFisso, double prezzo, int adulti = 0,
                   int bambini = 0)
    {
        exec(QStringLiteral(
                 "INSERT INTO PACCHETTI (ID, DESCRIZIONE, ID_PRODOTTO, GIORNOSTART, TOTGIORNI, PREZZOFISSO, "
                 "NUMADULTI, "
                 "NUMBAMBINI, DATAINIZIO, DATAFINE) VALUES (%1, 'Pacchetto %1', 100, %2, %3, %4, %5, %6, "
                 "'2024-01-01', '2024-12-31')")
                 .arg(id)
                 .arg(giornoStart)
                 .arg(totGiorni)
                 .arg(prezzoFisso)
                 .arg(adulti)
                 .arg(bambini));
        exec(
            QStringLiteral(
                "INSERT INTO PACCHETTI_PREZZI (CODLIS, ID_PACCHETTO, DATAINIZIO, DATAFINE, PREZZO_APPLICATO) "
                "VALUES (1, %1, '2024-01-01', '2024-12-31', %2)")
                .arg(id)
                .arg(prezzo));
    }

    std::unique_ptr<TPreventivoPrenotaz> quote(QDate arrivo, QDate partenza, std::vector<int> pax = {2})
    {
        auto q = std::make_unique<TPreventivoPrenotaz>(*dm);
        q->Arrivo = ToDateTime(arrivo);
        q->Partenza = ToDateTime(partenza);
        for (size_t i = 0; i < pax.size(); ++i)
            q->Pax[i].numero = pax[i];
        return q;
    }

    static double totale(const TPreventivoPrenotaz& q, int listino, int item)
    {
        const auto* p = q.TrovaPrezzo(listino, item);
        return p ? p->totale : -1;
    }

    // The first column of the item's group.
    static int colonnaDi(const TPreventivoPrenotaz& q, int item)
    {
        for (size_t c = 2; c < q.Colonne().size(); c += size_t(q.ColonneGruppo()))
            if (q.Colonne()[c].tag == item)
                return int(c);
        return -1;
    }

    ScriptedPromptService prompts;
    std::unique_ptr<TdmHotel> dm;
};

TEST_F(QuoteTest, ProductsArePricedPerNightOnEveryQuoteListWithReductionsAndWeekdays)
{
    // Mezza pensione 50.00 every day on list 1, 40.00 on list 2; the child's reduction is 50 %,
    // the teenager's both 5.00 and 50 % (the amount wins). Weekend priced Saturday and Sunday
    // only. List 3 is not quoted.
    prezzo(1, 1, 100, 50);
    prezzo(2, 2, 100, 40);
    prezzo(3, 1, 101, 30, "     SS");
    prezzo(4, 3, 100, 99);
    exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (103, 'Senza prezzo', 0, "
         "'PC')");
    exec("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE) "
         "VALUES (1, 1, 2, 0, 50)");
    exec("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE) "
         "VALUES (1, 1, 3, 5, 50)");
    // Monday 4 to Monday 11 March: seven nights, one Saturday and one Sunday.
    auto q = quote({2024, 3, 4}, {2024, 3, 11}, {2, 1, 1});
    ASSERT_TRUE(q->CalcolaPreventivo(true)) << prompts.messages().join(u'|').toStdString();
    EXPECT_EQ(
        q->Riepilogo(),
        QStringLiteral("Riepilogo preventivo: Dal 04/03/2024 al 11/03/2024 (7 giorni) per N. 4 persone. "));
    ASSERT_EQ(q->Preventivi().size(), 2u);
    EXPECT_EQ(q->Preventivi()[0].codice, 2) << "ORDINE order";
    EXPECT_DOUBLE_EQ(totale(*q, 1, 100), 7 * (2 * 50 + 25 + 45));
    EXPECT_DOUBLE_EQ(totale(*q, 2, 100), 7 * 4 * 40);
    EXPECT_DOUBLE_EQ(totale(*q, 1, 101), 2 * 4 * 30);
    EXPECT_EQ(q->TrovaPrezzo(2, 101), nullptr) << "no price row, no item";
    EXPECT_DOUBLE_EQ(q->TrovaPrezzo(1, 100)->totaleGG, 170);

    // The grid: one row per list with items, product groups of three columns, the groups
    // without any total hidden.
    ASSERT_EQ(q->Righe().size(), 2u);
    const auto& colonne = q->Colonne();
    const auto gruppo = [&](int id) { return colonnaDi(*q, id); };
    const int mp = gruppo(100);
    ASSERT_GT(mp, 1);
    EXPECT_FALSE(colonne[size_t(mp)].nascosta);
    ASSERT_GT(gruppo(103), 1);
    EXPECT_TRUE(colonne[size_t(gruppo(103))].nascosta);
    const auto& riga = q->Righe()[1];
    EXPECT_EQ(riga[0].testo, QStringLiteral("1"));
    EXPECT_EQ(riga[1].testo, QStringLiteral("Standard"));
    EXPECT_EQ(riga[size_t(mp)].testo, QStringLiteral("Mezza pensione"));
    EXPECT_EQ(riga[size_t(mp)].commento, QStringLiteral("Trattamento: MP"));
    EXPECT_EQ(riga[size_t(mp) + 1].testo, QStringLiteral("1190,00"));
    EXPECT_EQ(riga[size_t(mp) + 2].testo, QStringLiteral("170,00"));
}

TEST_F(QuoteTest, RefusedInputsStopWithTheirMessage)
{
    prezzo(1, 1, 102, 50);
    struct Caso
    {
        QDate arrivo, partenza;
        std::vector<int> pax;
        bool perCamera;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{{2024, 3, 4},
                               {2024, 3, 4},
                               {2},
                               false,
                               "Date di partenza e arrivo non impostate correttamente"},
                          Caso{{2024, 3, 5},
                               {2024, 3, 4},
                               {2},
                               false,
                               "Date di partenza e arrivo non impostate correttamente"},
                          Caso{{2024, 3, 4}, {2024, 3, 5}, {0}, false, "Numero pax non impostati"},
                          Caso{{2024, 3, 4}, {2024, 3, 5}, {}, true, "Tipo camera non impostato"}}) {
        SCOPED_TRACE(c.messaggio);
        auto q = quote(c.arrivo, c.partenza, c.pax);
        if (c.perCamera)
            q->SetModalita(TModalitaRicerca::mrCam);
        const size_t prima = prompts.messages().size();
        EXPECT_FALSE(q->CalcolaPreventivo(true));
        ASSERT_EQ(prompts.messages().size(), prima + 1);
        EXPECT_EQ(prompts.messages().back(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(q->Riepilogo(), QStringLiteral("Riepilogo"));
    }
    // One night computes.
    auto q = quote({2024, 3, 4}, {2024, 3, 5});
    q->SetModalita(TModalitaRicerca::mrCam);
    q->TipoCameraScelto = 0;
    exec("INSERT INTO LIST_TIPOCAM (ID_LISTPRODOTTO, ID_TIPOCAM, PREZZO) VALUES (1, 1, 80)");
    ASSERT_TRUE(q->CalcolaPreventivo(true));
    EXPECT_DOUBLE_EQ(totale(*q, 1, 102), 80) << "the room type's price";
    EXPECT_EQ(
        q->Riepilogo(),
        QStringLiteral("Riepilogo preventivo: Dal 04/03/2024 al 05/03/2024 (1 giorni)  in camera Doppia. "));
}

TEST_F(QuoteTest, PackagesAreChargedOncePerPeriodFromTheFirstMatchingNight)
{
    pacchetto(7, 7, 0, 0, 100);
    pacchetto(8, 7, 6, 0, 70); // from Saturday only
    pacchetto(9, 0, 0, 0, 10); // once for the whole stay
    exec("INSERT INTO PACCHETTI_SUPPLEMENTI (ID_PACCHETTO, ID_SUPPLEMENTO, QUANTITA, PREZZO) VALUES (7, 1, "
         "2, 5)");
    struct Caso
    {
        QDate arrivo;
        int notti;
        double settimana, sabato, unico; // -1: not quoted
    };
    // 2024-03-09 is a Saturday. Two adults: the package price counts per person.
    for (const Caso& c :
         {Caso{{2024, 3, 9}, 14, 2 * (200 + 10), 2 * 140, 20}, Caso{{2024, 3, 9}, 10, -1, -1, 20},
          Caso{{2024, 3, 9}, 7, 210, 140, 20}, Caso{{2024, 3, 8}, 7, 210, -1, 20}}) {
        SCOPED_TRACE(c.notti);
        auto q = quote(c.arrivo, c.arrivo.addDays(c.notti));
        q->SetUsaPacchetto(true);
        q->Pax[0].numero = 2;
        ASSERT_TRUE(q->CalcolaPreventivo(true));
        EXPECT_DOUBLE_EQ(totale(*q, 1, 7), c.settimana);
        EXPECT_DOUBLE_EQ(totale(*q, 1, 8), c.sabato);
        EXPECT_DOUBLE_EQ(totale(*q, 1, 9), c.unico);
    }
}

TEST_F(QuoteTest, ChargesCountTheirDaysAndFollowTheDiscount)
{
    // One adult at 50.00 for two nights = 100.00, discount 10 %, one charge of 20.00.
    prezzo(1, 1, 100, 50);
    exec("INSERT INTO LSE (CODICE, DESCRIZIONE, PREZZO) VALUES (5, 'Parcheggio', 10)");
    auto q = quote({2024, 3, 4}, {2024, 3, 6}, {1});
    q->Sconto = QStringLiteral("10");
    q->AddebitiAuto = {
        {ToDateTime(QDate(2024, 3, 4)), ToDateTime(QDate(2024, 3, 4)), 5, 2, Currency::fromUnits(10)}};
    ASSERT_TRUE(q->CalcolaPreventivo(true));
    const auto* p = q->TrovaPrezzo(1, 100);
    EXPECT_DOUBLE_EQ(p->totale, 110);
    EXPECT_DOUBLE_EQ(p->totaleGG, 45) << "from 90.00, without the charges";
    EXPECT_DOUBLE_EQ(p->totAddAuto, 20);
    const QString commento = q->Righe()[0][size_t(colonnaDi(*q, 100)) + 1].commento;
    EXPECT_EQ(commento,
              QStringLiteral("Elenco addebiti automatici:\nDal: 04/03/2024 Al: 04/03/2024 Extra: ") +
                  QStringLiteral("Parcheggio").leftJustified(20) +
                  QStringLiteral(" Quantita: 2 Prezzo: 10,00 €\nTotale Addebiti Automatici: 20,00 €"));

    // A stay leaving on the 5th: 1st to 3rd counts 3 days, 1st to 5th 4 days.
    struct Caso
    {
        int dal, al;
        double giorni;
    };
    for (const Caso& c : {Caso{1, 3, 3}, Caso{1, 5, 4}, Caso{2, 2, 1}}) {
        auto r = quote({2024, 3, 1}, {2024, 3, 5}, {1});
        r->AddebitiAuto = {{ToDateTime(QDate(2024, 3, c.dal)), ToDateTime(QDate(2024, 3, c.al)), 5, 1,
                            Currency::fromUnits(1)}};
        ASSERT_TRUE(r->CalcolaPreventivo(true));
        EXPECT_DOUBLE_EQ(r->TrovaPrezzo(1, 100)->totAddAuto, c.giorni) << c.dal << "-" << c.al;
    }
}

TEST_F(QuoteTest, SupplementsArePricedByGridPositionAndRecordedOnCreation)
{
    prezzo(1, 1, 100, 50);
    prezzo(2, 2, 100, 40);
    // Supplement row 2 (code 2) costs 10.00 a day on list 1, row 1 is 20 % of the base.
    exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC) VALUES (1, "
         "'2024-01-01', '2024-12-31', 2, 10, 0)");
    exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC) VALUES (1, "
         "'2024-01-01', '2024-12-31', 1, 0, 20)");
    exec("INSERT INTO LSE (CODICE, DESCRIZIONE, PREZZO) VALUES (5, 'Parcheggio', 10)");
    auto q = quote({2024, 3, 4}, {2024, 3, 6}, {2, 1});
    q->Supplementi[1].quantita = 1;
    q->AddebitiAuto = {
        {ToDateTime(QDate(2024, 3, 4)), ToDateTime(QDate(2024, 3, 5)), 5, 1, Currency::fromUnits(3)}};
    q->Sconto = QStringLiteral("5,5");
    ASSERT_TRUE(q->CalcolaPreventivo(true));
    EXPECT_NEAR(totale(*q, 1, 100), (2 * 150 + 2 * 10) * 0.945 + 6, 1e-9);

    // Creation refusals: nothing chosen, the description column, an empty cell, a blank surname.
    const auto rifiuto = [&](int riga, int colonna) {
        try {
            q->CreaPreventivo(riga, colonna);
        } catch (const Exception& e) {
            EXPECT_FALSE(q->CanClose()) << "the close after a refusal is refused";
            EXPECT_TRUE(q->CanClose()) << "only once";
            return e.message();
        }
        return QStringLiteral("<accepted>");
    };
    const int colonna = colonnaDi(*q, 100);
    const int riga = 2; // list 1 comes second (ORDINE)
    EXPECT_EQ(
        rifiuto(1, 0),
        QStringLiteral("Impossibile recuperare il listino e il prodotto/pacchetto, selezionare una cella "
                       "della griglia preventivi!"));
    EXPECT_EQ(rifiuto(riga, 1),
              QStringLiteral("Impossibile recuperare il prodotto!\nSelezionare un prodotto valorizzato\n"
                             "(cella indicante il prodotto o l'importo)"));
    q->Cognome = QStringLiteral("   ");
    EXPECT_EQ(rifiuto(riga, colonna + 1),
              QStringLiteral("Impossibile generare prenotazione, inserire il cognome!"));

    q->Cognome = QStringLiteral("Rossi");
    q->Email = QStringLiteral("r@example.com");
    ASSERT_TRUE(q->CreaPreventivo(riga, colonna + 2)) << "the \"Al giorno\" cell creates from its product";
    EXPECT_EQ(q->ButtonClicked(), TButtonClicked::bcCreate);
    const TDatiPrenotazione& d = q->DatiPreventivo();
    EXPECT_EQ(d.Listino, 1);
    EXPECT_EQ(d.IDProdotto, 100);
    EXPECT_EQ(d.IDPacchetto, 0);
    EXPECT_EQ(d.Trattamento, QStringLiteral("MP"));
    EXPECT_EQ(d.Cognome, QStringLiteral("Rossi"));
    EXPECT_EQ(d.Email, QStringLiteral("r@example.com"));
    EXPECT_EQ(d.Sconto, Currency::fromRaw(55000));
    ASSERT_EQ(d.ArrPax.size(), 3u);
    EXPECT_EQ(d.ArrPax[0].Codice, 1);
    EXPECT_EQ(d.ArrPax[0].Quantita, 2);
    EXPECT_EQ(d.ArrPax[1].Quantita, 1);
    // One supplement per day of the chosen list only, and the charges copied.
    ASSERT_EQ(d.ArrSupplementi.size(), 2u);
    EXPECT_EQ(d.ArrSupplementi[0].Codice, 2);
    EXPECT_EQ(d.ArrSupplementi[0].Quantita, 1);
    EXPECT_EQ(d.ArrSupplementi[0].Importo, Currency::fromUnits(10));
    EXPECT_EQ(d.ArrSupplementi[1].Data, ToDateTime(QDate(2024, 3, 5)));
    ASSERT_EQ(d.ArrAddAuto.size(), 1u);
    EXPECT_EQ(d.ArrAddAuto[0].Prezzo, Currency::fromUnits(3));
}

TEST_F(QuoteTest, AFixedPricePerPersonPackageBooksItsOwnOccupants)
{
    pacchetto(7, 0, 0, 1, 300, 2, 1);
    exec("INSERT INTO PACCHETTI_SUPPLEMENTI (ID_PACCHETTO, ID_SUPPLEMENTO, QUANTITA, PREZZO) VALUES (7, 2, "
         "1, 8)");
    auto q = quote({2024, 3, 4}, {2024, 3, 7});
    q->SetUsaPacchetto(true);
    q->SetModalita(TModalitaRicerca::mrCam);
    EXPECT_FALSE(q->PaxAbilitati());
    q->Pax[2].numero = 4; // a type that is not a default one keeps its count
    q->Cognome = QStringLiteral("Bianchi");
    ASSERT_TRUE(q->CalcolaPreventivo(true));
    EXPECT_DOUBLE_EQ(totale(*q, 1, 7), 308);
    ASSERT_EQ(q->Righe().size(), 1u);
    EXPECT_TRUE(q->Righe()[0][2].commento.contains(
        QStringLiteral("Tipo prezzo: Prezzo fisso pax - Adulti: 2 Bambini: 1")));
    ASSERT_TRUE(q->CreaPreventivo(1, 3));
    const TDatiPrenotazione& d = q->DatiPreventivo();
    EXPECT_EQ(d.IDPacchetto, 7);
    EXPECT_EQ(d.IDProdotto, 100);
    EXPECT_EQ(d.ArrPax[0].Quantita, 2);
    EXPECT_EQ(d.ArrPax[1].Quantita, 1);
    EXPECT_EQ(d.ArrPax[2].Quantita, 4);
    ASSERT_EQ(d.ArrSupplementi.size(), 1u) << "the package's own supplement, once";
    EXPECT_EQ(d.ArrSupplementi[0].Codice, 2);
}

TEST_F(QuoteTest, FullRoomsAskBeforeQuotingAndNoStops)
{
    prezzo(1, 1, 100, 50);
    exec("INSERT INTO STATOPRENOTAZ (CODICE, ESCLUDI_CONTEGGI) VALUES (1, 'S')");
    exec("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, WEBCHECKOUT_PAYMENTAUTHORIZED) VALUES (1, "
         "0, '2024-03-01', '2024-03-10', ' ')");
    exec("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (1, 101, '2024-03-01', '2024-03-10')");
    // Room 102 is held by an option whose state is left out of the counts: 2 beds free.
    exec("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, STATO, WEBCHECKOUT_PAYMENTAUTHORIZED) "
         "VALUES (2, 0, '2024-03-01', '2024-03-10', 1, ' ')");
    exec("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (2, 102, '2024-03-01', '2024-03-10')");
    auto q = quote({2024, 3, 4}, {2024, 3, 6}, {2});
    EXPECT_TRUE(q->VerificaPostiLetto(q->Arrivo, q->Partenza, 2));
    EXPECT_FALSE(q->VerificaPostiLetto(q->Arrivo, q->Partenza, 3));
    EXPECT_TRUE(q->VerificaPostiLetto(ToDateTime(QDate(2024, 3, 10)), ToDateTime(QDate(2024, 3, 12)), 4))
        << "a stay ending on the arrival day leaves the room free";
    q->Pax[0].numero = 3;
    prompts.answerConfirm(false);
    EXPECT_FALSE(q->CalcolaPreventivo(true));
    EXPECT_EQ(q->Riepilogo(), QStringLiteral("Riepilogo"));
    EXPECT_TRUE(q->PrevPrezzi().empty());
    prompts.answerConfirm(true);
    EXPECT_TRUE(q->CalcolaPreventivo(true));
    EXPECT_DOUBLE_EQ(totale(*q, 1, 100), 300);
    EXPECT_EQ(q->Pax[0].numero, 3) << "a computation keeps the counts";
    q->SetModalita(TModalitaRicerca::mrPax);
    EXPECT_EQ(q->Pax[0].numero, 0) << "a mode change resets them";
    EXPECT_TRUE(q->Righe().empty());
}

} // namespace
