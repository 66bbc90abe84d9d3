// Deposit transfer: the amounts on both reservations, the references that move or are
// split, the payment row and open item of a deferred kind, the refusals, and the single
// transaction that a failure leaves untouched.
#include "common/core/errors.h"
#include "hotel/frontoffice/operations/caparre.h"
#include "manutenzionefixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CaparreTest : public ManutenzioneFixture
{
protected:
    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        oggi(2024, 3, 10);
        imp.idSettore = 2;
        exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (4, 'Bianchi', 'Anna')"));
        // Source 30: a deposit of 100 from two receipts; destination 31 without deposit.
        prenotazione(30, QStringLiteral("2024-04-01"), QStringLiteral("2024-04-05"),
                     QStringLiteral("CAPARRA, FATTURATOCAPARRA, TIPODOCCAPARRA, NUMDOCCAPARRA, IVACAPARRA"),
                     QStringLiteral("100, 0, 'C', 12, 10"));
        prenotazione(31, QStringLiteral("2024-05-01"), QStringLiteral("2024-05-03"));
        exec(QStringLiteral("UPDATE PRENOTAZ SET CODCLI = 4 WHERE CODICE = 31"));
        riferimento(30, 60, 7, QStringLiteral("2024-02-01"));
        riferimento(30, 40, 8, QStringLiteral("2024-02-15"));
    }

    void riferimento(int codpre, double importo, int num, const QString& data)
    {
        exec(QStringLiteral("INSERT INTO RIFCAPARRE (CODPRENOTAZIONE, IMPORTO, NUM, TIPO, DATA, CODICEIVA, CODVOCE, TRATT) "
                            "VALUES (%1, %2, %3, 'R', '%4', 2, 3, 'BB')")
                 .arg(codpre)
                 .arg(importo)
                 .arg(num)
                 .arg(data));
    }

    void trasferisci(int da, int a, double importo, int tipoPagamento = -1)
    {
        TCaparre(*dm, azi(), imp).TrasferisciCaparra(da, a, Eur(importo), QStringLiteral("Rossi Mario"),
                                                     a > 0 ? QStringLiteral("Bianchi Anna") : QString(), tipoPagamento);
    }

    Currency importo(const QString& sql)
    {
        const Variant v = SQLValueConn(conn(), sql);
        return v.isNull() ? Currency() : v.toCurrency();
    }

    // The references of a reservation as "IMPORTO NUM DATA | NOTE" lines, in date and id order.
    QStringList riferimenti(int codpre)
    {
        QStringList out;
        Cursor c(conn(), QStringLiteral("SELECT IMPORTO, NUM, DATA, NOTE FROM RIFCAPARRE WHERE CODPRENOTAZIONE = %1 "
                                        "ORDER BY ID").arg(codpre));
        for (c.open(); !c.eof(); c.next())
            out << QStringLiteral("%1 %2 %3 | %4")
                       .arg(c.field(0).toCurrency().toDouble())
                       .arg(c.field(1).isNull() ? QStringLiteral("-") : c.field(1).toString(),
                            c.field(2).isNull() ? QStringLiteral("-") : c.field(2).toString(), c.field(3).toString());
        return out;
    }
};

TEST_F(CaparreTest, TheWholeDepositMovesWithEveryReference)
{
    trasferisci(30, 31, 100);
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 30")), Currency());
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 31")), Eur(100));
    EXPECT_EQ(valore(QStringLiteral("SELECT TIPODOCCAPARRA || NUMDOCCAPARRA || '/' || IVACAPARRA FROM PRENOTAZ WHERE CODICE = 31")),
              QStringLiteral("C12/10"));
    EXPECT_TRUE(riferimenti(30).isEmpty());
    const QString nota = QStringLiteral("Trasferimento caparra. Cod.Prenotazione: 30 Cliente: Rossi Mario Data trasferimento: 10/03/2024");
    EXPECT_EQ(riferimenti(31), (QStringList{QStringLiteral("60 7 01/02/2024 | ") + nota, QStringLiteral("40 8 15/02/2024 | ") + nota}));
    EXPECT_EQ(count(QStringLiteral("MOVPAG")), 0);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Spostamento importo caparra 100,00 da cliente Rossi Mario a cliente Bianchi Anna"),
                                QStringLiteral("Confermato trasferimento/scorporo caparra di euro 100,00 da cliente Rossi Mario "
                                               "a cliente Bianchi Anna")}));
}

TEST_F(CaparreTest, PartOfTheDepositSplitsTheLatestReference)
{
    trasferisci(30, 31, 40);
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 30")), Eur(60));
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 31")), Eur(40));
    EXPECT_EQ(riferimenti(31), QStringList{QStringLiteral("40 8 15/02/2024 | Trasferimento caparra parziale. Cod.Prenotazione: 30 "
                                                          "Cliente: Rossi Mario Data trasferimento: 10/03/2024")});
    EXPECT_EQ(riferimenti(30).last(), QStringLiteral("-40 8 15/02/2024 | Storno trasferimento caparra parziale. Nuovo "
                                                     "Cod.Prenotazione: 31 Cliente nuova prenotazione: Bianchi Anna Data "
                                                     "trasferimento: 10/03/2024"));
}

TEST_F(CaparreTest, TakingPartOffWithoutDestinationLeavesAnEmptyNegativeReference)
{
    trasferisci(30, 0, 40);
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 30")), Eur(60));
    EXPECT_EQ(riferimenti(30).size(), 3);
    EXPECT_EQ(riferimenti(30).last(), QStringLiteral("-40 - - | Storno trasferimento caparra parziale. Nuovo Cod.Prenotazione: 0 "
                                                     "Cliente nuova prenotazione:  Data trasferimento: 10/03/2024"));
}

TEST_F(CaparreTest, TheInvoicedPartMovesOnlyWithADestination)
{
    struct Case
    {
        int destinazione;
        double fatturatoSorgente, fatturatoDestinazione;
    } cases[] = {{31, -20, 50}, {0, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destinazione);
        exec(QStringLiteral("UPDATE PRENOTAZ SET CAPARRA = 100, FATTURATOCAPARRA = 30 WHERE CODICE = 30"));
        exec(QStringLiteral("UPDATE PRENOTAZ SET CAPARRA = 0, FATTURATOCAPARRA = 0 WHERE CODICE = 31"));
        trasferisci(30, c.destinazione, 50);
        EXPECT_EQ(importo(QStringLiteral("SELECT FATTURATOCAPARRA FROM PRENOTAZ WHERE CODICE = 30")), Eur(c.fatturatoSorgente));
        EXPECT_EQ(importo(QStringLiteral("SELECT FATTURATOCAPARRA FROM PRENOTAZ WHERE CODICE = 31")),
                  Eur(c.fatturatoDestinazione));
    }
}

TEST_F(CaparreTest, RefusedTransfersChangeNothing)
{
    prenotazione(32, QStringLiteral("2024-06-01"), QStringLiteral("2024-06-03"), QStringLiteral("CAPARRA, TIPODOCCAPARRA"),
                 QStringLiteral("50, 'F'"));
    struct Case
    {
        int da, a;
        double importo;
        const char* messaggio;
    } cases[] = {
        {30, 31, 0, "Non puoi trasferire un importo minore uguale a 0."},
        {30, 30, 10, "Non puoi trasferire una caparra sulla stessa prenotazione."},
        {99, 31, 10, "Prenotazione di origine non trovata."},
        {30, 99, 10, "Prenotazione di destinazione non trovata."},
        {30, 31, 150, "Importo da trasferire maggiore della caparra."},
        {30, 32, 10, "Trasferimento non possibile in quanto nella prenotazione di destinazione è già presente una caparra "
                     "con diversa modalità di contabilizzazione."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messaggio);
        try {
            trasferisci(c.da, c.a, c.importo);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.messaggio));
        }
    }
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 30")), Eur(100));
    EXPECT_EQ(count(QStringLiteral("RIFCAPARRE")), 2);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CaparreTest, ADeferredKindLeavesAPaymentRowAndForKindDAnOpenItem)
{
    struct Case
    {
        int tipoPagamento;
        int sospesi;
    } cases[] = {{12, 1}, {11, 0}};   // 12: kind 'D', 11: kind 'P'
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipoPagamento);
        exec(QStringLiteral("DELETE FROM MOVPAG"));
        exec(QStringLiteral("DELETE FROM SOSPESI"));
        trasferisci(30, 31, 10, c.tipoPagamento);
        EXPECT_EQ(count(QStringLiteral("SOSPESI"), QStringLiteral("TIPOCLI = 'P' AND CODCLI = 4 AND SOSPESO = 10")), c.sospesi);
        const auto pagamento = row(QStringLiteral("SELECT IDTIPIPAGAMENTO, DATA, CLIENTE, IMPORTO, CODMOVFISC, PAGATO, NOTE, "
                                                  "IDSETTORE, UTENTE, PROGRSOSPESI FROM MOVPAG"));
        EXPECT_EQ(pagamento.at(QStringLiteral("IDTIPIPAGAMENTO")), QString::number(c.tipoPagamento));
        EXPECT_EQ(pagamento.at(QStringLiteral("DATA")), QStringLiteral("15/02/2024"));
        EXPECT_EQ(pagamento.at(QStringLiteral("CLIENTE")), QStringLiteral("Bianchi Anna"));
        EXPECT_EQ(pagamento.at(QStringLiteral("CODMOVFISC")), QStringLiteral("<null>"));
        EXPECT_EQ(pagamento.at(QStringLiteral("NOTE")), QStringLiteral("Trasferimento caparra"));
        EXPECT_EQ(pagamento.at(QStringLiteral("IDSETTORE")), QStringLiteral("2"));
        EXPECT_EQ(pagamento.at(QStringLiteral("UTENTE")), QStringLiteral("MARIO"));
        EXPECT_EQ(pagamento.at(QStringLiteral("PROGRSOSPESI")),
                  c.sospesi ? valore(QStringLiteral("SELECT PROGR FROM SOSPESI")) : QStringLiteral("<null>"));
        EXPECT_EQ(count(QStringLiteral("RIFCAPARRE"), QStringLiteral("IDTIPIPAGAMENTO = %1").arg(c.tipoPagamento)), 2);
    }
}

TEST_F(CaparreTest, AFailingPaymentRowLeavesBothReservationsAsTheyWere)
{
    failInserts(QStringLiteral("MOVPAG"));
    EXPECT_THROW(trasferisci(30, 31, 100, 12), Exception);
    repairInserts();
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 30")), Eur(100));
    EXPECT_EQ(importo(QStringLiteral("SELECT CAPARRA FROM PRENOTAZ WHERE CODICE = 31")), Currency());
    EXPECT_EQ(riferimenti(30).size(), 2);
    EXPECT_TRUE(riferimenti(31).isEmpty());
    EXPECT_EQ(count(QStringLiteral("SOSPESI")), 0);
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
