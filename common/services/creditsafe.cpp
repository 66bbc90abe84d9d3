#include "common/services/creditsafe.h"

#include "common/core/errors.h"
#include "common/json/jsonrestapi.h"
#include "common/services/ecreditsafetokenerror.h"
#include "common/json/servicehttp.h"
#include "common/services/servicejson.h"

#include <QUrl>

namespace variz {

TCreditSafe::TCreditSafe(const QString& serviceUrl, const QString& username, const QString& password)
    : m_endPoint(serviceUrl), m_username(username), m_password(password)
{
    RequestToken();
}

void TCreditSafe::RequestToken()
{
    m_token.clear();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("username"), JsonValue::string(m_username));
    body.add(QStringLiteral("password"), JsonValue::string(m_password));
    const QByteArray bytes = body.toJSON().toUtf8();
    QString token;
    try {
        token = TServiceJson::Text(TServiceJson::ParseObject(Request(QUrl(m_endPoint + QStringLiteral("/authenticate")), &bytes)),
                                   u"token");
    } catch (const Exception& e) {
        throw ECreditSafeTokenError(e.message());
    }
    // A sign-in that answers without a token has not signed in.
    if (token.isEmpty())
        throw ECreditSafeTokenError(QStringLiteral("Nessun token nella risposta"));
    m_token = token;
}

std::unique_ptr<TCreditSafeCompaniesDetail> TCreditSafe::GetCompanies(const QString& nationality,
                                                                      const QString& partitaIva) const
{
    QUrl url(m_endPoint + QStringLiteral("/companies"));
    // Each value encoded on its own, so that no character of it can add query parameters.
    url.setQuery(QStringLiteral("countries=") + QString::fromLatin1(QUrl::toPercentEncoding(nationality))
                     + QStringLiteral("&vatNo=") + QString::fromLatin1(QUrl::toPercentEncoding(partitaIva)),
                 QUrl::StrictMode);
    auto result = std::make_unique<TCreditSafeCompaniesDetail>();
    result->ReadFrom(TServiceJson::ParseObject(Request(url, nullptr)));
    return result;
}

QString TCreditSafe::Request(const QUrl& url, const QByteArray* jsonBody) const
{
    TServiceHttp::Headers headers{{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    if (!m_token.isEmpty())
        headers.append({"Authorization", "Bearer " + m_token.toUtf8()});
    const TServiceHttp::Reply reply = TServiceHttp::Exchange(url, headers, jsonBody, TimeoutMs);
    if (reply.closedWithoutReply)
        return QString();
    if (reply.status >= 300)
        throw Exception(QStringLiteral("Error Message:") + TServiceHttp::BodyText(reply));
    return TServiceHttp::BodyText(reply);
}

} // namespace variz
