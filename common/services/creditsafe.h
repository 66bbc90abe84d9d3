#pragma once
// TCreditSafe: the client of the company-credit REST service that finds companies by
// country and VAT number. Creating it signs in (POST of the user name and password to
// <end point>/authenticate) and keeps the bearer token for the searches; the token is held
// in memory only, never written or shown.
#include "common/services/creditsafecompaniesdetail.h"
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>

namespace variz {

class TCreditSafe
{
public:
    // Time without any data moving before a request is abandoned.
    static constexpr int TimeoutMs = 60000;

    // serviceUrl: scheme, host and base path, without a final "/". Raises
    // ECreditSafeTokenError ("Credit Safe, Errore richiesta token") when the sign-in fails
    // or answers without a token.
    TCreditSafe(const QString& serviceUrl, const QString& username, const QString& password);

    // GET <end point>/companies?countries=<nationality>&vatNo=<partitaIva>, each value
    // URL-encoded. Raises "Error Message:" with the reply's text on an HTTP error status,
    // "JSONObject not assigned" on a reply that is not a JSON object (also an empty reply
    // of a connection closed by the service), EHTTPConnectionError on other transport errors.
    std::unique_ptr<TCreditSafeCompaniesDetail> GetCompanies(const QString& nationality, const QString& partitaIva) const;

    bool HasToken() const { return !m_token.isEmpty(); }

private:
    void RequestToken();
    QString Request(const QUrl& url, const QByteArray* jsonBody) const;

    QString m_endPoint;
    QString m_username;
    QString m_password;
    QString m_token;
};

} // namespace variz
