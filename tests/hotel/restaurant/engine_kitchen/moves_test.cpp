// Moving dishes and tables and cancelling a table's order: one transaction each, the
// monitors and printers told only after the commit, nothing changed by a failure.
#include "tableopsfixture.h"
#include "common/log/logcloud.h"

namespace variz::test {
namespace {

class KitchenMovesTest : public KitchenOpsFixture
{
protected:
    void TearDown() override
    {
        SetWriteLogCloudHook({});
        KitchenOpsFixture::TearDown();
    }
    // A trigger that fails the first write of a moved table's note, after the lines moved.
    void guastoSullaNota()
    {
        sql("CREATE EXCEPTION E_GUASTO 'guasto iniettato'");
        sql("CREATE TRIGGER T_GUASTO FOR TAVOLI BEFORE UPDATE AS BEGIN "
            "IF (NEW.NOTEMAPPA STARTING WITH 'Da Tav' OR NEW.NOTEMAPPA STARTING WITH 'fuori') THEN EXCEPTION E_GUASTO; END");
    }
    QString errore(const std::function<void()>& op)
    {
        try {
            op();
        } catch (const Exception& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(KitchenMovesTest, PartOfADishMovesWithItsVariationsToAFreeTable)
{
    apri(*rist, 5);
    const int carbonara = riga(*rist, 10, 3);
    const int extra = riga(*rist, 30, 3);
    rist->chiudi_tavolo(false);

    rist->sposta_piatto(carbonara, 12, 2, 1, false, false, {});
    EXPECT_EQ(valore(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = %1").arg(carbonara)).toDouble(), 2.0);
    EXPECT_EQ(valore(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = %1").arg(extra)).toDouble(), 2.0);
    const int nuovo = intero("SELECT ID FROM MOVTAV WHERE TAVOLO = 12 AND IDMOVCOLLEG IS NULL");
    EXPECT_NE(nuovo, carbonara);
    EXPECT_EQ(intero(QStringLiteral("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12 AND QUANT = 1 AND SEQ = 2")), 2);
    EXPECT_EQ(intero(QStringLiteral("SELECT PIATTO FROM MOVTAV WHERE TAVOLO = 12 AND IDMOVCOLLEG = %1").arg(nuovo)), 30);
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 12"), QStringLiteral("<null>"));
    EXPECT_NE(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 12"), QStringLiteral("<null>"));

    // The whole rest moves with its ids, onto the table now occupied.
    rist->sposta_piatto(carbonara, 12, 3, -1, false, false, {});
    EXPECT_EQ(intero(QStringLiteral("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12 AND ID IN (%1, %2) AND SEQ = 3")
                         .arg(carbonara)
                         .arg(extra)),
              2);
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 0);
}

TEST_F(KitchenMovesTest, MovingADishTellsTheMonitorAfterTheCommitOnly)
{
    apri(*rist, 5);
    const int birra = riga(*rist, 20, 2);
    rist->chiudi_tavolo(false);
    const size_t prima = monitorServer.requests().size();

    {
        TTransazioneRist esterna(*rist);
        rist->sposta_piatto(birra, 12, 1, -1, false, false, {});
        EXPECT_EQ(monitorServer.requests().size(), prima) << "nothing is sent before the caller's commit";
        // the caller rolls back: the monitors never hear of it
    }
    EXPECT_EQ(monitorServer.requests().size(), prima);
    EXPECT_EQ(intero(QStringLiteral("SELECT TAVOLO FROM MOVTAV WHERE ID = %1").arg(birra)), 5);

    rist->sposta_piatto(birra, 12, 1, -1, false, false, {});
    ASSERT_EQ(monitorServer.requests().size(), prima + 2);
    EXPECT_TRUE(monitorServer.requests()[prima].body.contains("-20000")) << "the removal from table 5";
    EXPECT_TRUE(monitorServer.requests()[prima + 1].body.contains("Da T5 a T12"));

    // A failing monitor is told on the prompt and in the log; the move is kept.
    monitorServer.setReply(500, "Internal Server Error", "text/plain", "guasto");
    rist->sposta_piatto(birra, 4, 1, -1, false, false, {});
    EXPECT_EQ(intero(QStringLiteral("SELECT TAVOLO FROM MOVTAV WHERE ID = %1").arg(birra)), 4);
    EXPECT_EQ(prompts.messages().size(), 2) << "one notice per order that failed";
    EXPECT_EQ(log.filter(QStringLiteral("Kitchen Monitor: ")).size(), 2);
}

TEST_F(KitchenMovesTest, TableMoveToAFreeTableCarriesTheStateAndNote)
{
    apri(*rist, 5);
    riga(*rist, 41, 2);
    rist->chiudi_tavolo(false);
    sql("UPDATE TAVOLI SET NOTEMAPPA = 'finestra', IDCARD = NULL, IDCLIENTE = 0 WHERE CODICE = 5");
    const QString sessione = testo("SELECT SESSIONUNIQUEID FROM TAVOLI WHERE CODICE = 5");

    rist->sposta_tavolo(5, 12, false, {});
    EXPECT_EQ(testo("SELECT NOTEMAPPA FROM TAVOLI WHERE CODICE = 12"), QStringLiteral("Da Tav T5 finestra"));
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12"), 1);
    EXPECT_EQ(testo("SELECT TOTCONTO FROM TAVOLI WHERE CODICE = 12").toDouble(), 16.0);
    EXPECT_EQ(testo("SELECT IDCLIENTE FROM TAVOLI WHERE CODICE = 12"), QStringLiteral("<null>"));
    const QString nuova = testo("SELECT SESSIONUNIQUEID FROM TAVOLI WHERE CODICE = 12");
    EXPECT_EQ(nuova.size(), 36);
    EXPECT_NE(nuova, sessione);
    EXPECT_EQ(testo("SELECT PROGR FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));

    // Onto a table with a bill: totals add up, the notes join, its own state stays.
    apri(*rist, 4);
    riga(*rist, 41, 1);
    rist->chiudi_tavolo(false);
    sql("UPDATE TAVOLI SET ORAOCCUPAZ = '11:00:00' WHERE CODICE = 12");
    sql("UPDATE TAVOLI SET ORAOCCUPAZ = '20:00:00' WHERE CODICE = 4");
    const QString ora12 = testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 12");
    rist->sposta_tavolo(4, 12, true, QStringLiteral("it's B"));
    EXPECT_EQ(testo("SELECT TOTCONTO FROM TAVOLI WHERE CODICE = 12").toDouble(), 24.0);
    EXPECT_EQ(testo("SELECT NOTEMAPPA FROM TAVOLI WHERE CODICE = 12"), QStringLiteral(" Da Tav T5 finestra"));
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12 AND IDCONTOSEP = 'it''s B'"), 1)
        << "the moved line takes the bill, the target's own keeps its";
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12"), 2);
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 12"), ora12);
}

TEST_F(KitchenMovesTest, TableMoveOntoItsOwnMainTableIsRefused)
{
    apri(*rist, 5);
    riga(*rist, 41, 1);
    rist->chiudi_tavolo(false);
    sql("UPDATE TAVOLI SET TAVPRINC = 5 WHERE CODICE = 4");
    const QString e = errore([&] { rist->sposta_tavolo(5, 4, false, {}); });
    EXPECT_TRUE(e.contains(QStringLiteral("stesso tavolo"))) << e.toStdString();
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 1);
    EXPECT_NE(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
}

TEST_F(KitchenMovesTest, FailureMidMoveLeavesBothTablesAsTheyWere)
{
    apri(*rist, 5);
    riga(*rist, 20, 1);
    rist->chiudi_tavolo(false);
    const size_t prima = monitorServer.requests().size();
    int chiamate = 0;
    rist->FOrdiniKitchenMonitorSpostamento = [&](int origine, int, const QString&, const QString&, const QString&) {
        ++chiamate;
        auto o = std::make_shared<comande::TOrder>();
        o->ResourceId = origine;
        o->KmDeviceId = 1;
        comande::TOrderList ordini;
        ordini.push_back(o);
        return ordini;
    };
    guastoSullaNota();
    const QString e = errore([&] { rist->sposta_tavolo(5, 12, false, {}); });
    EXPECT_TRUE(e.contains(QStringLiteral("guasto iniettato"))) << e.toStdString();
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(monitorServer.requests().size(), prima) << "a rolled-back move is never announced";
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 1);
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12"), 0);
    EXPECT_NE(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 12"), QStringLiteral("<null>"));

    sql("DROP TRIGGER T_GUASTO");
    rist->sposta_tavolo(5, 12, false, {});
    EXPECT_EQ(monitorServer.requests().size(), prima + 1) << "the committed move is announced";
}

TEST_F(KitchenMovesTest, TableMoveTellsTheMonitorsFromTheTablesLines)
{
    apri(*rist, 5);
    riga(*rist, 20, 1);
    rist->chiudi_tavolo(false);
    const size_t prima = monitorServer.requests().size();
    rist->sposta_tavolo(5, 12, false, {});
    ASSERT_GT(monitorServer.requests().size(), prima) << "the moved beer is withdrawn and announced on table 12";
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 12"), 1);
}

TEST_F(KitchenMovesTest, CancellingSkipsTheCoursesAlreadyCalled)
{
    QStringList queued;
    rist->FAccodaMessaggio = [&](int tipo, int id, const QString& testo) {
        queued << QStringLiteral("%1/%2: %3").arg(tipo).arg(id).arg(testo);
    };
    apri(*rist, 5);
    riga(*rist, 10, 1, 1);
    riga(*rist, 11, 2, 2);
    riga(*rist, 10, 1, 3);
    riga(*rist, 30, 1, 3);
    rist->chiudi_tavolo(false);
    gestore->PrintThreadTick();
    const int stampati = int(cucina.documents().size());
    sql("UPDATE TAVOLI SET AVANZSEQ = 2 WHERE CODICE = 5");

    apri(*rist, 5);
    {
        TTransazioneRist esterna(*rist);
        rist->azzera_tavolo(true, true, 4, QStringLiteral("cliente andato via"), false, {});
        EXPECT_EQ(gestore->QueueCount(), 0) << "the ticket waits for the commit";
        esterna.commit();
    }
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 0);
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued[0].toStdString(),
              QStringLiteral("2/1: Il tavolo 5: T5 è stato liberato\r\n  Carbonara (1)\r\n    +Extra formaggio ").toStdString());
    EXPECT_TRUE(log.filter(QStringLiteral("Motivazione storno: cliente andato via")).size() == 1) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("Cancellato articolo")).size(), 4);

    gestore->PrintThreadTick();
    ASSERT_EQ(int(cucina.documents().size()), stampati + 1);
    const QByteArray storno = cucina.documents().back();
    EXPECT_TRUE(storno.contains("Carbonara")) << storno.toStdString();
    EXPECT_TRUE(storno.contains("Extra formaggio"));
    EXPECT_FALSE(storno.contains("Tiramisu")) << "course 2 was already called";
}

TEST_F(KitchenMovesTest, CancellingOneBillFreesTheTableOnlyWithTheLastLines)
{
    settings({{"R_AbilitaSottoConti", "si"}, {"HR_Cloud_Attivo", "si"}, {"HR_Cloud_EspScontiStorni", "si"}}, {});
    std::vector<TLogCloudRecord> cloud;
    SetWriteLogCloudHook([&](const TLogCloudRecord& r) { cloud.push_back(r); });
    apri(*rist, 5);
    riga(*rist, 41, 1, 1, 8, nullptr, QStringLiteral("A"));
    riga(*rist, 10, 1, 1, 9, nullptr, QStringLiteral("B"));
    rist->chiudi_tavolo(false);
    const int coda = gestore->QueueCount();
    apri(*rist, 5);
    rist->azzera_tavolo(true, false, 0, {}, true, QStringLiteral("A"));
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 1);
    EXPECT_EQ(testo("SELECT IDCONTOSEP FROM MOVTAV WHERE TAVOLO = 5"), QStringLiteral("B"));
    EXPECT_NE(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>")) << "bill B is still open";
    EXPECT_EQ(log.filter(QStringLiteral("Sottoconto A: 8,00")).size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("Motivazione storno")).isEmpty());
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].tavoloNumero, 5);
    EXPECT_EQ(cloud[0].valoreStorno, Currency::fromDouble(-8));
    EXPECT_EQ(cloud[0].tipo, 5);

    rist->azzera_tavolo(true, false, 0, {}, true, QStringLiteral("B"));
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 0);
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
    EXPECT_EQ(gestore->QueueCount(), coda) << "no cancellation ticket without inviaComande";
}

TEST_F(KitchenMovesTest, ClosingAndCancellingTheOpenBooking)
{
    TDatiPrenotazRist d;
    d.persone = 2;
    esegui(*rist, [&] { rist->apri_prenotaz(d); });
    ASSERT_GT(d.codpre, 0);
    rist->chiudi_prenotaz();
    EXPECT_EQ(rist->PrenotazCorrente(), -1);
    EXPECT_EQ(testo(QStringLiteral("SELECT LOCKEDBY FROM PRZRIST WHERE CODICE = %1").arg(d.codpre)), QStringLiteral("<null>"));

    TDatiPrenotazRist ancora;
    ancora.codpre = d.codpre;
    esegui(*rist, [&] { rist->apri_prenotaz(ancora); });
    sql(QStringLiteral("INSERT INTO PRZRISTTAV (CODPRE, TAVOLO) VALUES (%1, 5)").arg(d.codpre));
    rist->azzera_prenotazione();
    EXPECT_EQ(rist->PrenotazCorrente(), -1);
    EXPECT_EQ(intero(QStringLiteral("SELECT COUNT(*) FROM PRZRIST WHERE CODICE = %1").arg(d.codpre)), 0);
    EXPECT_EQ(intero(QStringLiteral("SELECT COUNT(*) FROM PRZRISTTAV WHERE CODPRE = %1").arg(d.codpre)), 0);
    EXPECT_EQ(errore([&] { rist->azzera_prenotazione(); }), QStringLiteral("La prenotazione -1 non è aperta"));
}

} // namespace
} // namespace variz::test
