#include "common/json/jsonrestapi.h"

#include <QUrl>

namespace variz {

EHTTPProtocolError::EHTTPProtocolError(int errorCode, const QString& reasonPhrase, const QString& errorMessage)
    : Exception(QStringLiteral("HTTP/1.1 %1 %2").arg(errorCode).arg(reasonPhrase).trimmed())
    , m_errorCode(errorCode)
    , m_errorMessage(errorMessage)
{
}

TJsonRestApi::TJsonRestApi(const QString& host, const QString& username, const QString& password, bool useHttps)
    : m_baseUrl((useHttps ? QStringLiteral("https://") : QStringLiteral("http://")) + host + u'/')
    , m_username(username)
    , m_password(password)
{
}

TServiceHttp::Headers TJsonRestApi::Headers(const QByteArray& accept) const
{
    // Credentials go with the first request, without waiting for a challenge.
    return {{"Authorization", "Basic " + (m_username + u':' + m_password).toUtf8().toBase64()},
            {"Accept", accept}};
}

QString TJsonRestApi::RequestJSONFromUrl(const QString& url)
{
    return Execute(QUrl(url), Headers("text/html"), nullptr);
}

QString TJsonRestApi::PostJsonRequest(const QString& actionUrl, const QString& jsonString)
{
    TServiceHttp::Headers headers = Headers("application/json");
    headers += TServiceHttp::Headers{{"Content-Type", "application/json"}, {"Content-Encoding", "utf-8"}};
    const QByteArray body = jsonString.toUtf8();
    return Execute(QUrl(m_baseUrl + actionUrl + u'/'), headers, &body);
}

QString TJsonRestApi::Execute(const QUrl& url, const TServiceHttp::Headers& headers, const QByteArray* postBody)
{
    const TServiceHttp::Reply reply = TServiceHttp::Exchange(url, headers, postBody, m_timeoutMs);
    if (reply.closedWithoutReply)
        throw EHTTPConnectionError(QStringLiteral("Connessione chiusa dal server senza risposta"));
    const QString text = TServiceHttp::BodyText(reply);
    if (reply.status >= 300)
        throw EHTTPProtocolError(reply.status, reply.reason, text);
    return text;
}

} // namespace variz
