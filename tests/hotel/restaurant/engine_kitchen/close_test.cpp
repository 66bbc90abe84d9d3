// Sending a table's order and closing it: the devices that receive the tickets, the merging
// of equal lines, the course advance and the ticket numbers taken by two workstations.
#include "tableopsfixture.h"
#include <set>
#include <thread>

namespace variz::test {
namespace {

class KitchenCloseTest : public KitchenOpsFixture
{
};

TEST_F(KitchenCloseTest, EndToEndKitchenTicketAndBarOrderAfterTheClose)
{
    settings({}, {{"R_ProgrComande", "si"}});
    apri(*rist, 5);
    riga(*rist, 10, 1);
    riga(*rist, 11, 1);
    riga(*rist, 20, 1);
    rist->chiudi_tavolo(false);

    EXPECT_EQ(gestore->QueueCount(), 1) << "closing returns with the ticket queued, not printed";
    gestore->PrintThreadTick();
    ASSERT_EQ(cucina.documents().size(), 1);
    const QByteArray ticket = cucina.documents().front();
    for (const char* text : {"Cucina", "Tavolo T5", "1 Carbonara", "1 Tiramisu", "N. comanda: 1"})
        EXPECT_TRUE(ticket.contains(text)) << text;
    EXPECT_FALSE(ticket.contains("Birra"));

    ASSERT_EQ(monitorServer.requests().size(), 1u);
    const QByteArray order = monitorServer.requests().front().body;
    EXPECT_TRUE(order.contains("new_order") && order.contains("Birra")) << order.toStdString();

    EXPECT_EQ(intero("SELECT COUNT(*) FROM MESSAGGI"), 0);
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5 AND TIPOSTAMPA = 1"), 3);
    EXPECT_EQ(intero("SELECT PROGRCOMANDA FROM TAVOLI WHERE CODICE = 5"), 1);
    EXPECT_EQ(testo("SELECT TOTCONTO FROM TAVOLI WHERE CODICE = 5").toDouble(), 24.0);
    EXPECT_EQ(rist->TavoloCorrente(), -1);

    // Reopened and closed with nothing new: no ticket, no order.
    apri(*rist, 5);
    rist->chiudi_tavolo(false);
    gestore->PrintThreadTick();
    EXPECT_EQ(cucina.documents().size(), 1);
    EXPECT_EQ(monitorServer.requests().size(), 1u);
}

TEST_F(KitchenCloseTest, UnlockedTablePrintsNothingAndStaysCurrent)
{
    apri(*rist, 5);
    riga(*rist, 41, 1);
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL WHERE CODICE = 5");
    rist->chiudi_tavolo(true);
    EXPECT_TRUE(tickets.empty());
    EXPECT_EQ(rist->TavoloCorrente(), 5);
    EXPECT_EQ(intero("SELECT TIPOSTAMPA FROM MOVTAV WHERE TAVOLO = 5"), 0);
}

TEST_F(KitchenCloseTest, FailingMonitorIsToldAndTheCloseGoesOn)
{
    monitorServer.setReply(500, "Internal Server Error", "text/plain", "guasto");
    apri(*rist, 5);
    riga(*rist, 20, 1);
    rist->chiudi_tavolo(true);
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("<null>"));
    EXPECT_EQ(intero("SELECT AVANZSEQ FROM TAVOLI WHERE CODICE = 5"), 1);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().front().startsWith(QStringLiteral("Kitchen Monitor: "))) << prompts.messages().front().toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("Kitchen Monitor: ")).size() >= 1);
}

// ---- merging ----

TEST_F(KitchenCloseTest, EqualLinesMergeAndDifferentOnesNever)
{
    settings({{"R_AbilitaSottoConti", "si"}}, {});
    TdmRist::TRigaOpzioni nota, cameriere;
    nota.note = QStringLiteral("ben cotta");
    cameriere.idCameriere = 8;
    struct Case
    {
        QString name;
        std::function<void()> second;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"same dish, price, course, waiter", [&] { riga(*rist, 41, 1); }, {"2 Pizza"}},
        {"another note", [&] { riga(*rist, 41, 1, 1, 8, &nota); }, {"1 Pizza", "1 Pizza"}},
        {"another price", [&] { riga(*rist, 41, 1, 1, 9); }, {"1 Pizza", "1 Pizza"}},
        {"another course", [&] { riga(*rist, 41, 1, 2); }, {"1 Pizza", "1 Pizza"}},
        {"another waiter", [&] { riga(*rist, 41, 1, 1, 8, &cameriere); }, {"1 Pizza", "1 Pizza"}},
        {"another bill", [&] { riga(*rist, 41, 1, 1, 8, nullptr, QStringLiteral("B")); }, {"1 Pizza", "1 Pizza"}},
        {"plus one, minus one", [&] { riga(*rist, 41, -1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        tickets.clear();
        sql("DELETE FROM MOVTAV");
        sql("UPDATE TAVOLI SET ORAOCCUPAZ = NULL, PROGR = NULL WHERE CODICE = 6");
        apri(*rist, 6);
        riga(*rist, 41, 1);
        c.second();
        rist->chiudi_tavolo(false);
        QStringList got;
        for (const auto& t : tickets)
            got += righeTicket(t);
        EXPECT_EQ(got, c.expected);
        double sum = 0;
        for (const Variant& q : {valore("SELECT SUM(QUANT) FROM MOVTAV WHERE TAVOLO = 6")})
            sum = q.isNullOrUnassigned() ? 0 : q.toDouble();
        EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 6"), int(c.expected.size()))
            << "the rows merge as the ticket lines do";
        EXPECT_EQ(sum, c.expected.isEmpty() ? 0.0 : 2.0);
    }
}

TEST_F(KitchenCloseTest, WeighedDishesNeverMergeAndEqualGroupsDo)
{
    apri(*rist, 5);
    riga(*rist, 40, 1.5);
    riga(*rist, 40, 1.5);
    const int pizza1 = riga(*rist, 41, 1);
    riga(*rist, 42, 1);
    riga(*rist, 41, 1);
    riga(*rist, 42, 1);
    rist->chiudi_tavolo(false);
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(righeTicket(tickets[0]),
              (QStringList{"1.5 Pesce", "1.5 Pesce", "2 Pizza", "2 Olio piccante"}));
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5 AND PIATTO = 40"), 2);
    EXPECT_EQ(valore(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = %1").arg(pizza1)).toDouble(), 2.0);
    EXPECT_EQ(intero(QStringLiteral("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5 AND PIATTO = 42 AND IDMOVCOLLEG = %1").arg(pizza1)),
              1);
    EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 5"), 4);
}

TEST_F(KitchenCloseTest, MenusPrintAsHeaderAndComponentsOrWholeOnEachDestination)
{
    sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, MENU) VALUES (50, 1, 'Menu pranzo', 'S')");
    piatto(43, "Dolce", 4);
    struct Case
    {
        const char* modo;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"0", {"1 Menu pranzo", "1 Pizza (M)", "1 Menu pranzo", "1 Dolce (M)"}},
        {"1", {"1 Menu pranzo", "1   Pizza (M)", "1   (Dolce) (M)", "1 Menu pranzo", "1   (Pizza) (M)", "1   Dolce (M)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modo);
        settings({{"R_ModComandePiattiMenu", QString::fromLatin1(c.modo)}}, {});
        tickets.clear();
        sql("DELETE FROM MOVTAV");
        sql("UPDATE TAVOLI SET ORAOCCUPAZ = NULL, PROGR = NULL WHERE CODICE = 6");
        apri(*rist, 6);
        sql("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, DESCRIZIONE, QUANT, PREZZO, TIPOSTAMPA, SEQ) "
            "VALUES (901, 6, 50, 'Menu pranzo', 1, 20, 0, 1)");
        sql("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, DESCRIZIONE, QUANT, PREZZO, TIPOSTAMPA, SEQ, DESTINAZ1, IDMOVMENU) "
            "VALUES (902, 6, 41, 'Pizza', 1, 0, 0, 1, 3, 901)");
        sql("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, DESCRIZIONE, QUANT, PREZZO, TIPOSTAMPA, SEQ, DESTINAZ1, IDMOVMENU) "
            "VALUES (903, 6, 43, 'Dolce', 1, 0, 0, 1, 4, 901)");
        rist->chiudi_tavolo(false);
        ASSERT_EQ(tickets.size(), 2u) << "one ticket for each destination";
        EXPECT_EQ(righeTicket(tickets[0]).join(u'|').toStdString(), c.expected.join(u'|').toStdString());
        EXPECT_EQ(intero("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 6 AND TIPOSTAMPA = 1"), 3);
    }
}

// ---- course advance ----

TEST_F(KitchenCloseTest, CourseAdvanceSendsEachDestinationOfTheNewCourseItsHeader)
{
    QStringList queued;
    rist->FAccodaMessaggio = [&](int tipo, int id, const QString& testo) {
        queued << QStringLiteral("%1/%2: %3").arg(tipo).arg(id).arg(testo);
    };
    apri(*rist, 5);
    riga(*rist, 10, 1, 1);
    riga(*rist, 41, 1, 2);
    riga(*rist, 20, 1, 2);
    riga(*rist, 11, 1, 3);
    rist->chiudi_tavolo(true);
    EXPECT_EQ(intero("SELECT AVANZSEQ FROM TAVOLI WHERE CODICE = 5"), 1);
    auto header = [](int seq) {
        return QStringLiteral("TAVOLO T5, \r\nOPERATORE Mario\r\nAVANZAMENTO SEQ.\r\n---\r\nAvanza a seq. %1\r\n---\r\n").arg(seq);
    };
    EXPECT_EQ(queued.join(u'|').toStdString(), (QStringLiteral("2/1: ") + header(1)).toStdString());

    // Course 2 is served by the pizzeria and the bar: each hears the header alone.
    queued.clear();
    apri(*rist, 5);
    rist->chiudi_tavolo(true);
    EXPECT_EQ(intero("SELECT AVANZSEQ FROM TAVOLI WHERE CODICE = 5"), 2);
    EXPECT_EQ(queued.join(u'|').toStdString(),
              (QStringLiteral("2/3: ") + header(2) + QStringLiteral("|2/2: ") + header(2)).toStdString());
    EXPECT_TRUE(monitorServer.requests().back().body.contains("step_sequence"));

    // Past the last course: the course stays, nothing is queued, the monitor hears the largest.
    apri(*rist, 5);
    rist->chiudi_tavolo(true);
    queued.clear();
    apri(*rist, 5);
    rist->chiudi_tavolo(true);
    EXPECT_EQ(intero("SELECT AVANZSEQ FROM TAVOLI WHERE CODICE = 5"), 3);
    EXPECT_TRUE(queued.isEmpty());
    EXPECT_TRUE(monitorServer.requests().back().body.contains("2147483647")) << monitorServer.requests().back().body.toStdString();
}

TEST_F(KitchenCloseTest, TakeAwayTableCountsItsDishesRoundingHalvesToEven)
{
    sql("INSERT INTO REPARTI (CODICE) VALUES (1)");
    sql("INSERT INTO CPIATTI (CODICE, REPARTO, TOTASP) VALUES (2, 1, 'S')");
    sql("UPDATE PIATTI SET CATEGORIA = 2 WHERE CODICE IN (41, 42)");
    sql("INSERT INTO TAVOLI (CODICE, POSIZIONE, LISTINO) VALUES (-3, 'ASP', 1)");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, TMPTAVOLO) VALUES (30, 0, -3)");
    apri(*rist, -3);
    riga(*rist, 41, 2.5);
    riga(*rist, 42, 1); // a variation is not a dish
    riga(*rist, 41, 3.5, 2);
    riga(*rist, 10, 1); // not a counted category
    rist->chiudi_tavolo(false);
    EXPECT_EQ(intero("SELECT TOTPIATTI FROM PRZRIST WHERE CODICE = 30"), 6);
}

// ---- ticket numbers ----

TEST_F(KitchenCloseTest, FiftyClosingsFromTwoWorkstationsTakeFiftyNumbersPerCounter)
{
    settings({}, {{"R_ProgrComande", "si"}, {"R_ProgrComandePerDestinaz", "si"}});
    std::vector<int> numeri[2];
    std::string errori[2];
    auto postazione = [&](int w, int tavolo) {
        try {
            auto az = connectAsProgram();
            Connection config(cfgPath, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
            config.connect();
            auto dm = modulo(*az, config);
            for (int i = 0; i < 25; ++i) {
                apri(*dm, tavolo);
                riga(*dm, 41, 1);
                dm->chiudi_tavolo(false);
                numeri[w].push_back(SQLValueConn(*az, QStringLiteral("SELECT PROGRCOMANDA FROM TAVOLI WHERE CODICE = %1")
                                                           .arg(tavolo))
                                        .toInt());
                esegui(*dm, [&] { dm->LiberaTavolo(tavolo); });
            }
            dm.reset();
            config.disconnect();
        } catch (const std::exception& e) {
            errori[w] = e.what();
        }
    };
    std::thread a(postazione, 0, 5), b(postazione, 1, 6);
    a.join();
    b.join();
    ASSERT_TRUE(errori[0].empty() && errori[1].empty()) << errori[0] << errori[1];
    std::set<int> azienda(numeri[0].begin(), numeri[0].end());
    azienda.insert(numeri[1].begin(), numeri[1].end());
    std::set<int> destinazione;
    for (const auto& t : tickets)
        destinazione.insert(t.numero);
    ASSERT_EQ(tickets.size(), 50u);
    for (const std::set<int>* s : {&azienda, &destinazione}) {
        EXPECT_EQ(s->size(), 50u) << "a number was given twice";
        EXPECT_EQ(*s->begin(), 1);
        EXPECT_EQ(*s->rbegin(), 50) << "a number was skipped";
    }
}

TEST_F(KitchenCloseTest, CompanyCounterRestartsAtTheLimit)
{
    settings({}, {{"R_ProgrComande", "si"}, {"R_LimiteNumComande", "99"}});
    cfg->executeImmediate(QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = '99' WHERE ID_PARAMETRO = 'R_ProssimaComanda'"));
    for (int tavolo : {5, 6}) {
        apri(*rist, tavolo);
        riga(*rist, 41, 1);
        rist->chiudi_tavolo(false);
    }
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_EQ(tickets[0].numero, 99);
    EXPECT_EQ(tickets[1].numero, 1);
}

} // namespace
} // namespace variz::test
