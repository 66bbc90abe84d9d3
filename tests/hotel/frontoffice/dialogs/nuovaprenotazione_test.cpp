// Storing a new booking: guest, reservation, rooms or requested types and the rate rows in one
// transaction; any failure, the rate rows' included, leaves nothing behind.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazione.h"
#include "hotel/frontoffice/operations/manutenzionesql.h"
#include "nuovaprenotazfixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

// Writes one rate row in the booking's transaction, as the real step does, and can fail after it.
class RigheRettaProva : public IRigheRettaNuovaPrenotazione
{
public:
    void ValorizzaDettPren(Transaction& tr, int codpre, const TNuovaPrenotazione& p) override
    {
        adulti = p.Adulti();
        bambini = p.Bambini();
        tipoCamera = p.TipoCameraPrincipale();
        operazioni::Esegui(tr, QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, ADULTI1, BAMBINI1, RETTA) "
                                              "VALUES (:C, '2026-07-03', '2026-07-10', :A, :B, 150)"),
                           {{QStringLiteral("C"), codpre}, {QStringLiteral("A"), adulti}, {QStringLiteral("B"), bambini}});
        if (falliscoRette)
            throw Exception(QStringLiteral("prezzo mancante"));
    }
    void ValorizzaAddebitiAutomatici(Transaction& tr, int codpre, const TDatiPrenotazione& d) override
    {
        operazioni::Esegui(tr, QStringLiteral("INSERT INTO ADDAUTO (CODPRE, CODEXTRA, QUANT, PREZZO) VALUES (:C, 1, 1, 5)"),
                           {{QStringLiteral("C"), codpre}});
        addebitiDa = d.Listino;
        if (falliscoAddebiti)
            throw Exception(QStringLiteral("addebito non valido"));
    }
    bool falliscoRette = false;
    bool falliscoAddebiti = false;
    int adulti = -1, bambini = -1, tipoCamera = -1, addebitiDa = -1;
};

class NuovaPrenotazioneTest : public NuovaPrenotazFixture
{
protected:
    TNuovaPrenotazione prenotazione()
    {
        TNuovaPrenotazione p;
        p.Ospite.Cognome = QStringLiteral("Bianchi");
        p.Ospite.Nome = QStringLiteral("Luca");
        p.Ospite.Email = QStringLiteral("luca@bianchi.it");
        p.Arrivo = giorno(2026, 7, 3);
        p.Partenza = giorno(2026, 7, 10);
        p.Camere = {{101, 0}, {201, 0}};
        p.Sistemazione = 2;
        p.Pax = {{SharedPrenotaz::TTipoPax(1, QStringLiteral("Adulto"), TTipoTipoPax::ttpAdulti, true), 2},
                 {SharedPrenotaz::TTipoPax(2, QStringLiteral("Bambino"), TTipoTipoPax::ttpBambini, true), 1}};
        p.IdProdotto = prodotto("MP");
        TColonnePrenotazione& c = p.Prenotazione;
        c.Agenzia = 5;
        c.Voucher = QStringLiteral("V-77");
        c.TipoCredito = 1;
        c.TassaCaricoAgenzia = true;
        c.Note = QStringLiteral("Vista mare");
        c.NoteRS = QStringLiteral("Celiaco");
        c.Stato = 1;
        c.IdCanaleVendita = 1;
        c.Colore = 255;
        c.ScadOpz = giorno(2026, 6, 20);
        c.NomeGruppo = QStringLiteral("Famiglia");
        c.Listino = 1;
        return p;
    }

    QString righe(const QString& sql)
    {
        Transaction tr(conn());
        tr.start();
        Cursor c(conn(), sql, &tr);
        c.open();
        QStringList out;
        for (; !c.eof(); c.next()) {
            QStringList r;
            for (int i = 0; i < c.fieldCount(); ++i)
                r << (c.field(i).isNull() ? QStringLiteral("<null>") : c.field(i).toString());
            out << r.join(u'|');
        }
        c.close();
        tr.commit();
        return out.join(u'\n');
    }

    int totaleRighe()
    {
        return count(QStringLiteral("CLIENTI")) + count(QStringLiteral("PRENOTAZ")) + count(QStringLiteral("CAMPRE"))
               + count(QStringLiteral("TIPOCAMPRE")) + count(QStringLiteral("DETTPREN")) + count(QStringLiteral("ADDAUTO"));
    }

    RigheRettaProva rette;
};

TEST_F(NuovaPrenotazioneTest, StoresGuestReservationRoomsAndRateRowsTogether)
{
    const TEsitoNuovaPrenotazione e = ScriviNuovaPrenotazione(conn(), prenotazione(), rette, QStringLiteral("MARIO"));
    EXPECT_GT(e.CodCli, 4);
    EXPECT_EQ(righe(QStringLiteral("SELECT COGNOME, NOME, EMAIL, OBSOLETO FROM CLIENTI WHERE CODICE = %1").arg(e.CodCli)),
              QStringLiteral("Bianchi|Luca|luca@bianchi.it|"));
    EXPECT_EQ(righe(QStringLiteral("SELECT CODCLI, ARRIVO, PARTENZA, AGENZIA, VOUCHER, TIPOCREDITO, TIPOCREDITOTASSA, NOTE, NOTEMC, "
                                   "NOTERS, STATO, IDCANALEVENDITA, IDSEGMERCATO, COLORE, SCADOPZ, NOMEGRUPPO, LISTINO, UTENTE, "
                                   "DATAINSERIMENTO, ESITOPRENOTAZCODICE FROM PRENOTAZ WHERE CODICE = %1")
                        .arg(e.CodPre)),
              QStringLiteral("%1|03/07/2026|10/07/2026|5|V-77|1|1|Vista mare|<null>|Celiaco|1|1|<null>|255|20/06/2026|Famiglia|1|"
                             "MARIO|01/06/2026|<null>")
                  .arg(e.CodCli));
    EXPECT_EQ(righe(QStringLiteral("SELECT CODCAM, TIPOCAM, ARRIVO, PARTENZA, SISTEMAZ FROM CAMPRE WHERE CODPRE = %1 ORDER BY CODCAM")
                        .arg(e.CodPre)),
              QStringLiteral("101|1|03/07/2026|10/07/2026|2\n201|2|03/07/2026|10/07/2026|2"));
    // The rate rows see the occupants by kind and the real type of the first room.
    EXPECT_EQ(rette.adulti, 2);
    EXPECT_EQ(rette.bambini, 1);
    EXPECT_EQ(rette.tipoCamera, 1);
    EXPECT_EQ(count(QStringLiteral("DETTPREN"), QStringLiteral("CODPRE = %1").arg(e.CodPre)), 1);
    EXPECT_EQ(rette.addebitiDa, -1) << "no automatic charges without a quote";
}

TEST_F(NuovaPrenotazioneTest, AFailureInTheRateRowsOrChargesLeavesNoGuestReservationOrRoom)
{
    struct Case
    {
        const char* nome;
        bool rette, addebiti;
    } cases[] = {{"rate rows", true, false}, {"automatic charges", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        const int prima = totaleRighe();
        TNuovaPrenotazione p = prenotazione();
        p.Preventivo = TDatiPrenotazione();
        p.Preventivo->Listino = 1;
        rette.falliscoRette = c.rette;
        rette.falliscoAddebiti = c.addebiti;
        EXPECT_THROW(ScriviNuovaPrenotazione(conn(), p, rette, QStringLiteral("MARIO")), Exception);
        EXPECT_EQ(totaleRighe(), prima);
        EXPECT_EQ(count(QStringLiteral("CLIENTI"), QStringLiteral("COGNOME = 'Bianchi'")), 0);
    }
    // The same booking then goes through whole, charges and all.
    rette.falliscoRette = rette.falliscoAddebiti = false;
    TNuovaPrenotazione p = prenotazione();
    p.Preventivo = TDatiPrenotazione();
    p.Preventivo->Listino = 1;
    const TEsitoNuovaPrenotazione e = ScriviNuovaPrenotazione(conn(), p, rette, QStringLiteral("MARIO"));
    EXPECT_EQ(rette.addebitiDa, 1);
    EXPECT_EQ(count(QStringLiteral("ADDAUTO"), QStringLiteral("CODPRE = %1").arg(e.CodPre)), 1);
}

TEST_F(NuovaPrenotazioneTest, AGroupStoresRequestedTypesAndAChosenGuestIsUpdatedNotDuplicated)
{
    TNuovaPrenotazione p = prenotazione();
    p.Ospite.Codice = 3;
    p.Ospite.Cognome = QStringLiteral("Rossi");
    p.Ospite.Telefono = QStringLiteral("06 123456");
    p.Tipo = TTipoPrenotaz::tpRichiesta;
    p.Gruppo = true;
    p.Camere.clear();
    p.TipiCamera = {{1, 2}, {2, 0}};
    const int clienti = count(QStringLiteral("CLIENTI"));
    const TEsitoNuovaPrenotazione e = ScriviNuovaPrenotazione(conn(), p, rette, QString());
    EXPECT_EQ(e.CodCli, 3);
    EXPECT_EQ(count(QStringLiteral("CLIENTI")), clienti);
    EXPECT_EQ(value(QStringLiteral("SELECT TELEFONO FROM CLIENTI WHERE CODICE = 3")).toString(), QStringLiteral("06 123456"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TIPOCAM, QTACAM, CAST(ARRIVO AS DATE), CAST(PARTENZA AS DATE) FROM TIPOCAMPRE WHERE CODPRE = %1")
                        .arg(e.CodPre)),
              QStringLiteral("1|2|03/07/2026|10/07/2026"));
    EXPECT_EQ(value(QStringLiteral("SELECT GRUPPO FROM PRENOTAZ WHERE CODICE = %1").arg(e.CodPre)).toString(), QStringLiteral("S"));
    EXPECT_EQ(count(QStringLiteral("CAMPRE"), QStringLiteral("CODPRE = %1").arg(e.CodPre)), 0);
    EXPECT_EQ(rette.tipoCamera, 1);
}

TEST_F(NuovaPrenotazioneTest, BadBookingsAreRefusedWithNothingStored)
{
    exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                        "VALUES (90, 3, '2026-07-09', '2026-07-12', ' ')"));
    exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM) VALUES (90, 201, '2026-07-09', '2026-07-12', 2)"));
    struct Case
    {
        const char* messaggio;
        std::function<void(TNuovaPrenotazione&)> cambia;
    } cases[] = {
        {"La camera 201 è già occupata nel periodo.", [](TNuovaPrenotazione&) {}},
        {"La camera 101 è indicata più volte.", [](TNuovaPrenotazione& p) { p.Camere = {{101, 0}, {101, 0}}; }},
        {"Camera 999 inesistente.", [](TNuovaPrenotazione& p) { p.Camere = {{999, 0}}; }},
        {"Nessuna camera indicata per la prenotazione.", [](TNuovaPrenotazione& p) { p.Camere.clear(); }},
        {"Non sono stati specificati il prodotto e il pacchetto.", [](TNuovaPrenotazione& p) { p.IdProdotto = 0; }},
        {"Date di partenza e arrivo non impostate correttamente", [](TNuovaPrenotazione& p) { p.Partenza = p.Arrivo; }},
        {"Cognome del cliente non specificato.", [](TNuovaPrenotazione& p) { p.Ospite.Cognome = QStringLiteral("  "); }},
        {"Il campo Prov. supera i 2 caratteri.", [](TNuovaPrenotazione& p) { p.Ospite.Provincia = QStringLiteral("ROM"); }},
        {"Tipologia di camera 7 inesistente.",
         [](TNuovaPrenotazione& p) {
             p.Tipo = TTipoPrenotaz::tpRichiesta;
             p.TipiCamera = {{1, 1}, {7, 1}};
         }},
    };
    const int prima = totaleRighe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messaggio);
        TNuovaPrenotazione p = prenotazione();
        c.cambia(p);
        try {
            ScriviNuovaPrenotazione(conn(), p, rette, QString());
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.messaggio));
        }
        EXPECT_EQ(totaleRighe(), prima);
    }
}

TEST_F(NuovaPrenotazioneTest, AnOccupiedRoomTakesTheBookingOnlyWhenOverbookedOrItsStayIsNotCounted)
{
    exec(QStringLiteral("INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE, ESCLUDI_CONTEGGI) VALUES (9, 'Annullata', 'S')"));
    exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, STATO, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                        "VALUES (90, 3, '2026-07-01', '2026-07-04', 9, ' ')"));
    exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM) VALUES (90, 101, '2026-07-01', '2026-07-04', 1)"));
    TNuovaPrenotazione p = prenotazione();
    p.Camere = {{101, 0}};
    const int prima = ScriviNuovaPrenotazione(conn(), p, rette, QString()).CodPre;   // its stay is not counted
    EXPECT_THROW(ScriviNuovaPrenotazione(conn(), p, rette, QString()), Exception);  // now the room is taken
    p.ConsentiOverbooking = true;
    EXPECT_GT(ScriviNuovaPrenotazione(conn(), p, rette, QString()).CodPre, prima);
    EXPECT_EQ(count(QStringLiteral("CAMPRE"), QStringLiteral("CODCAM = 101")), 3);
}

TEST_F(NuovaPrenotazioneTest, TheProgramsRateRowsArePartOfTheBooking)
{
    // Half board at 60.00 a person, children at half price.
    exec(QStringLiteral("UPDATE LIST_PRODOTTI SET FLAG_LUN = 'S', FLAG_MAR = 'S', FLAG_MER = 'S', FLAG_GIO = 'S', "
                        "FLAG_VEN = 'S', FLAG_SAB = 'S', FLAG_DOM = 'S'"));
    exec(QStringLiteral("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE) "
                        "SELECT 1, ID, 2, 0, 50 FROM LIST_PRODOTTI"));
    TNuovaPrenotazione p = prenotazione();
    p.Camere = {{101, 0}};
    const auto righe = CreaRigheRettaNuovaPrenotazione(conn());
    const TEsitoNuovaPrenotazione e = ScriviNuovaPrenotazione(conn(), p, *righe, QString());
    EXPECT_EQ(this->righe(QStringLiteral("SELECT DAL, AL, ADULTI1, BAMBINI1, PREZZO, RETTA, TRATT FROM DETTPREN WHERE CODPRE = %1")
                              .arg(e.CodPre)),
              QStringLiteral("03/07/2026|10/07/2026|2|1|60|150|MP"));
    EXPECT_EQ(this->righe(QStringLiteral("SELECT X.IDTIPOPAX, X.QUANTITA, X.PREZZO, X.SCONTOIMP, X.SCONTOPERC FROM DETTPAXRETTA X "
                                         "INNER JOIN DETTPREN D ON D.ID = X.IDDETTPREN WHERE D.CODPRE = %1 ORDER BY X.IDTIPOPAX")
                              .arg(e.CodPre)),
              QStringLiteral("1|2|60|0|0\n2|1|60|0|50"));
}

} // namespace
