// The reservation and registration-card search by surname.
#include "agenziafixture.h"
#include "hotel/frontoffice/dialogs/cercaprenotazcliente.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CercaTest : public AgenziaFixture
{
protected:
    void SetUp() override
    {
        AgenziaFixture::SetUp();
        if (HasFatalFailure())
            return;
        oggi(2026, 3, 10);
        cliente(1, QStringLiteral("D'Amico"), QStringLiteral("Anna"));
        cliente(2, QStringLiteral("Rossi"), QStringLiteral("Mario"));
        cliente(3, QStringLiteral("Verdi"), QStringLiteral("Luca"));
        cliente(4, QStringLiteral("Ro_ssi"));
        prenotazione(20, 1, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
        campre(20, 101, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
        prenotazione(21, 2, QStringLiteral("2026-03-09"), QStringLiteral("2026-03-11"), QStringLiteral("PRES = 'S'"));
        for (int cam : {201, 202, 203})
            campre(21, cam, QStringLiteral("2026-03-09"), QStringLiteral("2026-03-11"));
    }

    void scheda(int codice, int numps, int codcli, const QString& arrivo, const QString& partenza, int numcam)
    {
        exec(QStringLiteral("INSERT INTO PUBSIC (CODICE, NUMPS, CODCLI, ARRIVO, PARTENZA, NUMCAM) "
                            "VALUES (%1, %2, %3, '%4', '%5', %6)")
                 .arg(codice)
                 .arg(numps)
                 .arg(codcli)
                 .arg(arrivo, partenza)
                 .arg(numcam));
    }

    void componente(int codps, const QString& cognome, const QString& nome, int numcam)
    {
        exec(QStringLiteral("INSERT INTO COMPONPS (CODPS, COGNOME, NOME, NUMCAM) VALUES (%1, '%2', '%3', %4)")
                 .arg(codps)
                 .arg(cognome, nome)
                 .arg(numcam));
    }
};

TEST_F(CercaTest, BlankSurnameIsRefused)
{
    TCercaPrenotazCliente c(conn());
    EXPECT_FALSE(c.Cerca(QStringLiteral("   ")));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Nominativo non specificato!")});
}

TEST_F(CercaTest, ReservationsOneRowPerRoom)
{
    TCercaPrenotazCliente c(conn());
    ASSERT_TRUE(c.Cerca(QStringLiteral("d'ami")));
    ASSERT_EQ(c.Risultati().size(), 1u);
    EXPECT_EQ(c.Risultati()[0].mid(0, 6),
              (QStringList{"20", "D'Amico Anna", "08/03/2026", "12/03/2026", "101", ""}));
    EXPECT_EQ(c.CodiceRiga(0), 20);

    ASSERT_TRUE(c.Cerca(QStringLiteral("  ross")));   // leading blanks dropped
    ASSERT_EQ(c.Risultati().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.Risultati()[size_t(i)][0], QStringLiteral("21"));
        EXPECT_EQ(c.Risultati()[size_t(i)][4], QString::number(201 + i));
        EXPECT_EQ(c.Risultati()[size_t(i)][5], QStringLiteral("*"));
    }

    // "%" and "_" typed are plain characters.
    EXPECT_FALSE(c.Cerca(QStringLiteral("%")));
    ASSERT_FALSE(c.Cerca(QStringLiteral("R_")));
    EXPECT_EQ(prompts.messages().last(),
              QStringLiteral("I parametri di ricerca impostati non hanno prodotto alcun risultato!"));
    EXPECT_EQ(c.CodiceRiga(0), -1);

    c.soloAssegnate = true;
    EXPECT_FALSE(c.Cerca(QStringLiteral("D'Amico")));
    EXPECT_TRUE(c.Cerca(QStringLiteral("Rossi")));
}

TEST_F(CercaTest, RegistrationCardsByHolderOrMember)
{
    scheda(1, 501, 2, QStringLiteral("2026-03-09"), QStringLiteral("2026-03-11"), 201);   // holder Rossi
    componente(1, QStringLiteral("Bianchi"), QStringLiteral("Eva"), 201);
    scheda(2, 502, 3, QStringLiteral("2026-03-10"), QStringLiteral("2026-03-14"), 301);   // holder Verdi
    componente(2, QStringLiteral("Grossi"), QStringLiteral("Ugo"), 302);
    componente(2, QStringLiteral("Neri"), QStringLiteral("Ada"), 303);
    scheda(3, 503, 2, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-09"), 205);   // ended yesterday

    TCercaPrenotazCliente c(conn());
    c.SetLayoutCliente(false);
    EXPECT_EQ(c.Titolo(), QStringLiteral("Cerca schedina"));
    EXPECT_EQ(c.Intestazioni()[5], QStringLiteral("C.Fam."));
    ASSERT_TRUE(c.Cerca(QStringLiteral("ross")));
    const auto& r = c.Risultati();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (QStringList{"501", "Rossi Mario", "09/03/2026", "11/03/2026", "201", "*", "1"}));
    EXPECT_EQ(r[1], (QStringList{"502", "Grossi Ugo", "10/03/2026", "14/03/2026", "302", "", "2"}));
    EXPECT_EQ(c.CodiceRiga(1), 2);

    c.vecchieSchedine = true;
    ASSERT_TRUE(c.Cerca(QStringLiteral("ROSS")));
    EXPECT_EQ(c.Risultati().size(), 3u);
    EXPECT_EQ(c.Risultati()[0][0], QStringLiteral("503"));
}

} // namespace
