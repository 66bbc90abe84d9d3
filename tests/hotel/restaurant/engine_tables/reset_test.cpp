// The daily reset of the restaurant and the removal of bookings left behind.
#include "common/core/prompt.h"
#include "tablesfixture.h"
#include <QDir>
#include <QFile>

using namespace variz;
using namespace variz::test;

namespace {

class ResetTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        SetPromptService(&prompts);
        orologio(QStringLiteral("2024-06-10 10:00:00"));
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        TablesFixture::TearDown();
    }

    void prenotazione(int codice, int tipo, const QString& fine)
    {
        sql(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, DATAFINE) VALUES (%1, %2, ' ', TIMESTAMP '%3')")
                .arg(codice)
                .arg(tipo)
                .arg(fine));
        sql(QStringLiteral("INSERT INTO PRZRISTMOV (CODPRE, PIATTO, QUANT) VALUES (%1, 1, 1)").arg(codice));
        if (tipo == tpTavolo)
            sql(QStringLiteral("INSERT INTO PRZRISTTAV (CODPRE, TAVOLO) VALUES (%1, 1)").arg(codice));
    }

    QString prenotazioni()
    {
        return testo("SELECT LIST(CODICE, ' ') || ' / ' || (SELECT LIST(DISTINCT CODPRE, ' ') FROM PRZRISTMOV) || ' / ' || "
                     "COALESCE((SELECT LIST(DISTINCT CODPRE, ' ') FROM PRZRISTTAV), '-') FROM (SELECT CODICE FROM PRZRIST ORDER BY CODICE)");
    }

    ScriptedPromptService prompts;
};

TEST_F(ResetTest, TheResetAsksAboutOccupiedTablesAndClearsTheDay)
{
    sql("UPDATE TAVOLI SET ORAOCCUPAZ = '12:00', LOCKEDBY = 'bob', PROGR = 3 WHERE CODICE IN (4, 12)");
    sql("INSERT INTO MOVTAV (TAVOLO, PIATTO, QUANT) VALUES (4, 1, 1)");
    sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, ESAURITO) VALUES (1, 1, 'Pane', 'S')");
    prenotazione(1, tpTavolo, QStringLiteral("2024-06-09 22:00:00"));
    prenotazione(2, tpListaAttesa, QStringLiteral("2024-06-09 22:00:00"));
    prenotazione(3, tpTavolo, QStringLiteral("2024-06-10 22:00:00"));
    sql("SET GENERATOR PRZRIST_CODICE_GEN TO 3");
    auto dm = modulo();

    prompts.answerConfirm(false);
    try {
        esegui(*dm, [&] { dm->azzera_giornaliero(); });
        ADD_FAILURE() << "the reset went on after No";
    } catch (const EAbort&) {
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("I seguenti tavoli risultano occupati: 4, 12,  vuoi continuare l'azzeramento?"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV").toInt(), 1);

    prompts.answerConfirm(true);
    esegui(*dm, [&] { dm->azzera_giornaliero(); });
    EXPECT_EQ(valore("SELECT COUNT(*) FROM TAVOLI WHERE ORAOCCUPAZ IS NOT NULL OR LOCKEDBY IS NOT NULL OR PROGR IS NOT NULL").toInt(), 0);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV").toInt(), 0);
    EXPECT_EQ(testo("SELECT '[' || ESAURITO || ']' FROM PIATTI"), QStringLiteral("[ ]"));
    EXPECT_EQ(prenotazioni(), QStringLiteral("3 / 3 / 3"));

    // The booking codes go on: a code once given is never given again.
    TDatiPrenotazRist d;
    d.datainizio = d.datafine = EncodeDate(2024, 6, 10);
    esegui(*dm, [&] { dm->apri_prenotaz(d); });
    EXPECT_EQ(d.codpre, 4);

    // Nothing occupied: no question.
    esegui(*dm, [&] { dm->azzera_giornaliero(); });
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(ResetTest, TheScaleFilesAreArchivedByDate)
{
    const QString cartella = tempDir() + QStringLiteral("/bilancia");
    ASSERT_TRUE(QDir().mkpath(cartella));
    for (const char* nome : {"a.dat", "b.dat", "c.txt"}) {
        QFile f(cartella + u'/' + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1");
    }
    impostazioni({}, {{QStringLiteral("HR_Ext11Attivo"), QStringLiteral("si")},
                      {QStringLiteral("11Ext_Bil_Modello"), QStringLiteral("1")},
                      {QStringLiteral("11Ext_Bil_CartellaFile"), cartella}});
    auto dm = modulo();
    esegui(*dm, [&] { dm->azzera_giornaliero(); });
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QStringLiteral("c.txt")});
    EXPECT_EQ(QDir(cartella + QStringLiteral("/NonElaborati/2024-06-10")).entryList(QDir::Files),
              (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
}

struct CasoScadute
{
    const char* nome;
    bool risposta;
    const char* restano;
    int domande;
};

class ScaduteTest : public ResetTest, public ::testing::WithParamInterface<CasoScadute>
{
};

TEST_P(ScaduteTest, ExpiredBookingsGoAndTheOthersOnlyWhenConfirmed)
{
    prenotazione(1, tpTavolo, QStringLiteral("2024-06-09 20:00:00"));   // 14 hours ago
    prenotazione(2, tpRitiro, QStringLiteral("2024-06-09 20:00:00"));
    prenotazione(3, tpTavolo, QStringLiteral("2024-06-10 01:00:00"));   // today: not looked at
    prenotazione(4, tpTavolo, QStringLiteral("2024-06-09 23:59:00"));   // 10 hours ago
    prompts.answerConfirm(GetParam().risposta);
    auto dm = modulo();
    esegui(*dm, [&] { dm->cancella_prenotazioni_scadute(10); });
    EXPECT_EQ(prenotazioni(), QString::fromUtf8(GetParam().restano));
    ASSERT_EQ(int(prompts.asked().size()), GetParam().domande);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Sono sono state rilevate una o più prenotazioni non liberate da almeno 10 ore. Si vuole eliminarle?"));
}

INSTANTIATE_TEST_SUITE_P(Casi, ScaduteTest,
                         ::testing::Values(CasoScadute{"yes", true, "3 4 / 3 4 / 3 4", 1},
                                           CasoScadute{"no", false, "2 3 4 / 2 3 4 / 3 4", 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ResetTest, OnlyExpiredTableBookingsGoWithoutAQuestion)
{
    prenotazione(1, tpTavolo, QStringLiteral("2024-06-08 20:00:00"));
    prenotazione(2, tpTavolo, QStringLiteral("2024-06-10 09:00:00"));
    auto dm = modulo();
    esegui(*dm, [&] { dm->cancella_prenotazioni_scadute(6); });
    EXPECT_EQ(prenotazioni(), QStringLiteral("2 / 2 / 2"));
    EXPECT_TRUE(prompts.asked().empty());
}

} // namespace
