#include "common/db/generators.h"
#include "hotel/settings/schema/dbupdater.h"
#include "hotel/settings/schema/schemadump.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CompanyBaseline : public CompanyDbFixture {};
class ConfigurationBaseline : public ConfigurationDbFixture {};
class ArchiveBaseline : public ArchiveDbFixture {};

QString goldenPath(const QString& name)
{
    return QStringLiteral(VARIZ_TEST_DATA_DIR "/schema/") + name;
}

// Compares with the kept dump; on a difference writes the new one beside the build so that a
// deliberate change can be copied over the golden file.
void expectMatchesGolden(const QString& dump, const QString& name)
{
    QFile f(goldenPath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file " << f.fileName().toStdString();
    const QString golden = QString::fromUtf8(f.readAll());
    if (dump != golden) {
        const QString actual = QDir::temp().filePath(name + QStringLiteral(".actual"));
        QFile out(actual);
        if (out.open(QIODevice::WriteOnly))
            out.write(dump.toUtf8());
        ADD_FAILURE() << "schema differs from " << f.fileName().toStdString() << "; new dump in "
                      << actual.toStdString();
    }
}

} // namespace

TEST_F(CompanyBaseline, NewDatabaseIsAtTheSupportedVersionAndMatchesTheGoldenDump)
{
    EXPECT_EQ(GeneratorValue(conn(), QStringLiteral("DBVERSION")), SupportedVersion(DatabaseKind::Azienda));
    expectMatchesGolden(DumpSchema(conn()), QStringLiteral("company.schema"));
}

TEST_F(ConfigurationBaseline, NewDatabaseIsAtTheSupportedVersionAndMatchesTheGoldenDump)
{
    EXPECT_EQ(GeneratorValue(conn(), QStringLiteral("DBVERSION")), SupportedVersion(DatabaseKind::Cfg));
    expectMatchesGolden(DumpSchema(conn()), QStringLiteral("configuration.schema"));
}

TEST_F(ArchiveBaseline, NewDatabaseIsAtTheSupportedVersionAndMatchesTheGoldenDump)
{
    EXPECT_EQ(GeneratorValue(conn(), QStringLiteral("DBVERSION")), SupportedVersion(DatabaseKind::Alt));
    expectMatchesGolden(DumpSchema(conn()), QStringLiteral("archive.schema"));
}

TEST_F(CompanyBaseline, ProgramUpdateOfACurrentDatabaseChangesNothing)
{
    auto c = connectAsProgram();
    UpdateOptions options;
    options.raiseOnError = true;
    EXPECT_TRUE(UpdateDatabase(*c, DatabaseKind::Azienda, options));
    EXPECT_EQ(c->userName(), TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
}

TEST_F(CompanyBaseline, StartsWithTheRowsEveryCompanyNeeds)
{
    auto c = connectAsProgram();
    struct Case
    {
        const char* sql;
        QString expected;
    };
    const Case cases[] = {
        {"SELECT LIST(SIGLA || '=' || TIPOPREZZO, ',') FROM (SELECT SIGLA, TIPOPREZZO FROM PRODOTTI ORDER BY ORDINE)",
         QStringLiteral("AP=1,PN=0,BB=0,MP=0,PC=0")},
        {"SELECT COUNT(*) FROM TIPITURISMO", QStringLiteral("16")},
        {"SELECT DESCRIZIONE FROM MEZZITRASPORTO WHERE ID = 6", QStringLiteral("Fly & Drive")},
        {"SELECT LIST(ID || ':' || TIPO, ',') FROM (SELECT ID, TIPO FROM CAUSALICASSA ORDER BY ID)",
         QStringLiteral("1:1,2:2,3:3,4:4,5:5")},
        {"SELECT DESCRIZIONE FROM DEVICEDESTINATIONS WHERE ID = 7", QStringLiteral("Kioskra Menu")},
        {"SELECT COUNT(*) FROM RIDUZIONITTAX", QStringLiteral("9")},
        {"SELECT CODICEEXPORTGIES FROM RIDUZIONITTAX WHERE DESCRIZIONE = 'Rifiuto pagamento imposta'", QStringLiteral("K")},
        {"SELECT MODALITAPAGAMENTO || '/' || NATURA FROM TIPIPAGAMENTO WHERE DESCRIZIONE = 'Sconto a pagare'",
         QStringLiteral("MP01/1")},
        {"SELECT ABBREVIAZIONE FROM CAT_ALLERGENI WHERE CODICE = 7", QStringLiteral("Latte / Lattosio")},
        {"SELECT COUNT(*) FROM CAT_ALLERGENI_DESCRIZIONI", QStringLiteral("56")},
        {"SELECT LIST(TIPOMESSAGGIO, ',') FROM (SELECT TIPOMESSAGGIO FROM MESSAGGIPREDEFINITI ORDER BY CODICE)",
         QStringLiteral("WebCheckin,WebCheckout,InvioConto")},
        {"SELECT GEN_ID(IMPORTEXPORTTYPE_ID_GEN, 0) FROM RDB$DATABASE", QStringLiteral("16")},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c->selectValue(QString::fromUtf8(k.sql)).toString(), k.expected) << k.sql;
}

TEST_F(ConfigurationBaseline, StartsWithOneCompanyWorkstationAndAdministratorWithoutPassword)
{
    auto c = connectAs(TDBAccess::DBUsername(dbuConfig));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT LIST(NOME) FROM AZIENDE")).toString(), QStringLiteral("AZIENDA"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT LIST(HOST) FROM POSTAZIONI")).toString(), QStringLiteral("POSTAZIONE1"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT COUNT(*) FROM UTENTI")).toInt(), 1);
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT P.DESCRIZIONE FROM UTENTI U JOIN PROFILI P ON P.ID = U.ID_PROFILO "
                                            "WHERE U.USERNAME = 'ADMIN'"))
                  .toString(),
              QStringLiteral("Amministratore"));
    EXPECT_TRUE(c->selectValue(QStringLiteral("SELECT PASSWD FROM UTENTI WHERE USERNAME = 'ADMIN'")).isNull());
    // A further profile takes the next key.
    c->executeImmediate(QStringLiteral("INSERT INTO PROFILI (DESCRIZIONE) VALUES ('Reception')"));
    EXPECT_EQ(c->selectValue(QStringLiteral("SELECT ID FROM PROFILI WHERE DESCRIZIONE = 'Reception'")).toInt(), 2);
}

TEST_F(ConfigurationBaseline, EachNewDatabaseHasAnInstallationIdentifierOfItsOwn)
{
    const QString sql = QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA IS NULL AND "
                                       "ID_POSTAZIONE IS NULL AND ID_PARAMETRO = 'OrlevoInstallationId'");
    const QString first = conn().selectValue(sql).toString();
    EXPECT_FALSE(QUuid::fromString(first).isNull()) << first.toStdString();
    EXPECT_EQ(first.size(), 36);

    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("altra.fdb"));
    NewDatabaseOptions options;
    options.workstation = QStringLiteral("POSTAZIONE1");
    CreateNewDatabase(other, DatabaseKind::Cfg, options);
    Connection c(other);
    c.connect();
    const QString second = c.selectValue(sql).toString();
    EXPECT_EQ(second.size(), 36);
    EXPECT_NE(second, first);
}
