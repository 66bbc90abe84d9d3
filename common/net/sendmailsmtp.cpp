#include "common/net/sendmailsmtp.h"
#include "common/core/clock.h"
#include "common/net/emailerror.h"
#include "common/net/mimemessage.h"
#include <QSysInfo>
#include <curl/curl.h>
#include <cstring>
#include <memory>
#include <mutex>

namespace variz {

namespace {

struct Upload
{
    QByteArray data;
    qsizetype sent = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* userp)
{
    auto* up = static_cast<Upload*>(userp);
    const size_t room = size * count;
    const size_t left = size_t(up->data.size() - up->sent);
    const size_t n = left < room ? left : room;
    std::memcpy(buffer, up->data.constData() + up->sent, n);
    up->sent += qsizetype(n);
    return n;
}

// Keeps the server's last refusal (a reply of class 4 or 5); what the client sends
// (credentials among it) is never looked at.
int traceReplies(CURL*, curl_infotype type, char* data, size_t size, void* userp)
{
    if (type == CURLINFO_HEADER_IN && size > 0 && (data[0] == '4' || data[0] == '5'))
        *static_cast<QByteArray*>(userp) = QByteArray(data, qsizetype(size)).trimmed();
    return 0;
}

struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SListDeleter
{
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

void SendMailSMTP(const QString& fromName, const QString& fromAddress, const QString& toName,
                  const QString& toAddress, const QString& subject, const QString& body, const QString& host,
                  const QString& userName, const QString& password, uint16_t port,
                  const QStringList* attachments, int tlsMode)
{
    if (tlsMode < SmtpNoTls || tlsMode > SmtpExplicitTls)
        throw EMailError(QStringLiteral("Modalità TLS %1 non gestita").arg(tlsMode));
    if (host.isEmpty())
        throw EMailError(QStringLiteral("Server SMTP non indicato"));

    MimeMessage message;
    message.FromName = fromName;
    message.FromAddress = fromAddress;
    message.ToName = toName;
    message.ToAddress = toAddress;
    message.Subject = subject;
    message.Body = body;
    message.HasAttachmentList = attachments != nullptr;
    if (attachments)
        message.Attachments = *attachments;
    Upload upload{message.Build(ProgramClock::now()), 0};

    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw EMailError(QStringLiteral("Impossibile inizializzare il client SMTP"));

    const QString hostPart = host.contains(u':') ? u'[' + host + u']' : host;
    const QString helo = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName();
    const QByteArray url = QStringLiteral("%1://%2:%3/%4")
                               .arg(tlsMode == SmtpImplicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    hostPart)
                               .arg(port)
                               .arg(helo)
                               .toUtf8();
    const QByteArray from = '<' + fromAddress.toLatin1() + '>';
    const QByteArray to = '<' + toAddress.toLatin1() + '>';
    std::unique_ptr<curl_slist, SListDeleter> recipients(curl_slist_append(nullptr, to.constData()));
    const QByteArray user = userName.toUtf8();
    const QByteArray pass = password.toUtf8();
    char errorText[CURL_ERROR_SIZE] = {};
    QByteArray refusal;

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, traceReplies);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &refusal);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops answering mid-dialogue fails after a minute instead of hanging.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    if (tlsMode == SmtpRequireStartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    else if (tlsMode == SmtpExplicitTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    if (!userName.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
    }

    const CURLcode rc = curl_easy_perform(c);
    curl.reset(); // closes the connection before the error leaves
    if (rc == CURLE_OK)
        return;

    QString detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
    int code = 0;
    if (!refusal.isEmpty()) {
        detail = QString::fromUtf8(refusal);
        code = refusal.left(3).toInt();
    }
    throw EMailError(QStringLiteral("Invio della mail non riuscito: %1").arg(detail), code);
}

} // namespace variz
