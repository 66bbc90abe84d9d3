// Keys, references, change stamps and file-store rules of new databases, as the program's
// database users see them.
#include "common/core/errors.h"
#include "common/db/statement.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CompanyRules : public CompanyDbFixture {};
class ConfigurationRules : public ConfigurationDbFixture {};

bool tryExec(Connection& c, const QString& sql)
{
    try {
        c.executeImmediate(sql);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

} // namespace

TEST_F(ConfigurationRules, FileStoreKeepsOneFilePerCompanyWorkstationNameAndLanguage)
{
    auto c = connectAs(TDBAccess::DBUsername(dbuConfig));
    ASSERT_TRUE(tryExec(*c, QStringLiteral("INSERT INTO DBFILESYSTEM (ID_AZIENDA, ID_POSTAZIONE, NOME, TIPO) VALUES (NULL, NULL, 'MapObjects.pln', 3)")));
    struct Case
    {
        const char* name;
        const char* values; // ID_AZIENDA, ID_POSTAZIONE, NOME, LINGUA
        bool accepted;
    };
    const Case cases[] = {
        {"shared row again", "NULL, NULL, 'MapObjects.pln', 1", false},
        {"shared row in another letter case", "NULL, NULL, 'MAPOBJECTS.PLN', 1", false},
        {"shared row in another language", "NULL, NULL, 'MapObjects.pln', 2", true},
        {"company row", "'AZIENDA', NULL, 'MapObjects.pln', 1", true},
        {"company row again, other case", "'azienda', NULL, 'mapobjects.pln', 1", false},
        {"workstation row", "'AZIENDA', 'PC1', 'MapObjects.pln', 1", true},
        {"other workstation", "'AZIENDA', 'PC2', 'MapObjects.pln', 1", true},
        {"same workstation again", "'AZIENDA', 'pc2', 'MapObjects.pln', 1", false},
        {"workstation row without company", "NULL, 'PC2', 'MapObjects.pln', 1", true},
        {"and again", "NULL, 'PC2', 'MapObjects.pln', 1", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(tryExec(*c, QStringLiteral("INSERT INTO DBFILESYSTEM (ID_AZIENDA, ID_POSTAZIONE, NOME, LINGUA) VALUES (%1)")
                                  .arg(QLatin1String(k.values))),
                  k.accepted)
            << k.name;
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT LINGUA FROM DBFILESYSTEM WHERE ID_AZIENDA = 'AZIENDA' AND ID_POSTAZIONE IS NULL")).toInt(), 1);
}

TEST_F(ConfigurationRules, SettingKeysAreUniqueForSharedRowsAndWithoutRegardToCase)
{
    auto c = connectAs(TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
    ASSERT_TRUE(tryExec(*c, QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) VALUES ('AZIENDA', NULL, 'Lock_HotelFatture', '')")));
    EXPECT_FALSE(tryExec(*c, QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO) VALUES ('AZIENDA', NULL, 'LOCK_HOTELFATTURE')")));
    EXPECT_TRUE(tryExec(*c, QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO) VALUES ('AZIENDA', 'PC1', 'Lock_HotelFatture')")));
    EXPECT_TRUE(tryExec(*c, QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO) VALUES (NULL, NULL, 'LA_Teleassistenza')")));
    EXPECT_FALSE(tryExec(*c, QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO) VALUES (NULL, NULL, 'la_teleassistenza')")));
}

TEST_F(ConfigurationRules, WorkstationUsersFollowTheirWorkstationAndUser)
{
    auto c = connectAs(TDBAccess::DBUsername(dbuConfig));
    c->executeImmediate(QStringLiteral("INSERT INTO POSTAZIONI_UTENTI (POSTAZIONE, USERNAME) VALUES ('POSTAZIONE1', 'ADMIN')"));
    c->executeImmediate(QStringLiteral("UPDATE UTENTI SET USERNAME = 'ROOT' WHERE USERNAME = 'ADMIN'"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT USERNAME FROM POSTAZIONI_UTENTI")).toString(), QStringLiteral("ROOT"));
    c->executeImmediate(QStringLiteral("DELETE FROM POSTAZIONI"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM POSTAZIONI_UTENTI")).toInt(), 0);
    EXPECT_FALSE(tryExec(*c, QStringLiteral("INSERT INTO POSTAZIONI_UTENTI (POSTAZIONE, USERNAME) VALUES ('NESSUNA', 'ROOT')")));
}

TEST_F(CompanyRules, DeletingADishCascadesAndClearsItsReferences)
{
    auto c = connectAsProgram();
    for (const char* sql : {
             "INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'Cucina')",
             "INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (1, 'Menu', 1)",
             "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (100, 1, 'Kit')",
             "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, CODICEPIATTOPADRE) VALUES (101, 1, 'Figlio', 100)",
             "INSERT INTO MENUSELF (ID_PIATTO) VALUES (100)",
             "INSERT INTO VALORINUTRIZ (ID_PIATTO) VALUES (100)",
             "INSERT INTO TAVOLI (CODICE) VALUES (5)",
             "INSERT INTO MOVTAV (TAVOLO, PIATTO, CODPIATTOKIT) VALUES (5, 101, 100)",
             "INSERT INTO MOVTAV_TEMP (TAVOLO, PIATTO, CODPIATTOKIT) VALUES (5, 101, 100)",
         })
        c->executeImmediate(QString::fromLatin1(sql));
    c->executeImmediate(QStringLiteral("DELETE FROM PIATTI WHERE CODICE = 100"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM MENUSELF")).toInt(), 0);
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM VALORINUTRIZ")).toInt(), 0);
    EXPECT_TRUE(c->selectValue(QStringLiteral("SELECT CODPIATTOKIT FROM MOVTAV")).isNull());
    EXPECT_TRUE(c->selectValue(QStringLiteral("SELECT CODPIATTOKIT FROM MOVTAV_TEMP")).isNull());
    EXPECT_TRUE(c->selectValue(QStringLiteral("SELECT CODICEPIATTOPADRE FROM PIATTI WHERE CODICE = 101")).isNull());
    // Deleting the table deletes its staged lines.
    c->executeImmediate(QStringLiteral("DELETE FROM TAVOLI WHERE CODICE = 5"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM MOVTAV_TEMP")).toInt(), 0);
}

TEST_F(CompanyRules, DeletingACardCascadesAndClearsItsReferences)
{
    auto c = connectAsProgram();
    for (const char* sql : {
             "INSERT INTO TESSERE (TCODE, TIPO, LIMUTILIZZIGIORN) VALUES (1234567890123, 1, 0)",
             "INSERT INTO MOVCARD (TCODE, PIATTO) VALUES (1234567890123, 1)",
             "INSERT INTO MOVPOS (TCODE) VALUES (1234567890123)",
             "INSERT INTO STMOVTAV (ID, TIPODOC, CODTESSERA) VALUES (1, 'X', 1234567890123)",
             "INSERT INTO TAVOLI (CODICE, IDCARD) VALUES (1, 1234567890123)",
         })
        c->executeImmediate(QString::fromLatin1(sql));
    c->executeImmediate(QStringLiteral("DELETE FROM TESSERE"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM MOVCARD")).toInt(), 0);
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM MOVPOS")).toInt(), 0);
    EXPECT_TRUE(c->selectValue(QStringLiteral("SELECT CODTESSERA FROM STMOVTAV")).isNull());
    EXPECT_TRUE(c->selectValue(QStringLiteral("SELECT IDCARD FROM TAVOLI")).isNull());
}

TEST_F(CompanyRules, StampsDatesAndGeneratedKeys)
{
    auto c = connectAsProgram();
    c->executeImmediate(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'Cucina')"));
    c->executeImmediate(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (1, 'Primi', 1)"));
    c->executeImmediate(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (100, 1, 'Pasta')"));
    c->executeImmediate(QStringLiteral("UPDATE PIATTI SET LAST_UPDATE = '2000-01-01 00:00:00' WHERE CODICE = 100"));
    // The update itself stamps the row again: set the old value behind the trigger's back.
    EXPECT_NE(c->selectValue(QStringLiteral("SELECT EXTRACT(YEAR FROM LAST_UPDATE) FROM PIATTI")).toInt(), 2000);
    c->executeImmediate(QStringLiteral("INSERT INTO PIATTI_DESCRIZIONI (COD_PIATTO, COD_LINGUA, DESC_ESTESA) VALUES (100, 1, 'Pasta al sugo')"));
    EXPECT_FALSE(c->selectValue(QStringLiteral("SELECT LAST_UPDATE FROM PIATTI_DESCRIZIONI")).isNull());
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM PIATTI WHERE LAST_UPDATE >= "
                                            "(SELECT LAST_UPDATE FROM PIATTI_DESCRIZIONI)")).toInt(), 1);

    c->executeImmediate(QStringLiteral("INSERT INTO CLIENTI (COGNOME) VALUES ('Verdi')"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT IIF(CREATIONDATE = CURRENT_DATE AND LASTMODIFIEDDATE = CURRENT_DATE, 1, 0) FROM CLIENTI")).toInt(), 1);
    c->executeImmediate(QStringLiteral("UPDATE CLIENTI SET CREATIONDATE = '2001-01-01', LASTMODIFIEDDATE = '2001-01-01'"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT IIF(CREATIONDATE = '2001-01-01' AND LASTMODIFIEDDATE = CURRENT_DATE, 1, 0) FROM CLIENTI")).toInt(), 1);

    c->executeImmediate(QStringLiteral("INSERT INTO SEDI (CODICEAGENZIA, RAGSOC) VALUES (1, 'Sede A')"));
    c->executeImmediate(QStringLiteral("INSERT INTO SEDI (ID, CODICEAGENZIA, RAGSOC) VALUES (50, 1, 'Sede B')"));
    c->executeImmediate(QStringLiteral("INSERT INTO SEDI (CODICEAGENZIA, RAGSOC) VALUES (1, 'Sede C')"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM SEDI ORDER BY RAGSOC)")).toString(),
              QStringLiteral("1,50,2"));
}
