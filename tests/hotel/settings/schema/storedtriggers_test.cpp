// The stored triggers of the company database, run as the program's database user: the
// engine checks the rights of that user (and of the triggers) on every table they touch.
#include "common/core/currency.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class StoredTriggers : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        app = connectAsProgram();
    }
    void TearDown() override
    {
        app.reset();
        CompanyDbFixture::TearDown();
    }

    void exec(const QString& sql, const std::vector<Variant>& params = {})
    {
        Statement s(*app, sql);
        s.setParams(params);
        s.execute();
    }
    Variant value(const QString& sql, const std::vector<Variant>& params = {})
    {
        return app->selectValue(sql, params);
    }

    std::unique_ptr<Connection> app;
};

} // namespace

TEST_F(StoredTriggers, EveryNewChargeIsCopiedIntoTheHistory)
{
    exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (1, 'Rossi', 'Mario')"));
    exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (2, 'Bianchi', NULL)"));
    exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (10, 1, '2024-07-01', '2024-07-05')"));
    exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (20, 2, '2024-07-01', '2024-07-05')"));
    struct Case
    {
        const char* name;
        int codpre;
        Variant codag;
        Variant expectedAgency;
        Variant expectedName;
    };
    const Case cases[] = {
        {"agency 0 gives no agency", 10, Variant(0), Variant::null(), Variant(QStringLiteral("Rossi Mario"))},
        {"agency kept when above 0", 10, Variant(7), Variant(int64_t(7)), Variant(QStringLiteral("Rossi Mario"))},
        {"customer without name", 20, Variant(-1), Variant::null(), Variant::null()},
        {"no reservation", 99, Variant::null(), Variant::null(), Variant::null()},
    };
    for (const Case& k : cases) {
        Statement ins(*app, QStringLiteral(
            "INSERT INTO ADDEBITI (CODPRE, DATA, ORA, TRATT, CODVOCE, CODEXTRA, QUANT, IMPORTO, CODCAM, CODAG, NOTE, "
            "UTENTE, IDCANALEVENDITA, IDSEGMERCATO, IDSETTORE, IDCENTRORICAVO, CODICELISTINO, IDALIQUOTAIVA, "
            "CODINTERMEDIARIO, VARIAZIONE_RETTA, QSTORNO, QESPORTATO, ID_PRODOTTO, IDMOTIVAZIONESTORNO) "
            "VALUES (:CODPRE, '2024-07-01', '12:30:00', 'MP', 3, 4, 2, 45.50, 101, :CODAG, 'nota', 'MARIO', 5, 6, 7, 8, "
            "9, 10, 11, 'S', 1, 0, 4, 2) RETURNING ID"));
        ins.setParam(QStringLiteral("CODPRE"), k.codpre);
        ins.setParam(QStringLiteral("CODAG"), k.codag);
        ins.execute();
        const int64_t id = ins.field(0).toInt64();
        Cursor h(*app, QStringLiteral("SELECT * FROM STOADDEB WHERE CODICE_ADDEBITO = ?"));
        h.setParams({Variant(id)});
        h.open();
        ASSERT_FALSE(h.eof()) << k.name;
        EXPECT_FALSE(h.field(QStringLiteral("CODICE")).isNull()) << k.name;
        EXPECT_EQ(h.field(QStringLiteral("IDAGENZIA")), k.expectedAgency) << k.name;
        EXPECT_EQ(h.field(QStringLiteral("NOME")), k.expectedName) << k.name;
        EXPECT_EQ(h.field(QStringLiteral("TRATTAMENTO")).toString(), QStringLiteral("MP")) << k.name;
        EXPECT_EQ(h.field(QStringLiteral("CODPRE")).toInt(), k.codpre) << k.name;
        EXPECT_EQ(h.field(QStringLiteral("IMPORTO")).toCurrency(), Currency::fromRaw(455000)) << k.name;
        EXPECT_EQ(h.field(QStringLiteral("NOTE")).toString(), QStringLiteral("nota"));
        EXPECT_EQ(h.field(QStringLiteral("CODVOCE")).toInt(), 3);
        EXPECT_EQ(h.field(QStringLiteral("CODEXTRA")).toInt(), 4);
        EXPECT_EQ(h.field(QStringLiteral("QUANT")).toDouble(), 2.0);
        EXPECT_EQ(h.field(QStringLiteral("CODCAM")).toInt(), 101);
        EXPECT_EQ(h.field(QStringLiteral("UTENTE")).toString(), QStringLiteral("MARIO"));
        EXPECT_EQ(h.field(QStringLiteral("IDCANALEVENDITA")).toInt(), 5);
        EXPECT_EQ(h.field(QStringLiteral("IDSEGMERCATO")).toInt(), 6);
        EXPECT_EQ(h.field(QStringLiteral("IDSETTORE")).toInt(), 7);
        EXPECT_EQ(h.field(QStringLiteral("IDCENTRORICAVO")).toInt(), 8);
        EXPECT_EQ(h.field(QStringLiteral("CODICELISTINO")).toInt(), 9);
        EXPECT_EQ(h.field(QStringLiteral("IDALIQUOTAIVA")).toInt(), 10);
        EXPECT_EQ(h.field(QStringLiteral("CODINTERMEDIARIO")).toInt(), 11);
        EXPECT_EQ(h.field(QStringLiteral("VARIAZIONE_RETTA")).toString(), QStringLiteral("S"));
        EXPECT_EQ(h.field(QStringLiteral("QSTORNO")).toInt(), 1);
        EXPECT_EQ(h.field(QStringLiteral("ID_PRODOTTO")).toInt(), 4);
        EXPECT_EQ(h.field(QStringLiteral("IDMOTIVAZIONESTORNO")).toInt(), 2);
        EXPECT_EQ(h.field(QStringLiteral("ESPORTATORETAIL")).toString(), QString());
        h.next();
        EXPECT_TRUE(h.eof()) << k.name << ": one history row per charge";
    }
}

TEST_F(StoredTriggers, RestaurantLinesArePostedByDocumentKindAndAction)
{
    exec(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'Cucina')"));
    exec(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO, VOCEADD) VALUES (1, 'Primi', 1, 40)"));
    exec(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, DESCVG) "
                        "VALUES (100, 1, 'Spaghetti', 'Spaghetti allo scoglio con vongole')"));
    struct Case
    {
        const char* name;
        const char* tipodoc;
        int proforma;
        int action;
        bool posted;
    };
    const Case cases[] = {
        {"receipt, history", "R", 0, 1, true},
        {"till receipt, history", "S", 0, 1, true},
        {"invoice, history", "F", 0, 1, true},
        {"pro-forma not accounted", "P", 0, 1, false},
        {"pro-forma accounted", "P", 1, 1, true},
        {"receipt, daily totals", "R", 0, 2, true},
        {"other document, daily totals, not accounted", "P", 0, 2, false},
        {"other document, daily totals, accounted", "P", 1, 2, true},
        {"receipt, no action", "R", 0, 0, false},
    };
    int line = 0;
    for (const Case& k : cases) {
        exec(QStringLiteral("DELETE FROM STOADDEB"));
        exec(QStringLiteral("DELETE FROM TOTVOC"));
        const int id = ++line;
        Statement ins(*app, QStringLiteral(
            "INSERT INTO STMOVTAV (ID, TIPODOC, NUMDOC, DATADOC, PIATTO, PREZZO, QUANT, ORAARRIVO, UTENTE, CODAGENZIA, "
            "IDSETTORE, ESPORTATORETAIL, IDCENTRORICAVO, IDALIQUOTAIVA, AZIONETRIGGER, CONTABILIZZAPROFORMA) "
            "VALUES (:ID, :TIPODOC, 1, '2024-03-10', 100, 12.50, 2, '20:15:00', 'CAMERIERE', 3, 4, 'S', 5, 6, :AZIONE, :PROF)"));
        ins.setParam(QStringLiteral("ID"), id);
        ins.setParam(QStringLiteral("TIPODOC"), QString::fromLatin1(k.tipodoc));
        ins.setParam(QStringLiteral("AZIONE"), k.action);
        ins.setParam(QStringLiteral("PROF"), k.proforma);
        ins.execute();
        const int history = value(QStringLiteral("SELECT COUNT(*) FROM STOADDEB")).toInt();
        const Variant total = value(QStringLiteral("SELECT TOTALE FROM TOTVOC WHERE CODVOCE = 40 AND DATA = '2024-03-10' "
                                                   "AND TRATTAMENTO = ''"));
        if (!k.posted) {
            EXPECT_EQ(history, 0) << k.name;
            EXPECT_TRUE(total.isUnassigned()) << k.name;
        } else if (k.action == 1) {
            EXPECT_EQ(history, 1) << k.name;
            Cursor h(*app, QStringLiteral("SELECT * FROM STOADDEB"));
            h.open();
            EXPECT_EQ(h.field(QStringLiteral("CODVOCE")).toInt(), 40) << k.name;
            EXPECT_EQ(h.field(QStringLiteral("IMPORTO")).toCurrency(), Currency::fromUnits(25)) << k.name;
            EXPECT_EQ(h.field(QStringLiteral("NOTE")).toString(), QStringLiteral("Spaghetti allo sc")
                          + QStringLiteral("o")) << k.name; // the first 18 characters
            EXPECT_EQ(h.field(QStringLiteral("UTENTE")).toString(), QStringLiteral("CAMERIERE"));
            EXPECT_EQ(h.field(QStringLiteral("IDAGENZIA")).toInt(), 3);
            EXPECT_EQ(h.field(QStringLiteral("IDSETTORE")).toInt(), 4);
            EXPECT_EQ(h.field(QStringLiteral("ESPORTATORETAIL")).toString(), QStringLiteral("S"));
            EXPECT_EQ(h.field(QStringLiteral("IDCENTRORICAVO")).toInt(), 5);
            EXPECT_EQ(h.field(QStringLiteral("IDALIQUOTAIVA")).toInt(), 6);
            EXPECT_TRUE(h.field(QStringLiteral("CODPRE")).isNull());
            EXPECT_TRUE(h.field(QStringLiteral("CODICE_ADDEBITO")).isNull());
            EXPECT_EQ(h.field(QStringLiteral("VARIAZIONE_RETTA")).toString(), QString());
        } else {
            EXPECT_EQ(history, 0) << k.name;
            EXPECT_EQ(total.toCurrency(), Currency::fromUnits(25)) << k.name; // inserted
            // A second line of the same day increases the total; deleting one lowers it.
            exec(QStringLiteral("INSERT INTO STMOVTAV (ID, TIPODOC, DATADOC, PIATTO, PREZZO, QUANT, ORAARRIVO, "
                                "AZIONETRIGGER, CONTABILIZZAPROFORMA) VALUES (?, ?, '2024-03-10', 100, 3, 1, '21:00:00', 2, ?)"),
                 {Variant(1000 + id), Variant(QString::fromLatin1(k.tipodoc)), Variant(k.proforma)});
            EXPECT_EQ(value(QStringLiteral("SELECT TOTALE FROM TOTVOC WHERE CODVOCE = 40")).toCurrency(),
                      Currency::fromUnits(28)) << k.name;
            exec(QStringLiteral("DELETE FROM STMOVTAV WHERE ID = ?"), {Variant(id)});
            EXPECT_EQ(value(QStringLiteral("SELECT TOTALE FROM TOTVOC WHERE CODVOCE = 40")).toCurrency(),
                      Currency::fromUnits(3)) << k.name;
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TOTVOC")).toInt(), 1) << k.name;
        }
    }
}

TEST_F(StoredTriggers, DeletedLinePostsTheOppositeAmountToTheHistory)
{
    exec(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'Cucina')"));
    exec(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO, VOCEADD) VALUES (1, 'Primi', 1, 40)"));
    exec(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, DESCVG) VALUES (100, 1, 'Acqua', 'Acqua')"));
    exec(QStringLiteral("INSERT INTO STMOVTAV (ID, TIPODOC, DATADOC, PIATTO, PREZZO, QUANT, ORAARRIVO, AZIONETRIGGER) "
                        "VALUES (1, 'F', '2024-03-10', 100, 1.50, 4, '13:00:00', 1)"));
    exec(QStringLiteral("DELETE FROM STMOVTAV WHERE ID = 1"));
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(IMPORTO, ';') FROM (SELECT IMPORTO FROM STOADDEB ORDER BY CODICE)")).toString(),
              QStringLiteral("6.00;-6.00"));
}
