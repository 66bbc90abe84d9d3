// The restaurant table commands: table-free, tables-unlock, restaurant-reset and
// bookings-expire, each one transaction that a refusal leaves undone.
#include "ctlfixture.h"

namespace variz::test {
namespace {

using RestaurantTablesCtl = CtlFixture;

TEST_F(RestaurantTablesCtl, TableCommandsFreeUnlockAndRefuseWithTheirMessages)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    const auto stato = [&] {
        return value(db, QStringLiteral("SELECT LIST(CODICE || ':' || COALESCE(LOCKEDBY, '-') || ':' || COALESCE(ORAOCCUPAZ, '-'), ' ') "
                                        "FROM (SELECT * FROM TAVOLI ORDER BY CODICE)"))
            .toString();
    };
    auto c = open(db);
    c->executeImmediate(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, ORAOCCUPAZ, PROGR) VALUES (4, 'T4', 'bob', '12:00', 1)"));
    c->executeImmediate(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, ORAOCCUPAZ, PROGR) VALUES (12, 'T12', 'bob', '13:00', 1)"));
    c->executeImmediate(QStringLiteral("INSERT INTO MOVTAV (TAVOLO, PIATTO, QUANT) VALUES (4, 1, 1)"));
    c.reset();

    CtlRun r = ctl({QStringLiteral("table-free"), QStringLiteral("99"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_EQ(r.err, QStringLiteral("Il tavolo 99 non esiste\n"));

    // Occupied tables stop the reset without --yes; nothing changes.
    r = ctl({QStringLiteral("restaurant-reset"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("I seguenti tavoli risultano occupati: 4, 12,  vuoi continuare l'azzeramento?\n")))
        << r;
    EXPECT_EQ(stato(), QStringLiteral("4:bob:12:00:00.0000 12:bob:13:00:00.0000"));

    r = ctl({QStringLiteral("table-free"), QStringLiteral("4"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(stato(), QStringLiteral("4:bob:- 12:bob:13:00:00.0000"));
    r = ctl({QStringLiteral("tables-unlock"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(stato(), QStringLiteral("4:-:- 12:-:13:00:00.0000"));
    r = ctl({QStringLiteral("restaurant-reset"), QStringLiteral("--yes"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(stato(), QStringLiteral("4:-:- 12:-:-"));
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM MOVTAV")).toInt(), 0);

    for (const QStringList& bad : {QStringList{QStringLiteral("table-free")}, QStringList{QStringLiteral("table-free"), QStringLiteral("x")},
                                   QStringList{QStringLiteral("tables-unlock"), QStringLiteral("5")},
                                   QStringList{QStringLiteral("restaurant-reset"), QStringLiteral("ora")},
                                   QStringList{QStringLiteral("bookings-expire")},
                                   QStringList{QStringLiteral("bookings-expire"), QStringLiteral("-3")}}) {
        r = ctl(bad + QStringList{QStringLiteral("--db"), db});
        EXPECT_EQ(r.code, 2) << bad.join(u' ').toStdString() << "\n" << r;
    }
}

TEST_F(RestaurantTablesCtl, ExpiredOrdersGoOnlyWithYes)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    auto c = open(db);
    c->executeImmediate(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, DATAFINE) VALUES (1, 3, ' ', DATEADD(-3 DAY TO CURRENT_DATE))"));
    c->executeImmediate(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, DATAFINE) VALUES (2, 0, ' ', DATEADD(-3 DAY TO CURRENT_DATE))"));
    c->executeImmediate(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, DATAFINE) VALUES (3, 0, ' ', DATEADD(1 DAY TO CURRENT_DATE))"));
    c.reset();
    CtlRun r = ctl({QStringLiteral("bookings-expire"), QStringLiteral("6"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("Prenotazioni scadute eliminate: 1\n"));
    r = ctl({QStringLiteral("bookings-expire"), QStringLiteral("6"), QStringLiteral("--yes"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("Prenotazioni scadute eliminate: 1\n"));
    EXPECT_EQ(value(db, QStringLiteral("SELECT LIST(CODICE) FROM PRZRIST")).toString(), QStringLiteral("3"));
}

} // namespace
} // namespace variz::test
