// Automatic production of negative stock: the movements of the recipe's components and of
// the product, one production per warehouse, a second run that writes nothing, and a
// failure that leaves nothing of the product it hit.
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/produzionenegativi.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

const TDateTime kOggi = EncodeDate(2026, 12, 18);

class ProduzioneTest : public test::CompanyDbFixture
{
protected:
    void articolo(const QString& codice, const QString& descrizione, const QString& prezzo)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, PRACQUISTO) VALUES (:C, :D, %1)").arg(prezzo),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("D"), descrizione}}, -1);
    }
    void ricetta(int piatto, const QString& codice, double quant, bool prodotto)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (:P, :C, :Q, :F)"),
                    {{QStringLiteral("P"), piatto}, {QStringLiteral("C"), codice}, {QStringLiteral("Q"), quant},
                     {QStringLiteral("F"), prodotto ? QStringLiteral("S") : QStringLiteral(" ")}},
                    -1);
    }
    void esistenza(const QString& codice, int magazzino, double scarichi)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO PROGRMAG (IDMAGAZZINO, IDARTICOLO, ESISTINIZ, TOTCARICHI, TOTSCARICHI) "
                                           "VALUES (:M, :C, 0, 0, :S)"),
                    {{QStringLiteral("M"), magazzino}, {QStringLiteral("C"), codice}, {QStringLiteral("S"), scarichi}}, -1);
    }
    QStringList movimenti()
    {
        QStringList out;
        Cursor c(conn(), QStringLiteral("SELECT CODART || ' ' || TIPO || ' ' || QUANT || ' ' || PREZZO || ' ' || TOTALE || ' ' || "
                                        "COALESCE(DAMAGAZZINO, '-') || '>' || COALESCE(AMAGAZZINO, '-') || ' ' || DESCRIZ "
                                        "FROM MOVMAG WHERE DATA = DATE '2026-12-18' ORDER BY ID"));
        for (c.open(); !c.eof(); c.next())
            out << c.field(0).toString();
        return out;
    }
    double giacenza(const QString& codice, int magazzino)
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT COALESCE(ESISTINIZ, 0) + TOTCARICHI - TOTSCARICHI FROM PROGRMAG "
                                                   "WHERE IDARTICOLO = :C AND IDMAGAZZINO = :M"),
                            {{QStringLiteral("C"), codice}, {QStringLiteral("M"), magazzino}})
            .toDouble();
    }

    // Product P (negative -3 in warehouse 1): 0.5 of A at 2.00 and 2 of B at 1.25.
    void fixture()
    {
        articolo(QStringLiteral("P"), QStringLiteral("Prodotto"), QStringLiteral("0"));
        articolo(QStringLiteral("A"), QStringLiteral("Componente A"), QStringLiteral("2"));
        articolo(QStringLiteral("B"), QStringLiteral("Componente B"), QStringLiteral("1.25"));
        ricetta(10, QStringLiteral("P"), 1, true);
        ricetta(10, QStringLiteral("A"), 0.5, false);
        ricetta(10, QStringLiteral("B"), 2, false);
        esistenza(QStringLiteral("P"), 1, 3);
    }
};

TEST_F(ProduzioneTest, ANegativeProductIsProducedFromItsComponentsAndASecondRunWritesNothing)
{
    fixture();
    esistenza(QStringLiteral("P"), 2, 1); // negative in a second warehouse too
    // A recipe with only its product row is skipped.
    articolo(QStringLiteral("S"), QStringLiteral("Senza componenti"), QStringLiteral("0"));
    ricetta(11, QStringLiteral("S"), 1, true);
    esistenza(QStringLiteral("S"), 1, 4);

    EXPECT_EQ(ProduciEsistenzeNegative(conn(), kOggi), 2);
    EXPECT_EQ(movimenti(), (QStringList{
                               "A 4 -1.500000000000000 2.0000 -3.00 1>- Componente A",
                               "B 4 -6.000000000000000 1.2500 -7.50 1>- Componente B",
                               "P 4 3.000000000000000 3.5000 10.50 ->1 Prodotto",
                               "A 4 -0.5000000000000000 2.0000 -1.00 2>- Componente A",
                               "B 4 -2.000000000000000 1.2500 -2.50 2>- Componente B",
                               "P 4 1.000000000000000 3.5000 3.50 ->2 Prodotto",
                           }));
    EXPECT_EQ(giacenza(QStringLiteral("P"), 1), 0.0);
    EXPECT_EQ(giacenza(QStringLiteral("P"), 2), 0.0);
    EXPECT_EQ(giacenza(QStringLiteral("A"), 1), -1.5);
    EXPECT_EQ(giacenza(QStringLiteral("B"), 2), -2.0);

    EXPECT_EQ(ProduciEsistenzeNegative(conn(), kOggi), 0);
    EXPECT_EQ(movimenti().size(), 6);
}

TEST_F(ProduzioneTest, AFailureAfterTheComponentRowsLeavesNothingOfThatProduct)
{
    fixture();
    // Q: 100000 short; its two components add up to a total past what TOTALE can hold, so
    // the product's own row fails after both component rows were written.
    articolo(QStringLiteral("Q"), QStringLiteral("Troppo"), QStringLiteral("0"));
    articolo(QStringLiteral("C1"), QStringLiteral("C1"), QStringLiteral("150"));
    articolo(QStringLiteral("C2"), QStringLiteral("C2"), QStringLiteral("150"));
    ricetta(20, QStringLiteral("Q"), 1, true);
    ricetta(20, QStringLiteral("C1"), 1, false);
    ricetta(20, QStringLiteral("C2"), 1, false);
    esistenza(QStringLiteral("Q"), 1, 100000);

    EXPECT_ANY_THROW(ProduciEsistenzeNegative(conn(), kOggi));
    const QStringList scritti = movimenti();
    ASSERT_EQ(scritti.size(), 3) << "P, before Q, is kept";
    for (const QString& m : scritti)
        EXPECT_FALSE(m.startsWith(u'C') || m.startsWith(u'Q')) << m.toStdString();
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM PROGRMAG WHERE IDARTICOLO IN ('C1', 'C2')")).toInt(), 0);
    EXPECT_EQ(giacenza(QStringLiteral("Q"), 1), -100000.0);
}

TEST_F(ProduzioneTest, TheCommandAsksFirstAndReportsTheCount)
{
    ScriptedPromptService prompts;
    SetPromptService(&prompts);
    prompts.answerDlg(mrNo);
    fixture();
    ScaricoAutomaticoComponenti(conn(), kOggi);
    EXPECT_TRUE(movimenti().isEmpty()) << "No writes nothing";
    prompts.answerDlg(mrYes);
    ScaricoAutomaticoComponenti(conn(), kOggi);
    prompts.answerDlg(mrYes);
    ScaricoAutomaticoComponenti(conn(), kOggi);
    SetPromptService(nullptr);
    const QStringList m = prompts.messages();
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[2], QStringLiteral("Generata la produzione delle esistenze negative di 1 articoli."));
    EXPECT_EQ(m[4], QStringLiteral("Non è stato trovato alcun articolo producibile con esistenza negativa."));
    EXPECT_FALSE(prompts.busy());
}

} // namespace
