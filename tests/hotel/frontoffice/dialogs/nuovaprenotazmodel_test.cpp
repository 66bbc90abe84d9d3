// The new booking dialog's rules: the guest found by surname or created, the package checks,
// the order and effect of the confirmation checks, and the group and wake-up dialogs.
#include "hotel/frontoffice/dialogs/nuovogruppomodel.h"
#include "nuovaprenotazfixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class NuovaPrenotazModelTest : public NuovaPrenotazFixture
{
protected:
    // A model with a new guest and a product chosen: every check passes.
    std::unique_ptr<TNuovaPrenotazModel> pronto(TImpostazioniNuovaPrenotaz imp = {})
    {
        auto m = std::make_unique<TNuovaPrenotazModel>(conn(), imp);
        m->SetPeriodo(giorno(2026, 7, 3), giorno(2026, 7, 10));
        m->CercaCliente(QStringLiteral("Verdi"), nullptr);
        m->SetListino(1);
        m->SetProdotto(prodotto("MP"));
        return m;
    }

    int mostrata = 0;   // times the guest list was shown
    std::vector<QStringList> lista;
    TSceltaCliente sceglie(std::optional<int> risposta)
    {
        return [this, risposta](const std::vector<QStringList>& righe, int) {
            ++mostrata;
            lista = righe;
            return risposta;
        };
    }
};

TEST_F(NuovaPrenotazModelTest, OccupantTypesFillTheGridWithTheirKind)
{
    TNuovaPrenotazModel m(conn(), {});
    ASSERT_EQ(m.Dati().Pax.size(), 2u);
    EXPECT_EQ(m.Dati().Pax[1].Tipo.Descrizione, QStringLiteral("Bambino"));
    EXPECT_EQ(m.Dati().Pax[1].Tipo.Tipo, TTipoTipoPax::ttpBambini);
    m.SetNumPax(0, 2);
    m.SetNumPax(1, -3);
    EXPECT_EQ(m.Dati().Adulti(), 2);
    EXPECT_EQ(m.Dati().Pax[1].Numero, 0) << "a negative count becomes 0";
}

TEST_F(NuovaPrenotazModelTest, TheSurnameFindsOrCreatesTheGuest)
{
    {
        SCOPED_TRACE("unknown surname: a new guest without showing the list");
        TNuovaPrenotazModel m(conn(), {});
        m.CercaCliente(QStringLiteral("Verdi"), sceglie(3));
        EXPECT_EQ(mostrata, 0);
        EXPECT_EQ(m.StatoOspite(), TStatoOspite::Nuovo);
        EXPECT_EQ(m.Dati().Ospite.Cognome, QStringLiteral("Verdi"));
        EXPECT_EQ(m.Dati().Ospite.Listino, 0) << "a new guest has no list";
        EXPECT_EQ(m.Dati().Ospite.Codice, 0);
    }
    {
        SCOPED_TRACE("typed wildcards match only themselves");
        TNuovaPrenotazModel m(conn(), {});
        m.CercaCliente(QStringLiteral("%"), sceglie(3));
        EXPECT_EQ(mostrata, 0);
        EXPECT_EQ(m.StatoOspite(), TStatoOspite::Nuovo);
    }
    {
        SCOPED_TRACE("an apostrophe finds D'Amico; the list offers a new guest first");
        TNuovaPrenotazModel m(conn(), {});
        m.CercaCliente(QStringLiteral("d'am"), sceglie(0));
        EXPECT_EQ(mostrata, 1);
        ASSERT_EQ(lista.size(), 3u);
        EXPECT_EQ(lista[0], (QStringList{"ID", "Cliente", "Cod. corr.", "Cod. corr.2", "Cod. corr.3", "P"}));
        EXPECT_EQ(lista[1].mid(0, 2), (QStringList{"0", "<Nuovo cliente>"}));
        EXPECT_EQ(lista[2].mid(0, 2), (QStringList{"4", "D'Amico Anna  "}));
        EXPECT_EQ(m.StatoOspite(), TStatoOspite::Nuovo);
        EXPECT_EQ(m.Dati().Ospite.Cognome, QStringLiteral("d'am"));
    }
    {
        SCOPED_TRACE("cancelled: still searching");
        TNuovaPrenotazModel m(conn(), {});
        m.CercaCliente(QStringLiteral("ROSS"), sceglie(std::nullopt));
        EXPECT_EQ(m.StatoOspite(), TStatoOspite::Ricerca);
    }
}

TEST_F(NuovaPrenotazModelTest, AChosenGuestBringsHisDataListAgencyAndWarning)
{
    exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                        "VALUES (90, 3, '2026-05-01', '2026-05-03', ' ')"));
    exec(QStringLiteral("UPDATE CLIENTI SET LISTINO = 2, AGENZIA = 5, NOTE = 'Cliente abituale' WHERE CODICE = 3"));
    TImpostazioniNuovaPrenotaz imp;
    imp.avvisiClienteAbilita = true;
    imp.avvisiClienteScelta = 0;
    TNuovaPrenotazModel m(conn(), imp);
    prompts.answerDlg(mrNo);   // keep the list already in the booking
    m.CercaCliente(QStringLiteral("ros"), sceglie(3));
    EXPECT_EQ(lista.at(2).at(5), QStringLiteral("*")) << "the guest has a reservation";
    EXPECT_EQ(m.StatoOspite(), TStatoOspite::Esistente);
    EXPECT_EQ(m.Dati().Ospite.Nome, QStringLiteral("Mario"));
    EXPECT_EQ(m.Dati().Ospite.CodCorr, QStringLiteral("A1"));
    const QStringList msg = prompts.messages();
    ASSERT_GE(msg.size(), 2);
    EXPECT_EQ(msg[0], QStringLiteral("Avviso cliente: \r\n\r\nCliente abituale"));
    EXPECT_TRUE(msg[1].startsWith(QStringLiteral("Attenzione: \r\n\r\nNella prenotazione è già stato indicato un listino.")));
    // The agency of the guest then sets its own list, colour, segment and credit kind.
    EXPECT_EQ(m.Dati().Prenotazione.Agenzia, 5);
    EXPECT_EQ(m.Dati().Prenotazione.Listino, 2);
    EXPECT_EQ(m.DescrizioneListino(), QStringLiteral("Agenzie"));
    EXPECT_EQ(m.Dati().Prenotazione.Colore, 4242);
    EXPECT_EQ(m.Dati().Prenotazione.IdSegMercato, 3);
    EXPECT_EQ(m.Dati().Prenotazione.TipoCredito, 2);
    EXPECT_TRUE(m.TassaAgenziaAbilitata());
    m.SetTipoCredito(0);
    EXPECT_FALSE(m.TassaAgenziaAbilitata()) << "no credit, no tax to the agency";
    m.SetAgenzia(std::nullopt);
    EXPECT_FALSE(m.VoucherAbilitato());
    EXPECT_FALSE(m.TipoCreditoAbilitato());
}

TEST_F(NuovaPrenotazModelTest, PackagesAreCheckedAgainstTheStartDayAndLength)
{
    const int sabato = pacchetto(6, 0);
    const int settimana = pacchetto(0, 7);
    const int treGiorni = pacchetto(6, 3);
    const int libero = pacchetto(0, 0);
    exec(QStringLiteral("UPDATE PACCHETTI SET GIORNOSTART = NULL, TOTGIORNI = NULL WHERE ID = %1").arg(libero));
    struct Case
    {
        int pacchetto;
        TDateTime arrivo;
        int notti;
        bool valido;
        const char* avviso;
    } cases[] = {
        {sabato, giorno(2026, 7, 3), 7, false, "iniziare\r\nil giorno sabato."},   // a Friday
        {sabato, giorno(2026, 7, 4), 7, true, nullptr},
        {settimana, giorno(2026, 7, 3), 7, true, nullptr},
        {settimana, giorno(2026, 7, 3), 14, true, nullptr},
        {settimana, giorno(2026, 7, 3), 21, true, nullptr},
        {settimana, giorno(2026, 7, 3), 10, false, "soggiorno\r\ndi 7 giorni o suoi multipli."},
        {treGiorni, giorno(2026, 7, 4), 3, true, nullptr},
        {libero, giorno(2026, 7, 3), 10, true, nullptr},   // neither day nor length set
        {treGiorni, giorno(2026, 7, 4), 6, false, "valido per il soggiorno\r\ndi 6 giorni ma è impostato per iniziare il giorno sabato."},
    };
    TNuovaPrenotazModel m(conn(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notti);
        const size_t prima = prompts.messages().size();
        EXPECT_EQ(m.ControllaPacchetto(c.pacchetto, c.arrivo, c.arrivo + c.notti), c.valido);
        if (c.avviso) {
            ASSERT_EQ(prompts.messages().size(), prima + 1);
            EXPECT_TRUE(prompts.messages().last().contains(QString::fromUtf8(c.avviso))) << prompts.messages().last().toStdString();
        } else {
            EXPECT_EQ(prompts.messages().size(), prima);
        }
    }
    // Refused at confirmation, the package choice is cleared.
    auto p = pronto();
    p->SetPacchetto(sabato);
    const TEsitoConferma e = p->Conferma(false);
    EXPECT_FALSE(e.Accettata);
    EXPECT_EQ(p->Dati().IdPacchetto, 0);
}

TEST_F(NuovaPrenotazModelTest, AFixedPricePackageSetsAndLocksItsOccupants)
{
    const int fisso = pacchetto(0, 7, 1, 2, 1);
    TNuovaPrenotazModel m(conn(), {});
    m.SetProdotto(prodotto("MP"));
    m.SetPacchetto(fisso);
    EXPECT_EQ(m.Dati().IdProdotto, 0) << "choosing a package clears the product";
    m.EsciPacchetto();
    EXPECT_EQ(m.Dati().Adulti(), 2);
    EXPECT_EQ(m.Dati().Bambini(), 1);
    EXPECT_FALSE(m.PaxModificabili());
    m.SetNumPax(0, 5);
    EXPECT_EQ(m.Dati().Adulti(), 2);
}

TEST_F(NuovaPrenotazModelTest, TheConfirmationChecksInOrder)
{
    using F = TFuocoNuovaPrenotaz;
    struct Case
    {
        const char* nome;
        std::function<void(TImpostazioniNuovaPrenotaz&)> imposta;
        std::function<void(TNuovaPrenotazModel&)> cambia;
        bool beep;
        F fuoco;
        const char* messaggio;   // nullptr: none
    } cases[] = {
        {"closed arrival day", [](auto& i) { i.manutenzione.modchiusure = false; },
         [this](auto&) { exec(QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES ('2026-07-03', 'S')")); }, true, F::Nessuno,
         "Non è possibile inserire una prenotazione antecedente a una chiusura."},
        {"closed day inside the stay", [](auto& i) { i.manutenzione.modchiusure = false; },
         [this](auto&) { exec(QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES ('2026-07-09', 'S')")); }, true, F::Nessuno,
         "Il periodo della prenotazione non deve contenere una giornata di cui è stata già fatta la chiusura!"},
        {"no guest", [](auto&) {}, [](auto& m) { m.AnnullaCliente(); }, true, F::Cognome, nullptr},
        {"no product", [](auto&) {}, [](auto& m) { m.SetProdotto(0); }, true, F::Prodotto,
         "Non sono stati specificati il prodotto e il pacchetto."},
        {"mandatory data without channel only beeps", [](auto& i) { i.datiObbligatori = true; }, [](auto&) {}, true, F::CanaleVendita,
         nullptr},
        {"mandatory data without state", [](auto& i) { i.datiObbligatori = true; },
         [](auto& m) { m.Dati().Prenotazione.IdCanaleVendita = 1; }, true, F::StatoPrenotazione, nullptr},
        {"correspondence code", [](auto& i) { i.codCorrObbligatori = true; }, [](auto&) {}, false, F::CodCorr,
         "Codice corrispondenza 1 obbligatorio."},
        {"duplicate e-mail with the channel manager", [](auto& i) { i.channelManager = true; },
         [](auto& m) { m.Dati().Ospite.Email = QStringLiteral("mario@rossi.it"); }, false, F::Nessuno,
         "Attenzione: \r\n\r\nL'email inserita è già presente in archivio.\r\nNon è possibile usare email duplicate con il modulo "
         "Voravad Avozize attivo!"},
        {"mandatory guest data", [](auto& i) { i.manutenzione.obbEmail = i.manutenzione.obbCitta = true; },
         [](auto& m) { m.Dati().Ospite.Citta = QStringLiteral("Roma"); }, true, F::Nessuno, "Email Obbligatoria.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM TOTGIORN"));
        TImpostazioniNuovaPrenotaz imp;
        c.imposta(imp);
        auto m = pronto(imp);
        c.cambia(*m);
        const size_t prima = prompts.messages().size();
        const TEsitoConferma e = m->Conferma(true);
        EXPECT_FALSE(e.Accettata);
        EXPECT_FALSE(m->ConfermaApri());
        EXPECT_EQ(e.Beep, c.beep);
        EXPECT_EQ(e.Fuoco, c.fuoco);
        if (c.messaggio) {
            ASSERT_EQ(prompts.messages().size(), prima + 1);
            EXPECT_EQ(prompts.messages().last(), QString::fromUtf8(c.messaggio));
        } else {
            EXPECT_EQ(prompts.messages().size(), prima);
        }
    }
}

TEST_F(NuovaPrenotazModelTest, OkAndOkApriAcceptAndOnlyOkApriOpens)
{
    auto ok = pronto();
    EXPECT_TRUE(ok->Conferma(false).Accettata);
    EXPECT_FALSE(ok->ConfermaApri());
    auto apri = pronto();
    EXPECT_TRUE(apri->Conferma(true).Accettata);
    EXPECT_TRUE(apri->ConfermaApri());
    // A duplicate e-mail without the channel manager asks, and Yes goes on.
    auto doppia = pronto();
    doppia->Dati().Ospite.Email = QStringLiteral("mario@rossi.it");
    prompts.answerDlg(mrNo);
    EXPECT_FALSE(doppia->Conferma(false).Accettata);
    prompts.answerDlg(mrYes);
    EXPECT_TRUE(doppia->Conferma(false).Accettata);
}

TEST_F(NuovaPrenotazModelTest, ATownWithSeveralPostcodesOffersThePostcodeSearch)
{
    TNuovaPrenotazModel m(conn(), {});
    prompts.answerDlg(mrYes);
    EXPECT_TRUE(m.ChiediCercaCap(QStringLiteral("Roma"), QString()));
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Attenzione il comune inserito ha più c.a.p. si vuole aprire il cerca cap?"));
    const size_t chieste = prompts.asked().size();
    EXPECT_FALSE(m.ChiediCercaCap(QStringLiteral("Roma"), QStringLiteral("Roma"))) << "unchanged town";
    EXPECT_FALSE(m.ChiediCercaCap(QStringLiteral("Canicattì"), QString())) << "one postcode";
    EXPECT_EQ(prompts.asked().size(), chieste);
}

TEST_F(NuovaPrenotazModelTest, TheStateSetsColourAndTheReminderOptionExpiry)
{
    TImpostazioniNuovaPrenotaz imp;
    imp.invioMailSollPrev = true;
    imp.statoPreMailing = 1;
    imp.ggScadOpz = 5;
    TNuovaPrenotazModel m(conn(), imp);
    m.SetStato(1);
    EXPECT_EQ(m.Dati().Prenotazione.Colore, 255);
    ASSERT_TRUE(m.Dati().Prenotazione.ScadOpz);
    EXPECT_EQ(*m.Dati().Prenotazione.ScadOpz, giorno(2026, 6, 6));
}

class DisponibilitaProva : public IDisponibilitaTipiCamera
{
public:
    std::vector<Riga> CamereLibere(TDateTime, TDateTime) override
    {
        return {{1, QStringLiteral("Doppia"), 2, 5}, {2, QStringLiteral("Singola"), 1, 1}};
    }
};

TEST_F(NuovaPrenotazModelTest, AGroupAsksAtMostTheFreeRoomsOfEachType)
{
    TNuovoGruppoModel g(conn(), {});
    g.SetPeriodo(giorno(2026, 7, 3), giorno(2026, 7, 10));
    DisponibilitaProva disponibilita;
    g.CaricaQuantita(disponibilita);
    ASSERT_EQ(g.Quantita().size(), 2u);
    EXPECT_EQ(g.Quantita()[0].Opzionate, QStringLiteral("5"));
    EXPECT_EQ(g.Quantita()[1].Opzionate, QString()) << "shown only when it differs";
    g.CercaCliente(QStringLiteral("Verdi"), nullptr);
    g.SetListino(1);
    g.SetProdotto(prodotto("MP"));

    TEsitoGruppo e = g.ConfermaGruppo(false);
    EXPECT_FALSE(e.Accettata);
    EXPECT_TRUE(e.Beep);
    EXPECT_TRUE(e.FuocoGriglia);
    EXPECT_EQ(e.RigaFuoco, -1) << "nothing requested";

    g.Quantita()[0].Richieste = QStringLiteral("2");
    g.Quantita()[1].Richieste = QStringLiteral("2");   // one more than free; the second figure does not count
    e = g.ConfermaGruppo(false);
    EXPECT_FALSE(e.Accettata);
    EXPECT_EQ(e.RigaFuoco, 1);

    g.Quantita()[1].Richieste = QStringLiteral("1");
    e = g.ConfermaGruppo(true);
    EXPECT_TRUE(e.Accettata);
    EXPECT_TRUE(g.ConfermaApri());
    ASSERT_EQ(g.Dati().TipiCamera.size(), 2u);
    EXPECT_EQ(g.Dati().TipiCamera[0].Quantita, 2);
    EXPECT_EQ(g.Dati().Tipo, TTipoPrenotaz::tpRichiesta);
}

TEST_F(NuovaPrenotazModelTest, AGroupFromAQuoteTakesItsRoomOccupantsAndGuest)
{
    TDatiPrenotazione q;
    q.TipoCamera = 2;
    q.ArrPax = {{1, 2}, {3, 4}};   // the second row's type differs: not taken
    q.Listino = 1;
    q.IDProdotto = prodotto("PC");
    DisponibilitaProva disponibilita;
    for (const bool nuovo : {true, false}) {
        SCOPED_TRACE(nuovo);
        TNuovoGruppoModel g(conn(), {});
        g.CaricaQuantita(disponibilita);
        g.DaPreventivo(q, giorno(2026, 6, 1));
        EXPECT_EQ(g.Quantita()[1].Richieste, QStringLiteral("1"));
        EXPECT_EQ(g.Quantita()[0].Richieste, QString());
        EXPECT_EQ(g.Dati().Adulti(), 2);
        EXPECT_EQ(g.Dati().Bambini(), 0);
        EXPECT_EQ(g.Dati().Prenotazione.Note, QStringLiteral("Generata da prev. del 01/06/2026"));
        EXPECT_EQ(g.Dati().IdProdotto, q.IDProdotto);
        g.CercaCliente(nuovo ? QStringLiteral("Verdi") : QStringLiteral("D'Amico"), [](const auto&, int) { return 4; });
        g.ApplicaNominativo(QStringLiteral("Ugo"), QStringLiteral("Neri"), QStringLiteral("ugo@neri.it"));
        EXPECT_EQ(g.Dati().Ospite.Cognome, QStringLiteral("Neri"));
        EXPECT_EQ(g.Dati().Ospite.Nome, nuovo ? QStringLiteral("Ugo") : QStringLiteral("Anna"));
        EXPECT_EQ(g.Dati().Ospite.Email, nuovo ? QStringLiteral("ugo@neri.it") : QString());
    }
}

TEST(ImpostaSvegliaTest, TheTimeIsReadAsHoursAndMinutes)
{
    const auto ora = LeggiOraSveglia(QStringLiteral("07:30"));
    ASSERT_TRUE(ora);
    EXPECT_EQ(ora->Ore, 7);
    EXPECT_EQ(ora->Minuti, 30);
    for (const char* t : {"", "  :  ", "24:00", "12:60", "7.30"})
        EXPECT_FALSE(LeggiOraSveglia(QString::fromUtf8(t))) << t;
}

} // namespace
