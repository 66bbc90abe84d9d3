#include "hotel/fiscal/register/cercaereceiptrt.h"
#include "common/core/errors.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

namespace variz {

namespace {

QByteArray httpGet(const QUrl& url, int timeoutMs)
{
    if (!QCoreApplication::instance())
        throw Exception(QStringLiteral("Richiesta HTTP impossibile: nessuna applicazione Qt attiva"));
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    delete reply;
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw Exception(QStringLiteral("Tempo scaduto in attesa della risposta da %1").arg(url.toDisplayString()));
    if (error != QNetworkReply::NoError || status >= 300)
        throw Exception(QStringLiteral("Errore nella lettura di %1: %2").arg(url.toDisplayString(), errorText));
    return body;
}

} // namespace

QStringList ListingLinks(const QByteArray& html)
{
    static const QRegularExpression href(
        QStringLiteral(R"re(<a\s[^>]*?href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    auto it = href.globalMatch(QString::fromUtf8(html));
    while (it.hasNext()) {
        const auto m = it.next();
        for (int g = 1; g <= 3; ++g) {
            if (m.capturedStart(g) >= 0) {
                links << m.captured(g);
                break;
            }
        }
    }
    return links;
}

bool IsEReceiptName(const QString& fileName, const QString& serial, int zNumber, int receiptNumber,
                    TDateTime date)
{
    const QString day = ToQDate(date).toString(QStringLiteral("yyyyMMdd"));
    const QString z = QStringLiteral("Z%1").arg(zNumber, 4, 10, QLatin1Char('0'));
    const QString n = QStringLiteral("N%1").arg(receiptNumber, 4, 10, QLatin1Char('0'));
    return !serial.isEmpty() && fileName.startsWith(serial, Qt::CaseInsensitive)
        && fileName.mid(12, 8) == day && fileName.mid(28, 5) == z && fileName.mid(34, 5) == n
        && fileName.endsWith(QStringLiteral("E_RECEIPT.pdf"), Qt::CaseInsensitive);
}

std::unique_ptr<TRTFile> CercaEReceiptRT(const QString& address, const QString& serial, int zNumber,
                                         int receiptNumber, TDateTime date, int timeoutMs)
{
    const QString day = ToQDate(date).toString(QStringLiteral("yyyyMMdd"));
    const QUrl folder(QStringLiteral("http://%1/www/dati-rt/e-receipt/%2/").arg(address.trimmed(), day));
    if (!folder.isValid() || folder.host().isEmpty())
        throw Exception(QStringLiteral("Indirizzo del registratore di cassa non valido: %1").arg(address));

    const QStringList links = ListingLinks(httpGet(folder, timeoutMs));
    for (const QString& link : links) {
        const QUrl target = folder.resolved(QUrl(link));
        // Only files of the register's own e-receipt folder are read.
        if (target.scheme() != folder.scheme() || target.authority() != folder.authority()
            || !target.path().startsWith(folder.path()))
            continue;
        const QString name = target.fileName(QUrl::FullyDecoded);
        if (!IsEReceiptName(name, serial, zNumber, receiptNumber, date))
            continue;
        auto file = std::make_unique<TRTFile>();
        file->FFileName = name;
        file->FFilePath = target.toString();
        file->FFileContent = httpGet(target, timeoutMs);
        return file;
    }
    return nullptr;
}

} // namespace variz
