#include "recordingrequestmanager.h"

#include "common/core/clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace znh;

namespace {

QDateTime At(int hour, int minute)
{
    return QDateTime(QDate(2024, 1, 1), QTime(hour, minute));
}

class HostListChecksum : public testing::Test
{
protected:
    void SetUp() override { SetClock(At(0, 0)); }
    void TearDown() override { variz::ProgramClock::setMachineClock({}); }
    static void SetClock(const QDateTime& at)
    {
        variz::ProgramClock::setMachineClock([at] { return at; });
    }
    QString Serve(TRecordingRequestManager& manager, int id)
    {
        const QString request =
            QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"method":"ztpc_logout","params":{"senderid":1,"datachecksum":"%2"}})")
                .arg(id)
                .arg(manager.GetListCheckSum());
        return manager.HandleRequest(TSVCustomInfo(), QStringLiteral("/ZVRPCFrontEnd"), request, QStringLiteral("127.0.0.1"));
    }
    void Register(TRecordingRequestManager& manager)
    {
        manager.HandleRequest(TSVCustomInfo(), QStringLiteral("/ZVRPCFrontEnd"),
                              QStringLiteral(R"({"jsonrpc":"2.0","id":1,"method":"ztpc_register","params":{"senderid":0}})"),
                              QStringLiteral("127.0.0.1"));
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(HostListChecksum, AnEditAfterTheChecksumRenewsItOnceAndNoOtherRequestDoes)
{
    TRecordingRequestManager manager(TRequestManagerConfig(), m_dir.path());
    Register(manager);
    EXPECT_EQ(manager.GetListCheckSum(), QStringLiteral("1704067200"));

    manager.LastDataEdit = variz::ToDateTime(At(0, 5));
    SetClock(At(0, 10));
    Serve(manager, 2);
    EXPECT_EQ(manager.GetListCheckSum(), QStringLiteral("1704067800"));

    // The edit is older than the renewed checksum now: nothing changes.
    SetClock(At(0, 20));
    Serve(manager, 3);
    EXPECT_EQ(manager.GetListCheckSum(), QStringLiteral("1704067800"));
}

TEST_F(HostListChecksum, TheCloudServiceIsMadeFromTheSettingsWithThePriceListOfEachShippingTypeSet)
{
    TRequestManagerConfig config;
    config.WS_WSDSURL = QStringLiteral("https://ksq.example/ws");
    config.WS_Username = QStringLiteral("sala");
    config.RM_OrlevoInstallationId = QStringLiteral("inst-1");
    config.WS_CollectFromStorePriceListId = 4;
    config.WS_MenuPriceListId = 2;
    TKioskraServiceConfig given;
    TRecordingRequestManager manager(config, m_dir.path(), [&](const TKioskraServiceConfig& c) {
        given = c;
        return std::unique_ptr<TKioskraService>();
    });
    EXPECT_EQ(given.WSDSURL, config.WS_WSDSURL);
    EXPECT_EQ(given.Username, config.WS_Username);
    EXPECT_EQ(given.InstallationId, config.RM_OrlevoInstallationId);
    EXPECT_EQ(manager.KSQWebService(), nullptr);
    EXPECT_EQ(manager.WSExportPriceLists(), (TKioskraTypePriceLists{{stCollectFromStore, 4}, {stMenu, 2}}));
}
