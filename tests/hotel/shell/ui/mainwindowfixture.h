#pragma once
// A back-office start on test databases (no windows asked), for the main window's tests, and
// the folder of the screenshots a person looks at.
#include "common/core/prompt.h"
#include "common/ui/modaldriver.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/shell/avvio/avviovariz.h"
#include <QDir>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace variz::test {

inline QString screenshotFolder()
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

} // namespace variz::test
