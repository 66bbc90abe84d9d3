// The commands that need no database: crc32, check-cf, check-piva, connsettings, udp-send,
// udp-serve and mail-test.
#include "ctlfixture.h"
#include "common/net/fakesmtpserver.h"

namespace variz::test {
namespace {

using ToolsCtl = CtlFixture;

// The reflected CRC-32 (polynomial EDB88320) bit by bit, as a reference.
QString referenceCrc32(const QByteArray& data)
{
    uint32_t reg = 0xFFFFFFFFu;
    for (unsigned char b : data) {
        reg ^= b;
        for (int k = 0; k < 8; ++k)
            reg = (reg >> 1) ^ (0xEDB88320u & (0u - (reg & 1u)));
    }
    return QStringLiteral("%1\n").arg(~reg, 8, 16, QChar(u'0')).toUpper();
}

TEST_F(ToolsCtl, Crc32OfStandardInput)
{
    ASSERT_EQ(referenceCrc32("123456789"), QStringLiteral("CBF43926\n"));
    QByteArray big(200000, '\0'); // several reads of the input
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    for (const QByteArray& input : {QByteArray("123456789"), QByteArray(), QByteArray("\0\r\n\x1a", 4), big}) {
        const CtlRun r = ctl({QStringLiteral("crc32")}, input);
        ASSERT_EQ(r.code, 0) << r;
        EXPECT_EQ(r.out, referenceCrc32(input)) << input.size() << " bytes";
    }
    EXPECT_EQ(ctl({QStringLiteral("crc32"), QStringLiteral("file")}).code, 2);
}

TEST_F(ToolsCtl, FiscalCodeChecks)
{
    const struct
    {
        const char* command;
        const char* value;
        int code;
    } cases[] = {
        {"check-cf", "RSSMRA85T10A562S", 0},
        {"check-cf", "RSSMRA85T10A562T", 1},
        {"check-cf", "rssmra85t10a562s", 1},
        {"check-cf", "RSSMRA85T10A56NH", 0},   // omocodic
        {"check-cf", "00743110157", 0},
        {"check-cf", "", 1},
        {"check-piva", "00743110157", 0},
        {"check-piva", "00743110158", 1},
        {"check-piva", "0074311015", 1},
        {"check-piva", "RSSMRA85T10A562S", 1},
    };
    for (const auto& c : cases) {
        const CtlRun r = ctl({QString::fromLatin1(c.command), QString::fromLatin1(c.value)});
        EXPECT_EQ(r.code, c.code) << c.command << " " << c.value << "\n" << r;
        EXPECT_EQ(r.out, c.code == 0 ? QStringLiteral("valido\n") : QStringLiteral("non valido\n")) << c.value;
    }
    for (const QStringList& bad : {QStringList{QStringLiteral("check-cf")},
                                   QStringList{QStringLiteral("check-piva"), QStringLiteral("1"), QStringLiteral("2")}})
        EXPECT_EQ(ctl(bad).code, 2) << bad.join(u' ').toStdString();
}

TEST_F(ToolsCtl, ConnsettingsSaysWhetherThePasswordIsSetButNeverShowsIt)
{
    const QString conf = env().value(QStringLiteral("VARIZ_CONFIG_DIR"));
    CtlRun r = ctl({QStringLiteral("connsettings"), QStringLiteral("--edition"), QStringLiteral("1")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Cartella di configurazione: ") + conf)) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Password degli utenti del database: non impostata"))) << r;

    QFile ini(conf + QStringLiteral("/variz.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DBAccess]\nDBPassword=Mai-Mostrata-9\n");
    ini.close();
    r = ctl({QStringLiteral("connsettings")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Password degli utenti del database: impostata"))) << r;
    EXPECT_FALSE(r.out.contains(QStringLiteral("Mai-Mostrata-9")) || r.err.contains(QStringLiteral("Mai-Mostrata-9")));
}

TEST_F(ToolsCtl, UdpSendAndServeTalkToEachOther)
{
    for (const bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "clear");
        const QStringList enc = encrypt ? QStringList{QStringLiteral("--encrypt")} : QStringList{};
        QProcess server;
        const int port = startUdpServer(server, enc + QStringList{QStringLiteral("--count"), QStringLiteral("2"),
                                                               QStringLiteral("--reply"), QStringLiteral("ricevuto è")});
        ASSERT_GT(port, 0) << server.readAllStandardError().toStdString();
        const QStringList to{QStringLiteral("udp-send"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                             QStringLiteral("--port"), QString::number(port)};
        CtlRun r = ctl(to + enc + QStringList{QStringLiteral("ciao")});
        EXPECT_EQ(r.code, 0) << r;
        EXPECT_EQ(r.out, QStringLiteral("ricevuto è\n"));
        r = ctl(to + enc + QStringList{QStringLiteral("--no-reply"), QStringLiteral("due\nrighe")});
        EXPECT_EQ(r.code, 0) << r;
        EXPECT_TRUE(r.out.isEmpty());
        ASSERT_TRUE(server.waitForFinished(20000)) << "the server stops after --count messages";
        EXPECT_EQ(server.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(server.readAllStandardOutput()), QStringLiteral("ciao\ndue[$0A]righe\n"));
    }

    // A peer outside the allow-list gets no answer and is not shown.
    QProcess guarded;
    const int port = startUdpServer(guarded, {QStringLiteral("--allow"), QStringLiteral("192.0.2.1"),
                                           QStringLiteral("--reply"), QStringLiteral("no")});
    ASSERT_GT(port, 0);
    const CtlRun r = ctl({QStringLiteral("udp-send"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("--port"), QString::number(port), QStringLiteral("--timeout"),
                          QStringLiteral("500"), QStringLiteral("chi sono")});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.out.isEmpty());
    guarded.kill();
    guarded.waitForFinished();
    EXPECT_TRUE(guarded.readAllStandardOutput().isEmpty());

    const QStringList bad[] = {
        {QStringLiteral("udp-send"), QStringLiteral("--port"), QStringLiteral("1"), QStringLiteral("x")},
        {QStringLiteral("udp-send"), QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--port"),
         QStringLiteral("70000"), QStringLiteral("x")},
        {QStringLiteral("udp-send"), QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--port"),
         QStringLiteral("1")},
        {QStringLiteral("udp-serve"), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--allow"),
         QStringLiteral("non-un-indirizzo")},
        {QStringLiteral("udp-serve"), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--count"),
         QStringLiteral("-1")},
    };
    for (const QStringList& b : bad)
        EXPECT_EQ(ctl(b).code, 2) << b.join(u' ').toStdString();
}

TEST_F(ToolsCtl, MailTestTakesThePasswordFromAFileOrTheEnvironmentOnly)
{
    const QString passwordFile = path(QStringLiteral("smtp.pwd"));
    {
        QFile f(passwordFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Pw-Smtp-5\r\nseconda riga ignorata\n");
    }
    const auto mail = [&](uint16_t port, const QStringList& extra) {
        return ctl(QStringList{QStringLiteral("mail-test"), QStringLiteral("--server"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("--port"), QString::number(port), QStringLiteral("--user"),
                               QStringLiteral("user"), QStringLiteral("--from"), QStringLiteral("hotel@esempio.it"),
                               QStringLiteral("--to"), QStringLiteral("prova@esempio.it")}
                   + extra);
    };
    const struct
    {
        const char* name;
        QStringList args;
        QString envPassword;
        int code;
    } cases[] = {
        {"from the file", {QStringLiteral("--password-file"), passwordFile}, {}, 0},
        {"from the environment", {}, QStringLiteral("Pw-Smtp-5"), 0},
        {"the file wins", {QStringLiteral("--password-file"), passwordFile}, QStringLiteral("sbagliata"), 0},
        {"wrong password", {}, QStringLiteral("Sbagliata-3"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSmtpServer server;
        server.offerAuth = true;
        server.password = "Pw-Smtp-5";
        server.start();
        if (c.envPassword.isEmpty())
            env().remove(QStringLiteral("VARIZ_SMTP_PASSWORD"));
        else
            env().insert(QStringLiteral("VARIZ_SMTP_PASSWORD"), c.envPassword);
        const CtlRun r = mail(server.port, c.args);
        server.finish();
        EXPECT_EQ(r.code, c.code) << r;
        if (c.code == 0) {
            EXPECT_EQ(r.out, QStringLiteral("mail di prova inviata a prova@esempio.it\n"));
            EXPECT_TRUE(server.data.contains("prova@esempio.it"));
            EXPECT_FALSE(server.data.isEmpty());
        } else {
            EXPECT_TRUE(r.err.contains(QStringLiteral("535"))) << r;
            EXPECT_FALSE(r.err.contains(c.envPassword)) << r;
            EXPECT_TRUE(server.data.isEmpty());
        }
    }
    env().remove(QStringLiteral("VARIZ_SMTP_PASSWORD"));

    // A password on the command line is bad usage; nothing is sent.
    FakeSmtpServer idle;
    CtlRun r = mail(idle.port, {QStringLiteral("--password"), QStringLiteral("Pw-Smtp-5")});
    EXPECT_EQ(r.code, 2) << r;
    EXPECT_FALSE(idle.hasPendingConnection());
    r = mail(idle.port, {QStringLiteral("--password-file"), path(QStringLiteral("manca.pwd"))});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(idle.hasPendingConnection());
    r = mail(idle.port, {QStringLiteral("--tls"), QStringLiteral("--smtps")});
    EXPECT_EQ(r.code, 2) << r;
}

} // namespace
} // namespace variz::test
