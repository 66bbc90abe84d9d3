#include "common/core/errors.h"
#include "hotel/fiscal/register/cercaereceiptrt.h"
#include <gtest/gtest.h>
#include <QMap>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace variz;

namespace {

// A small web server on 127.0.0.1 answering GET requests from a table of paths.
class FakeRegisterWeb
{
public:
    explicit FakeRegisterWeb(QMap<QByteArray, QByteArray> pages) : m_pages(std::move(pages))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 8);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        address = QStringLiteral("127.0.0.1:%1").arg(ntohs(a.sin_port));
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeRegisterWeb()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }
    QList<QByteArray> requested() const
    {
        std::lock_guard lock(m_mutex);
        return m_requested;
    }

    QString address;

private:
    void serve()
    {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            QByteArray request;
            while (!request.contains("\r\n\r\n")) {
                pollfd q{fd, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0)
                    break;
                char buf[2048];
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, n);
            }
            const QByteArray path = request.split(' ').value(1);
            {
                std::lock_guard lock(m_mutex);
                m_requested << path;
            }
            QByteArray response;
            if (m_pages.contains(path)) {
                const QByteArray body = m_pages.value(path);
                response = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                         + "\r\nConnection: close\r\n\r\n" + body;
            } else {
                response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            ::send(fd, response.constData(), size_t(response.size()), MSG_NOSIGNAL);
            ::close(fd);
        }
    }

    QMap<QByteArray, QByteArray> m_pages;
    int m_listen = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requested;
};

const TDateTime day = EncodeDate(2024, 1, 5);
const QByteArray folder = "/www/dati-rt/e-receipt/20240105/";
const char* wanted = "99MEY012345_20240105_123045_Z0012_N0045_E_RECEIPT.pdf";

} // namespace

TEST(EReceipt, NameChecks)
{
    struct Case
    {
        const char* name;
        bool match;
    } cases[] = {
        {wanted, true},
        {"99mey012345_20240105_123045_Z0012_N0045_e_receipt.PDF", true},
        {"99MEY012345_20240105_123045_Z0012_N0046_E_RECEIPT.pdf", false},
        {"99MEY012345_20240105_123045_Z0013_N0045_E_RECEIPT.pdf", false},
        {"99MEY012345_20240106_123045_Z0012_N0045_E_RECEIPT.pdf", false},
        {"88MEY012345_20240105_123045_Z0012_N0045_E_RECEIPT.pdf", false},
        {"99MEY012345_20240105_123045_Z0012_N0045_E_RECEIPT.xml", false},
        {"99MEY012345", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsEReceiptName(QString::fromLatin1(c.name), QStringLiteral("99MEY012345"), 12, 45, day), c.match)
            << c.name;
}

TEST(EReceipt, ListingLinks)
{
    const QByteArray html = "<html><a href=\"../\">..</a><A HREF='a.pdf'>a</A> <a class=x href=b.pdf>b</a></html>";
    EXPECT_EQ(ListingLinks(html), (QStringList{"../", "a.pdf", "b.pdf"}));
}

TEST(EReceipt, FindsAndDownloadsTheReceipt)
{
    const QByteArray listing = QByteArray("<html><body>")
                             + "<a href=\"99MEY012345_20240105_101010_Z0012_N0044_E_RECEIPT.pdf\">x</a>"
                             + "<a href=\"http://10.1.1.1" + folder + wanted + "\">elsewhere</a>"
                             + "<a href=\"" + wanted + "\">y</a></body></html>";
    FakeRegisterWeb web({{folder, listing}, {folder + wanted, "%PDF-1.4 receipt"}});
    auto file = CercaEReceiptRT(web.address, QStringLiteral("99MEY012345"), 12, 45, day, 5000);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->FFileName, QString::fromLatin1(wanted));
    EXPECT_EQ(file->FFileContent, QByteArray("%PDF-1.4 receipt"));
    EXPECT_EQ(file->EncodeBase64(), QByteArray("%PDF-1.4 receipt").toBase64());
    EXPECT_EQ(web.requested(), (QList<QByteArray>{folder, folder + wanted}))
        << "a link to another host is not followed";
}

TEST(EReceipt, NothingWhenNoFileMatches)
{
    FakeRegisterWeb web({{folder, "<a href=\"other.pdf\">x</a>"}});
    EXPECT_FALSE(CercaEReceiptRT(web.address, QStringLiteral("99MEY012345"), 12, 45, day, 5000));
}

TEST(EReceipt, MissingFolderRaises)
{
    FakeRegisterWeb web({});
    EXPECT_THROW(CercaEReceiptRT(web.address, QStringLiteral("99MEY012345"), 12, 45, day, 5000), Exception);
}
