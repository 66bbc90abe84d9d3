// Lines that reach a table from outside the waiters' orders: beauty treatments, their
// appointments marked invoiced, and the coupons the point of sale keeps on a table.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "ristfixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class DmRistCouponTest : public RistFixture
{
protected:
    QString coupons()
    {
        return value(QStringLiteral("SELECT LIST(CODICETAVOLO || ':' || IDCOUPON || ':' || COALESCE(BARCODE, '-') || ':' || "
                                    "COALESCE(JSONCOUPON, '-') || ':' || COALESCE(ITEMCOREIDS, '-'), ' / ') "
                                    "FROM (SELECT * FROM COUPONPENDENTI ORDER BY CODICETAVOLO, IDCOUPON)"))
            .toString();
    }

    void add(TdmRist& dm, const QString& list)
    {
        Transaction tr(conn());
        tr.start();
        try {
            dm.AddPendingCoupon(tr, list);
        } catch (...) {
            tr.rollback();
            throw;
        }
        tr.commit();
    }
};

TEST_F(DmRistCouponTest, PendingCouponsAreStoredOncePerTableAndCoupon)
{
    TdmRist dm;
    add(dm, QStringLiteral("12;345;8001;{\"v\":1};7,8")); // dataset closed: nothing
    EXPECT_EQ(coupons(), QString());

    dm.tbCouponPendenti.open();
    add(dm, QStringLiteral("12;345;8001;{\"v\":1};7,8@12;346;;{\"v\":2};"));
    EXPECT_EQ(coupons(), QStringLiteral("12:345:8001:{\"v\":1}:7,8 / 12:346:-:{\"v\":2}:-"));
    add(dm, QStringLiteral("12;345;8009;{\"v\":3};9"));
    add(dm, QString());
    EXPECT_EQ(coupons(), QStringLiteral("12:345:8009:{\"v\":3}:9 / 12:346:-:{\"v\":2}:-"));
    EXPECT_EQ(dm.tbCouponPendenti.recordCount(), 2);
}

TEST_F(DmRistCouponTest, AListWithABadEntryStoresNothingOfIt)
{
    TdmRist dm;
    dm.tbCouponPendenti.open();
    for (const char* bad : {"13;1;b;j;i@", "13;1;b;j;i@13;2;b;j", "13;1;b;j;i@x;2;b;j;i", "13;1;b;j;i@13;2;b;j;i;extra"}) {
        EXPECT_THROW(add(dm, QString::fromLatin1(bad)), EConvertError) << bad;
        EXPECT_EQ(coupons(), QString()) << bad;
    }
}

TEST_F(DmRistCouponTest, ABeautyTreatmentNeedsAnOpenTableAndAnExistingDish)
{
    dish(30, QStringLiteral("Massaggio"));
    exec(QStringLiteral("UPDATE PIATTI SET UNMIS = 'NR' WHERE CODICE = 30"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (1, 'Conto')"));
    TdmRist dm;
    Transaction tr(conn());
    tr.start();
    const TDateTime ora = EncodeDate(2024, 6, 1) + EncodeTime(10, 30, 0);
    try {
        dm.aggiungi_movimento_beauty(tr, 30, QString(), 1, Currency::fromUnits(40), -1, 7, ora);
        ADD_FAILURE() << "a line on a table that is not open";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Il tavolo -1 (tbTavoliCodice: -1) non è aperto"));
    }

    dm.tbTavoli.open();
    dm.tbTavoli.edit();
    dm.tbTavoli[QStringLiteral("LOCKEDBY")].setValue(Variant(QStringLiteral("ANNA")));
    dm.tbTavoli.post();
    EXPECT_THROW(dm.aggiungi_movimento_beauty(tr, 99, QString(), 1, Currency::fromUnits(40), -1, 7, ora), Exception);
    const int first = dm.aggiungi_movimento_beauty(tr, 30, QString(), 1, Currency::fromUnits(40), -1, 7, ora);
    const int second = dm.aggiungi_movimento_beauty(tr, 30, QStringLiteral("Massaggio viso"), 2, Currency::fromUnits(25),
                                                    987654321012LL, 8, ora);
    tr.commit();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(ID || ':' || TAVOLO || ':' || DESCRIZIONE || ':' || QUANT || ':' || PREZZO || ':' || "
                                   "UNMIS || ':' || IDPRENOTBEAUTY || ':' || COALESCE(TCODE, '-') || ':' || TIPOSTAMPA || ':' || "
                                   "DATAORACOMANDA, ' / ') FROM (SELECT * FROM MOVTAV ORDER BY ID)"))
                  .toString(),
              QStringLiteral("%1:-1:Massaggio:1.000000000000000:40.00:NR:7:-:0:2024-06-01 10:30:00.0000 / "
                             "%2:-1:Massaggio viso:2.000000000000000:25.00:NR:8:987654321012:0:2024-06-01 10:30:00.0000")
                  .arg(first)
                  .arg(second));
}

TEST_F(DmRistCouponTest, ALineWithoutAnAppointmentLeavesTheAppointmentsAlone)
{
    exec(QStringLiteral("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, IDPRENOTBEAUTY) VALUES (1, 1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO) VALUES (2, 1, 1)"));
    TdmRist dm;
    Transaction tr(conn());
    tr.start();
    // The appointments' table belongs to the beauty module; reaching it here would fail.
    for (int id : {1, 2, 3})
        EXPECT_NO_THROW(dm.AggiornaBeautyPrenot(tr, id, QStringLiteral("F"))) << id;
    tr.commit();
}

} // namespace
