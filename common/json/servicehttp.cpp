#include "common/json/servicehttp.h"

#include "common/core/codepage.h"
#include "common/json/jsonrestapi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace variz {

TServiceHttp::Reply TServiceHttp::Exchange(const QUrl& url, const Headers& headers, const QByteArray* body,
                                           int timeoutMs)
{
    if (!QCoreApplication::instance())
        throw EHTTPConnectionError(QStringLiteral("Richiesta HTTP impossibile: nessuna applicazione Qt attiva"));
    if (!url.isValid() || url.host().isEmpty())
        throw EHTTPConnectionError(QStringLiteral("Indirizzo non valido: %1").arg(url.toDisplayString(QUrl::RemoveUserInfo)));

    QNetworkRequest request(url);
    for (const auto& h : headers)
        request.setRawHeader(h.first, h.second);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(timeoutMs);

    QNetworkAccessManager manager;
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    Reply out;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    out.status = status.isValid() ? status.toInt() : 0;
    out.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    out.body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    delete reply;

    if (out.status != 0)
        return out;
    if (error == QNetworkReply::RemoteHostClosedError) {
        out.closedWithoutReply = true;
        return out;
    }
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw EHTTPConnectionError(QStringLiteral("Tempo scaduto in attesa della risposta da %1")
                                       .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    if (error != QNetworkReply::NoError)
        throw EHTTPConnectionError(errorText);
    return out;
}

QString TServiceHttp::BodyText(const Reply& reply)
{
    QByteArray charset;
    for (const QByteArray& param : reply.contentType.split(';')) {
        const QByteArray p = param.trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed().toLower().replace('"', "");
    }
    if (charset == "windows-1252" || charset == "cp1252")
        return DecodeCodePage(reply.body, CodePage::Windows1252);
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8") {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(reply.body);
    }
    return QString::fromUtf8(reply.body);
}

} // namespace variz
