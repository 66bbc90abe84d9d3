// The checks every table operation starts with, the table locks between workstations,
// freeing, unlocking and joining tables.
#include "hotel/settings/company/companypeer.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include "tablesfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class TablesTest : public TablesFixture
{
};

struct CasoLibero
{
    const char* nome;
    const char* preparazione; // SQL run before the check; "" for none
    Impostazioni postazione;
    bool beauty;
    int tavolo;
    bool principale;
    const char* messaggio;    // "" = free
    int esaminato;
};

class TavoloLiberoTest : public TablesFixture, public ::testing::WithParamInterface<CasoLibero>
{
};

TEST_P(TavoloLiberoTest, RefusesOrReportsTheTableExamined)
{
    const CasoLibero& c = GetParam();
    if (*c.preparazione)
        for (const QString& s : QString::fromUtf8(c.preparazione).split(u';'))
            sql(s);
    impostazioni({}, c.postazione);
    auto dm = modulo();
    dm->ImpostaBeautyMode(c.beauty);
    int tavolo = c.tavolo;
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_tavolo_libero(tavolo, c.principale); }), QString::fromUtf8(c.messaggio));
    if (!*c.messaggio) {
        EXPECT_EQ(tavolo, c.esaminato);
        EXPECT_EQ(dm->tbTavoli[QStringLiteral("CODICE")].asInteger(), c.esaminato);
    }
}

const Impostazioni kContoImmed{{QStringLiteral("R_ContoImmedAuto"), QStringLiteral("si")},
                                              {QStringLiteral("R_TavContoImmed2"), QStringLiteral("5")}};

INSTANTIATE_TEST_SUITE_P(
    Casi, TavoloLiberoTest,
    ::testing::Values(
        CasoLibero{"missing", "", {}, false, 99, true, "Il tavolo 99 non esiste", 0},
        CasoLibero{"free", "", {}, false, 5, true, "", 5},
        CasoLibero{"held", "UPDATE TAVOLI SET LOCKEDBY = 'bob', CCORRENTE = 7 WHERE CODICE = 5", {}, false, 5, true,
                   "Il tavolo 5 (T5) è aperto da Mario(bob)", 0},
        CasoLibero{"heldByMe", "UPDATE TAVOLI SET LOCKEDBY = 'alice' WHERE CODICE = 5", {}, false, 5, true,
                   "Il tavolo 5 (T5) è aperto da (alice)", 0},
        CasoLibero{"beauty", "UPDATE TAVOLI SET LOCKEDBY = 'bob' WHERE CODICE = 5", {}, true, 5, true,
                   "Attenzione: chiudere ZentroTouch per procedere al nuovo conto.", 0},
        CasoLibero{"replyPending", "UPDATE TAVOLI SET REPLY_QRCODE = 'QR-1' WHERE CODICE = 5", {}, false, 5, true,
                   "Il tavolo 5 è in attesa di pagamento Reply (QRCode: QR-1)", 0},
        CasoLibero{"immediateBillTakenOver", "UPDATE TAVOLI SET LOCKEDBY = 'bob' WHERE CODICE = 5", kContoImmed, false, 5,
                   true, "", 5},
        CasoLibero{"immediateBillWithoutAuto", "UPDATE TAVOLI SET LOCKEDBY = 'bob' WHERE CODICE = 5",
                   {{QStringLiteral("R_TavContoImmed2"), QStringLiteral("5")}}, false, 5, true,
                   "Il tavolo 5 (T5) è aperto da (bob)", 0},
        CasoLibero{"joinedFollowed", "UPDATE TAVOLI SET TAVPRINC = 1, PROGR = -2 WHERE CODICE = 5", {}, false, 5, true, "", 1},
        CasoLibero{"joinedItself", "UPDATE TAVOLI SET TAVPRINC = 1, PROGR = -2 WHERE CODICE = 5", {}, false, 5, false, "", 5},
        CasoLibero{"joinLoopStops", "UPDATE TAVOLI SET TAVPRINC = 2 WHERE CODICE = 1;UPDATE TAVOLI SET TAVPRINC = 1 WHERE CODICE = 2",
                   {}, false, 1, true, "", 2}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TablesTest, TheOtherChecksRefuseWithTheirMessages)
{
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, LOCKEDBY) VALUES (57, 3, ' ', 'bob')");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING) VALUES (58, 3, ' ')");
    auto dm = modulo();
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_prenotazione_libera(57); }), QStringLiteral("La prenotazione 57 è aperta da bob"));
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_prenotazione_libera(59); }), QStringLiteral("Prenotazione 59 non trovata"));
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_prenotazione_libera(58); }), QString());
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_prenotazione_aperta(); }), QStringLiteral("La prenotazione -1 non è aperta"));
    // Code 0 checks nothing and leaves the booking dataset where it stood.
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_prenotazione_libera(0); }), QString());
    EXPECT_EQ(dm->tbPrzRist[QStringLiteral("CODICE")].asInteger(), 58);

    EXPECT_EQ(errore(*dm, [&] { dm->verifica_nessun_tavolo_aperto(); }), QString());
    apri(*dm, 4);
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_nessun_tavolo_aperto(); }),
              QStringLiteral("Impossibile eseguire l'operazione, il tavolo 4 è aperto"));
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_tavolo_aperto(); }), QString());
    esegui(*dm, [&] { dm->sblocca_tavolo(4); });
    dm->tbTavoli.refresh();
    dm->tbTavoli.locate(QStringLiteral("CODICE"), {Variant(4)});
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_tavolo_aperto(); }), QStringLiteral("Il tavolo 4 (tbTavoliCodice: 4) non è aperto"));
}

TEST_F(TablesTest, CheckMovTavMarksTheTicketOnlyWhenTheTableHasLines)
{
    sql("INSERT INTO MOVTAV (TAVOLO, PIATTO, QUANT) VALUES (2, 1, 1)");
    auto dm = modulo();
    apri(*dm, 3);
    esegui(*dm, [&] { dm->CheckMovTav(); });
    EXPECT_FALSE(dm->ScontrinoComanda().FComModificata);
    sql("INSERT INTO MOVTAV (TAVOLO, PIATTO, QUANT) VALUES (3, 1, 1)");
    esegui(*dm, [&] { dm->CheckMovTav(); });
    EXPECT_TRUE(dm->ScontrinoComanda().FComModificata);
    // A new opening starts a new ticket.
    esegui(*dm, [&] { dm->sblocca_tavolo(3); });
    apri(*dm, 3);
    EXPECT_FALSE(dm->ScontrinoComanda().FComModificata);
}

TEST_F(TablesTest, KitchenNamesFollowTheDishAndTheSecondLanguage)
{
    sql("INSERT INTO REPARTI (CODICE) VALUES (1)");
    sql("INSERT INTO CPIATTI (CODICE, REPARTO) VALUES (1, 1)");
    sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, DESCBREVE, DESCRIZIONECOMANDA, LINGUA2) "
        "VALUES (10, 1, 'Spaghetti alle vongole', 'Spag. vong.', 'SPAGHETTI VONGOLE', 'Clam spaghetti')");
    sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, DESCBREVE, LINGUA2) VALUES (11, 1, 'Acqua', 'Acq', '   ')");
    auto dm = modulo();
    const struct
    {
        int piatto;
        const char* riga;
        const char* atteso;
    } casi[] = {
        {10, "Spag. vong.", "SPAGHETTI VONGOLE"},
        {10, "Spaghetti alle vongole", "SPAGHETTI VONGOLE"},
        {10, "Spaghetti senza aglio", "Spaghetti senza aglio"},
        {11, "Acq", "Acqua"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(dm->DescrizioneComanda(c.piatto, QString::fromUtf8(c.riga)), QString::fromUtf8(c.atteso)) << c.riga;

    EXPECT_EQ(dm->DescrizioneLinguaComanda(10), QString());
    impostazioni({{QStringLiteral("R_LinguaAggComande"), QStringLiteral("2")}}, {});
    EXPECT_EQ(dm->DescrizioneLinguaComanda(10), QStringLiteral(" - Clam spaghetti"));
    EXPECT_EQ(dm->DescrizioneLinguaComanda(11), QString());
    EXPECT_EQ(dm->DescrizioneLinguaComanda(99), QString());
}

TEST_F(TablesTest, DishesFollowTheirCategoryOnlyWhileLinked)
{
    sql("INSERT INTO REPARTI (CODICE) VALUES (1)");
    for (int c : {1, 2})
        sql(QStringLiteral("INSERT INTO CPIATTI (CODICE, REPARTO) VALUES (%1, 1)").arg(c));
    for (int p : {10, 11, 20})
        sql(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (%1, %2, 'P')").arg(p).arg(p / 10));
    auto dm = modulo();
    dm->tbCPiatti.open();
    dm->tbPiatti.open();
    dm->collega_piatti_a_categorie(true);
    EXPECT_EQ(dm->tbPiatti.recordCount(), 2);
    dm->tbCPiatti.next();
    EXPECT_EQ(dm->tbPiatti.recordCount(), 1);
    EXPECT_EQ(dm->tbPiatti[QStringLiteral("CODICE")].asInteger(), 20);
    dm->collega_piatti_a_categorie(false);
    EXPECT_EQ(dm->tbPiatti.recordCount(), 3);
}

// Two workstations open table 5 at the same moment: exactly one holds it, the other is told
// who does.
TEST_F(TablesTest, TwoProcessesOpeningOneTableLeaveExactlyOneHolder)
{
    sql("UPDATE TAVOLI SET CCORRENTE = NULL WHERE CODICE = 5");
    CompanyPeer alice(QStringLiteral("tables_peer"), dbPath(), {QStringLiteral("open"), QStringLiteral("5"), QStringLiteral("alice"), QStringLiteral("CASSA1")});
    CompanyPeer bob(QStringLiteral("tables_peer"), dbPath(), {QStringLiteral("open"), QStringLiteral("5"), QStringLiteral("bob"), QStringLiteral("CASSA2")});
    ASSERT_EQ(alice.readLine(), QStringLiteral("ready"));
    ASSERT_EQ(bob.readLine(), QStringLiteral("ready"));
    alice.go();
    bob.go();
    const QStringList risultati{alice.readLine(), bob.readLine()};
    const QString vincitore = testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 5");
    ASSERT_TRUE(vincitore == u"alice" || vincitore == u"bob") << vincitore.toStdString();
    const QString perdente = vincitore == u"alice" ? QStringLiteral("bob") : QStringLiteral("alice");
    EXPECT_TRUE(risultati.contains(QStringLiteral("aperto 5"))) << risultati.join(u'|').toStdString();
    EXPECT_TRUE(risultati.contains(QStringLiteral("Il tavolo 5 (T5) è aperto da Mario(%1)").arg(vincitore)))
        << risultati.join(u'|').toStdString() << " " << perdente.toStdString();
    EXPECT_EQ(valore("SELECT PROGR FROM TAVOLI WHERE CODICE = 5").toInt(), 1);
}

// A holder killed with kill -9 leaves its lock; the next start on its workstation frees it,
// while the lock of a session of the same workstation that still runs stays.
TEST_F(TablesTest, StartFreesOnlyTheLocksOfEndedSessions)
{
    CompanyPeer ucciso(QStringLiteral("tables_peer"), dbPath(), {QStringLiteral("open"), QStringLiteral("4"), QStringLiteral("alice"), QStringLiteral("CASSA1")});
    CompanyPeer vivo(QStringLiteral("tables_peer"), dbPath(), {QStringLiteral("open"), QStringLiteral("5"), QStringLiteral("bob"), QStringLiteral("CASSA1")});
    ASSERT_EQ(ucciso.readLine(), QStringLiteral("ready"));
    ASSERT_EQ(vivo.readLine(), QStringLiteral("ready"));
    ucciso.go();
    vivo.go();
    ASSERT_EQ(ucciso.readLine(), QStringLiteral("aperto 4"));
    ASSERT_EQ(vivo.readLine(), QStringLiteral("aperto 5"));
    ucciso.kill();
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, LOCKEDBY, LOCKOWNER) VALUES (8, 3, ' ', 'carla', 'CASSA1|2000000000')");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, LOCKEDBY, LOCKOWNER) VALUES (9, 3, ' ', 'dario', 'BAR|2000000000')");

    auto start = newConnection();
    EXPECT_EQ(TdmRist::RilasciaBlocchiSessioniTerminate(*start, QStringLiteral("BAR")), 1);
    EXPECT_EQ(TdmRist::RilasciaBlocchiSessioniTerminate(*start, QStringLiteral("CASSA1")), 2);
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 4"), QStringLiteral("<null>"));
    EXPECT_EQ(testo("SELECT LOCKOWNER FROM TAVOLI WHERE CODICE = 4"), QStringLiteral("<null>"));
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 5"), QStringLiteral("bob"));
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM PRZRIST WHERE CODICE = 8"), QStringLiteral("<null>"));
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM PRZRIST WHERE CODICE = 9"), QStringLiteral("<null>"));
}

TEST_F(TablesTest, TheLockRecordsTheUserAndTheLiveSession)
{
    auto dm = modulo(QStringLiteral("un_nome_molto_lungo"));
    apri(*dm, 2);
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 2"), QStringLiteral("un_nome_molt"));
    EXPECT_EQ(testo("SELECT LOCKOWNER FROM TAVOLI WHERE CODICE = 2"), LockOwnerText(QStringLiteral("CASSA1"), conn().attachmentId()));
    // The same module, another module of the same user: the table is held.
    auto altro = modulo(QStringLiteral("un_nome_molto_lungo"));
    int t = 2;
    EXPECT_EQ(errore(*altro, [&] { altro->apri_tavolo(t, 0, 3, 0, false, true, {}); }),
              QStringLiteral("Il tavolo 2 (T2) è aperto da Mario(un_nome_molt)"));
}

struct CasoLibera
{
    const char* nome;
    Impostazioni azienda, postazione;
    const char* tavtemp;
    const char* dopoUna;   // LCORRENTE and IDPRZTLR after one freeing
    const char* dopoDue;   // and after a second one
};

class LiberaTest : public TablesFixture, public ::testing::WithParamInterface<CasoLibera>
{
};

TEST_P(LiberaTest, FreeingClearsOrMarksThePriceList)
{
    const CasoLibera& c = GetParam();
    impostazioni(c.azienda, c.postazione);
    sql(QStringLiteral("UPDATE TAVOLI SET TAVTEMP = '%1', IDPRZTLR = 77, EXTERNALID = 'TF-1', IDCLIENTE = NULL WHERE CODICE = 3")
            .arg(QString::fromUtf8(c.tavtemp)));
    auto dm = modulo();
    apri(*dm, 3, 3);
    const auto stato = [&] {
        return testo("SELECT COALESCE(LCORRENTE, -99) || '/' || COALESCE(IDPRZTLR, 0) || '/' || COALESCE(EXTERNALID, '-') || '/' "
                     "|| COALESCE(ORAOCCUPAZ, 'libero') || '/' || COALESCE(LOCKEDBY, '-') FROM TAVOLI WHERE CODICE = 3");
    };
    esegui(*dm, [&] { dm->libera_tavolo(); });
    EXPECT_EQ(stato(), QString::fromUtf8(c.dopoUna));
    esegui(*dm, [&] { dm->libera_tavolo(); });
    EXPECT_EQ(stato(), QString::fromUtf8(c.dopoDue));
}

const Impostazioni kNonLibera{{QStringLiteral("R_LiberaTavolo"), QStringLiteral("no")}};
const Impostazioni kTablora{{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}};

INSTANTIATE_TEST_SUITE_P(
    Casi, LiberaTest,
    ::testing::Values(
        CasoLibera{"atOnce", {}, {}, " ", "-99/0/-/libero/alice", "-99/0/-/libero/alice"},
        CasoLibera{"markedKeepingTheReservation", kTablora, kNonLibera, " ", "-1/77/TF-1/libero/alice", "-99/0/-/libero/alice"},
        CasoLibera{"markedWithoutTheService", {}, kNonLibera, " ", "-1/0/-/libero/alice", "-99/0/-/libero/alice"},
        CasoLibera{"temporaryFlagAtOnce", kTablora, kNonLibera, "S", "-99/0/-/libero/alice", "-99/0/-/libero/alice"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TablesTest, FreeingClearsTheSessionAndItsCouponsButNotOtherTables)
{
    sql("UPDATE TAVOLI SET IDCLIENTE = NULL, NOTEMAPPA = 'x', STATO = 1, SCONTOCORRENTE = 5 WHERE CODICE = 1");
    sql("INSERT INTO COUPONPENDENTI (CODICETAVOLO, IDCOUPON) VALUES (1, 1)");
    sql("INSERT INTO COUPONPENDENTI (CODICETAVOLO, IDCOUPON) VALUES (2, 2)");
    sql("INSERT INTO PAGAMENTIQODEUP (ID, CODICETAVOLO, METODOPAGAMENTO, VALORE, DATAORA) VALUES ('P1', 1, 'carta', 1, CURRENT_TIMESTAMP)");
    auto dm = modulo();
    apri(*dm, 1);
    esegui(*dm, [&] { dm->libera_tavolo(); });
    EXPECT_EQ(testo("SELECT COALESCE(ORAOCCUPAZ, '-') || COALESCE(SESSIONUNIQUEID, '-') || COALESCE(PROGR, '-') || STATO || "
                    "SCONTOCORRENTE || '[' || NOTEMAPPA || ']' || LOCKEDBY FROM TAVOLI WHERE CODICE = 1"),
              QStringLiteral("---00.00[]alice"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM COUPONPENDENTI").toInt(), 1);
    // The QR payments stay while the QR link is off.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM PAGAMENTIQODEUP").toInt(), 1);
}

TEST_F(TablesTest, FreeingATemporaryTableDeletesItWithItsOrder)
{
    sql("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (-5, 'Asporto')");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, TMPTAVOLO) VALUES (30, 0, ' ', -5)");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, TMPTAVOLO) VALUES (31, 0, ' ', -6)");
    auto dm = modulo();
    apri(*dm, -5);
    esegui(*dm, [&] { dm->libera_tavolo(); });
    EXPECT_EQ(dm->TavoloCorrente(), -1);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM TAVOLI WHERE CODICE = -5").toInt(), 0);
    EXPECT_EQ(testo("SELECT LIST(CODICE) FROM PRZRIST"), QStringLiteral("31"));
}

TEST_F(TablesTest, UnlockingDetachesAndUnlockingAllClearsEveryLock)
{
    sql("UPDATE TAVOLI SET LOCKEDBY = 'bob', TAVPRINC = 1 WHERE CODICE IN (2, 3)");
    sql("UPDATE TAVOLI SET LOCKEDBY = 'carla', LOCKOWNER = 'BAR|1' WHERE CODICE = 1");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, LOCKEDBY) VALUES (8, 3, ' ', 'carla')");
    auto dm = modulo();
    esegui(*dm, [&] { dm->sblocca_tavolo(1); });
    EXPECT_EQ(testo("SELECT LIST(CODICE || ':' || COALESCE(LOCKEDBY, '-') || ':' || COALESCE(TAVPRINC, '-') || ':' || "
                    "COALESCE(LOCKOWNER, '-'), ' ') FROM (SELECT * FROM TAVOLI WHERE CODICE <= 3 ORDER BY CODICE)"),
              QStringLiteral("1:-:-:- 2:bob:-:- 3:bob:-:-"));
    esegui(*dm, [&] { dm->sblocca_tavoli(); });
    EXPECT_EQ(valore("SELECT COUNT(*) FROM TAVOLI WHERE LOCKEDBY IS NOT NULL").toInt(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM PRZRIST WHERE LOCKEDBY IS NOT NULL").toInt(), 0);
}

TEST_F(TablesTest, JoiningKeepsJoinsOneLevelDeep)
{
    auto dm = modulo();
    const auto joins = [&] {
        return testo("SELECT LIST(CODICE || '>' || TAVPRINC || '(' || PROGR || ')', ' ') FROM "
                     "(SELECT * FROM TAVOLI WHERE TAVPRINC IS NOT NULL ORDER BY CODICE)");
    };
    esegui(*dm, [&] { dm->collega_tavolo(2, 3); });
    EXPECT_EQ(joins(), QStringLiteral("3>2(-2)"));
    // B (with C joined) joined to A: both end on A.
    esegui(*dm, [&] { dm->collega_tavolo(1, 2); });
    EXPECT_EQ(joins(), QStringLiteral("2>1(-2) 3>1(-2)"));
    // To a joined table: to its main table. To itself, or a main table to its own joined one: nothing.
    esegui(*dm, [&] { dm->collega_tavolo(3, 4); });
    EXPECT_EQ(joins(), QStringLiteral("2>1(-2) 3>1(-2) 4>1(-2)"));
    esegui(*dm, [&] { dm->collega_tavolo(5, 5); });
    esegui(*dm, [&] { dm->collega_tavolo(2, 1); });
    EXPECT_EQ(joins(), QStringLiteral("2>1(-2) 3>1(-2) 4>1(-2)"));
    EXPECT_EQ(errore(*dm, [&] { dm->collega_tavolo(5, 4); }), QStringLiteral("Il tavolo 4 non è vuoto"));

    EXPECT_EQ(errore(*dm, [&] { dm->scollega_tavolo(1, true); }), QStringLiteral("Il tavolo 1 non è collegato"));
    esegui(*dm, [&] { dm->scollega_tavolo(3, true); });
    EXPECT_EQ(joins(), QStringLiteral("2>1(-2) 4>1(-2)"));
    EXPECT_EQ(testo("SELECT COALESCE(PROGR, 0) FROM TAVOLI WHERE CODICE = 3"), QStringLiteral("0"));

    // A joined secondary table opens its main table.
    int tavolo = 4;
    esegui(*dm, [&] { dm->apri_tavolo(tavolo, 0, 3, 0, false, true, {}); });
    EXPECT_EQ(tavolo, 1);
    EXPECT_EQ(dm->TavoloCorrente(), 1);
    EXPECT_EQ(testo("SELECT LOCKEDBY FROM TAVOLI WHERE CODICE = 1"), QStringLiteral("alice"));
    EXPECT_EQ(errore(*dm, [&] { dm->collega_tavolo(1, 5); }), QStringLiteral("Impossibile eseguire l'operazione, il tavolo 1 è aperto"));
}

} // namespace
