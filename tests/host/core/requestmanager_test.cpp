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

class HostRequestManager : public testing::Test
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

TEST_F(HostRequestManager, AnEditAfterTheChecksumRenewsItOnceAndNoOtherRequestDoes)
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

TEST_F(HostRequestManager, TheCloudServiceIsMadeFromTheSettingsWithThePriceListOfEachShippingTypeSet)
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

TEST_F(HostRequestManager, WarehouseDocumentsReachTheirOperationsAndAMissingOneAnswersNotImplemented)
{
    TRecordingRequestManager manager(TRequestManagerConfig(), m_dir.path());
    Register(manager);
    const auto send = [&](const QString& text) {
        return JsonValue::parse(manager.HandleRequest(TSVCustomInfo(), QStringLiteral("/ZVRPCFrontEnd"), text,
                                                      QStringLiteral("127.0.0.1")));
    };
    const QString checksum = manager.GetListCheckSum();
    EXPECT_EQ(send(QStringLiteral(R"({"jsonrpc":"2.0","id":2,"method":"ztpc_sendwarehousedocument","params":{"senderid":1,)"
                                  R"("datachecksum":"%1","documentnumber":"12/A","warehousedocumenttype":2,)"
                                  R"("lines":[{"itemcoreid":12,"quantity":2500},{"itemcoreid":13,"quantity":-5}]}})")
                       .arg(checksum)),
              JsonValue::parse(QStringLiteral(R"({"jsonrpc":"2.0","id":2,"result":{}})")));
    ASSERT_EQ(manager.SentDocument.Lines.size(), 2u);
    EXPECT_EQ(manager.SentDocument.Lines[0].Quantity, Currency::parse(QStringLiteral("2.5")));
    EXPECT_EQ(manager.SentDocument.Lines[1].Quantity, Currency());
    EXPECT_EQ(manager.SentDocument.WarehouseDocumentType, dtSupplierOrderFulfillment);

    const JsonValue document = send(QStringLiteral(
        R"({"jsonrpc":"2.0","id":3,"method":"ztpc_getwarehousedocument","params":{"senderid":1,"datachecksum":"%1","documentid":40}})")
                                        .arg(checksum));
    EXPECT_EQ(*document.find(u"result")->find(u"documentnumber"), JsonValue::string(QStringLiteral("DOC-40")));
    EXPECT_EQ(*document.find(u"result")->find(u"lines")->at(0).find(u"quantity"), JsonValue::number(int64_t(3000)));

    const JsonValue headers = send(QStringLiteral(
        R"({"jsonrpc":"2.0","id":4,"method":"ztpc_getwarehousedocumentheaders","params":{"senderid":1,"datachecksum":"%1"}})")
                                       .arg(checksum));
    EXPECT_EQ(*headers.find(u"error")->find(u"message"),
              JsonValue::string(QStringLiteral("Richiesta non implementata: ztpc_getwarehousedocumentheaders")));
}
