// The catalogue rules of the restaurant data module, through its datasets: alias checks,
// previews, visibility bands, variation limits, cash-desk causes, derived fields, the stock
// article of a dish, and the destinations and booking a table gets.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "ristfixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class DmRistCatalogoTest : public RistFixture
{
protected:
    // Posts the current row; "ok", "dropped" (refused with the row's changes), "abort" (silent
    // refusal, the row left in edit, after any message) or the error.
    static QString tryPost(DataSet& ds)
    {
        try {
            ds.post();
            return QStringLiteral("ok");
        } catch (const ECancelPost&) {
            return ds.isEditing() ? QStringLiteral("still editing") : QStringLiteral("dropped");
        } catch (const EAbort&) {
            if (!ds.isEditing())
                return QStringLiteral("abort, not editing");
            ds.cancel();
            return QStringLiteral("abort");
        } catch (const Exception& e) {
            ds.cancel();
            return e.message();
        }
    }

    QString lastMessage()
    {
        const QStringList m = prompts.messages();
        return m.isEmpty() ? QString() : m.back();
    }

    int count(const QString& sql) { return value(sql).toInt(); }
};

TEST_F(DmRistCatalogoTest, AnAliasAnotherDishHasIsRefusedUnlessUniversalOrUnchanged)
{
    dish(1, QStringLiteral("Carbonara"), 1, QStringLiteral("X1"));
    dish(2, QStringLiteral("Amatriciana"), 1, QStringLiteral("UNIV-123"));
    dish(3, QStringLiteral("Gricia"), 1, QStringLiteral("X1")); // an old duplicate
    TdmRist dm;
    dm.tbPiatti.open();

    struct Case { const char* what; int codice; QString alias; QString expected; };
    const Case cases[] = {
        {"new, universal duplicate", 10, QStringLiteral("univ-123"), QStringLiteral("ok")},
        {"new, duplicate", 11, QStringLiteral("X1"), QStringLiteral("abort")},
        {"new, free alias", 12, QStringLiteral("X2"), QStringLiteral("ok")},
        {"edit, alias kept", 3, QStringLiteral("X1"), QStringLiteral("ok")},
        {"edit, alias taken", 12, QStringLiteral("X1"), QStringLiteral("abort")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.answerDlg(mrOk);
        const bool exists = dm.tbPiatti.locate(QStringLiteral("CODICE"), {Variant(c.codice)});
        if (exists) {
            dm.tbPiatti.edit();
        } else {
            dm.tbPiatti.append();
            dm.tbPiatti[QStringLiteral("CODICE")].setValue(Variant(c.codice));
            dm.tbPiatti[QStringLiteral("CATEGORIA")].setValue(Variant(1));
            dm.tbPiatti[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Nuovo")));
            dm.tbPiatti[QStringLiteral("ESCDAMAGAZZINO")].setValue(Variant(QStringLiteral("S")));
        }
        dm.tbPiatti[QStringLiteral("ALIAS")].setValue(Variant(c.alias));
        const int before = int(prompts.messages().size());
        EXPECT_EQ(tryPost(dm.tbPiatti), c.expected);
        if (c.expected == u"abort") {
            EXPECT_EQ(lastMessage(), QStringLiteral("Alias già presente."));
        } else {
            EXPECT_EQ(int(prompts.messages().size()), before);
        }
    }
}

TEST_F(DmRistCatalogoTest, DishesShowPreviewsAndADishChangingCategoryLosesItsSubCategory)
{
    dish(1, QStringLiteral("Spaghetti alla carbonara con pancetta"));
    exec(QStringLiteral("UPDATE PIATTI SET DESCBREVE = :B, SUBCATEGORIA = 4 WHERE CODICE = 1"),
         {{QStringLiteral("B"), Variant(QStringLiteral("Pasta\nal pesto"))}});
    exec(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (2, 'Secondi', 1)"));
    TdmRist dm;
    dm.tbPiatti.open();
    QStringList previews;
    for (const char* f : {"DESCRIZIONEPREVIEW1", "DESCRIZIONEPREVIEW2", "DESCRIZIONEPREVIEW3", "DESCBREVEPREVIEW1",
                          "DESCBREVEPREVIEW2", "DESCBREVEPREVIEW3", "DESCBREVEPREVIEW4"})
        previews << dm.tbPiatti[QString::fromLatin1(f)].asString();
    EXPECT_EQ(previews, (QStringList{"Spaghetti alla carbona", "ra con pancetta", "", "Pasta", "al pesto", "", ""}));

    dm.tbPiatti.edit();
    dm.tbPiatti[QStringLiteral("CATEGORIA")].setValue(Variant(2));
    EXPECT_TRUE(dm.tbPiatti[QStringLiteral("SUBCATEGORIA")].isNull());
    dm.tbPiatti.cancel();
}

TEST_F(DmRistCatalogoTest, VisibilityBandsDropEmptyOnesAndRefuseReversedOnes)
{
    dish(1, QStringLiteral("Carbonara"));
    TdmRist dm;
    dm.tbPiatti.open();
    dm.tbPiatti_FasceVis.open();
    struct Case { int dalle, alle; QString expected; QString message; };
    const Case cases[] = {
        {0, 0, QStringLiteral("dropped"), QString()},
        {15, 12, QStringLiteral("abort"), QStringLiteral("Attenzione:\r\n\r\nValori incongruenti!")},
        {12, 15, QStringLiteral("ok"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dalle);
        prompts.answerDlg(mrOk);
        const int before = int(prompts.messages().size());
        dm.tbPiatti_FasceVis.append();
        dm.tbPiatti_FasceVis[QStringLiteral("CODICE")].setValue(Variant(100 + c.dalle));
        dm.tbPiatti_FasceVis[QStringLiteral("GIORNO")].setValue(Variant(1));
        dm.tbPiatti_FasceVis[QStringLiteral("DALLE")].setValue(Variant::fromDateTime(c.dalle / 24.0));
        dm.tbPiatti_FasceVis[QStringLiteral("ALLE")].setValue(Variant::fromDateTime(c.alle / 24.0));
        EXPECT_EQ(tryPost(dm.tbPiatti_FasceVis), c.expected);
        if (!c.message.isEmpty())
            EXPECT_EQ(lastMessage(), c.message);
        else
            EXPECT_EQ(int(prompts.messages().size()), before) << "dropped without a message";
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PIATTI_FASCEVIS WHERE COD_PIATTO = 1")), 1);
}

TEST_F(DmRistCatalogoTest, VariationRowsKeepTheirLimitsConsistent)
{
    dish(1, QStringLiteral("Pizza"));
    dish(50, QStringLiteral("Extra mozzarella"));
    dish(51, QStringLiteral("Senza glutine"));
    exec(QStringLiteral("UPDATE PIATTI SET VARIAZIONE = 'S' WHERE CODICE IN (50, 51)"));
    TdmRist dm;
    dm.tbPiatti.open();
    ASSERT_TRUE(dm.tbPiatti.locate(QStringLiteral("CODICE"), {Variant(1)}));
    ASSERT_TRUE(dm.tbPiatti_Variazioni.isOpen()) << "opened with the dishes";

    struct Case { const char* what; int variazione; int minimo, massimo; QString obbligatorio; int dispositivi; QString expected; QString message; QString stored; };
    const Case cases[] = {
        {"minimum without maximum", 50, 2, 0, "si", 1, "abort", "Il valore minimo non può essere impostato senza aver impostato anche il valore massimo!", ""},
        {"maximum without minimum", 50, 0, 3, "no", 0, "abort", "Il valore massimo non può essere impostato senza aver impostato anche il valore minimo!", ""},
        {"mandatory without devices", 50, 0, 0, "si", 0, "abort", "Non è stato impostata la tipologia di obbligatorietà!", ""},
        {"no variation chosen", 0, 0, 0, "no", 0, "dropped", "", ""},
        {"both limits 0", 50, 0, 0, "no", 0, "ok", "", "50||| |"},
        {"already set for the dish", 50, 1, 2, "si", 3, "dropped", "Variazione già impostata per il piatto!", ""},
        {"mandatory on every device", 51, 1, 2, "Vero", 3, "ok", "", "51|1|2|S|3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.answerDlg(mrOk);
        const int before = int(prompts.messages().size());
        DataSet& v = dm.tbPiatti_Variazioni;
        v.append();
        EXPECT_EQ(v[QStringLiteral("OBBLIGATORIO")].asString().trimmed(), QString()) << "a new row is not mandatory";
        v[QStringLiteral("CODICEVARIAZIONE")].setValue(Variant(c.variazione));
        v[QStringLiteral("VALOREMINIMO")].setValue(Variant(c.minimo));
        v[QStringLiteral("VALOREMASSIMO")].setValue(Variant(c.massimo));
        v[QStringLiteral("OBBLIGATORIO")].setText(c.obbligatorio);
        v[QStringLiteral("DISPOSITIVI")].setValue(Variant(c.dispositivi));
        EXPECT_EQ(tryPost(v), c.expected);
        if (!c.message.isEmpty())
            EXPECT_EQ(lastMessage(), c.message);
        else
            EXPECT_EQ(int(prompts.messages().size()), before);
        if (!c.stored.isEmpty())
            EXPECT_EQ(value(QStringLiteral("SELECT CODICEVARIAZIONE || '|' || COALESCE(VALOREMINIMO, '') || '|' || "
                                           "COALESCE(VALOREMASSIMO, '') || '|' || IIF(OBBLIGATORIO = 'S', 'S', '') || '|' || "
                                           "COALESCE(DISPOSITIVI, '') FROM PIATTI_VARIAZIONI WHERE CODICEPIATTO = 1 AND "
                                           "CODICEVARIAZIONE = :V"), {{QStringLiteral("V"), Variant(c.variazione)}}).toString(),
                      c.stored);
    }
}

TEST_F(DmRistCatalogoTest, DishDetailsRefuseDuplicatesBlankBarcodesAndEmptyQuantities)
{
    dish(1, QStringLiteral("Bistecca"));
    dish(2, QStringLiteral("Vino rosso"));
    exec(QStringLiteral("INSERT INTO ALIMENTI (ID, DESCRIZIONE, PROTEINE, GRASSI_TOTALI, FIBRE, CARBOIDRATI, COLESTEROLO, "
                        "VALORE_ENERGETICO, COSTOSTANDARD) VALUES (1, 'Manzo', 0, 0, 0, 0, 0, 0, 12.50)"));
    TdmRist dm;
    dm.tbPiatti.open();
    ASSERT_TRUE(dm.tbPiatti.locate(QStringLiteral("CODICE"), {Variant(1)}));
    for (DataSet* ds : std::initializer_list<DataSet*>{&dm.tbPiattiBarCode, &dm.tbIngred, &dm.tbRicette, &dm.tbAlimenti})
        ds->open();

    auto consiglia = [&] {
        dm.tbPiatti_Consigliati.append();
        dm.tbPiatti_Consigliati[QStringLiteral("CODICECONSIGLIATO")].setValue(Variant(2));
        return tryPost(dm.tbPiatti_Consigliati);
    };
    EXPECT_EQ(consiglia(), QStringLiteral("ok"));
    prompts.answerDlg(mrOk);
    EXPECT_EQ(consiglia(), QStringLiteral("dropped"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Piatto consigliato già impostata per il piatto!"));

    for (const char* code : {"   ", "8001234567890"}) {
        dm.tbPiattiBarCode.append();
        EXPECT_EQ(dm.tbPiattiBarCode[QStringLiteral("CODICEPIATTO")].asInteger(), 1) << "the current dish";
        dm.tbPiattiBarCode[QStringLiteral("CODICEBARRE")].setValue(Variant(QString::fromLatin1(code)));
        EXPECT_EQ(tryPost(dm.tbPiattiBarCode), QString::fromLatin1(*code == ' ' ? "abort" : "ok")) << code;
    }

    prompts.answerDlg(mrOk);
    dm.tbIngred.append();
    dm.tbIngred[QStringLiteral("QUANT")].setValue(Variant(0.0));
    EXPECT_EQ(tryPost(dm.tbIngred), QStringLiteral("abort"));
    EXPECT_EQ(lastMessage(), QStringLiteral("La quantità dell'ingrediente deve essere maggiore di zero."));
    prompts.answerDlg(mrOk);
    dm.tbRicette.append();
    dm.tbRicette[QStringLiteral("ID_ALIMENTO")].setValue(Variant(1));
    dm.tbRicette[QStringLiteral("QUANT")].setValue(Variant(-1.0));
    EXPECT_EQ(tryPost(dm.tbRicette), QStringLiteral("abort"));
    EXPECT_EQ(lastMessage(), QStringLiteral("La quantità dell'ingrediente deve essere maggiore di zero!"));
    dm.tbRicette.append();
    dm.tbRicette[QStringLiteral("ID_ALIMENTO")].setValue(Variant(1));
    dm.tbRicette[QStringLiteral("QUANT")].setValue(Variant(250.0));
    EXPECT_EQ(tryPost(dm.tbRicette), QStringLiteral("ok"));
    EXPECT_EQ(dm.tbRicette[QStringLiteral("COSTO")].value().toCurrency(), Currency::fromRaw(31300)) << "12.50 x 250 / 1000";
    EXPECT_EQ(dm.tbRicette[QStringLiteral("DESC_ALIMENTO")].asString(), QStringLiteral("Manzo"));
}

TEST_F(DmRistCatalogoTest, PredefinedCashCausesCannotBeChangedAndKindsReadAsText)
{
    exec(QStringLiteral("INSERT INTO CAUSALICASSA (ID, DESCRIZIONE, TIPO) VALUES (100, 'Fondo', 1)"));
    exec(QStringLiteral("INSERT INTO CAUSALICASSA (ID, DESCRIZIONE, TIPO) VALUES (101, 'Mance', 4)"));
    TdmRist dm;
    DataSet& c = dm.tbCausaliCassa;
    c.open();
    ASSERT_TRUE(c.locate(QStringLiteral("ID"), {Variant(100)}));
    EXPECT_EQ(c[QStringLiteral("TIPO")].displayText(), QStringLiteral("Fondo cassa"));
    EXPECT_THROW(c.edit(), Exception);
    try {
        c.deleteRecord();
        ADD_FAILURE() << "a predefined cause was deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Non è possibile cancellare le causali predefinite"));
    }

    ASSERT_TRUE(c.locate(QStringLiteral("ID"), {Variant(101)}));
    c.edit();
    c[QStringLiteral("TIPO")].setText(QStringLiteral("Prelevamenti"));
    EXPECT_EQ(c[QStringLiteral("TIPO")].asInteger(), 5);
    c[QStringLiteral("TIPO")].setText(QStringLiteral("prelevamenti"));
    EXPECT_EQ(c[QStringLiteral("TIPO")].asInteger(), 5) << "an unknown text leaves the kind";
    EXPECT_EQ(tryPost(c), QStringLiteral("ok"));
    c.edit();
    c[QStringLiteral("TIPO")].setValue(Variant(6));
    EXPECT_EQ(c[QStringLiteral("TIPO")].displayText(), QString());
    EXPECT_EQ(tryPost(c), QStringLiteral("Tipo causale non corretto!"));
    EXPECT_EQ(count(QStringLiteral("SELECT TIPO FROM CAUSALICASSA WHERE ID = 101")), 5);
}

TEST_F(DmRistCatalogoTest, LinesBookingsAndTablesDeriveTheirAmountsAndNames)
{
    exec(QStringLiteral("INSERT INTO ANAGRAF (ID, NOMINATIVO, TIPOCONTO, CAMERIERE) VALUES (7, 'Mario', 'D', 'S')"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, IDCAMERIERE, CCORRENTE) VALUES (5, 'T5', 7, 99)"));
    exec(QStringLiteral("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, PREZZO, QUANT) VALUES (1, 5, 1, 8.00, 2.5)"));
    exec(QStringLiteral("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, PREZZO, QUANT) VALUES (2, 5, 1, 0.33, 0.5)"));
    TdmRist dm;
    dm.tbTavoli.open();
    EXPECT_EQ(dm.tbTavoli[QStringLiteral("CAMERIERETAVOLO")].asString(), QStringLiteral("Mario"));
    EXPECT_TRUE(dm.tbTavoli[QStringLiteral("CCORRENTETAVOLO")].isNull()) << "no such waiter";
    dm.tbMovTav.open();
    QStringList importi;
    for (int r = 1; r <= dm.tbMovTav.recordCount(); ++r) {
        dm.tbMovTav.moveTo(r);
        importi << dm.tbMovTav[QStringLiteral("IMPORTO")].value().toCurrency().toString();
    }
    EXPECT_EQ(importi, (QStringList{"20", "0.17"}));

    exec(QStringLiteral("INSERT INTO PRZTAV (CODICE, CODCLI, PERSONE) VALUES (1, 1, 3)"));
    dm.tbPrzTav.open();
    dm.tbPrzTav.edit();
    dm.tbPrzTav[QStringLiteral("PREZZOUNITARIO")].setValue(Variant(Currency::fromUnits(25)));
    EXPECT_EQ(dm.tbPrzTav[QStringLiteral("IMPORTOTOTALE")].value().toCurrency(), Currency::fromUnits(75));
    dm.tbPrzTav[QStringLiteral("IMPORTOTOTALE")].setValue(Variant(Currency::fromUnits(100)));
    EXPECT_EQ(dm.tbPrzTav[QStringLiteral("PREZZOUNITARIO")].value().toCurrency(), Currency::fromRaw(333333));
    dm.tbPrzTav.cancel();
}

TEST_F(DmRistCatalogoTest, ADishGetsTheNextFreeStockArticleOnceAndAFoodItsOwnCode)
{
    dish(12, QStringLiteral("Tiramisù"));
    exec(QStringLiteral("INSERT INTO ARTICOLI (CODICE) VALUES ('P-00012')"));
    exec(QStringLiteral("INSERT INTO ARTICOLI (CODICE) VALUES ('P-00012a')"));
    exec(QStringLiteral("INSERT INTO ARTICOLI (CODICE) VALUES ('AL-0007')"));
    TdmRist dm;
    Transaction tr(conn());
    tr.start();
    EXPECT_EQ(dm.GeneraArticoloMagazzino(tr, 12, QStringLiteral("Tiramisù"), false), QStringLiteral("P-00012b"));
    EXPECT_EQ(dm.GeneraArticoloMagazzino(tr, 12, QStringLiteral("Tiramisù"), false), QString()) << "already linked";
    EXPECT_EQ(dm.GeneraArticoloMagazzino(tr, 7, QStringLiteral("Farina"), true), QString()) << "the food's article exists";
    EXPECT_EQ(dm.GeneraArticoloMagazzino(tr, 8, QStringLiteral("Uova"), true, QStringLiteral("F9")), QStringLiteral("AL-0008"));
    tr.commit();
    EXPECT_EQ(value(QStringLiteral("SELECT CODMAG || '|' || QUANT || '|' || PRODFINITO FROM INGRED WHERE PIATTO = 12")).toString(),
              QStringLiteral("P-00012b|1.000000000000000|S"));
    EXPECT_EQ(value(QStringLiteral("SELECT DESCRIZIONE || '|' || CODICEFORNITORE FROM ARTICOLI WHERE CODICE = 'AL-0008'")).toString(),
              QStringLiteral("Uova|F9"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INGRED WHERE PIATTO = 8")), 0);
}

TEST_F(DmRistCatalogoTest, SavingADishMakesItsArticleWhenStockMovementsAreOn)
{
    settingsObject->rist_enabled = true;
    settingsObject->genera_movmag = true;
    exec(QStringLiteral("INSERT INTO REPARTI (CODICE) VALUES (1)"));
    exec(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (1, 'Dolci', 1)"));
    TdmRist dm;
    dm.tbPiatti.open();
    struct Case { int codice; const char* escluso; int articoli; };
    for (const Case& c : {Case{20, " ", 1}, Case{21, "S", 0}}) {
        dm.tbPiatti.append();
        dm.tbPiatti[QStringLiteral("CODICE")].setValue(Variant(c.codice));
        dm.tbPiatti[QStringLiteral("CATEGORIA")].setValue(Variant(1));
        dm.tbPiatti[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Panna cotta")));
        dm.tbPiatti[QStringLiteral("ESCDAMAGAZZINO")].setValue(Variant(QString::fromLatin1(c.escluso)));
        EXPECT_EQ(tryPost(dm.tbPiatti), QStringLiteral("ok"));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INGRED I JOIN ARTICOLI A ON A.CODICE = I.CODMAG WHERE I.PIATTO = %1")
                            .arg(c.codice)),
                  c.articoli)
            << c.codice;
    }
}

TEST_F(DmRistCatalogoTest, DestinationsComeFromTheTablesZoneElseFromTheDish)
{
    dish(1, QStringLiteral("Carbonara"), 1);
    dish(2, QStringLiteral("Senza zone"), 2);
    exec(QStringLiteral("UPDATE PIATTI SET DESTINAZ1 = 1, DESTINAZ2 = 2, DESTINAZ6 = 6"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, ZONA) VALUES (5, 3)"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, ZONA) VALUES (6, 4)"));
    exec(QStringLiteral("INSERT INTO TAVOLI (CODICE, ZONA) VALUES (7, 9)"));
    exec(QStringLiteral("INSERT INTO DESTZONE (ZONA, CATEGORIA, DESTINAZ1, DESTINAZ3) VALUES (3, 1, 31, 33)"));
    exec(QStringLiteral("INSERT INTO DESTZONE (ZONA, CATEGORIA, DESTINAZ1) VALUES (4, 1, 41)"));
    TdmRist dm;
    struct Case { int piatto, tavolo; std::array<int, 6> expected; };
    const Case cases[] = {
        {1, 5, {31, 0, 33, 0, 0, 0}},
        {1, 6, {41, 0, 0, 0, 0, 0}},
        {1, 7, {1, 2, 0, 0, 0, 6}},
        {2, 5, {1, 2, 0, 0, 0, 6}},
        {99, 5, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 6> d{-1, -1, -1, -1, -1, -1};
        dm.GetDestinazioni(c.piatto, c.tavolo, d[0], d[1], d[2], d[3], d[4], d[5]);
        EXPECT_EQ(d, c.expected) << c.piatto << " at " << c.tavolo;
    }
}

TEST_F(DmRistCatalogoTest, OnlyATableBookingOfThisMomentGivesItsPienissimoId)
{
    setNow(QDateTime(QDate(2024, 6, 1), QTime(20, 0)));
    const struct { int codice, tipo; const char* dal; const char* al; int idPienissimo; } bookings[] = {
        {1, 3, "2024-06-01 18:00", "2024-06-01 19:59", 501},  // ended a minute ago
        {2, 0, "2024-06-01 19:00", "2024-06-01 21:00", 502},  // a pick-up, not a table
        {3, 3, "2024-06-01 19:00", "2024-06-01 20:00", 503},
    };
    for (const auto& b : bookings) {
        exec(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, DATAINIZIO, DATAFINE, IDPRZPIENISSIMO, PENDING) "
                            "VALUES (:C, :T, :DAL, :AL, :P, ' ')"),
             {{QStringLiteral("C"), Variant(b.codice)}, {QStringLiteral("T"), Variant(b.tipo)},
              {QStringLiteral("DAL"), Variant(QString::fromLatin1(b.dal))}, {QStringLiteral("AL"), Variant(QString::fromLatin1(b.al))},
              {QStringLiteral("P"), Variant(b.idPienissimo)}});
        exec(QStringLiteral("INSERT INTO PRZRISTTAV (CODPRE, TAVOLO) VALUES (:C, :T)"),
             {{QStringLiteral("C"), Variant(b.codice)}, {QStringLiteral("T"), Variant(b.codice == 3 ? 9 : 8)}});
    }
    TdmRist dm;
    EXPECT_EQ(dm.GetIdPrzPienissimo(8), 0);
    EXPECT_EQ(dm.GetIdPrzPienissimo(9), 503);
    EXPECT_EQ(dm.GetIdPrzPienissimo(10), 0);
}

} // namespace
