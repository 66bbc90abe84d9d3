#include "common/net/emailerror.h"
#include "common/net/sendmailsmtp.h"
#include "fakesmtpserver.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

// One MIME entity: unfolded headers and the raw body.
struct Entity
{
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    explicit Entity(const QByteArray& raw)
    {
        const qsizetype split = raw.indexOf("\r\n\r\n");
        QByteArray head = raw.left(split);
        body = raw.mid(split + 4);
        head.replace("\r\n ", " ").replace("\r\n\t", " ");
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            const qsizetype colon = l.indexOf(':');
            if (colon > 0)
                headers.append({l.left(colon).toLower(), l.mid(colon + 1).trimmed()});
        }
    }
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [k, v] : headers)
            if (k == name.toLower())
                return v;
        return {};
    }
    int count(const QByteArray& name) const
    {
        int n = 0;
        for (const auto& [k, v] : headers)
            n += k == name.toLower();
        return n;
    }
    QByteArray decodedBody() const { return QByteArray::fromBase64(QByteArray(body).replace("\r\n", "")); }
    QList<Entity> parts() const
    {
        const QRegularExpression b(QStringLiteral("boundary=\"([^\"]+)\""));
        const QByteArray boundary = "--" + b.match(QString::fromLatin1(header("Content-Type"))).captured(1).toLatin1();
        QList<Entity> out;
        QByteArray rest = "\r\n" + body;
        const QByteArray sep = "\r\n" + boundary;
        qsizetype at = rest.indexOf(sep);
        while (at >= 0) {
            const qsizetype start = at + sep.size();
            if (rest.mid(start, 2) == "--")
                break;
            const qsizetype next = rest.indexOf(sep, start);
            out.append(Entity(rest.mid(start + 2, next - start - 2)));
            at = next;
        }
        return out;
    }
};

// The text of "=?utf-8?B?...?=" words (whitespace between words dropped), other text kept.
QString decodeWords(const QByteArray& value)
{
    const QRegularExpression word(QStringLiteral(R"(=\?utf-8\?B\?([A-Za-z0-9+/=]*)\?=\s*)"),
                                  QRegularExpression::CaseInsensitiveOption);
    QByteArray bytes;
    qsizetype last = 0;
    const QString v = QString::fromLatin1(value);
    for (auto it = word.globalMatch(v); it.hasNext();) {
        const auto m = it.next();
        bytes += v.mid(last, m.capturedStart() - last).toLatin1();
        bytes += QByteArray::fromBase64(m.captured(1).toLatin1());
        last = m.capturedEnd();
    }
    bytes += v.mid(last).toLatin1();
    return QString::fromUtf8(bytes);
}

struct Mail : testing::Test
{
    FakeSmtpServer server;
    QTemporaryDir dir;

    void send(const QString& subject, const QString& body, const QStringList* attachments = nullptr,
              const QString& user = {}, const QString& password = {}, int tls = SmtpNoTls)
    {
        server.start();
        SendMailSMTP(QStringLiteral("Hotel Sole"), QStringLiteral("ricevimento@hotelsole.it"),
                     QStringLiteral("Mario Rossi"), QStringLiteral("mario.rossi@example.com"), subject, body,
                     QStringLiteral("127.0.0.1"), user, password, server.port, attachments, tls);
        server.finish();
    }
    QString sendError(const std::function<void()>& f, int* code = nullptr)
    {
        server.start();
        QString message = QStringLiteral("(nessun errore)");
        try {
            f();
        } catch (const EMailError& e) {
            message = e.message();
            if (code)
                *code = e.replyCode();
        }
        server.finish();
        return message;
    }
    QString file(const QString& name, const QByteArray& content)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }
};

} // namespace

TEST_F(Mail, PlainTextMessage)
{
    const QString subject = QStringLiteral("Conferma prenotazione – città di Forlì");
    const QString body = QStringLiteral("Gentile cliente,\r\nla camera è confermata: 120,00 €.\r\n.\r\nSaluti");
    send(subject, body, nullptr, {}, QStringLiteral("ignored"));

    ASSERT_GE(server.commands.size(), 5);
    EXPECT_TRUE(server.commands[0].startsWith("EHLO "));
    EXPECT_TRUE(server.commands.contains("MAIL FROM:<ricevimento@hotelsole.it>"));
    EXPECT_TRUE(server.commands.contains("RCPT TO:<mario.rossi@example.com>"));
    EXPECT_TRUE(server.commands.contains("DATA"));
    EXPECT_EQ(server.commands.last(), "QUIT");
    for (const QByteArray& c : server.commands)
        EXPECT_FALSE(c.toUpper().startsWith("AUTH")) << "no user name, so no login";

    const Entity mail(server.data);
    EXPECT_EQ(mail.header("From"), "\"Hotel Sole\" <ricevimento@hotelsole.it>");
    EXPECT_EQ(mail.header("To"), "\"Mario Rossi\" <mario.rossi@example.com>");
    EXPECT_TRUE(mail.header("Subject").startsWith("=?utf-8?B?"));
    EXPECT_EQ(decodeWords(mail.header("Subject")), subject);
    EXPECT_EQ(mail.header("Content-Type"), "text/plain; charset=\"utf-8\"");
    EXPECT_EQ(mail.header("Content-Transfer-Encoding"), "base64");
    EXPECT_EQ(mail.header("MIME-Version"), "1.0");
    EXPECT_FALSE(mail.header("Date").isEmpty());
    EXPECT_FALSE(mail.header("Message-ID").isEmpty());
    EXPECT_EQ(QString::fromUtf8(mail.decodedBody()), body);
}

TEST_F(Mail, AttachmentsAsMultipart)
{
    QByteArray binary;
    for (int i = 0; i < 3000; ++i)
        binary += char(i % 256);
    const QStringList list{file(QStringLiteral("conto.pdf"), binary), QString(),
                           file(QStringLiteral("ricevuta è.txt"), "riga\r\n")};
    send(QStringLiteral("Documenti"), QStringLiteral("In allegato."), &list);

    const Entity mail(server.data);
    EXPECT_TRUE(mail.header("Content-Type").startsWith("multipart/mixed; boundary="));
    const QList<Entity> parts = mail.parts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].header("Content-Type"), "text/plain; charset=\"utf-8\"");
    EXPECT_EQ(parts[0].decodedBody(), "In allegato.");
    EXPECT_EQ(parts[1].header("Content-Type"), "application/pdf; name=\"conto.pdf\"");
    EXPECT_EQ(parts[1].header("Content-Disposition"), "attachment; filename=\"conto.pdf\"");
    EXPECT_EQ(parts[1].header("Content-Transfer-Encoding"), "base64");
    EXPECT_EQ(parts[1].decodedBody(), binary);
    EXPECT_EQ(parts[2].header("Content-Disposition"), "attachment; filename*=utf-8''ricevuta%20%C3%A8.txt");
    EXPECT_EQ(parts[2].decodedBody(), "riga\r\n");
    for (const QByteArray& line : server.data.split('\n'))
        EXPECT_LE(line.size(), 78) << line.constData();
}

TEST_F(Mail, ListOfEmptyEntriesStillMultipart)
{
    const QStringList list{QString(), QString()};
    send(QStringLiteral("Vuoto"), QStringLiteral("Testo"), &list);
    const Entity mail(server.data);
    EXPECT_TRUE(mail.header("Content-Type").startsWith("multipart/mixed"));
    const QList<Entity> parts = mail.parts();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].decodedBody(), "Testo");
}

TEST_F(Mail, LoginWithUserName)
{
    server.offerAuth = true;
    send(QStringLiteral("Con login"), QStringLiteral("x"), nullptr, QStringLiteral("user"), QStringLiteral("secret"));
    EXPECT_TRUE(std::any_of(server.commands.begin(), server.commands.end(),
                            [](const QByteArray& c) { return c.toUpper().startsWith("AUTH"); }));
    EXPECT_FALSE(server.data.isEmpty());
}

TEST_F(Mail, ServerRefusals)
{
    struct Case
    {
        const char* name;
        bool auth;
        int rcpt;
        QString password;
        QString expected;
        int code;
    };
    const Case cases[] = {
        {"recipient refused", false, 550, {}, "Invio della mail non riuscito: 550 5.1.1 Destinatario sconosciuto", 550},
        {"login refused", true, 250, "wrong-password", "Invio della mail non riuscito: 535 5.7.8 Credenziali non valide",
         535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSmtpServer fake;
        fake.offerAuth = c.auth;
        fake.rcptCode = c.rcpt;
        fake.start();
        int code = 0;
        QString message;
        try {
            SendMailSMTP({}, QStringLiteral("a@b.it"), {}, QStringLiteral("nobody@b.it"), QStringLiteral("s"),
                         QStringLiteral("b"), QStringLiteral("127.0.0.1"), c.auth ? QStringLiteral("user") : QString(),
                         c.password, fake.port, nullptr, SmtpNoTls);
        } catch (const EMailError& e) {
            message = e.message();
            code = e.replyCode();
        }
        fake.finish();
        EXPECT_EQ(message, c.expected);
        EXPECT_EQ(code, c.code);
        EXPECT_FALSE(message.contains(QStringLiteral("wrong-password")));
        EXPECT_FALSE(fake.commands.contains("DATA")) << "nothing is sent after a refusal";
        EXPECT_TRUE(fake.data.isEmpty());
    }
}

TEST_F(Mail, TransportFailures)
{
    // STARTTLS required by us but not offered by the server.
    const QString noTls = sendError([&] {
        SendMailSMTP({}, QStringLiteral("a@b.it"), {}, QStringLiteral("c@d.it"), QStringLiteral("s"), QStringLiteral("b"),
                     QStringLiteral("127.0.0.1"), {}, {}, server.port, nullptr, SmtpRequireStartTls);
    });
    EXPECT_TRUE(noTls.startsWith(QStringLiteral("Invio della mail non riuscito: "))) << noTls.toStdString();
    EXPECT_TRUE(server.data.isEmpty());

    uint16_t deadPort = 0;
    {
        FakeSmtpServer gone; // its port has nothing listening once it is destroyed
        deadPort = gone.port;
    }
    try {
        SendMailSMTP({}, QStringLiteral("a@b.it"), {}, QStringLiteral("c@d.it"), QStringLiteral("s"), QStringLiteral("b"),
                     QStringLiteral("127.0.0.1"), {}, {}, deadPort, nullptr, SmtpNoTls);
        ADD_FAILURE() << "no error";
    } catch (const EMailError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Invio della mail non riuscito: ")));
        EXPECT_EQ(e.replyCode(), 0);
    }
}

TEST_F(Mail, StartTlsWhenOfferedFallsBackToPlain)
{
    send(QStringLiteral("Esplicito"), QStringLiteral("x"), nullptr, {}, {}, SmtpExplicitTls);
    EXPECT_FALSE(server.data.isEmpty());
}

TEST_F(Mail, RefusedBeforeConnecting)
{
    const QStringList missing{dir.filePath(QStringLiteral("non-esiste.pdf"))};
    struct Case
    {
        const char* name;
        QString to;
        const QStringList* attachments;
        int tls;
        QString prefix;
    };
    const Case cases[] = {
        {"missing attachment", QStringLiteral("c@d.it"), &missing, SmtpNoTls,
         QStringLiteral("Impossibile leggere l'allegato \"%1\"").arg(missing[0])},
        {"address with a line break", QStringLiteral("c@d.it>\r\nRCPT TO:<x@y.it"), nullptr, SmtpNoTls,
         QStringLiteral("Indirizzo e-mail non valido")},
        {"unknown TLS mode", QStringLiteral("c@d.it"), nullptr, 4, QStringLiteral("Modalità TLS 4 non gestita")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SendMailSMTP({}, QStringLiteral("a@b.it"), {}, c.to, QStringLiteral("s"), QStringLiteral("b"),
                         QStringLiteral("127.0.0.1"), {}, {}, server.port, c.attachments, c.tls);
            ADD_FAILURE() << "no error";
        } catch (const EMailError& e) {
            EXPECT_TRUE(e.message().startsWith(c.prefix)) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(server.hasPendingConnection());
}

TEST_F(Mail, HeaderTextCannotAddHeaders)
{
    send(QStringLiteral("Ciao\r\nBcc: spia@example.com"), QStringLiteral("x"));
    const Entity mail(server.data);
    EXPECT_EQ(mail.count("Bcc"), 0);
    EXPECT_EQ(decodeWords(mail.header("Subject")), QStringLiteral("Ciao\r\nBcc: spia@example.com"));
}

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace {

// Accepts one TLS connection with a freshly made self-signed certificate.
struct SelfSignedTlsServer
{
    FakeSmtpServer socket; // only its listening socket and port are used
    std::thread thread;
    bool handshakeFailed = false;

    void start()
    {
        thread = std::thread([this] {
            EVP_PKEY* key = EVP_EC_gen("P-256");
            X509* cert = X509_new();
            X509_set_version(cert, 2);
            ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
            X509_gmtime_adj(X509_getm_notBefore(cert), 0);
            X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
            X509_NAME* name = X509_get_subject_name(cert);
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                       -1, -1, 0);
            X509_set_issuer_name(cert, name);
            X509_set_pubkey(cert, key);
            X509_sign(cert, key, EVP_sha256());
            SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(ctx, cert);
            SSL_CTX_use_PrivateKey(ctx, key);
            pollfd p{socket.listenFd(), POLLIN, 0};
            const int fd = ::poll(&p, 1, 10000) > 0 ? ::accept(socket.listenFd(), nullptr, nullptr) : -1;
            SSL* ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            handshakeFailed = SSL_accept(ssl) != 1;
            if (!handshakeFailed) {
                const char banner[] = "220 tls.test ESMTP\r\n";
                SSL_write(ssl, banner, int(sizeof banner - 1));
                char buf[512];
                SSL_read(ssl, buf, sizeof buf);
            }
            SSL_free(ssl);
            ::close(fd);
            SSL_CTX_free(ctx);
            X509_free(cert);
            EVP_PKEY_free(key);
        });
    }
    ~SelfSignedTlsServer()
    {
        if (thread.joinable())
            thread.join();
    }
};

} // namespace

TEST(MailTls, ServerCertificateIsVerified)
{
    SelfSignedTlsServer server;
    server.start();
    try {
        SendMailSMTP({}, QStringLiteral("a@b.it"), {}, QStringLiteral("c@d.it"), QStringLiteral("s"),
                     QStringLiteral("b"), QStringLiteral("127.0.0.1"), QStringLiteral("user"),
                     QStringLiteral("secret"), server.socket.port, nullptr, SmtpImplicitTls);
        ADD_FAILURE() << "a self-signed certificate was accepted";
    } catch (const EMailError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << e.message().toStdString();
    }
    server.thread.join();
    EXPECT_TRUE(server.handshakeFailed);
}
