#pragma once
// TServiceHttp: one blocking HTTP exchange of the web-service clients (the JSON REST client
// and the outside-service clients), over Qt's network access (a local event loop runs, so a
// QCoreApplication must exist). Redirects are never followed, so that credentials and
// tokens do not travel to another host. Transport failures raise EHTTPConnectionError,
// except a connection closed by the server without any reply, which is reported in the
// result.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace variz {

class TServiceHttp
{
public:
    struct Reply
    {
        int status = 0;              // 0 when no status line arrived
        QString reason;
        QByteArray contentType;
        QByteArray body;
        bool closedWithoutReply = false;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // GET when body is nullptr, POST otherwise. timeoutMs: time without any data moving.
    static Reply Exchange(const QUrl& url, const Headers& headers, const QByteArray* body, int timeoutMs);
    // The body as text by the charset of the content type (UTF-8 when none is given).
    static QString BodyText(const Reply& reply);
};

} // namespace variz
