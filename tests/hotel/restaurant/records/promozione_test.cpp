// Promotion documents (their exact text, the number forms, the reading rules and errors) and
// PROMO rows with the defaults readers give to null columns.
#include "common/core/errors.h"
#include "common/core/clock.h"
#include "common/db/statement.h"
#include "hotel/restaurant/records/promodocumento.h"
#include "hotel/restaurant/records/promozione.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

QString errore(const std::function<void()>& f)
{
    try {
        f();
        return {};
    } catch (const Exception& e) {
        return e.message();
    }
}

TEST(PromoDocumento, APercentageDiscountOnEveryArticleIsWrittenInTheSystemsForm)
{
    TPromoDocumento d;
    d.tipo = 5;
    d.SetParametro(QStringLiteral("Sconto"), PromoPercentuale(10));
    d.target.globale = true;
    d.target.sogliaPunti = 50;
    EXPECT_EQ(d.AsXML(), QStringLiteral("<PROMOZIONE Tipo=\"5\"><ORARI/><PARAMETRO Nome=\"Sconto\" Valore=\"1000\"/>"
                                        "<TARGET><GLOBALE/><SOGLIAPUNTI Nome=\"Punti\" Valore=\"50\"/></TARGET>"
                                        "</PROMOZIONE>"));
}

TEST(PromoDocumento, NumbersAreStoredInCentsAndHundredths)
{
    EXPECT_EQ(PromoPercentuale(10), QStringLiteral("1000"));
    EXPECT_EQ(PromoPercentuale(12.5), QStringLiteral("1250"));
    EXPECT_EQ(PromoCentesimiValuta(Currency::fromRaw(75000)), QStringLiteral("750"));    // fixed price 7.50
    EXPECT_EQ(PromoCentesimiValuta(Currency::fromUnits(2)), QStringLiteral("200"));      // a tier of 2.00
    EXPECT_EQ(PromoCentesimiInteri(Currency::fromRaw(23450)), QStringLiteral("235"));    // 2.345 rounded
    EXPECT_EQ(PromoCentesimiInteri(Currency::fromRaw(-23450)), QStringLiteral("-235"));
    EXPECT_EQ(PromoValoreLetto(QStringLiteral("750")), Currency::fromRaw(75000));
    EXPECT_EQ(PromoValoreLetto(QStringLiteral("1250")), Currency::fromRaw(125000));
    EXPECT_EQ(PromoValoreLetto(QStringLiteral("abc")), Currency());
}

TEST(PromoDocumento, ACategoryPromotionListsEveryCategoryAndOmitsUnchosenSubcategories)
{
    TPromoDocumento d;
    d.tipo = 8;
    d.SetParametro(QStringLiteral("Prezzo"), PromoCentesimiValuta(Currency::fromRaw(75000)));
    d.target.categorie = {{1, QStringLiteral("Primi"), false}, {2, QStringLiteral("Secondi"), true},
                          {3, QStringLiteral("Dolci"), false}};
    d.target.subcategorie = {{7, QStringLiteral("Carne"), false}};
    const QString xml = d.AsXML();
    EXPECT_EQ(xml, QStringLiteral(
        "<PROMOZIONE Tipo=\"8\"><ORARI/><PARAMETRO Nome=\"Prezzo\" Valore=\"750\"/><TARGET><CATEGORIE>"
        "<CATEGORIA Codice=\"1\" Descrizione=\"Primi\" Selezionato=\"0\"/>"
        "<CATEGORIA Codice=\"2\" Descrizione=\"Secondi\" Selezionato=\"1\"/>"
        "<CATEGORIA Codice=\"3\" Descrizione=\"Dolci\" Selezionato=\"0\"/></CATEGORIE></TARGET></PROMOZIONE>"));
    const TPromoDocumento letto = TPromoDocumento::FromXML(xml);
    EXPECT_EQ(letto.target.selezione(), TPromoTarget::Selezione::Categorie);
    EXPECT_EQ(letto.target.categorieScelte(), QList<int>{2});
    EXPECT_TRUE(letto.target.subcategorieScelte().isEmpty());
    EXPECT_EQ(letto.Parametro(QStringLiteral("Prezzo")), QStringLiteral("750"));
}

TEST(PromoDocumento, TiersWindowsAndTextsSurviveWritingAndReading)
{
    TPromoDocumento d;
    d.tipo = 10;
    TPromoOrario o;
    o.dalle = EncodeTime(12, 0, 0);
    o.alle = EncodeTime(14, 30, 0);
    o.giorni = {true, false, false, false, true, false, true};
    d.orari = {o};
    d.scaglioni = {{1, 3, PromoCentesimiValuta(Currency::fromUnits(2)), QStringLiteral("0")},
                   {4, 9, QStringLiteral("0"), PromoPercentuale(12.5)}};
    d.target.articoli = {{15, QStringLiteral("Pasta \"al\" <forno> & co"), true}, {16, QStringLiteral("x"), false},
                         {15, QStringLiteral("ancora"), true}};
    const QString xml = d.AsXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<ORARIO Dalle=\"12:00:00\" Alle=\"14:30:00\" Day1=\"1\" Day2=\"0\" "
                                            "Day3=\"0\" Day4=\"0\" Day5=\"1\" Day6=\"0\" Day7=\"1\"/>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<SCAGLIONE Da=\"1\" A=\"3\" Valore=\"200\" ValorePerc=\"0\"/>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("PARAMETRO")));

    const TPromoDocumento r = TPromoDocumento::FromXML(xml);
    ASSERT_EQ(r.orari.size(), 1);
    EXPECT_DOUBLE_EQ(r.orari[0].alle, o.alle);
    EXPECT_EQ(r.orari[0].giorni, o.giorni);
    ASSERT_EQ(r.scaglioni.size(), 2);
    EXPECT_EQ(r.scaglioni[1].da, 4);
    EXPECT_EQ(r.scaglioni[1].valorePerc, QStringLiteral("1250"));
    EXPECT_EQ(r.target.articoli[0].descrizione, QStringLiteral("Pasta \"al\" <forno> & co"));
    // Only chosen entries count; the same dish may be named twice.
    EXPECT_EQ(r.target.articoliScelti(), (QList<int>{15, 15}));
}

TEST(PromoDocumento, ReadersTakeGlobalFirstThenTheOldSingleArticleThenTheList)
{
    const struct
    {
        const char* target;
        TPromoTarget::Selezione selezione;
        QList<int> articoli;
    } cases[] = {
        {"<GLOBALE/><ARTICOLI><ARTICOLO Id=\"4\" Descrizione=\"a\" Selezionato=\"1\"/></ARTICOLI>",
         TPromoTarget::Selezione::Globale, {}},
        {"<ARTICOLO Id=\"7\"/>", TPromoTarget::Selezione::Articoli, {7}},
        {"<ARTICOLI><ARTICOLO Id=\"4\" Descrizione=\"a\" Selezionato=\"0\"/>"
         "<ARTICOLO Id=\"5\" Descrizione=\"b\" Selezionato=\"1\"/></ARTICOLI>"
         "<CATEGORIE><CATEGORIA Codice=\"1\" Descrizione=\"c\" Selezionato=\"1\"/></CATEGORIE>",
         TPromoTarget::Selezione::Articoli, {5}},
        {"", TPromoTarget::Selezione::Nessuna, {}},
    };
    for (const auto& c : cases) {
        const QString xml = QStringLiteral("<PROMOZIONE Tipo=\"9\"><ORARI/><PARAMETRO Nome=\"Listino\" Valore=\"2\"/>"
                                           "<TARGET>%1</TARGET></PROMOZIONE>").arg(QString::fromUtf8(c.target));
        const TPromoDocumento d = TPromoDocumento::FromXML(xml);
        EXPECT_EQ(d.target.selezione(), c.selezione) << c.target;
        EXPECT_EQ(d.target.articoliScelti(), c.articoli) << c.target;
        EXPECT_TRUE(d.target.categorieScelte().isEmpty()) << c.target;
    }
}

TEST(PromoDocumento, MissingPartsAreReportedByName)
{
    EXPECT_EQ(errore([] { TPromoDocumento::FromXML(QStringLiteral("<PROMOZIONE Tipo=\"5\"><ORARI/></PROMOZIONE>")); }),
              QStringLiteral("Nodo \"TARGET\" inesistente!"));
    EXPECT_EQ(errore([] { TPromoDocumento::FromXML(QStringLiteral("<PROMOZIONE><TARGET/></PROMOZIONE>")); }),
              QStringLiteral("Attributo \"Tipo\" inesistente!"));
    EXPECT_EQ(errore([] {
                  TPromoDocumento::FromXML(QStringLiteral("<PROMOZIONE Tipo=\"5\"><TARGET/></PROMOZIONE>"))
                      .Parametro(QStringLiteral("Sconto"));
              }),
              QStringLiteral("Attributo \"Sconto\" inesistente!"));
    EXPECT_EQ(errore([] {
                  TPromoDocumento d;
                  d.tipo = 7;
                  d.SetParametro(QStringLiteral("Coupon"), QStringLiteral("3"));
                  d.AsXML();
              }),
              QStringLiteral("Attributo \"Valore\" inesistente!"));
    EXPECT_TRUE(errore([] { TPromoDocumento::FromXML(QStringLiteral("<PROMOZIONE Tipo=\"5\"><TARGET>")); })
                    .startsWith(QStringLiteral("Documento della promozione non valido")));
}

class PromozioneDbTest : public CompanyDbFixture {};

TEST_F(PromozioneDbTest, ANewPromotionIsNumberedStoredAndReadBack)
{
    TPromozione p;
    p.descrizione = QStringLiteral("Sconto 10%");
    TPromoDocumento d;
    d.tipo = 5;
    d.SetParametro(QStringLiteral("Sconto"), PromoPercentuale(10));
    d.target.globale = true;
    p.SetDocumento(d);
    p.shortcutCode = QStringLiteral("S10");
    SalvaPromozione(conn(), nullptr, p);
    EXPECT_GT(p.id, 0);
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT VALIDAGIORNI FROM PROMO WHERE ID = ?"), {Variant(p.id)}).toString(),
              QStringLiteral("1111111"));
    // The flag is stored, never null (CHAR reads back without its blank).
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM PROMO WHERE ID = ? AND OBSOLETO = ' '"),
                                 {Variant(p.id)}).toInt(), 1);

    const TPromozione r = LeggiPromozione(conn(), nullptr, p.id);
    EXPECT_EQ(r.tipo, 5);
    EXPECT_EQ(r.Documento().Parametro(QStringLiteral("Sconto")), QStringLiteral("1000"));
    EXPECT_EQ(r.Documento().target.selezione(), TPromoTarget::Selezione::Globale);

    p.obsoleto = true;
    SalvaPromozione(conn(), nullptr, p);
    EXPECT_TRUE(LeggiPromozione(conn(), nullptr, p.id).obsoleto);
}

TEST_F(PromozioneDbTest, NullColumnsReadAsTheirDefaultsAndAShortWeekdayTextAsNoDay)
{
    conn().executeImmediate(QStringLiteral("INSERT INTO PROMO (ID, TIPO, VALIDAGIORNI) VALUES (1, 6, '111111')"));
    const TPromozione p = LeggiPromozione(conn(), nullptr, 1);
    const TDateTime oggi = EncodeDate(2024, 3, 15) + 0.5;
    EXPECT_DOUBLE_EQ(p.InizioValidita(), EncodeDate(1899, 1, 1));
    EXPECT_DOUBLE_EQ(p.FineValidita(oggi), EncodeDate(2024, 3, 15));
    EXPECT_DOUBLE_EQ(p.OraInizio(), 0);
    EXPECT_DOUBLE_EQ(p.OraFine(), EncodeTime(23, 59, 59, 999));
    EXPECT_EQ(p.GiorniValidi(), QStringLiteral("0000000"));
    EXPECT_TRUE(p.ValidaNelGiorno(3));   // no day set: no restriction

    TPromozione weekend;
    weekend.validaGiorni = QStringLiteral("0000011");
    EXPECT_FALSE(weekend.ValidaNelGiorno(5));
    EXPECT_TRUE(weekend.ValidaNelGiorno(6));
    EXPECT_TRUE(weekend.ValidaNelGiorno(7));
    // No document: a promotion of its kind without parameters.
    EXPECT_EQ(p.Documento().tipo, 6);
    EXPECT_TRUE(p.Documento().parametri.isEmpty());
}

TEST_F(PromozioneDbTest, QuickApplyCodesListOnlyPromotionsInUseByCode)
{
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO PROMO (ID, TIPO, SHORTCUTCODE, OBSOLETO) VALUES (1, 5, 'B', ' ')"));
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO PROMO (ID, TIPO, SHORTCUTCODE, OBSOLETO) VALUES (2, 9, 'A', ' ')"));
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO PROMO (ID, TIPO, SHORTCUTCODE, OBSOLETO) VALUES (3, 5, 'C', 'S')"));
    conn().executeImmediate(QStringLiteral("INSERT INTO PROMO (ID, TIPO, OBSOLETO) VALUES (4, 5, ' ')"));
    QList<int> ids;
    for (const TPromozione& p : PromozioniConCodiceRapido(conn(), nullptr))
        ids << p.id;
    EXPECT_EQ(ids, (QList<int>{2, 1}));
}

TEST_F(PromozioneDbTest, RefusesWeekdaysThatAreNotSevenDigits)
{
    TPromozione p;
    p.tipo = 5;
    for (const char* giorni : {"111111", "11111112", "1111 11"}) {
        p.validaGiorni = QString::fromLatin1(giorni);
        EXPECT_EQ(errore([&] { SalvaPromozione(conn(), nullptr, p); }),
                  QStringLiteral("Giorni di validità della promozione non validi!"))
            << giorni;
    }
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM PROMO")).toInt(), 0);
}

} // namespace
