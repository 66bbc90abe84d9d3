// Queries and table operations of the restaurant data module: the last bill of a table, dish
// prices, the cover dish of the hour, freeing a table by position, the counter-entry of a
// recalled line, and the rules of flags, stock, sub-categories and time bands.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "hotel/restaurant/carichiproduzione.h"
#include "ristfixture.h"
#include <map>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class DmRistQueryTest : public RistFixture
{
protected:
    static QString tryPost(DataSet& ds)
    {
        try {
            ds.post();
            return QStringLiteral("ok");
        } catch (const EAbort&) {
            ds.cancel();
            return QStringLiteral("abort");
        } catch (const Exception& e) {
            ds.cancel();
            return e.message();
        }
    }

    void document(int codice, const QString& tipo, int tavolo, const QDateTime& alle, const QString& totale,
                  const QDate& data = QDate())
    {
        exec(QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, CAMERA, DATA, ALLE, TOTALE) VALUES (:C, :T, :TAV, :D, :A, :TOT)"),
             {{QStringLiteral("C"), Variant(codice)}, {QStringLiteral("T"), Variant(tipo)}, {QStringLiteral("TAV"), Variant(tavolo)},
              {QStringLiteral("D"), Variant((data.isValid() ? data : alle.date()).toString(Qt::ISODate))},
              {QStringLiteral("A"), Variant(alle.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))},
              {QStringLiteral("TOT"), Variant(totale)}});
    }
};

TEST_F(DmRistQueryTest, TheLastBillOfATableCountsForThreeHours)
{
    const QDateTime now(QDate(2024, 6, 1), QTime(15, 0));
    setNow(now);
    document(1, QStringLiteral("S"), 4, now.addSecs(-(180 * 60 + 59)), QStringLiteral("42.50"));
    document(2, QStringLiteral("F"), 5, now.addSecs(-181 * 60), QStringLiteral("10"));
    document(3, QStringLiteral("R"), 6, now.addSecs(-30 * 60), QStringLiteral("9.99"), QDate(2024, 5, 20)); // back-dated
    document(4, QStringLiteral("S"), 4, now.addDays(-2), QStringLiteral("1"));
    TdmRist dm;
    struct Case { int tavolo; const char* totale; const char* tipo; };
    const Case cases[] = {{4, "42.5", "S"}, {5, "0", ""}, {6, "0", "R"}, {7, "0", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(dm.get_totale_ultimo_conto(c.tavolo).toString(), QString::fromLatin1(c.totale)) << c.tavolo;
        EXPECT_EQ(dm.get_tipodoc_ultimo_conto(c.tavolo), QString::fromLatin1(c.tipo)) << c.tavolo;
    }
}

TEST_F(DmRistQueryTest, DishPricesOfAListAreZeroWithoutARow)
{
    exec(QStringLiteral("INSERT INTO LISTINIPIATTI (CODICE, CODICELISTINO, CODICEPIATTO, PREZZO, PREZZOPERCENTUALE) VALUES (1, 2, 10, 7.5, 12)"));
    TdmRist dm;
    EXPECT_EQ(dm.getPrezzo(10, 2), Currency::fromRaw(75000));
    EXPECT_EQ(dm.getPrezzoPercentuale(10, 2), Currency::fromUnits(12));
    EXPECT_EQ(dm.getPrezzo(10, 3), Currency());
    EXPECT_EQ(dm.getPrezzoPercentuale(11, 2), Currency());
}

TEST_F(DmRistQueryTest, TheCoverDishFollowsTheHourOnlyWhenAllThreeMealsHaveOne)
{
    struct Case { int colazione, pranzo, cena; QTime at; int expected; };
    const Case cases[] = {
        {101, 102, 103, QTime(11, 59, 59, 999), 101},
        {101, 102, 103, QTime(12, 0), 102},
        {101, 102, 103, QTime(17, 59, 59, 999), 102},
        {101, 102, 103, QTime(18, 0), 103},
        {101, 102, 103, QTime(0, 0), 101},
        {101, 0, 103, QTime(12, 0), 100},
        {0, 0, 0, QTime(20, 0), 100},
    };
    TdmRist dm;
    for (const Case& c : cases) {
        settingsObject->codcoperto = 100;
        settingsObject->codcoperto_colazione = c.colazione;
        settingsObject->codcoperto_pranzo = c.pranzo;
        settingsObject->codcoperto_cena = c.cena;
        setNow(QDateTime(QDate(2024, 6, 1), c.at));
        EXPECT_EQ(dm.GetCodPiattoCopertoFromTime(), c.expected) << c.at.toString().toStdString();
    }
}

TEST_F(DmRistQueryTest, TypedFlagsStoreSOrABlank)
{
    dish(1, QStringLiteral("Acqua"));
    TdmRist dm;
    dm.tbPiatti.open();
    dm.tbPiatti.edit();
    const std::pair<const char*, const char*> cases[] = {
        {"si", "S"}, {"True", "S"}, {"vero", "S"}, {"yes", "S"}, {"y", "S"}, {"no", " "}, {"1", " "}, {"", " "}};
    for (const auto& [typed, stored] : cases)
        for (const char* field : {"NONSTAMPARE", "OBSOLETO", "ESAURITO"}) {
            dm.tbPiatti[QString::fromLatin1(field)].setText(QString::fromLatin1(typed));
            EXPECT_EQ(dm.tbPiatti[QString::fromLatin1(field)].value().toString(), QString::fromLatin1(stored)) << field << " " << typed;
        }
    dm.tbPiatti.cancel();
}

TEST_F(DmRistQueryTest, AStandardStockOfAtLeastOnePieceCapsTheCurrentStock)
{
    dish(1, QStringLiteral("Focaccia"));
    TdmRist dm;
    dm.tbPiatti.open();
    struct Case { double attuale, standard, expected; };
    const Case cases[] = {{0, 5, 5}, {8, 5, 5}, {3, 5, 3}, {0, 0.5, 0}, {0, 0.6, 1}, {4, 2.5, 2}, {4, 3.5, 4}};
    for (const Case& c : cases) {
        dm.tbPiatti.edit();
        dm.tbPiatti[QStringLiteral("GIACENZAATTUALE")].setValue(Variant(c.attuale));
        dm.tbPiatti[QStringLiteral("GIACENZASTANDARD")].setValue(Variant(c.standard));
        EXPECT_EQ(dm.tbPiatti[QStringLiteral("GIACENZAATTUALE")].asFloat(), c.expected) << c.attuale << " / " << c.standard;
        dm.tbPiatti.cancel();
    }
}

TEST_F(DmRistQueryTest, TimeBandsMayTouchButNeverOverlapOrContainOneAnother)
{
    exec(QStringLiteral("INSERT INTO FASCIAORARIARISTORANTE (CODICE, DESCRIZIONE, DALLE, ALLE) "
                        "VALUES (GEN_ID(FASCIAORARIARIST_CODICE_GEN, 1), 'Pranzo', '12:00', '15:00')"));
    TdmRist dm;
    dm.tbFasceOrarie.open();
    struct Case { int dalle, alle; const char* expected; };
    const Case cases[] = {
        {15, 18, "ok"}, {11, 13, "abort"}, {14, 16, "abort"}, {13, 14, "abort"}, {10, 20, "abort"}, {8, 12, "ok"}, {12, 15, "abort"},
    };
    for (const Case& c : cases) {
        prompts.answerDlg(mrOk);
        dm.tbFasceOrarie.append();
        dm.tbFasceOrarie[QStringLiteral("DALLE")].setValue(Variant::fromDateTime(c.dalle / 24.0));
        dm.tbFasceOrarie[QStringLiteral("ALLE")].setValue(Variant::fromDateTime(c.alle / 24.0));
        EXPECT_EQ(tryPost(dm.tbFasceOrarie), QString::fromLatin1(c.expected)) << c.dalle << "-" << c.alle;
        if (QByteArray(c.expected) == "abort")
            EXPECT_EQ(prompts.messages().back(), QStringLiteral("I limiti della fascia oraria impostata non sono conformi."));
    }
    // An edited band is compared with the others only.
    ASSERT_TRUE(dm.tbFasceOrarie.locate(QStringLiteral("CODICE"), {Variant(1)}));
    dm.tbFasceOrarie.edit();
    dm.tbFasceOrarie[QStringLiteral("ALLE")].setValue(Variant::fromDateTime(14 / 24.0));
    EXPECT_EQ(tryPost(dm.tbFasceOrarie), QStringLiteral("ok"));
    dm.tbFasceOrarie.edit();
    dm.tbFasceOrarie[QStringLiteral("ALLE")].setValue(Variant::fromDateTime(16 / 24.0));
    EXPECT_EQ(tryPost(dm.tbFasceOrarie), QStringLiteral("abort"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FASCIAORARIARISTORANTE")).toInt(), 3);
}

TEST_F(DmRistQueryTest, ASubCategoryAliasIsUniqueAmongSubCategories)
{
    exec(QStringLiteral("INSERT INTO REPARTI (CODICE) VALUES (1)"));
    exec(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (1, 'Pizze', 1)"));
    exec(QStringLiteral("INSERT INTO SUBCPIATTI (ID, DESCRIZIONE, CODCPIATTI, ALIAS) VALUES (1, 'Rosse', 1, 'R')"));
    exec(QStringLiteral("INSERT INTO SUBCPIATTI (ID, DESCRIZIONE, CODCPIATTI, ALIAS) VALUES (2, 'Bianche', 1, 'B')"));
    TdmRist dm;
    dm.tbCPiatti.open();
    dm.tbSubCPiatti.open();
    struct Case { int id; const char* alias; const char* expected; };
    const Case cases[] = {{3, "R", "abort"}, {3, "UNIV-R", "ok"}, {2, "B", "ok"}, {2, "R", "abort"}, {1, "", "ok"}};
    for (const Case& c : cases) {
        prompts.answerDlg(mrOk);
        if (dm.tbSubCPiatti.locate(QStringLiteral("ID"), {Variant(c.id)})) {
            dm.tbSubCPiatti.edit();
        } else {
            dm.tbSubCPiatti.append();
            dm.tbSubCPiatti[QStringLiteral("ID")].setValue(Variant(c.id));
            dm.tbSubCPiatti[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Nuova")));
        }
        dm.tbSubCPiatti[QStringLiteral("ALIAS")].setValue(Variant(QString::fromLatin1(c.alias)));
        EXPECT_EQ(tryPost(dm.tbSubCPiatti), QString::fromLatin1(c.expected)) << c.id << " " << c.alias;
    }
    EXPECT_EQ(prompts.messages(), (QStringList{"Alias già presente.", "Alias già presente."}));
}

TEST_F(DmRistQueryTest, VatRatesAreNeitherAddedNorDeletedThroughTheModule)
{
    exec(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, '22%', 22)"));
    TdmRist dm;
    dm.tbAliquoteIVA.open();
    EXPECT_THROW(dm.tbAliquoteIVA.append(), EAbort);
    EXPECT_THROW(dm.tbAliquoteIVA.deleteRecord(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ALIQUOTEIVA")).toInt(), 1);
}

TEST_F(DmRistQueryTest, FreeingAPositionFreesItsTableAndDetachesTheTablesJoinedToIt)
{
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, TAVPRINC) VALUES (5, 'O''Hara', 'ANNA', 9)"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, TAVPRINC) VALUES (6, 'T6', 'ANNA', 5)"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, TAVPRINC) VALUES (7, 'T7', 'LUCA', 8)"));
    const QString state = QStringLiteral("SELECT LIST(CODICE || ':' || COALESCE(LOCKEDBY, '-') || ':' || COALESCE(TAVPRINC, '-'), ' ') "
                                         "FROM (SELECT * FROM TAVOLI ORDER BY CODICE)");
    TdmRist dm;
    Transaction tr(conn());
    for (const char* position : {"nessuno", "' OR 1=1 --"}) {
        tr.start();
        dm.sblocca_tavoloPosiz(tr, QString::fromLatin1(position));
        tr.commit();
        EXPECT_EQ(value(state).toString(), QStringLiteral("5:ANNA:9 6:ANNA:5 7:LUCA:8")) << position;
    }
    tr.start();
    dm.sblocca_tavoloPosiz(tr, QStringLiteral("O'Hara"));
    tr.commit();
    EXPECT_EQ(value(state).toString(), QStringLiteral("5:-:- 6:ANNA:- 7:LUCA:8"));
}

TEST_F(DmRistQueryTest, ARecalledLineIsCountedBackInTheChargesHistory)
{
    loadSettings(List({{"H_CentriRicavo", QStringLiteral("si")}}), List({{"HR_Settore", QStringLiteral("3")}}));
    settingsObject->centriricavo = true;
    exec(QStringLiteral("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (3, 'Ristorante')"));
    exec(QStringLiteral("INSERT INTO ANAGRAF (ID, NOMINATIVO, TIPOCONTO, CAMERIERE) VALUES (7, 'Mario', 'D', 'S')"));
    exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE) VALUES (4, 'Ristorante')"));
    dish(10, QStringLiteral("Carbonara"));
    exec(QStringLiteral("UPDATE CPIATTI SET VOCEADD = 4"));
    exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (50, 'Rossi', 'Anna')"));
    const struct { int id; const char* tipodoc; int piatto; const char* prezzo; double quant; int codcli; } lines[] = {
        {1, "S", 10, "10.00", 2, 0}, {2, "P", 10, "5", 1, 0}, {3, "Q", 10, "5", 1, 0}, {4, "F", 10, "3.00", 2.5, 50},
        {5, "S", 0, "1.50", 1, 0}};
    for (const auto& l : lines)
        exec(QStringLiteral("INSERT INTO STMOVTAV (ID, TIPODOC, PIATTO, PREZZO, QUANT, DESCRIZIONE, IDCAMERIERE, CODCLI, IDCENTRORICAVO) "
                            "VALUES (:ID, :T, :P, :PR, :Q, 'Carbonara della casa', 7, :C, 0)"),
             {{QStringLiteral("ID"), Variant(l.id)}, {QStringLiteral("T"), Variant(QString::fromLatin1(l.tipodoc))},
              {QStringLiteral("P"), Variant(l.piatto)}, {QStringLiteral("PR"), Variant(QString::fromLatin1(l.prezzo))},
              {QStringLiteral("Q"), Variant(l.quant)}, {QStringLiteral("C"), Variant(l.codcli)}});
    TdmRist dm;
    Transaction tr(conn());
    tr.start();
    for (int id : {1, 2, 3, 4, 5})
        dm.StornaRigaCentriRicavo(tr, id, false);
    dm.StornaRigaCentriRicavo(tr, 1, true); // from the alternative database
    tr.commit();
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(CODVOCE || ':' || IMPORTO || ':' || QUANT || ':' || NOTE || ':' || UTENTE || ':' || "
                                   "NOME || ':' || COALESCE(IDCENTRORICAVO, '-'), ' / ') FROM (SELECT * FROM STOADDEB ORDER BY CODICE)"))
                  .toString(),
              QStringLiteral("4:-20.00:2.000000000000000:Carbonara della ca:Mario:Ristorante:- / "
                             "4:-6.00:2.000000000000000:Carbonara della ca:Mario:Rossi Anna:- / "
                             "0:-1.50:1.000000000000000:Carbonara della ca:Mario:Ristorante:-"));

    settingsObject->centriricavo = false;
    tr.start();
    dm.StornaRigaCentriRicavo(tr, 1, false);
    tr.commit();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM STOADDEB")).toInt(), 3) << "revenue centres off";
}

} // namespace

namespace {

// Records the workloads sent; refuses those of the listed types with the given answer.
class FakeHub : public ICarichiProduzione
{
public:
    struct Log
    {
        QStringList calls;
        std::map<int, QString> refuse;
    };
    FakeHub(Log& log, bool produzione, const QString& key) : m_log(log)
    {
        m_log.calls << QStringLiteral("%1 %2").arg(produzione ? "produzione" : "test", key);
    }
    bool AddWorkLoad(int quantita, TDateTime dal, TDateTime al, int tipo, bool overflow) override
    {
        m_log.calls << QStringLiteral("%1 x%2 %3-%4%5").arg(tipo).arg(quantita)
                           .arg(ToQDateTime(dal).toString(QStringLiteral("HHmm")), ToQDateTime(al).toString(QStringLiteral("HHmm")))
                           .arg(overflow ? " overflow" : "");
        auto it = m_log.refuse.find(tipo);
        m_response = it == m_log.refuse.end() ? QString() : it->second;
        return it == m_log.refuse.end();
    }
    QString Response() const override { return m_response; }

private:
    Log& m_log;
    QString m_response;
};

class DmRistCarichiTest : public DmRistQueryTest
{
protected:
    void TearDown() override
    {
        SetCarichiProduzioneFactory({});
        DmRistQueryTest::TearDown();
    }
};

TEST_F(DmRistCarichiTest, BookingsSendTheirWorkloadsByKind)
{
    FakeHub::Log log;
    SetCarichiProduzioneFactory([&log](bool produzione, const QString& key) {
        return std::make_unique<FakeHub>(log, produzione, key);
    });
    settingsObject->notificationHub_UrlServizioIndex = 1;
    settingsObject->notificationHub_APIKey = QStringLiteral("k1");
    struct Case { int tipo, peso; std::map<int, QString> refuse; QStringList calls; QString error; };
    const Case cases[] = {
        {0, 500, {}, {"produzione k1", "1 x500 1930-2000"}, {}},
        {2, 250, {}, {"produzione k1", "1 x250 1930-2000"}, {}},
        {3, 250, {}, {"produzione k1", "1 x250 1930-2000"}, {}},
        {1, 500, {}, {"produzione k1", "1 x500 1930-2000", "2 x1 1930-2000"}, {}},
        {1, 0, {}, {}, {}},
        {4, 500, {}, {}, {}},
        {1, 500, {{1, QString()}}, {"produzione k1", "1 x500 1930-2000", "2 x1 1930-2000"}, {}},
        {1, 500, {{2, QStringLiteral("pieno")}}, {"produzione k1", "1 x500 1930-2000", "2 x1 1930-2000"},
         QStringLiteral("Si è verificato un errore durante l'esportazione dei carichi di produzione (consegna): \r\npieno")},
        {0, 500, {{1, QStringLiteral("chiuso")}}, {"produzione k1", "1 x500 1930-2000"},
         QStringLiteral("Si è verificato un errore durante l'esportazione dei carichi di produzione (produzione): \r\nchiuso")},
    };
    TdmRist dm;
    int codice = 0;
    for (const Case& c : cases) {
        ++codice;
        exec(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, DATAINIZIO, DATAFINE, TOTDISHWEIGHT, PENDING) "
                            "VALUES (:C, :T, '2024-06-01 19:30', '2024-06-01 20:00', :P, ' ')"),
             {{QStringLiteral("C"), Variant(codice)}, {QStringLiteral("T"), Variant(c.tipo)}, {QStringLiteral("P"), Variant(c.peso)}});
        dm.tbPrzRist.close();
        dm.tbPrzRist.open();
        ASSERT_TRUE(dm.tbPrzRist.locate(QStringLiteral("CODICE"), {Variant(codice)}));
        log.calls.clear();
        log.refuse = c.refuse;
        QString error;
        try {
            dm.AsportoDeliveryUpdateOrdine();
        } catch (const Exception& e) {
            error = e.message();
        }
        EXPECT_EQ(log.calls, c.calls) << c.tipo << "/" << c.peso;
        EXPECT_EQ(error, c.error);
    }
    settingsObject->notificationHub_UrlServizioIndex = 2;
    log.calls.clear();
    log.refuse.clear();
    dm.AsportoDeliveryUpdateOrdine();
    EXPECT_EQ(log.calls.value(0), QStringLiteral("test k1"));
}

} // namespace
