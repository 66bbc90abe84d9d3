// The main window after a hotel start, and the progress window of a schema update, with
// screenshots for a person to look at.
#include "common/core/prompt.h"
#include "common/ui/modaldriver.h"
#include "common/ui/tfrmprogress.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/jobs/jobsmain.h"
#include "common/db/dbhelpers.h"
#include "hotel/shell/ui/tfrmmain.h"
#include "hotel/shell/ui/tribbon.h"
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QSysInfo>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

QString screenshotFolder()
{
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

class NoWindows : public IAvvioInterfaccia
{
public:
    class Nothing : public ProgressReporter
    {
        void start(const QString&, int) override {}
        void step(int, const QString&) override {}
        void finish() override {}
    } nothing;
    ProgressReporter& Splash() override { return nothing; }
    bool Login(Connection&, QString&, QString&, TDateTime&) override { return false; }
};

class TfrmMainTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        CompanyFixture::SetUp();
    }
    void TearDown() override
    {
        avvio.reset();
        CompanyFixture::TearDown();
    }
    TAvvioVariz& start(const QString& edizione)
    {
        TAvvioOpzioni o;
        o.argomenti = {QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA"), QStringLiteral("/p:") + edizione};
        o.configPath = configPath();
        o.companyPath = dbPath();
        o.nomeComputer = QSysInfo::machineHostName();
        o.creaDatabase = false;
        avvio = std::make_unique<TAvvioVariz>(o, ui);
        EXPECT_TRUE(avvio->Esegui()) << prompts.messages().join(u'\n').toStdString();
        return *avvio;
    }
    NoWindows ui;
    std::unique_ptr<TAvvioVariz> avvio;
};

TEST_F(TfrmMainTest, HotelMainWindowShowsTheEditionsCommandsCompanyAndUser)
{
    TAvvioVariz& a = start(QStringLiteral("Variz"));
    shell::TfrmMain w(a);
    w.resize(1100, 500);
    w.show();
    QApplication::processEvents();

    EXPECT_EQ(w.Pannello(1)->text(), QStringLiteral("Azienda: AZIENDA"));
    EXPECT_EQ(w.Pannello(2)->text(), QStringLiteral("Utente: ADMIN"));
    EXPECT_EQ(w.windowTitle(), a.Caption());
    EXPECT_TRUE(w.Ribbon()->Schede().contains(QStringLiteral("Front office")));
    EXPECT_FALSE(w.Ribbon()->Comando(QStringLiteral("actMenuGestioneTavoli"))->isVisible());
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actEsci"))->isEnabled());
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actMagazzinoScarico"))->isEnabled());
    // The background work is there; with the default settings no timer runs and no endpoint opens.
    ASSERT_NE(w.Jobs(), nullptr);
    EXPECT_TRUE(w.Jobs()->Jobs().Registrato(QStringLiteral("tmrMessaggi")));
    EXPECT_FALSE(w.Jobs()->Jobs().Abilitato(QStringLiteral("tmrMessaggi")));
    EXPECT_EQ(w.Jobs()->EndpointNimbara(), nullptr);
    EXPECT_EQ(w.Jobs()->Relay(), nullptr);
    EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/frmmain-hotel.png")));
}

TEST_F(TfrmMainTest, RestaurantMainWindowShowsTheTablesAndNotTheHotelCommands)
{
    shell::TfrmMain w(start(QStringLiteral("Orlevo")));
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actMenuGestioneTavoli"))->isVisible());
    EXPECT_FALSE(w.Ribbon()->Comando(QStringLiteral("actClientiPrenotazioni"))->isVisible());
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actClientiContab"))->isVisible());
    // The windows of this build open, the others are listed disabled.
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actSistemaListiniTempo"))->isEnabled());
    EXPECT_FALSE(w.Ribbon()->Comando(QStringLiteral("actMenuGestioneTavoli"))->isEnabled());
}

TEST_F(TfrmMainTest, WithInternalMessagesOnThePollRunsOnItsTimerAndClosingStopsIt)
{
    ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) "
                                         "VALUES ('AZIENDA', 'HR_Messaggi', 'si')"), -1);
    shell::TfrmMain w(start(QStringLiteral("Variz")));
    ASSERT_NE(w.Jobs(), nullptr);
    TRegistroJob& jobs = w.Jobs()->Jobs();
    EXPECT_TRUE(jobs.Abilitato(QStringLiteral("tmrMessaggi")));
    EXPECT_EQ(jobs.Intervallo(QStringLiteral("tmrMessaggi")), 5000);

    ExecSQLConn(conn(), QStringLiteral("INSERT INTO MESSAGGI (ID, TIPOTO, IDTO, TIPOFROM, IDFROM, FAX, MESSAGGIO, CRITICO, ORA) "
                                       "VALUES (1, 0, 99, 0, 1, ' ', 'scaduto', ' ', DATEADD(SECOND, -30, CURRENT_TIMESTAMP))"), -1);
    EXPECT_TRUE(jobs.Avvia(QStringLiteral("tmrMessaggi")));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM MESSAGGI")).toInt(), 0);
    EXPECT_TRUE(jobs.Abilitato(QStringLiteral("tmrMessaggi"))) << "re-armed after its run";

    w.close();
    EXPECT_FALSE(jobs.Abilitato(QStringLiteral("tmrMessaggi")));
}

// Forwards to the progress window and takes its picture half-way (the update reports percent).
class Photographer : public ProgressReporter
{
public:
    explicit Photographer(TfrmProgress& w) : m_w(w) {}
    void start(const QString& c, int m) override { m_w.start(c, m); }
    void step(int p, const QString& t) override
    {
        m_w.step(p, t);
        if (!saved && p >= 50) {
            QApplication::processEvents();
            saved = m_w.grab().save(screenshotFolder() + QStringLiteral("/progress-schema-update.png"));
        }
    }
    void finish() override { m_w.finish(); }
    bool saved = false;

private:
    TfrmProgress& m_w;
};

TEST(ProgressWindow, ShownDuringASchemaUpdate)
{
    ensureApplication();
    QTemporaryDir dir;
    TfrmProgress w;
    w.setCaption(QStringLiteral("Attendere prego..."));
    Photographer p(w);
    NewDatabaseOptions o;
    o.update.progress = &p;
    CreateNewDatabase(dir.filePath(QStringLiteral("nuovo.fdb")), DatabaseKind::Cfg, o);
    EXPECT_TRUE(p.saved);
}

} // namespace
