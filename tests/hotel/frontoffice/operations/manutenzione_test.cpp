// Reservation and charge maintenance: the reversal rows, removing a reservation with its
// history row or keeping it as a finished stay, and saving a reservation without rooms.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "hotel/frontoffice/operations/manutenzione.h"
#include "manutenzionefixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class ManutenzioneTest : public ManutenzioneFixture
{
protected:
    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        oggi(2024, 3, 8);
        prenotazione(40, QStringLiteral("2024-03-05"), QStringLiteral("2024-03-10"), QStringLiteral("TIPODOC"),
                     QStringLiteral("'R'"));
        campre(40, 101, QStringLiteral("2024-03-05"), QStringLiteral("2024-03-10"));
        exec(QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, TRATT, ADULTI1, RETTA) VALUES (40, '2024-03-05', '2024-03-10', 'MP', 2, 90)"));
        exec(QStringLiteral("INSERT INTO TESSERE (TCODE, CODPRE, TIPO) VALUES (555, 40, 0)"));
        imp.utente = QStringLiteral("MARIO");
    }

    // One operation in one transaction, committed when it succeeds.
    void inTransazione(const std::function<void(TManutenzionePrenotazioni&)>& op)
    {
        Transaction tr(conn());
        tr.start();
        TManutenzionePrenotazioni m(tr, imp);
        op(m);
        tr.commit();
    }

    TImpostazioniManutenzione imp;
};

TEST_F(ManutenzioneTest, AReversalCopiesTheChargeNegatedWithItsNoteCut)
{
    struct Case
    {
        const char* notaAddebito;
        const char* nota;
        int agenzia;   // a hall charge names the agency
        const char* notaStorico;
        const char* nome;
    } cases[] = {
        {"Minibar", "", 0, "Storno Minibar", "Rossi Mario"},
        {"Lavasecco rapido", "", 0, "Storno Lavasecco r", "Rossi Mario"},   // cut to 18
        {"Minibar", "Annullato Check in", 0, "Annullato Check in", "Rossi Mario"},
        {"Sala", "", 5, "Storno Sala", "Viaggi~Sole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notaAddebito);
        exec(QStringLiteral("DELETE FROM STOADDEB"));
        const int id = addebito(40, 4, 12, 12.5, QString::fromUtf8(c.notaAddebito));
        if (c.agenzia)
            exec(QStringLiteral("UPDATE ADDEBITI SET CODVOCESALA = 1, CODAG = %1 WHERE ID = %2").arg(c.agenzia).arg(id));
        inTransazione([&](TManutenzionePrenotazioni& m) { m.cancella_addebito(id, true, false, 3, QString::fromUtf8(c.nota)); });
        const auto r = row(QStringLiteral("SELECT IMPORTO, QUANT, NOTE, NOME, QSTORNO, IDMOTIVAZIONESTORNO, UTENTE, TRATTAMENTO "
                                          "FROM STOADDEB WHERE IMPORTO < 0"));
        EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT IMPORTO FROM STOADDEB WHERE IMPORTO < 0")).toCurrency(), Eur(-12.5));
        EXPECT_EQ(r.at(QStringLiteral("QUANT")), QStringLiteral("-2"));
        EXPECT_EQ(r.at(QStringLiteral("NOTE")), QString::fromUtf8(c.notaStorico));
        EXPECT_EQ(r.at(QStringLiteral("NOME")), QString::fromUtf8(c.nome));
        EXPECT_EQ(r.at(QStringLiteral("QSTORNO")), QStringLiteral("0"));
        EXPECT_EQ(r.at(QStringLiteral("IDMOTIVAZIONESTORNO")), QStringLiteral("<null>"));   // reason not mandatory
        EXPECT_EQ(r.at(QStringLiteral("TRATTAMENTO")), QStringLiteral("MP"));
        EXPECT_EQ(count(QStringLiteral("ADDEBITI"), QStringLiteral("ID = %1").arg(id)), 0);
    }
}

TEST_F(ManutenzioneTest, RemovingAReservationTakesWhatHangsOnItAndWritesItsHistory)
{
    struct Case
    {
        int storicopresenze;
        bool agenzia;
        std::optional<Currency> totale;
        int righeStorico;
        const char* partenza;
        const char* totSoggiorno;
    } cases[] = {
        {0, false, std::nullopt, 0, "", ""},
        {1, false, std::nullopt, 1, "08/03/2024", "<null>"},    // no agency: today
        {2, true, Eur(-1), 1, "10/03/2024", "-1"},              // an agency: the booked departure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storicopresenze);
        exec(QStringLiteral("DELETE FROM STOPRES"));
        exec(QStringLiteral("DELETE FROM STOADDEB"));
        exec(QStringLiteral("DELETE FROM PRENOTAZ WHERE CODICE = 41"));
        prenotazione(41, QStringLiteral("2024-03-05"), QStringLiteral("2024-03-10"), QStringLiteral("AGENZIA"),
                     c.agenzia ? QStringLiteral("5") : QStringLiteral("NULL"));
        campre(41, 102, QStringLiteral("2024-03-05"), QStringLiteral("2024-03-10"));
        addebito(41, 1, 0, 80);
        imp.storicopresenze = c.storicopresenze;
        inTransazione([&](TManutenzionePrenotazioni& m) { m.cancella_prenotazione(41, true, true, c.totale); });
        EXPECT_EQ(count(QStringLiteral("PRENOTAZ"), QStringLiteral("CODICE = 41")), 0);
        EXPECT_EQ(count(QStringLiteral("CAMPRE"), QStringLiteral("CODPRE = 41")), 0);
        EXPECT_EQ(count(QStringLiteral("ADDEBITI"), QStringLiteral("CODPRE = 41")), 0);
        EXPECT_EQ(count(QStringLiteral("STOADDEB"), QStringLiteral("CODPRE = 41 AND IMPORTO < 0")), 1);
        ASSERT_EQ(count(QStringLiteral("STOPRES")), c.righeStorico);
        if (c.righeStorico) {
            const auto r = row(QStringLiteral("SELECT CAST(PARTENZA AS VARCHAR(10)) P, PARTENZA, TOTSOGGIORNO, CAMERA FROM STOPRES"));
            EXPECT_EQ(r.at(QStringLiteral("PARTENZA")), QString::fromUtf8(c.partenza));
            EXPECT_EQ(r.at(QStringLiteral("TOTSOGGIORNO")) == QStringLiteral("<null>") ? QStringLiteral("<null>")
                                                                                        : QString::number(SQLValueConn(conn(), QStringLiteral("SELECT TOTSOGGIORNO FROM STOPRES")).toCurrency().toDouble()),
                      QString::fromUtf8(c.totSoggiorno));
            EXPECT_EQ(r.at(QStringLiteral("CAMERA")), QStringLiteral("102"));
        }
    }
}

TEST_F(ManutenzioneTest, AKeptReservationEndsAtItsDepartureWithItsRowsTrimmed)
{
    // Departure on the 10th: rows 8-12 becomes 8-10, 10-14 and 11-13 go, 5-10 stays.
    exec(QStringLiteral("DELETE FROM CAMPRE"));
    campre(40, 101, QStringLiteral("2024-03-08"), QStringLiteral("2024-03-12"));
    campre(40, 102, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-14"));
    campre(40, 103, QStringLiteral("2024-03-11"), QStringLiteral("2024-03-13"));
    campre(40, 104, QStringLiteral("2024-03-05"), QStringLiteral("2024-03-10"));
    exec(QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, TRATT) VALUES (40, '2024-03-10', '2024-03-12', 'BB')"));
    imp.lasciaprenotazioni = true;
    imp.esitoPrenotazioneCheckout = 4;
    inTransazione([&](TManutenzionePrenotazioni& m) { m.cancella_prenotazione(40, false, false); });
    EXPECT_EQ(valore(QStringLiteral("SELECT '[' || PRES || CONTOSTAMPATO || ESITOPRENOTAZCODICE || ']' FROM PRENOTAZ WHERE CODICE = 40")),
              QStringLiteral("[ S4]"));
    EXPECT_EQ(valore(QStringLiteral("SELECT LIST(CODCAM || ':' || EXTRACT(DAY FROM PARTENZA), ' ') FROM "
                                    "(SELECT CODCAM, PARTENZA FROM CAMPRE ORDER BY CODCAM)")),
              QStringLiteral("101:10 104:10"));
    EXPECT_EQ(valore(QStringLiteral("SELECT LIST(EXTRACT(DAY FROM DAL) || '-' || EXTRACT(DAY FROM AL), ' ') FROM DETTPREN")),
              QStringLiteral("5-10"));
    EXPECT_EQ(count(QStringLiteral("TESSERE")), 0);
}

TEST_F(ManutenzioneTest, AReservationWithoutRoomsIsNeverStoredNorEmptiedOnSave)
{
    exec(QStringLiteral("DELETE FROM CAMPRE"));
    addebito(40, 1, 0, 80);
    dm->tbClienti.open();
    ASSERT_TRUE(dm->tbClienti.locate(QStringLiteral("CODICE"), {Variant(3)}));
    dm->tbPrenotaz.open();
    ASSERT_TRUE(dm->tbPrenotaz.locate(QStringLiteral("CODICE"), {Variant(40)}));
    dm->tbPrenotaz.edit();
    dm->tbPrenotaz[QStringLiteral("NOTE")].setValue(QStringLiteral("cambiata"));
    EXPECT_THROW(TManutenzionePrenotazioni::salva_prenotazione(*dm, QStringLiteral("MARIO")), Exception);
    dm->tbPrenotaz.cancel();
    EXPECT_EQ(count(QStringLiteral("PRENOTAZ"), QStringLiteral("CODICE = 40 AND NOTE IS NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("ADDEBITI")), 1);
    EXPECT_EQ(count(QStringLiteral("TESSERE")), 1);

    // With a requested room type it is stored with the user.
    exec(QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (40, '2024-03-05', '2024-03-10', 1, 1)"));
    dm->tbPrenotaz.edit();
    dm->tbPrenotaz[QStringLiteral("NOTE")].setValue(QStringLiteral("cambiata"));
    TManutenzionePrenotazioni::salva_prenotazione(*dm, QStringLiteral("MARIO"));
    EXPECT_EQ(count(QStringLiteral("PRENOTAZ"), QStringLiteral("CODICE = 40 AND NOTE = 'cambiata' AND UTENTE = 'MARIO'")), 1);

    // A new one with nothing booked is discarded.
    const int prima = count(QStringLiteral("PRENOTAZ"));
    dm->tbPrenotaz.append();
    dm->tbPrenotaz[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(giorno(2024, 4, 1)));
    dm->tbPrenotaz[QStringLiteral("PARTENZA")].setValue(Variant::fromDateTime(giorno(2024, 4, 2)));
    TManutenzionePrenotazioni::salva_prenotazione(*dm, QStringLiteral("MARIO"));
    EXPECT_FALSE(dm->tbPrenotaz.isEditing());
    EXPECT_EQ(count(QStringLiteral("PRENOTAZ")), prima);
}

TEST_F(ManutenzioneTest, AChangeOfBoardMovesThePersonsOfEveryDayWithTotals)
{
    // A package from the 2nd to the 5th; totals exist on the 2nd and the 4th.
    const int id = addebito(40, 1, 0, 300);
    exec(QStringLiteral("UPDATE ADDEBITI SET PAX = 2, DATAFINEPACCHETTO = '2024-03-05' WHERE ID = %1").arg(id));
    const int senzaTotali = addebito(40, 1, 0, 80);
    exec(QStringLiteral("UPDATE ADDEBITI SET PAX = 2, DATA = '2024-03-03' WHERE ID = %1").arg(senzaTotali));
    inTransazione([&](TManutenzionePrenotazioni& m) {
        m.posiziona_totgiorn(giorno(2024, 3, 2));
        m.posiziona_totgiorn(giorno(2024, 3, 4));
        m.posiziona_totgiorn(giorno(2024, 3, 4));   // already there
    });
    EXPECT_EQ(count(QStringLiteral("TOTGIORN"), QStringLiteral("DEFINITIVA = ' ' AND RICEVUTE = 0 AND SOSPESICARD = 0")), 2);
    exec(QStringLiteral("UPDATE TOTGIORN SET PRESENZEMP = 5"));
    inTransazione([&](TManutenzionePrenotazioni& m) {
        m.cambia_trattamento(id, QStringLiteral("BB"));
        m.cambia_trattamento(senzaTotali, QStringLiteral("BB"));   // its day has no totals
    });
    EXPECT_EQ(valore(QStringLiteral("SELECT LIST(EXTRACT(DAY FROM DATA) || ':' || PRESENZEMP || '/' || PRESENZEBB, ' ') "
                                    "FROM TOTGIORN")),
              QStringLiteral("2:3/2 4:3/2"));
    Transaction tr(conn());
    tr.start();
    EXPECT_THROW(TManutenzionePrenotazioni(tr, imp).cambia_trattamento(id, QStringLiteral("XX")), Exception);
}

TEST_F(ManutenzioneTest, QuestionsBeforeAChange)
{
    Transaction tr(conn());
    tr.start();
    TManutenzionePrenotazioni m(tr, imp);
    EXPECT_FALSE(m.EsistonoAddebiti(0, 0));
    addebito(40, 1, 0, 80);
    exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE) VALUES (1, 'Pensione')"));
    tr.commit();
    tr.start();
    EXPECT_TRUE(m.EsistonoAddebiti(0, 0));
    EXPECT_TRUE(m.EsistonoAddebiti(0, 40));
    EXPECT_FALSE(m.EsistonoAddebiti(0, 41));
    EXPECT_EQ(m.cliente_prenotazione(40), 3);
    EXPECT_EQ(m.cliente_prenotazione(99), 0);

    exec(QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES ('2024-03-05', 'S')"));
    tr.commit();
    tr.start();
    EXPECT_TRUE(m.ConsentiModificheChiusureContabili(giorno(2024, 3, 5)));   // closures may be changed
    imp.modchiusure = false;
    imp.obbEmail = true;
    exec(QStringLiteral("UPDATE CLIENTI SET EMAIL = '   ' WHERE CODICE = 3"));
    tr.commit();
    tr.start();
    TManutenzionePrenotazioni chiusa(tr, imp);
    EXPECT_FALSE(chiusa.ConsentiModificheChiusureContabili(giorno(2024, 3, 5)));
    EXPECT_TRUE(chiusa.ConsentiModificheChiusureContabili(giorno(2024, 3, 6)));
    EXPECT_EQ(chiusa.ControllaDatiObbligatori(3), QStringLiteral("Email Obbligatoria.\r\n"));
    exec(QStringLiteral("UPDATE CLIENTI SET EMAIL = 'm@r.it' WHERE CODICE = 3"));
    tr.commit();
    tr.start();
    EXPECT_EQ(chiusa.ControllaDatiObbligatori(3), QString());
}

} // namespace
