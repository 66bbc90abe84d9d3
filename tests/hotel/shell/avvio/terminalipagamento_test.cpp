// The payment terminals copied from the payment service, against a fake service on 127.0.0.1.
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/shell/avvio/terminalipagamento.h"
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using namespace variz;
using namespace variz::test;

namespace {

// The payment service: a login that gives a token, and the devices of the point "CASSA1".
class FakePaymentService
{
public:
    FakePaymentService()
    {
        m_server.Post("/api/login", [this](const httplib::Request& req, httplib::Response& res) {
            if (!acceptLogin || req.body.find("\"utente\"") == std::string::npos) {
                res.status = 401;
                return;
            }
            res.set_content(R"({"token": "t0k"})", "application/json");
        });
        m_server.Get("/api/pos/CASSA1/devices", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.get_header_value("Authorization") != "Bearer t0k") {
                res.status = 403;
                return;
            }
            res.set_content(devices, "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~FakePaymentService()
    {
        m_server.stop();
        m_thread.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    std::string devices = "[]";
    bool acceptLogin = true;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

std::string device(int type, const char* code, const char* ip, int port, int protocol, const char* descr)
{
    return QStringLiteral(R"({"id": "x", "type": %1, "terminalCode": "%2", "ipAddress": "%3", "port": %4, "protocol": %5, "description": "%6"})")
        .arg(type).arg(QLatin1String(code), QLatin1String(ip)).arg(port).arg(protocol).arg(QLatin1String(descr))
        .toStdString();
}

class TerminaliPagamentoTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        if (HasFatalFailure())
            return;
        makeStore();
        m_log = SetWriteLogHook([this](const QString& t, bool) { log << t; });
    }
    void TearDown() override
    {
        RemoveWriteLogHook(m_log);
        CompanyFixture::TearDown();
    }
    // The seven values of a slot as stored: "Attivo|Descrizione|IDTerminale|IDECR|IP|Porta|Prot37".
    QString slot(const char* prefix)
    {
        QStringList v;
        for (const char* k : {"Attivo", "Descrizione", "IDTerminale", "IDECR", "IP", "Porta", "Prot37"}) {
            const Variant x = SQLValueConn(config(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
                                                                    "AND ID_POSTAZIONE = 'POSTAZIONE1' AND ID_PARAMETRO = :K"),
                                           {{QStringLiteral("K"), QLatin1String(prefix) + QLatin1String(k)}});
            v << (x.isUnassigned() ? QStringLiteral("?") : x.toString());
        }
        return v.join(u'|');
    }
    bool run()
    {
        TZozovaRozClient client(service.url(), QStringLiteral("utente"), QStringLiteral("segreta"), 5);
        return AggiornaTerminaliPagamento(client, *store, nullptr, QStringLiteral("CASSA1"));
    }

    FakePaymentService service;
    QStringList log;

private:
    std::uint64_t m_log = 0;
};

TEST_F(TerminaliPagamentoTest, DevicesOfTypeZeroFillTheSlotsInOrderAndTheRestAreCleared)
{
    store->WriteParamPostazione(QStringLiteral("HR_POS3Ingenico_Attivo"), QStringLiteral("si"));
    service.devices = "[" + device(0, "12", "10.0.0.5", 4000, 1, "Banco") + "," + device(1, "13", "10.0.0.6", 4001, 0, "Altro")
                      + "," + device(0, "A12", "10.0.0.7", 4002, 0, "Sala") + "]";
    ASSERT_TRUE(run()) << log.join(u'\n').toStdString();
    EXPECT_EQ(slot("HR_Ingenico_"), QStringLiteral("si|Banco|12|1|10.0.0.5|4000|si"));
    EXPECT_EQ(slot("HR_POS2Ingenico_"), QStringLiteral("si|Sala|0|2|10.0.0.7|4002|no"));
    EXPECT_EQ(slot("HR_POS3Ingenico_"), QStringLiteral("no||||||no"));
    EXPECT_EQ(store->Postazione().GetStringParam(QStringLiteral("HR_POS2Ingenico_IP"), {}), QStringLiteral("10.0.0.7"));
}

TEST_F(TerminaliPagamentoTest, OnlyTheFirstFiveTerminalsAreKept)
{
    std::string list = "[";
    for (int i = 1; i <= 7; ++i)
        list += (i > 1 ? "," : "") + device(0, std::to_string(i).c_str(), "10.0.0.1", 4000 + i, 0, "T");
    service.devices = list + "]";
    ASSERT_TRUE(run());
    EXPECT_EQ(slot("HR_POS5Ingenico_"), QStringLiteral("si|T|5|5|10.0.0.1|4005|no"));
}

TEST_F(TerminaliPagamentoTest, AnEmptyListOrARefusedLoginLeaveTheSlotsAsTheyWere)
{
    store->WriteParamPostazione(QStringLiteral("HR_Ingenico_Attivo"), QStringLiteral("si"));
    service.devices = "[]";
    ASSERT_TRUE(run());
    EXPECT_TRUE(slot("HR_Ingenico_").startsWith(QStringLiteral("si|")));

    service.acceptLogin = false;
    service.devices = "[" + device(0, "1", "10.0.0.1", 1, 0, "T") + "]";
    EXPECT_FALSE(run());
    EXPECT_TRUE(slot("HR_Ingenico_").startsWith(QStringLiteral("si|?")));
    EXPECT_EQ(log, QStringList{QStringLiteral("Errore sincronizzazione con ZozovaRoz - GetPosDeviceConfigurations: HTTP 401")});
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Attenzione: \r\n\r\nErrore durante la sincronizzazione con ZozovaRoz - GetPosDeviceConfigurations")});
}

} // namespace
