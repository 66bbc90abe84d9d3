#include "hotel/settings/schema/databasekind.h"
#include "hotel/settings/schema/updatescriptreader.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

QByteArray doc(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Updater>") + body
            + QStringLiteral("</Updater>"))
        .toUtf8();
}

} // namespace

TEST(UpdateScriptReader, ReadsStepsOfTheSectionInOrder)
{
    const QByteArray xml = doc(QStringLiteral(
        "<DbAzienda>"
        "  <DbUpdater Version=\"10\">\n"
        "    <Query><![CDATA[CREATE TABLE A (X INTEGER);\n  COMMIT WORK;]]></Query>\n"
        "    <QueryFB3><![CDATA[GRANT USAGE ON SEQUENCE G TO U;]]></QueryFB3>\n"
        "    <Query><![CDATA[INSERT INTO A VALUES (1);]]></Query>\n"
        "  </DbUpdater>\n"
        "  <DbUpdater Version=\"11\"/>\n"
        "</DbAzienda>"
        "<DbCfg><DbUpdater Version=\"99\">"
        "  <File FileType=\"1\" ComponentName=\"EmbFR4Chiusura\">ChiusuraContabile.fr3</File>"
        "  <File FileType=\"x\" ComponentName=\"EmbAranceIco\">Frutta e Verdura\\Arance.ico</File>"
        "  <TsiLang FileType=\"34\" ComponentName=\"EmbTSILinguaSib\">Lingua.sib</TsiLang>"
        "  <Wav FileType=\"41\" ComponentName=\"EmbWAVPluck\">Pluck.wav</Wav>"
        "  <ZentroSchema Name=\"V1\" FileType=\"5\" ComponentName=\"C\" Descrizione=\"Vista\" ReadOnly=\"1\">SELECT 1</ZentroSchema>"
        "</DbUpdater></DbCfg>"));
    const auto company = LoadUpdateSteps(xml, QStringLiteral("DbAzienda"));
    ASSERT_EQ(company.size(), 2u);
    EXPECT_EQ(company[0].DBVersion, 10);
    EXPECT_EQ(company[0].QueryList,
              QStringList({QStringLiteral("CREATE TABLE A (X INTEGER);\n  COMMIT WORK;"),
                           QStringLiteral("INSERT INTO A VALUES (1);")}));
    EXPECT_EQ(company[0].QueryFB3List, QStringList({QStringLiteral("GRANT USAGE ON SEQUENCE G TO U;")}));
    EXPECT_EQ(company[1].DBVersion, 11);
    EXPECT_TRUE(company[1].QueryList.isEmpty());

    const auto cfg = LoadUpdateSteps(xml, QStringLiteral("DbCfg"));
    ASSERT_EQ(cfg.size(), 1u);
    ASSERT_EQ(cfg[0].FileList.size(), 2u);
    EXPECT_EQ(cfg[0].FileList[0].Name, QStringLiteral("ChiusuraContabile.fr3"));
    EXPECT_EQ(cfg[0].FileList[0].FileType, 1);
    EXPECT_EQ(cfg[0].FileList[0].ComponentName, QStringLiteral("EmbFR4Chiusura"));
    EXPECT_EQ(cfg[0].FileList[1].Name, QStringLiteral("Frutta e Verdura\\Arance.ico"));
    EXPECT_EQ(cfg[0].FileList[1].FileType, 0); // not a number
    ASSERT_EQ(cfg[0].TsiLangFileList.size(), 1u);
    EXPECT_EQ(cfg[0].TsiLangFileList[0].FileType, 34);
    ASSERT_EQ(cfg[0].WavFileList.size(), 1u);
    ASSERT_EQ(cfg[0].FileZentroSchemaCubeList.size(), 1u);
    EXPECT_EQ(cfg[0].FileZentroSchemaCubeList[0].VistaSql, QStringLiteral("SELECT 1"));
    EXPECT_EQ(cfg[0].FileZentroSchemaCubeList[0].Description, QStringLiteral("Vista"));
    EXPECT_EQ(cfg[0].FileZentroSchemaCubeList[0].ReadOnly, 1);

    EXPECT_TRUE(LoadUpdateSteps(xml, QStringLiteral("DbAlt")).empty());
}

TEST(UpdateScriptReader, ElementNestedInQueryIsNotAFileEntry)
{
    const auto steps = LoadUpdateSteps(
        doc(QStringLiteral("<DbCfg><DbUpdater Version=\"131\"><Query><File FileType=\"1\" "
                           "ComponentName=\"X\">a.fr3</File></Query></DbUpdater></DbCfg>")),
        QStringLiteral("DbCfg"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].QueryList, QStringList({QString()}));
    EXPECT_TRUE(steps[0].FileList.empty());
}

TEST(UpdateScriptReader, UnreadableScriptsFail)
{
    struct Case
    {
        const char* name;
        QByteArray xml;
    };
    const Case cases[] = {
        {"malformed", QByteArray("<Updater><DbAzienda><DbUpdater Version=\"1\"></DbAzienda></Updater>")},
        {"not xml", QByteArray("this is not a script")},
        {"empty document", QByteArray()},
        {"missing version", doc(QStringLiteral("<DbAzienda><DbUpdater/></DbAzienda>"))},
        {"version not a number", doc(QStringLiteral("<DbAzienda><DbUpdater Version=\"5a\"/></DbAzienda>"))},
        {"version with blanks", doc(QStringLiteral("<DbAzienda><DbUpdater Version=\" 5\"/></DbAzienda>"))},
        {"query without content", doc(QStringLiteral("<DbAzienda><DbUpdater Version=\"5\"><Query/></DbUpdater></DbAzienda>"))},
        {"blank query", doc(QStringLiteral("<DbAzienda><DbUpdater Version=\"5\"><Query>  </Query></DbUpdater></DbAzienda>"))},
        {"file without name", doc(QStringLiteral("<DbAzienda><DbUpdater Version=\"5\"><File FileType=\"1\"/></DbUpdater></DbAzienda>"))},
        {"bad tail after the section", doc(QStringLiteral("<DbAzienda/><DbCfg><oops></DbCfg>"))},
    };
    for (const Case& c : cases)
        EXPECT_THROW(LoadUpdateSteps(c.xml, QStringLiteral("DbAzienda")), EUpdateScriptError) << c.name;
}

TEST(UpdateScriptReader, EmbeddedScriptEndsAtTheSupportedVersions)
{
    const QByteArray script = EmbeddedUpdateScript();
    for (DatabaseKind kind : {DatabaseKind::Azienda, DatabaseKind::Alt, DatabaseKind::Cfg}) {
        const auto steps = LoadUpdateSteps(script, KindSection(kind));
        ASSERT_FALSE(steps.empty()) << KindSection(kind).toStdString();
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_EQ(steps[i].DBVersion, steps[i - 1].DBVersion + 1) << KindSection(kind).toStdString();
        EXPECT_EQ(steps.back().DBVersion, SupportedVersion(kind)) << KindSection(kind).toStdString();
    }
}
