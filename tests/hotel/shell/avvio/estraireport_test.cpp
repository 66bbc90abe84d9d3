// The report layouts of the file store written into the per-language report folders.
#include "common/core/prompt.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reportstore.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/avvio/estraireport.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class EstraiReportTest : public ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        ConfigurationDbFixture::SetUp();
        m_old = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        qputenv("XDG_DATA_HOME", m_old);
        ConfigurationDbFixture::TearDown();
    }
    void save(const QString& nome, const Variant& postazione, int tipo, const QByteArray& contenuto, int lingua = 1,
              const QString& azienda = QStringLiteral("AZIENDA"))
    {
        TDBFileSystem(conn()).SaveDBFile(nome, Variant(azienda), postazione, tipo, contenuto, true, lingua);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    ScriptedPromptService prompts;

private:
    QTemporaryDir m_data;
    QByteArray m_old;
};

TEST_F(EstraiReportTest, WorkstationFilesReplaceTheCompanysAndLanguagesPickTheirFolder)
{
    save(QStringLiteral("Fattura.vrp"), Variant::null(), 1, "azienda");
    save(QStringLiteral("Fattura.vrp"), Variant(QStringLiteral("CASSA")), 1, "postazione");
    save(QStringLiteral("Conto.vrp"), Variant::null(), 28, "custom", 9);
    save(QStringLiteral("Zero.vrp"), Variant::null(), 29, "zero", 0);
    save(QStringLiteral("Dieci.vrp"), Variant::null(), 33, "dieci", 10);
    save(QStringLiteral("Altro.vrp"), Variant::null(), 2, "non un report");
    save(QStringLiteral("Estranea.vrp"), Variant::null(), 1, "altra azienda", 1, QStringLiteral("ALTRA"));
    save(QStringLiteral("Altra.vrp"), Variant(QStringLiteral("ALTRA-CASSA")), 1, "altra postazione");

    EXPECT_EQ(EstraiReport(conn(), QStringLiteral("AZIENDA"), QStringLiteral("CASSA")), 5);
    EXPECT_EQ(read(ReportPath(QStringLiteral("Fattura.vrp"), 1)), "postazione");
    EXPECT_EQ(read(ReportPath(QStringLiteral("Conto.vrp"), 9)), "custom");
    EXPECT_EQ(read(ReportPath(QStringLiteral("Zero.vrp"), 1)), "zero");
    EXPECT_EQ(read(ReportPath(QStringLiteral("Dieci.vrp"), 1)), "dieci");
    for (const char* assente : {"Altro.vrp", "Estranea.vrp", "Altra.vrp"})
        EXPECT_EQ(read(ReportPath(QString::fromLatin1(assente), 1)), "<none>") << assente;
}

TEST_F(EstraiReportTest, ANameLeavingTheFolderIsReportedAndTheOthersAreWritten)
{
    save(QStringLiteral("..\\..\\fuori.vrp"), Variant::null(), 1, "fuori");
    save(QStringLiteral("Buono.vrp"), Variant::null(), 1, "buono");
    EXPECT_EQ(EstraiReport(conn(), QStringLiteral("AZIENDA"), QStringLiteral("CASSA")), 1);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Impossibile estrarre il file ..\\..\\fuori.vrp: nome non valido")});
    EXPECT_EQ(read(ReportPath(QStringLiteral("Buono.vrp"), 1)), "buono");
}

} // namespace
