#pragma once
// Sends one mail straight to an SMTP server (libcurl; TLS through OpenSSL, with the server's
// certificate verified against the system's authorities).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace variz {

// How the connection is secured.
enum SmtpTlsMode {
    SmtpNoTls = 0,           // plain SMTP
    SmtpImplicitTls = 1,     // TLS from the first byte (SMTPS)
    SmtpRequireStartTls = 2, // STARTTLS, refused when the server does not offer it
    SmtpExplicitTls = 3      // STARTTLS when the server offers it, plain otherwise
};

// A null attachment list sends a single text part; a list (even of empty entries) sends
// "multipart/mixed" with one part per readable file. An empty user name sends without
// authentication. Every failure raises EMailError, after the connection was closed; the
// server's refusal text is in the message, the password never is.
void SendMailSMTP(const QString& fromName, const QString& fromAddress, const QString& toName,
                  const QString& toAddress, const QString& subject, const QString& body, const QString& host,
                  const QString& userName, const QString& password, uint16_t port,
                  const QStringList* attachments, int tlsMode);

} // namespace variz
