// Booked dishes of an open booking, stock unloading of finished products, card residues
// recomputed from their movements, and ingredient requirements.
#include "common/core/errors.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "linesfixture.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace variz;
using namespace variz::test;

namespace {

class BookedDishes : public LinesFixture
{
protected:
    void SetUp() override
    {
        LinesFixture::SetUp();
        exec("INSERT INTO PRZRIST (CODICE, TIPO, LISTINO) VALUES (70, 3, 0)");
        apriPrenotaz(70, QStringLiteral("mario"));
    }
    int countBooked(const QString& where = {})
    {
        return SQLCountConn(conn(), QStringLiteral("PRZRISTMOV"), where);
    }
};

TEST_F(BookedDishes, SentinelTakesTheBookingsListAndTheKitchenName)
{
    exec("UPDATE PIATTI SET DESCRIZIONECOMANDA = 'BISTECCA' WHERE CODICE = 10");
    rist->aggiungi_movimento_prenotaz(10, {}, 2, PrezzoListino, 0);
    Cursor c(conn(), QStringLiteral("SELECT PREZZO, DESCRIZIONE, CODPRE FROM PRZRISTMOV"));
    c.open();
    EXPECT_EQ(c.field(0).toCurrency(), Currency::fromUnits(8)) << "list 0 reads as list 1";
    EXPECT_EQ(c.field(1).toString(), QStringLiteral("BISTECCA"));
    EXPECT_EQ(c.field(2).toInt(), 70);
}

TEST_F(BookedDishes, ChangingToZeroDeletesTheLineWithItsVariationsAndGivesStockBack)
{
    settings({{"R_AbilitaGiacenzaPiatti", "si"}}, {});
    exec("UPDATE PIATTI SET GIACENZASTANDARD = 10, GIACENZAATTUALE = 5 WHERE CODICE = 10");
    rist->aggiungi_movimento_prenotaz(10, {}, 1, PrezzoListino, 0);
    rist->aggiungi_movimento_prenotaz(30, {}, 1, PrezzoListino, 0);
    rist->aggiungi_movimento_prenotaz(10, {}, 1, PrezzoListino, 0);
    const int main = value(QStringLiteral("SELECT MIN(ID) FROM PRZRISTMOV")).toInt();
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT GIACENZAATTUALE FROM PIATTI WHERE CODICE = 10")).toDouble(),
                     3.0);
    rist->modifica_movimento_prenotaz(main, -1, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(countBooked(), 1);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT GIACENZAATTUALE FROM PIATTI WHERE CODICE = 10")).toDouble(),
                     4.0);
}

TEST_F(BookedDishes, TablesAreReplacedAndAClosedBookingRefused)
{
    rist->aggiungi_tavpre(5);
    rist->aggiungi_tavpre(6);
    rist->cancella_tavpre();
    rist->aggiungi_tavpre(7);
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(TAVOLO) FROM PRZRISTTAV WHERE CODPRE = 70")).toString(),
              QStringLiteral("7"));
    exec("UPDATE PRZRIST SET LOCKEDBY = NULL WHERE CODICE = 70");
    rist->tbPrzRist.refresh(); // the check reads the module's row, as another workstation left it
    try {
        rist->aggiungi_movimento_prenotaz(10, {}, 1, PrezzoListino, 0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La prenotazione 70 non è aperta"));
    }
}

TEST_F(BookedDishes, OlderBookingGoesWithItsTablesAndMenuLinesOnly)
{
    exec("INSERT INTO PRZTAV (CODICE, CODCLI) VALUES (1, 1)");
    exec("INSERT INTO PRZTAV (CODICE, CODCLI) VALUES (2, 1)");
    exec("INSERT INTO TAVPRE (CODPRE, TAVOLO) VALUES (1, 5)");
    exec("INSERT INTO TAVPRE (CODPRE, TAVOLO) VALUES (2, 5)");
    exec("INSERT INTO MENUPRE (CODPRE, PIATTO, QUANT) VALUES (1, 10, 2)");
    rist->cancella_prenotazione(1);
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(CODICE) FROM PRZTAV")).toString(), QStringLiteral("2"));
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("TAVPRE")), 1);
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("MENUPRE")), 0);
}

class Stock : public LinesFixture
{
protected:
    void SetUp() override
    {
        LinesFixture::SetUp();
        exec("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, IDCATMERC, PRACQUISTO, UNMIS, IDFORNITORE) VALUES "
             "('B1', 'Bistecca cruda', 4, 1.50, 'pz', 9)");
        exec("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, PRACQUISTO, UNMIS) VALUES ('b10', 'Sale', 0.10, "
             "'g')");
        exec("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, PRACQUISTO, UNMIS) VALUES ('B09', 'Olio', 0.20, "
             "'ml')");
        exec("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (10, 'B1', 1, 'S')");
        settings({}, {{"HR_MagScarico", "3"}});
    }
    struct Mov
    {
        int tipo;
        double quant;
        Currency totale;
        Variant da, a;
    };
    std::vector<Mov> movements()
    {
        std::vector<Mov> out;
        Cursor c(conn(), QStringLiteral(
                             "SELECT TIPO, QUANT, TOTALE, DAMAGAZZINO, AMAGAZZINO FROM MOVMAG ORDER BY ID"));
        for (c.open(); !c.eof(); c.next())
            out.push_back(
                {c.field(0).toInt(), c.field(1).toDouble(), c.field(2).toCurrency(), c.field(3), c.field(4)});
        return out;
    }
};

TEST_F(Stock, SellingAndGivingBackMoveTheFinishedProductAndCreateItsTotals)
{
    rist->ScaricaDaMagazzino(46000, 10, 2, QStringLiteral("12"));
    auto m = movements();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].tipo, 1);
    EXPECT_DOUBLE_EQ(m[0].quant, -2);
    EXPECT_EQ(m[0].totale, Currency::fromUnits(-3));
    EXPECT_EQ(m[0].da.toInt(), 3);
    EXPECT_TRUE(m[0].a.isNull());
    Cursor p(conn(), QStringLiteral("SELECT VALCARICHI, TOTCARICHI, VALSCARICHI, TOTSCARICHI FROM PROGRMAG "
                                    "WHERE IDMAGAZZINO = 3 AND IDARTICOLO = 'B1'"));
    p.open();
    ASSERT_FALSE(p.eof()) << "a missing totals row is created";
    EXPECT_EQ(p.field(2).toCurrency(), Currency::fromUnits(3));
    EXPECT_DOUBLE_EQ(p.field(3).toDouble(), 2);

    rist->ScaricaDaMagazzino(46000, 10, -2, QStringLiteral("13"));
    m = movements();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].tipo, 0);
    EXPECT_DOUBLE_EQ(m[1].quant, 2);
    EXPECT_EQ(m[1].totale, Currency::fromUnits(3));
    EXPECT_EQ(m[1].a.toInt(), 3);
    Cursor p2(conn(), QStringLiteral("SELECT VALCARICHI, TOTCARICHI, VALSCARICHI, TOTSCARICHI FROM PROGRMAG "
                                     "WHERE IDMAGAZZINO = 3 AND IDARTICOLO = 'B1'"));
    p2.open();
    EXPECT_EQ(p2.field(0).toCurrency(), Currency::fromUnits(3));
    EXPECT_DOUBLE_EQ(p2.field(1).toDouble(), 2);
    EXPECT_EQ(p2.field(2).toCurrency(), Currency::fromUnits(3));
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("PROGRMAG")), 1);
}

TEST_F(Stock, NothingMovesWithoutWarehouseProductQuantityOrForAMixMain)
{
    rist->ScaricaDaMagazzino(46000, 20, 2, {});
    rist->ScaricaDaMagazzino(46000, 10, 0, {});
    exec("UPDATE PIATTI SET MODPIATTIMIX = 1 WHERE CODICE = 10");
    rist->ScaricaDaMagazzino(46000, 10, 1, {});
    exec("UPDATE PIATTI SET MODPIATTIMIX = 0 WHERE CODICE = 10");
    settings({}, {});
    rist->ScaricaDaMagazzino(46000, 10, 1, {});
    EXPECT_TRUE(movements().empty());
}

TEST_F(Stock, RequirementsSumSharedArticlesAndSkipTheProductBesideOthers)
{
    exec("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (40, 'B1', 1, 'S')");
    exec("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (40, 'b10', 5, 'N')");
    exec("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (40, 'B09', 10, 'N')");
    exec("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (50, 'b10', 2, 'N')");
    exec("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (50, 'XX', 2, 'N')");

    const auto only = rist->ingredienti_piatto(10, 3);
    ASSERT_EQ(only.size(), 1u) << "a dish made of its finished product alone lists it";
    EXPECT_DOUBLE_EQ(only[0].Quant, 3);

    const auto tb = rist->crea_tabella_fabbisogno({40, 50, 10}, {2, 3, 0});
    ASSERT_EQ(tb.size(), 3u);
    EXPECT_EQ(tb[0].CODICE, QStringLiteral("B09"));
    EXPECT_DOUBLE_EQ(tb[0].QUANT, 20);
    EXPECT_EQ(tb[1].CODICE, QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(tb[1].QUANT, 0) << "no portions still lists the article";
    EXPECT_EQ(tb[1].IDFORNITORE, 9);
    EXPECT_EQ(tb[2].CODICE, QStringLiteral("b10"));
    EXPECT_DOUBLE_EQ(tb[2].QUANT, 16);
    EXPECT_TRUE(rist->crea_tabella_fabbisogno({}, {}).empty());
}

class Cards : public LinesFixture
{
protected:
    QTemporaryDir dir;
    void card(int64_t code, int tipo, double base, double residuo)
    {
        const bool credito = tipo == 1 || tipo == 3;
        exec(QStringLiteral("INSERT INTO TESSERE (TCODE, TIPO, %1, %2) VALUES (:C, :T, :B, :R)")
                 .arg(credito ? "CREDITO" : "IMPORTO", credito ? "RESIDUOCREDITO" : "RESIDUO"),
             {{"C", code}, {"T", tipo}, {"B", base}, {"R", residuo}});
    }
    void movement(int64_t code, double quant, double prezzo)
    {
        exec(QStringLiteral("INSERT INTO MOVCARD (TCODE, PIATTO, QUANT, PREZZO) VALUES (:C, 10, :Q, :P)"),
             {{"C", code}, {"Q", quant}, {"P", prezzo}});
    }
    Currency residuo(int64_t code)
    {
        return value(QStringLiteral("SELECT COALESCE(RESIDUOCREDITO, RESIDUO) FROM TESSERE WHERE TCODE = %1")
                         .arg(code))
            .toCurrency();
    }
};

TEST_F(Cards, ResiduesFollowTheMovementsAndAreListedInTheCustomersFolder)
{
    settings({{"HR_CartellaDocClientiDitte", dir.path()}}, {});
    card(1, 1, 100, 5);
    movement(1, 2, 15);
    card(2, 4, 50, 0);
    card(3, 2, 20, 0);
    movement(3, -1, 10);
    card(4, 0, 30, 1);
    card(5, 6, 30, 1);
    const QString path = rist->allineamentoResiduoCard();
    EXPECT_EQ(residuo(1), Currency::fromUnits(70));
    EXPECT_EQ(residuo(2), Currency::fromUnits(50));
    EXPECT_EQ(residuo(3), Currency::fromUnits(30)) << "negative movements raise the residue";
    EXPECT_EQ(residuo(4), Currency::fromUnits(1));
    EXPECT_EQ(residuo(5), Currency::fromUnits(1));
    EXPECT_EQ(path, QDir(dir.path()).filePath(QStringLiteral("AllineamentoCard.txt")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Tessera: 1; Credito: 100; Residuo esistente: 5; Residuo: 70;"));
}

TEST_F(Cards, RefusedWithoutTheCustomersFolderAndNoFileWithoutCards)
{
    card(1, 1, 100, 5);
    EXPECT_THROW(rist->allineamentoResiduoCard(), Exception);
    EXPECT_EQ(residuo(1), Currency::fromUnits(5)) << "nothing changes before the folder is known";

    settings({{"HR_CartellaDocClientiDitte", dir.path()}}, {});
    exec("DELETE FROM TESSERE");
    QFile old(QDir(dir.path()).filePath(QStringLiteral("AllineamentoCard.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    EXPECT_TRUE(rist->allineamentoResiduoCard().isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier"));
}

} // namespace
