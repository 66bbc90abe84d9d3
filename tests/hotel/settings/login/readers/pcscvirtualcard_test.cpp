// Chip cards through a private pcscd with the virtual reader driver (vpcd): the test plays
// the card on the driver's socket, as a storage card answering GET DATA (UID) and READ
// BINARY. The enrolled card logs its user in; a card with the same name and installation
// code but another UID does not. The daemon runs in a mount namespace of its own with its
// socket in a temporary folder, so a system pcscd is neither used nor disturbed; without
// root, unshare or the packages (pcscd, vsmartcard-vpcd) the test is skipped.
#include "common/core/codepage.h"
#include "hotel/settings/login/loginfixture.h"
#include "hotel/settings/login/readers/chipcardreader.h"
#include "hotel/settings/login/readers/pcsccardaccess.h"
#include "support/coreapplication.h"
#include "support/printers.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace variz;

namespace {

const char* const kDriver = "/usr/lib/pcsc/drivers/serial/libifdvpcd.so";
const QString kCode = QStringLiteral("HOTEL00042");

bool bindable(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// A port the driver can listen on, with the next one free too: the driver's second slot
// listens there.
int freePort()
{
    for (int port = 47000 + int(::getpid() % 8000); port < 65000; port += 2)
        if (bindable(port) && bindable(port + 1))
            return port;
    return 0;
}

// A memory card on the virtual reader's socket while it lives.
class VirtualCard
{
public:
    VirtualCard(int port, QByteArray uid, QByteArray memory)
        : m_uid(std::move(uid)), m_memory(std::move(memory)), m_thread([this, port] { run(port); })
    {
    }
    ~VirtualCard()
    {
        m_stop = true;
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
    }

private:
    bool readAll(char* p, size_t n)
    {
        while (n > 0) {
            const ssize_t r = ::recv(m_socket, p, n, 0);
            if (r <= 0)
                return false;
            p += r;
            n -= size_t(r);
        }
        return true;
    }
    void send(const QByteArray& d)
    {
        QByteArray msg;
        msg.append(char(d.size() >> 8)).append(char(d.size() & 0xFF)).append(d);
        (void)!::send(m_socket, msg.constData(), size_t(msg.size()), MSG_NOSIGNAL);
    }
    QByteArray answer(const QByteArray& apdu)
    {
        const QByteArray ok = QByteArray::fromHex("9000");
        if (apdu == QByteArray::fromHex("FFCA000000"))
            return m_uid + ok;
        if (apdu.size() == 5 && apdu.startsWith(QByteArray::fromHex("FFB0"))) {
            const int at = (uint8_t(apdu[2]) << 8) | uint8_t(apdu[3]);
            const int n = uint8_t(apdu[4]) ? uint8_t(apdu[4]) : 256;
            if (at + n <= m_memory.size())
                return m_memory.mid(at, n) + ok;
            return QByteArray::fromHex("6B00");
        }
        return QByteArray::fromHex("6D00");
    }
    void run(int port)
    {
        while (!m_stop) {
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(uint16_t(port));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                m_socket = s;
                break;
            }
            ::close(s);
            QThread::msleep(50);
        }
        char head[2];
        while (!m_stop && readAll(head, 2)) {
            QByteArray msg((uint8_t(head[0]) << 8) | uint8_t(head[1]), '\0');
            if (!readAll(msg.data(), size_t(msg.size())))
                break;
            if (msg.size() == 1) {
                if (msg[0] == '\x04')
                    send(QByteArray::fromHex("3B80800101"));   // the ATR
                continue;   // power on, off, reset
            }
            send(answer(msg));
        }
        if (m_socket >= 0)
            ::close(m_socket);
    }

    QByteArray m_uid;
    QByteArray m_memory;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_socket{-1};
    std::thread m_thread;
};

QByteArray cardMemory(const QString& user, const QString& code)
{
    const TChipCardCampi f;
    QByteArray m(256, ' ');
    m.replace(f.inizioNome, user.size(), EncodeCodePage(user, CodePage::Windows1252));
    m.replace(f.inizioCodice, code.size(), EncodeCodePage(code, CodePage::Windows1252));
    return m;
}

class PcscVirtualCard : public variz::test::LoginFixture
{
protected:
    void SetUp() override
    {
        const QString pcscd = QStandardPaths::findExecutable(QStringLiteral("pcscd"));
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (::geteuid() != 0 || pcscd.isEmpty() || unshare.isEmpty() || !QFile::exists(kDriver))
            GTEST_SKIP() << "needs root, unshare, pcscd and vsmartcard-vpcd";
        variz::test::LoginFixture::SetUp();
        variz::test::ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        port = freePort();
        QFile conf(dir.filePath(QStringLiteral("conf/vpcd")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("conf"))) && QDir().mkpath(dir.filePath(QStringLiteral("run"))));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("FRIENDLYNAME \"Virtual PCD\"\nDEVICENAME /dev/null:0x%1\nLIBPATH %2\nCHANNELID 0x%1\n")
                       .arg(port, 0, 16).arg(QLatin1String(kDriver)).toUtf8());
        conf.close();
        // pcscd keeps its socket in /run/pcscd: in its own namespace that is our folder.
        daemon.setProgram(unshare);
        daemon.setArguments({QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                             QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("mkdir -p /run/pcscd && mount --bind '%1' /run/pcscd && exec stdbuf -oL '%2' -f -i -c '%3' >'%4' 2>&1")
                                 .arg(dir.filePath(QStringLiteral("run")), pcscd, dir.filePath(QStringLiteral("conf")),
                                      dir.filePath(QStringLiteral("pcscd.log")))});
        daemon.setProcessChannelMode(QProcess::MergedChannels);
        daemon.start();
        const QString socket = dir.filePath(QStringLiteral("run/pcscd.comm"));
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
            QThread::msleep(50);
        if (!QFile::exists(socket))
            GTEST_SKIP() << "pcscd did not start in a namespace of its own: " << log().toStdString();
        qputenv("PCSCLITE_CSOCK_NAME", socket.toLocal8Bit());
        exec("UPDATE UTENTI SET CARD_UID = ? WHERE USERNAME = 'carta'", {TLoginModel::TestoUid(enrolled)});
    }
    void TearDown() override
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(5000);
        }
        qunsetenv("PCSCLITE_CSOCK_NAME");
        variz::test::LoginFixture::TearDown();
    }
    // The login with the PC/SC reader, polled until the card was handled or 5 s passed.
    bool logsIn(const QByteArray& uid)
    {
        VirtualCard card(port, uid, cardMemory(QStringLiteral("carta"), kCode));
        auto r = std::make_unique<TChipCardReader>(std::make_unique<TPcscCardAccess>());
        TChipCardReader* reader = r.get();
        auto m = model(TTipoCardLogin::tclSmartCard, std::move(r), kCode);
        bool read = false;
        m->OnConfermaDaCard = [&] { m->ControllaLogin({}, QStringLiteral("Az-Sole")); };
        showLogin(*m);
        m->Mostrato();
        for (int i = 0; i < 50 && m->OperatoreCard().isEmpty() && !read; ++i) {
            QThread::msleep(100);
            try {
                read = !reader->LeggiCarta().uid.isEmpty();
            } catch (const Exception&) {
            }
            reader->Controlla();
        }
        EXPECT_TRUE(read) << "the virtual card was never read; pcscd (" << int(daemon.state()) << ") said:\n" << log().toStdString();
        return m->RisultatoModale() == mrOk;
    }

    QString log()
    {
        QFile f(dir.filePath(QStringLiteral("pcscd.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    QProcess daemon;
    int port = 0;
    const QByteArray enrolled = QByteArray::fromHex("04A1B2C3D4E580");
};

TEST_F(PcscVirtualCard, TheEnrolledCardLogsInAndAnotherWithTheSameNameAndCodeDoesNot)
{
    EXPECT_TRUE(logsIn(enrolled));
    EXPECT_FALSE(logsIn(QByteArray::fromHex("04A1B2C3D4E581")));
}

} // namespace
