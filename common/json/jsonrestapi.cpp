#include "common/json/jsonrestapi.h"

#include "common/core/codepage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrl>

namespace variz {

namespace {

// The body as text by the charset of its Content-Type; JSON services without a charset
// send UTF-8.
QString decodeBody(const QByteArray& body, const QByteArray& contentType)
{
    QByteArray charset;
    for (const QByteArray& param : contentType.split(';')) {
        const QByteArray p = param.trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed().toLower().replace('"', "");
    }
    if (charset == "windows-1252" || charset == "cp1252")
        return DecodeCodePage(body, CodePage::Windows1252);
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8") {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

} // namespace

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

QNetworkRequest TJsonRestApi::NewRequest(const QString& url, const QByteArray& accept) const
{
    QNetworkRequest request{QUrl(url)};
    // Credentials go with the first request, without waiting for a challenge.
    request.setRawHeader("Authorization",
                         "Basic " + (m_username + u':' + m_password).toUtf8().toBase64());
    request.setRawHeader("Accept", accept);
    // A redirect is reported, never followed: the credentials must not travel elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(m_timeoutMs);
    return request;
}

QString TJsonRestApi::RequestJSONFromUrl(const QString& url)
{
    QNetworkRequest request = NewRequest(url, "text/html");
    return Execute(request, nullptr);
}

QString TJsonRestApi::PostJsonRequest(const QString& actionUrl, const QString& jsonString)
{
    QNetworkRequest request = NewRequest(m_baseUrl + actionUrl + u'/', "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Content-Encoding", "utf-8");
    const QByteArray body = jsonString.toUtf8();
    return Execute(request, &body);
}

QString TJsonRestApi::Execute(QNetworkRequest& request, const QByteArray* postBody)
{
    if (!QCoreApplication::instance())
        throw EHTTPConnectionError(QStringLiteral("Richiesta HTTP impossibile: nessuna applicazione Qt attiva"));
    if (!request.url().isValid())
        throw EHTTPConnectionError(QStringLiteral("Indirizzo non valido: %1").arg(request.url().toString()));

    QNetworkAccessManager manager;
    QNetworkReply* reply = postBody ? manager.post(request, *postBody) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QByteArray body = reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const QString text = decodeBody(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    delete reply;

    if (status.isValid() && status.toInt() >= 300)
        throw EHTTPProtocolError(status.toInt(), reason, text);
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw EHTTPConnectionError(QStringLiteral("Tempo scaduto in attesa della risposta da %1")
                                       .arg(request.url().toDisplayString(QUrl::RemoveUserInfo)));
    if (error != QNetworkReply::NoError)
        throw EHTTPConnectionError(errorText);
    return text;
}

} // namespace variz
