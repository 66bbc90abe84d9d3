#pragma once
// A small client of a JSON web service reached over HTTP with basic authentication (the
// channel-manager service): GET of a full URL, POST of a JSON body to a resource below the
// base URL. Each call is synchronous: it runs a local event loop, so a QCoreApplication
// must exist. Failures raise EHTTPProtocolError (an HTTP error or redirect status) or
// EHTTPConnectionError (no answer: refused, unreachable, timed out).
#include "common/core/errors.h"
#include "common/json/servicehttp.h"
#include <QByteArray>
#include <QString>

namespace variz {

class EHTTPProtocolError : public Exception
{
public:
    EHTTPProtocolError(int errorCode, const QString& reasonPhrase, const QString& errorMessage);
    int ErrorCode() const { return m_errorCode; }
    // The body of the error reply.
    const QString& ErrorMessage() const { return m_errorMessage; }

private:
    int m_errorCode;
    QString m_errorMessage;
};

class EHTTPConnectionError : public Exception
{
public:
    using Exception::Exception;
};

class TJsonRestApi
{
public:
    // The base URL is "http://" + host + "/" (host may be host:port); "https://" with useHttps.
    TJsonRestApi(const QString& host, const QString& username, const QString& password, bool useHttps = false);

    const QString& BaseUrl() const { return m_baseUrl; }
    void SetBaseUrl(const QString& value) { m_baseUrl = value; }
    const QString& Username() const { return m_username; }
    void SetUsername(const QString& value) { m_username = value; }
    const QString& Password() const { return m_password; }
    void SetPassword(const QString& value) { m_password = value; }
    // Milliseconds without any data moving before a request is abandoned.
    int Timeout() const { return m_timeoutMs; }
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // GET of exactly this URL; the response body decoded by its character set.
    QString RequestJSONFromUrl(const QString& url);
    // POST of the JSON text (UTF-8) to BaseUrl + actionUrl + "/"; the response body.
    QString PostJsonRequest(const QString& actionUrl, const QString& jsonString);

    static constexpr int DefaultTimeoutMs = 60000;

private:
    TServiceHttp::Headers Headers(const QByteArray& accept) const;
    QString Execute(const QUrl& url, const TServiceHttp::Headers& headers, const QByteArray* postBody);

    QString m_baseUrl;
    QString m_username;
    QString m_password;
    int m_timeoutMs = DefaultTimeoutMs;
};

} // namespace variz
