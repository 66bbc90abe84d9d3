#pragma once
// What the printing tests share: a private per-user settings file and log root, the
// two-page document of the golden file, a fake network printer and a private CUPS scheduler.
#include "common/log/filelogger.h"
#include "common/printing/ttextprinter.h"
#include "common/printing/userprintersettings.h"
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace variz::test {

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test gets its own settings file and log root in a temporary folder.
class PrintingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TUserPrinterSettings::SetFilePath(path(QStringLiteral("user.ini")));
        TFileLogger::SetLogRoot(path(QStringLiteral("log")));
    }
    void TearDown() override
    {
        TUserPrinterSettings::SetFilePath({});
        TFileLogger::SetLogRoot({});
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes a printer's values straight into the settings file, as a user's earlier run left them.
    void storeSettings(const QString& printer, const QList<std::pair<QString, QVariant>>& values) const
    {
        QSettings s(TUserPrinterSettings::FilePath(), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            s.setValue(TUserPrinterSettings::GroupName(printer) + u'/' + key, value);
    }

    // The lines of the printing log folder, all files together.
    QString logText() const
    {
        QString all;
        const QDir logDir(path(QStringLiteral("log/Stampa")));
        for (const QString& f : logDir.entryList(QDir::Files))
            all += QString::fromLatin1(ReadAll(logDir.filePath(f)));
        return all;
    }

    QTemporaryDir dir;
};

// The document of tests/data/printing/due-pagine.prn: a heading with the page number, an
// accented word and the euro sign, a condensed line, a page break.
inline void ComposeTwoPages(TTextPrinter& tp)
{
    tp.Heading() = QStringList{QStringLiteral("Pagina &p")};
    tp.StartDoc(QStringLiteral("Due pagine"));
    tp.WriteLn(QStringLiteral("Caffè 1,50 €"));
    tp.SetCondensed(true);
    tp.WriteLn(QStringLiteral("piccolo"));
    tp.SetCondensed(false);
    tp.NewPage();
    tp.WriteLn(QStringLiteral("Fine"));
}

inline QByteArray GoldenTwoPages()
{
    return ReadAll(QStringLiteral(VARIZ_TEST_DATA_DIR "/printing/due-pagine.prn"));
}

// A network printer on 127.0.0.1: accepts connections one after the other and keeps what
// each one sent until it closed.
class FakeRawPrinter
{
public:
    FakeRawPrinter()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(m_fd, 4) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port = ntohs(a.sin_port);
    }
    ~FakeRawPrinter() { ::close(m_fd); }

    // The bytes of the next connection, read until the sender closes it.
    QByteArray receive()
    {
        const int c = ::accept(m_fd, nullptr, nullptr);
        QByteArray got;
        char buf[4096];
        for (ssize_t n; c >= 0 && (n = ::read(c, buf, sizeof buf)) > 0;)
            got.append(buf, n);
        if (c >= 0)
            ::close(c);
        return got;
    }

    int port = 0;

private:
    int m_fd = -1;
};

// A port on 127.0.0.1 where nobody listens: bound, then closed.
inline int ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), len);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

} // namespace variz::test
