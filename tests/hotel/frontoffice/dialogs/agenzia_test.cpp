// The agency dialogs: branch offices, vouchers, allotments and the advance reversal.
#include "agenziafixture.h"
#include "common/core/errors.h"
#include "hotel/frontoffice/dialogs/elencoallotment.h"
#include "hotel/frontoffice/dialogs/elencobuoni.h"
#include "hotel/frontoffice/dialogs/sediagenzia.h"
#include "hotel/frontoffice/dialogs/stornodaacconto.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

Currency Eur(double v) { return Currency::fromDouble(v); }

TEST(StornoDaAcconto, AnAmountAboveTheMaximumRestoresTheMaximum)
{
    TStornoDaAcconto dlg(Eur(250));
    EXPECT_EQ(dlg.Importo(), Eur(250));
    dlg.SetImporto(Eur(250.01));
    EXPECT_EQ(errore([&] { dlg.Conferma(); }),
              QStringLiteral("Importo non valido: non è possibile stornare un'importo superiore all'ammontare massimo "
                             "stornabile(250,00 €)!"));
    EXPECT_EQ(dlg.Importo(), Eur(250));
    dlg.SetImporto(Eur(80));
    EXPECT_NO_THROW(dlg.Conferma());
    EXPECT_EQ(dlg.GetImporto(), Eur(80));
}

class AgenziaTest : public AgenziaFixture
{
protected:
    void SetUp() override
    {
        AgenziaFixture::SetUp();
        if (HasFatalFailure())
            return;
        agenzia(5, QStringLiteral("Viaggi Srl"));
        agenzia(6, QStringLiteral("Altra"));
        apriAgenzia(5);
    }

    // Fills the office being edited.
    static void sede(DataSet& ds, const char* nazione, const char* cap, const char* prov, const char* citta,
                     const char* codfisc = "", const char* partiva = "", const char* sdi = "")
    {
        auto set = [&ds](const char* campo, const char* v) {
            ds[QLatin1String(campo)].setValue(*v ? Variant(QString::fromUtf8(v)) : Variant::null());
        };
        set("RAGSOC", "Filiale");
        set("NAZIONE", nazione);
        set("CAP", cap);
        set("PROVINCIA", prov);
        set("CITTA", citta);
        set("CODFISC", codfisc);
        set("PARTIVA", partiva);
        set("CODDESTPA", sdi);
    }
};

TEST_F(AgenziaTest, BranchOfficeChecks)
{
    TSediAgenzia sedi(*dm, 5, QStringLiteral("01234567890"), false);
    ASSERT_TRUE(sedi.Aggiungi());
    EXPECT_EQ(sedi.FTipoOperazione, TTipoOperazione::toInserimento);
    EXPECT_EQ(sedi.tbSedi[QStringLiteral("PARTIVA")].asString(), QStringLiteral("01234567890"));
    auto& ds = sedi.tbSedi;
    struct Caso
    {
        const char *nazione, *cap, *prov, *citta, *codfisc, *partiva, *sdi;
        QString errore;
    } casi[] = {
        {"I", "4710", "RN", "Rimini", "", "", "", QStringLiteral("Il CAP della sede deve essere lungo 5 caratteri!")},
        {"it", "", "RN", "Rimini", "", "", "", QStringLiteral("Il CAP della sede è obbligatorio!")},
        {"", "47921", "", "Rimini", "", "", "", QStringLiteral("La provincia della sede è obbligatoria!")},
        {"ITA", "47921", "RN", "", "", "", "", QStringLiteral("La città della sede è obbligatoria!")},
        {"I", "47921", "RN", "Rimini", "", "", "ABCDE",
         QStringLiteral("Il codice SdI della sede deve essere lungo almeno 6 caratteri!")},
        {"FR", "", "", "Paris", "RSSMRA80A01H501U", "FR123", "", QStringLiteral("La sede estera non deve avere il codice fiscale!")},
        {"FR", "", "", "Paris", "", " ", "", QStringLiteral("La sede estera deve avere la partita iva!")},
        {"FR", "", "", "", "", "FR123", "", QStringLiteral("La città della sede è obbligatoria!")},
    };
    for (const auto& c : casi) {
        sede(ds, c.nazione, c.cap, c.prov, c.citta, c.codfisc, c.partiva, c.sdi);
        EXPECT_EQ(errore([&] { sedi.Conferma(prompts); }), c.errore) << c.nazione << "|" << c.cap;
        EXPECT_TRUE(ds.isEditing());
    }
    // A foreign office skips the postcode check.
    sede(ds, "FR", "1", "", "Paris", "", "FR123");
    EXPECT_TRUE(sedi.Conferma(prompts));
    EXPECT_FALSE(sedi.InModifica());
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM SEDI WHERE CODICEAGENZIA = 5")).toInt(), 1);

    // Five digits with blanks around pass; a six-character recipient code asks first.
    ASSERT_TRUE(sedi.Aggiungi());
    sede(ds, "I", " 47921 ", "RN", "Rimini", "", "", "UFABCD");
    prompts.answerDlg(mrNo);
    EXPECT_FALSE(sedi.Conferma(prompts));
    EXPECT_TRUE(ds.isEditing());
    prompts.answerDlg(mrYes);
    EXPECT_TRUE(sedi.Conferma(prompts));
    ASSERT_TRUE(sedi.Modifica());
    ds[QStringLiteral("CODDESTPA")].setValue(QStringLiteral("ABCDEFG"));   // seven: no question
    const auto domande = prompts.asked().size();
    EXPECT_TRUE(sedi.Conferma(prompts));
    EXPECT_EQ(prompts.asked().size(), domande);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM SEDI WHERE CODICEAGENZIA = 5")).toInt(), 2);
}

TEST_F(AgenziaTest, ReadOnlyOfficesChangeNothing)
{
    exec("INSERT INTO SEDI (CODICEAGENZIA, RAGSOC) VALUES (5, 'Esistente')");
    TSediAgenzia sedi(*dm, 5, QString(), true);
    EXPECT_EQ(sedi.tbSedi.recordCount(), 1);
    EXPECT_FALSE(sedi.Aggiungi());
    EXPECT_FALSE(sedi.Modifica());
    EXPECT_FALSE(sedi.Elimina(prompts));
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM SEDI")).toInt(), 1);
}

TEST_F(AgenziaTest, VouchersOfTheAgencyWithTheirValues)
{
    exec("INSERT INTO BUONI (IDAGENZIA, DESCRIZIONE, VALORE, QFATT, QTOT) VALUES (6, 'Altrui', 5, 1, 1)");
    TElencoBuoni buoni(*dm);
    EXPECT_EQ(buoni.tbBuoni.recordCount(), 0);
    buoni.Aggiungi();
    buoni.tbBuoni[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Pranzo"));
    buoni.tbBuoni[QStringLiteral("VALORE")].setValue(Eur(12.5));
    buoni.tbBuoni[QStringLiteral("QFATT")].setValue(4);
    buoni.tbBuoni[QStringLiteral("QTOT")].setValue(10);
    buoni.tbBuoni.post();
    EXPECT_EQ(buoni.tbBuoni[QStringLiteral("VFATT")].value().toCurrency(), Eur(50));
    EXPECT_EQ(buoni.tbBuoni[QStringLiteral("VTOT")].value().toCurrency(), Eur(125));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT IDAGENZIA FROM BUONI WHERE DESCRIZIONE = 'Pranzo'")).toInt(), 5);

    // A pending edit asks before closing; No keeps it, Yes drops it.
    buoni.tbBuoni.edit();
    buoni.tbBuoni[QStringLiteral("QTOT")].setValue(99);
    prompts.answerDlg(mrNo);
    EXPECT_FALSE(buoni.PuoChiudere(prompts));
    EXPECT_TRUE(buoni.tbBuoni.isEditing());
    prompts.answerDlg(mrYes);
    EXPECT_TRUE(buoni.PuoChiudere(prompts));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT QTOT FROM BUONI WHERE DESCRIZIONE = 'Pranzo'")).toInt(), 10);
    // A pending insert is dropped without asking.
    buoni.Aggiungi();
    const auto domande = prompts.asked().size();
    EXPECT_TRUE(buoni.PuoChiudere(prompts));
    EXPECT_EQ(prompts.asked().size(), domande);
}

TEST_F(AgenziaTest, AllotmentRowsAreChecked)
{
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (1, 'Doppia', 'DBL', ' ')");
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (2, 'Singola', 'SGL', ' ')");
    exec("INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (101, 1, 0)");
    TElencoAllotment all(*dm);
    auto& ds = all.tbAllotment;
    all.Aggiungi();
    ds[QStringLiteral("DAL")].setValue(Variant::fromDateTime(giorno(2026, 6, 10)));
    EXPECT_EQ(all.ColonnaDaCorreggere(TElencoAllotment::colAl), -1);
    ds[QStringLiteral("AL")].setValue(Variant::fromDateTime(giorno(2026, 6, 1)));
    EXPECT_EQ(all.ColonnaDaCorreggere(TElencoAllotment::colTipo), TElencoAllotment::colAl);
    ds[QStringLiteral("AL")].setValue(Variant::fromDateTime(giorno(2026, 6, 20)));
    EXPECT_EQ(all.ColonnaDaCorreggere(TElencoAllotment::colTipo), -1);

    EXPECT_EQ(errore([&] { ds.post(); }), QStringLiteral("Non è stata specificata la tipologia della camera!"));
    ds[QStringLiteral("TIPOCAM")].setValue(2);
    EXPECT_EQ(errore([&] { ds.post(); }), QStringLiteral("Non è stata specificata la quantità!"));
    ds[QStringLiteral("NCAM")].setValue(101);
    EXPECT_EQ(errore([&] { ds.post(); }), QStringLiteral("La camera non è associata alla tipologia selezionata!"));
    ds[QStringLiteral("TIPOCAM")].setValue(1);   // a new type clears the room
    EXPECT_EQ(ds[QStringLiteral("NCAM")].asInteger(), 0);
    ds[QStringLiteral("NCAM")].setValue(101);
    ds[QStringLiteral("QUANT")].setValue(2);
    EXPECT_EQ(errore([&] { ds.post(); }),
              QStringLiteral("Se viene specificata una quantità, non si può immettere un numero camera!"));
    ds[QStringLiteral("QUANT")].clear();
    ds.post();   // a given room counts as one
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT QUANT || '/' || NCAM || '/' || IDAGENZIA FROM ALLOTMENT"))
                  .toString(),
              QStringLiteral("1/101/5"));
    prompts.answerDlg(mrYes);
    all.Elimina(prompts);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM ALLOTMENT")).toInt(), 0);
}

} // namespace
