// The deposit split dialogs: how much of the deposit a split room takes, and the checks of
// the multiple split before its rows go to the planning board.
#include "agenziafixture.h"
#include "common/core/errors.h"
#include "hotel/frontoffice/dialogs/scorporocaparra.h"
#include "hotel/frontoffice/dialogs/scorporomultiplo.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

Currency Eur(double v) { return Currency::fromDouble(v); }

const QString NonScorporataCorrettamente =
    QStringLiteral("La caparra non è stata scorporata correttamente impossibile proseguire!");
const QString UltimaPrenotazione =
    QStringLiteral("Ultima prenotazione. E' obbligatorio il trasferimento di tutta la caparra!");

TEST(ScorporoCaparra, KeepsTheDepositUnlessTransferIsChosen)
{
    TScorporoCaparra dlg(Eur(100));
    EXPECT_EQ(dlg.Intestazione(), QStringLiteral("Alla prenotazione originale è associata una <B>caparra</B> di "
                                                 "<B>100,00 €</B>: come si desidera scorporarla?"));
    dlg.SetImporto(Eur(40));
    EXPECT_EQ(dlg.GetImporto(), Currency());
    EXPECT_FALSE(dlg.DaTrasferire());
    EXPECT_NO_THROW(dlg.ControllaChiusura(false));   // any close while keeping is allowed

    dlg.SetTrasferisci(true);
    EXPECT_EQ(dlg.GetImporto(), Eur(40));
    EXPECT_TRUE(dlg.DaTrasferire());
    dlg.SetImporto(Eur(-5));   // accepted, but transfers nothing
    EXPECT_NO_THROW(dlg.Conferma());
    EXPECT_FALSE(dlg.DaTrasferire());
}

TEST(ScorporoCaparra, TheWholeDepositPassesAndOneCentMoreIsRefused)
{
    TScorporoCaparra dlg(Eur(100));
    dlg.SetTrasferisci(true);
    dlg.SetImporto(Eur(100));
    EXPECT_NO_THROW(dlg.Conferma());
    dlg.SetImporto(Eur(100.01));
    EXPECT_EQ(errore([&] { dlg.Conferma(); }),
              QStringLiteral("Importo non valido: non è possibile scorporare un importo superiore all'ammontare "
                             "dell'intera caparra!"));
}

TEST(ScorporoCaparra, TheLastRoomMustTakeTheWholeDeposit)
{
    TScorporoCaparra dlg(Eur(100));
    dlg.ForzaTrasferimento();
    EXPECT_TRUE(dlg.Trasferisci());
    EXPECT_FALSE(dlg.NonScorporareAbilitato());
    EXPECT_EQ(dlg.Importo(), Eur(100));
    dlg.SetTrasferisci(false);   // the radio cannot be switched back
    EXPECT_TRUE(dlg.Trasferisci());

    dlg.SetImporto(Eur(60));
    EXPECT_NO_THROW(dlg.Conferma());
    EXPECT_EQ(errore([&] { dlg.ControllaChiusura(true); }), UltimaPrenotazione);
    dlg.SetImporto(Eur(100));
    EXPECT_EQ(errore([&] { dlg.ControllaChiusura(false); }), UltimaPrenotazione);   // close box
    EXPECT_NO_THROW(dlg.ControllaChiusura(true));
    EXPECT_EQ(dlg.GetImporto(), Eur(100));
}

class ScorporoMultiploTest : public AgenziaFixture
{
protected:
    void SetUp() override
    {
        AgenziaFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (1, 'Doppia', 'DBL', ' ')");
        exec("INSERT INTO SISTCAM (CODICE, DESCRIZIONE) VALUES (3, 'Matrimoniale')");
        cliente(1, QStringLiteral("Rossi"));
        prenotazione(10, 1, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-05"), QStringLiteral("CAPARRA = 100"));
        campre(10, 102, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-05"));
        campre(10, 101, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-05"));
        exec("UPDATE CAMPRE SET RIFNOMINATIVO = 'Bianchi', SISTEMAZ = 3 WHERE CODCAM = 101");
        dati.codlis = 2;
        dati.idProdotto = 7;
        dati.prezzo = Eur(400);
        dati.arrivo = giorno(2026, 3, 1);
        dati.partenza = giorno(2026, 3, 5);
        dati.notePrenotaz = QStringLiteral("note");
        dati.codCorr = QStringLiteral("C1");
    }

    // Both rows complete, with the given deposit shares.
    void compila(TScorporoMultiplo& s, double caparra1, double caparra2)
    {
        auto& r = s.Righe();
        r[0].cognome = QStringLiteral("Bianchi");
        r[1].cognome = QStringLiteral("Verdi");
        r[0].paxAdulti = 2;
        r[1].paxAdulti = 1;
        r[0].caparra = Eur(caparra1);
        r[1].caparra = Eur(caparra2);
    }

    TScorporo dati;
};

TEST_F(ScorporoMultiploTest, OneRowPerRoomFilledFromTheTemplate)
{
    dati.codiceagenzia = 0;
    TScorporoMultiplo s(conn(), 10, dati, Eur(100), 3);
    s.CaricaScorpori();
    ASSERT_EQ(s.Righe().size(), 2u);
    const auto& r = s.Righe()[0];
    EXPECT_EQ(r.numero, 101);
    EXPECT_EQ(r.cameraDescrizione, QStringLiteral("DBL"));
    EXPECT_EQ(r.cognome, QStringLiteral("Bianchi"));
    EXPECT_EQ(s.DescSistemazione(r.sistemaz), QStringLiteral("Matrimoniale"));
    EXPECT_TRUE(r.codiceAgenzia.isNull());   // below 1: no agency
    EXPECT_EQ(r.codlis.toInt(), 2);
    EXPECT_EQ(r.notePrenotaz, QStringLiteral("note"));
    EXPECT_EQ(r.codCorr, QStringLiteral("C1"));
    EXPECT_EQ(r.caparra, Currency());
    EXPECT_TRUE(r.paxAdulti.isNull());
    EXPECT_EQ(s.Righe()[1].numero, 102);
    EXPECT_TRUE(s.Righe()[1].cognome.isEmpty());

    TScorporoMultiplo vuota(conn(), 99, dati, Eur(0), 0);   // no rooms: nothing to split
    vuota.CaricaScorpori();
    EXPECT_TRUE(vuota.Righe().empty());
    EXPECT_FALSE(vuota.CaparraAbilitata());
    EXPECT_TRUE(vuota.ConfermaOk(prompts));
    EXPECT_TRUE(vuota.Scorpori().empty());
}

TEST_F(ScorporoMultiploTest, RowValidity)
{
    struct Caso
    {
        const char* cognome;
        const char* adulti;
        const char* credito;
        const char* agenzia;
        int codlis, prodotto;
        bool valida;
    } casi[] = {
        {"Rossi", "2", "", "", 1, 5, true},
        {"  ", "2", "", "", 1, 5, false},          // blank surname
        {"Rossi", "2", "", "", -1, 5, false},      // no list in the reservation
        {"Rossi", "2", "", "", 1, 0, false},       // no product
        {"Rossi", " ", "", "", 1, 5, false},       // no adults
        {"Rossi", "2", "", "4", 1, 5, false},      // agency without credit type
        {"Rossi", "2", "1", "4", 1, 5, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TScorporoMultiplo::RowIsValid(QString::fromUtf8(c.cognome), QString::fromUtf8(c.adulti),
                                                QString::fromUtf8(c.credito), QString::fromUtf8(c.agenzia), c.codlis,
                                                c.prodotto),
                  c.valida)
            << c.cognome << "|" << c.adulti << "|" << c.agenzia;
}

TEST_F(ScorporoMultiploTest, DepositChecksOnConfirm)
{
    TScorporoMultiplo s(conn(), 10, dati, Eur(100), 3);
    s.CaricaScorpori();

    compila(s, 60, 40);
    EXPECT_TRUE(s.ConfermaOk(prompts));
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(s.Scorpori().size(), 2u);
    EXPECT_EQ(s.Scorpori()[1].caparra, Eur(40));

    compila(s, 60, 30);
    EXPECT_EQ(errore([&] { s.ConfermaOk(prompts); }), NonScorporataCorrettamente);

    compila(s, 80, 40);
    EXPECT_EQ(errore([&] { s.ConfermaOk(prompts); }), NonScorporataCorrettamente);

    // One valid row of 60 and an invalid one: no deposit error, the warning asks, and only the
    // valid row is handed on.
    compila(s, 60, 30);
    s.Righe()[1].cognome.clear();
    prompts.answerDlg(mrNo);
    EXPECT_FALSE(s.ConfermaOk(prompts));
    prompts.answerDlg(mrYes);
    EXPECT_TRUE(s.ConfermaOk(prompts));
    const auto scorpori = s.Scorpori();
    ASSERT_EQ(scorpori.size(), 1u);
    EXPECT_EQ(scorpori[0].cognome, QStringLiteral("Bianchi"));
    EXPECT_EQ(scorpori[0].caparra, Eur(60));
    EXPECT_EQ(scorpori[0].paxAdulti, 2);
    EXPECT_EQ(scorpori[0].tipoOccupante, -1);

    // An invalid row's share that pushes the valid ones over still refuses; Yes lifts nothing.
    s.Righe()[0].caparra = Eur(120);
    EXPECT_EQ(errore([&] { s.ConfermaOk(prompts); }),
              QStringLiteral("La caparra scorporata è maggiore della caparra presente nella prenotazione impossibile "
                             "proseguire!"));
}

TEST_F(ScorporoMultiploTest, RowRulesForAgencyListAndForcing)
{
    TScorporoMultiplo s(conn(), 10, dati, Eur(100), 3);
    s.FPrezzoIniziale = Eur(400);
    s.FArrivo = giorno(2026, 3, 1);
    s.FPartenza = giorno(2026, 3, 5);
    s.CaricaScorpori();
    compila(s, 60, 40);

    s.SetAgenzia(0, 4);
    EXPECT_TRUE(s.TipoCreditoAbilitato(0));
    EXPECT_FALSE(TScorporoMultiplo::RigaValida(s.Righe()[0]));   // agency without credit type: red
    s.SetAgenzia(0, Variant::null());                             // Backspace on the lookup
    EXPECT_FALSE(s.TipoCreditoAbilitato(0));
    EXPECT_TRUE(TScorporoMultiplo::RigaValida(s.Righe()[0]));

    s.Righe()[0].codlis = -1;
    EXPECT_FALSE(TScorporoMultiplo::RigaValida(s.Righe()[0]));
    s.SetListino(0, 3);   // a new list clears the product, which must be chosen again
    EXPECT_TRUE(s.Righe()[0].idProdotto.isNull());
    EXPECT_FALSE(TScorporoMultiplo::RigaValida(s.Righe()[0]));

    s.SetForzaPrezzo(1, true);
    s.Righe()[1].prezzo = Eur(350);
    s.SetForzaDate(1, true);
    s.Righe()[1].partenza = giorno(2026, 3, 3);
    s.SetForzaPrezzo(1, false);
    s.SetForzaDate(1, false);
    EXPECT_EQ(s.Righe()[1].prezzo, Eur(400));
    EXPECT_EQ(s.Righe()[1].partenza, giorno(2026, 3, 5));

    const auto t = s.AggiornaTotali();
    EXPECT_EQ(t.adultiInseriti, 3);
    EXPECT_EQ(t.adultiRimanenti, 0);
    EXPECT_EQ(t.caparraInserita, Eur(100));
    EXPECT_EQ(t.caparraRimanente, Currency());
}

TEST_F(ScorporoMultiploTest, GuestSearchBindsTheTypedSurname)
{
    cliente(2, QStringLiteral("D'Amico"), QStringLiteral("Anna"));
    cliente(3, QStringLiteral("Dx_Amico"));
    cliente(4, QStringLiteral("D_Amico"));
    exec("UPDATE CLIENTI SET TITOLO = 'Sig.ra', CODCORR = 'X1' WHERE CODICE = 2");
    TScorporoMultiplo s(conn(), 10, dati, Eur(100), 3);
    s.CaricaScorpori();

    const auto trovati = s.CercaClienti(QStringLiteral("d'am"));
    ASSERT_EQ(trovati.size(), 2);
    EXPECT_EQ(trovati[0].cliente, QStringLiteral("<Nuovo cliente>"));
    EXPECT_EQ(trovati[1].codice, 2);
    EXPECT_EQ(trovati[1].codCorr, QStringLiteral("X1"));
    // "_" matches only itself, not any character.
    const auto sottolineato = s.CercaClienti(QStringLiteral("D_"));
    ASSERT_EQ(sottolineato.size(), 2);
    EXPECT_EQ(sottolineato[1].codice, 4);
    EXPECT_TRUE(s.CercaClienti(QStringLiteral("Nessuno")).isEmpty());
    EXPECT_TRUE(s.CercaClienti(QStringLiteral("%")).isEmpty());

    s.ApplicaCliente(0, 2);
    EXPECT_EQ(s.Righe()[0].codiceCliente.toInt(), 2);
    EXPECT_EQ(s.Righe()[0].cognome, QStringLiteral("D'Amico"));
    EXPECT_EQ(s.Righe()[0].titolo, QStringLiteral("Sig.ra"));
    s.ApplicaCliente(0, 0);   // "<Nuovo cliente>"
    EXPECT_TRUE(s.Righe()[0].codiceCliente.isNull());
    EXPECT_EQ(s.Righe()[0].cognome, QStringLiteral("D'Amico"));
}

} // namespace
