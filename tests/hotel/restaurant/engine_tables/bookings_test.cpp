// Opening a booking, take-away or delivery order, and compacting its dish lines.
#include "tablesfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class BookingsTest : public TablesFixture
{
protected:
    TDatiPrenotazRist nuova()
    {
        TDatiPrenotazRist d;
        d.codcli = 0;
        d.tipo = tpTavolo;
        d.persone = 4;
        d.colore = 3;
        d.datainizio = EncodeDate(2024, 6, 10) + EncodeTime(20, 0, 0);
        d.datafine = EncodeDate(2024, 6, 10) + EncodeTime(22, 0, 0);
        d.note = QStringLiteral("Finestra");
        return d;
    }

    QString riga(int codice)
    {
        return testo(QStringLiteral("SELECT TIPO || ' ' || PERSONE || ' ' || COLORE || ' ' || NOTE || ' [' || PENDING || '] ' || "
                                    "COALESCE(TMPTAVOLO, '-') || ' ' || COALESCE(EXTERNALRIDERID, '-') || ' ' || "
                                    "COALESCE(LOCKEDBY, '-') || ' ' || EXTRACT(HOUR FROM DATAINIZIO) FROM PRZRIST WHERE CODICE = %1")
                         .arg(codice));
    }
};

TEST_F(BookingsTest, ANewBookingIsLockedAndAnOpenOneRefusedToOthers)
{
    auto dm = modulo();
    TDatiPrenotazRist d = nuova();
    esegui(*dm, [&] { dm->apri_prenotaz(d); });
    ASSERT_GT(d.codpre, 0);
    EXPECT_EQ(dm->PrenotazCorrente(), d.codpre);
    EXPECT_EQ(riga(d.codpre), QStringLiteral("3 4 3 Finestra [ ] - 0 alice 20"));
    EXPECT_EQ(errore(*dm, [&] { dm->verifica_prenotazione_aperta(); }), QString());

    auto altro = modulo(QStringLiteral("bob"));
    TDatiPrenotazRist stessa;
    stessa.codpre = d.codpre;
    EXPECT_EQ(errore(*altro, [&] { altro->apri_prenotaz(stessa); }),
              QStringLiteral("La prenotazione %1 è aperta da alice").arg(d.codpre));

    // Freed, it opens and hands its data back without changing them.
    sql("UPDATE PRZRIST SET LOCKEDBY = NULL, EXTERNALRIDERID = NULL");
    EXPECT_EQ(errore(*altro, [&] { altro->apri_prenotaz(stessa); }), QString());
    EXPECT_EQ(stessa.persone, 4);
    EXPECT_EQ(stessa.note, QStringLiteral("Finestra"));
    EXPECT_EQ(stessa.externalRiderId, 0);
    EXPECT_EQ(stessa.datafine, d.datafine);
    EXPECT_EQ(riga(d.codpre), QStringLiteral("3 4 3 Finestra [ ] - - bob 20"));
}

TEST_F(BookingsTest, AServiceReservationImportedTwiceUpdatesTheFirstBooking)
{
    auto dm = modulo();
    TDatiPrenotazRist d = nuova();
    d.idPrzTLR = 9001;
    esegui(*dm, [&] { dm->apri_prenotaz(d); });
    const int prima = d.codpre;
    sql("UPDATE PRZRIST SET LOCKEDBY = NULL");

    TDatiPrenotazRist ancora = nuova();
    ancora.idPrzTLR = 9001;
    ancora.persone = 9;
    ancora.colore = 1;
    ancora.datainizio = EncodeDate(2024, 6, 10) + EncodeTime(12, 0, 0);
    ancora.note = QStringLiteral("Tavolo grande");
    esegui(*dm, [&] { dm->apri_prenotaz(ancora); });
    EXPECT_EQ(ancora.codpre, prima);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM PRZRIST").toInt(), 1);
    // Dates, persons and colour stay as they were.
    EXPECT_EQ(riga(prima), QStringLiteral("3 4 3 Tavolo grande [ ] - 0 alice 20"));
}

struct CasoPending
{
    const char* nome;
    bool pending;
    int tavoloPrenotaz;
    int64_t idPrzTLR;
    const char* tmpTavolo; // before: -9
};

class PendingTest : public BookingsTest, public ::testing::WithParamInterface<CasoPending>
{
};

TEST_P(PendingTest, TheTemporaryTableFollowsThePendingRule)
{
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, TMPTAVOLO, IDPRZTLR) VALUES (5, 0, ' ', -9, 77)");
    auto dm = modulo();
    TDatiPrenotazRist d = nuova();
    d.tipo = tpRitiro;
    d.pending = GetParam().pending;
    d.tavoloPrenotaz = GetParam().tavoloPrenotaz;
    d.idPrzTLR = GetParam().idPrzTLR;
    esegui(*dm, [&] { dm->apri_prenotaz(d); });
    EXPECT_EQ(testo(QStringLiteral("SELECT COALESCE(TMPTAVOLO, '-') || PENDING FROM PRZRIST WHERE CODICE = %1").arg(d.codpre)),
              QString::fromUtf8(GetParam().tmpTavolo));
}

INSTANTIATE_TEST_SUITE_P(Casi, PendingTest,
                         ::testing::Values(CasoPending{"pendingWithoutTable", true, 0, 0, "-S"},
                                           CasoPending{"pendingTemporaryCode", true, -7, 0, "-S"},
                                           CasoPending{"pendingTable", true, 3, 0, "3S"},
                                           CasoPending{"confirmed", false, -7, 0, "-7 "},
                                           CasoPending{"confirmedFromTheServiceKeepsIt", false, -7, 77, "-9 "}),
                         [](const auto& info) { return std::string(info.param.nome); });

class CompattaTest : public BookingsTest
{
protected:
    void SetUp() override
    {
        BookingsTest::SetUp();
        sql("INSERT INTO REPARTI (CODICE) VALUES (1)");
        sql("INSERT INTO CPIATTI (CODICE, REPARTO, TOTASP) VALUES (1, 1, 'S')");
        sql("INSERT INTO CPIATTI (CODICE, REPARTO, TOTASP) VALUES (2, 1, ' ')");
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, DISHWEIGHT) VALUES (10, 1, 'Pizza', 250)");
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (11, 1, 'Birra')");
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (12, 2, 'Bustina')");
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, VARIAZIONE) VALUES (13, 1, '+ Funghi', 'S')");
        m_dm = modulo();
        TDatiPrenotazRist d = nuova();
        d.tipo = tpRitiro;
        esegui(*m_dm, [&] { m_dm->apri_prenotaz(d); });
        m_codpre = d.codpre;
    }

    int linea(int piatto, double quant, const char* prezzo, const char* descr, int colleg = 0)
    {
        sql(QStringLiteral("INSERT INTO PRZRISTMOV (CODPRE, PIATTO, QUANT, PREZZO, DESCRIZIONE, IDMOVCOLLEG) VALUES "
                           "(%1, %2, %3, %4, '%5', %6)")
                .arg(m_codpre)
                .arg(piatto)
                .arg(quant)
                .arg(QString::fromUtf8(prezzo), QString::fromUtf8(descr), colleg ? QString::number(colleg) : QStringLiteral("NULL")));
        return valore("SELECT MAX(ID) FROM PRZRISTMOV").toInt();
    }

    QString linee()
    {
        return testo(QStringLiteral("SELECT LIST(PIATTO || 'x' || CAST(QUANT AS INTEGER) || '@' || PREZZO, ' ') FROM "
                                    "(SELECT * FROM PRZRISTMOV WHERE CODPRE = %1 ORDER BY ID)")
                         .arg(m_codpre));
    }

    QString totali()
    {
        return testo(QStringLiteral("SELECT COALESCE(TOTPIATTI, -1) || '/' || COALESCE(TOTDISHWEIGHT, -1) FROM PRZRIST WHERE CODICE = %1")
                         .arg(m_codpre));
    }

    void compatta()
    {
        esegui(*m_dm, [&] { m_dm->compatta_movimenti_prenotaz(); });
    }

    std::unique_ptr<TdmRist> m_dm;
    int m_codpre = 0;
};

TEST_F(CompattaTest, EqualLinesMergeAndTheTotalsCountWeights)
{
    linea(11, 1, "4.00", "Birra");
    linea(10, 2, "8.00", "Pizza");
    linea(11, 1, "4.00", "Birra");
    linea(11, 1, "4.00", "Birra");
    linea(11, 1, "5.00", "Birra");
    linea(12, 3, "0.00", "Bustina");
    compatta();
    EXPECT_EQ(linee(), QStringLiteral("11x3@4.00 10x2@8.00 11x1@5.00 12x3@0.00"));
    // 4 beers and 2 pizzas; the pizza weighs 250 a portion, the beer counts its quantity.
    EXPECT_EQ(totali(), QStringLiteral("6/504"));
}

TEST_F(CompattaTest, VariedLinesStayAndOppositeQuantitiesCancelOut)
{
    const int pizza = linea(10, 1, "8.00", "Pizza");
    linea(13, 1, "1.00", "+ Funghi", pizza);
    linea(10, 1, "8.00", "Pizza");
    linea(11, 2, "4.00", "Birra");
    linea(11, -2, "4.00", "Birra");
    compatta();
    EXPECT_EQ(linee(), QStringLiteral("10x1@8.00 13x1@1.00 10x1@8.00"));
    EXPECT_EQ(totali(), QStringLiteral("2/500"));
}

TEST_F(CompattaTest, WithMergingSkippedOnlyTheTotalsChange)
{
    impostazioni({}, {{QStringLiteral("R_BETA_SALTAACCORPAMENTI"), QStringLiteral("si")}});
    linea(11, 1, "4.00", "Birra");
    linea(11, 1, "4.00", "Birra");
    compatta();
    EXPECT_EQ(linee(), QStringLiteral("11x1@4.00 11x1@4.00"));
    EXPECT_EQ(totali(), QStringLiteral("2/2"));
    // A booking without lines keeps its totals.
    sql("DELETE FROM PRZRISTMOV");
    compatta();
    EXPECT_EQ(totali(), QStringLiteral("2/2"));
}

} // namespace
