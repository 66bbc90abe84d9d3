#pragma once
// An Internet mail message (RFC 5322 with MIME) built from texts and file attachments:
// a "text/plain" body in UTF-8 and base64, or "multipart/mixed" when an attachment list is
// given. Header texts outside ASCII are written as encoded words, so no caller's text can
// add header lines.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace variz {

class MimeMessage
{
public:
    QString FromName;
    QString FromAddress;
    QString ToName;
    QString ToAddress;
    QString Subject;
    QString Body;
    // With an attachment list (even of empty entries only) the message is multipart.
    bool HasAttachmentList = false;
    QStringList Attachments; // full paths; empty entries are skipped

    // The message bytes, lines ended by CR LF. Throws EMailError for a bad address or an
    // attachment that cannot be read.
    QByteArray Build(const QDateTime& date) const;

    // "=?utf-8?B?...?=" words for text outside printable ASCII, else the text itself.
    static QByteArray EncodeHeaderText(const QString& text);
    // A display name and address as one header value: "Name" <address>, or the address alone.
    static QByteArray FormatMailbox(const QString& name, const QString& address);
    // Refuses an empty address, or one with blanks, control characters or angle brackets.
    static void CheckAddress(const QString& address);
    // RFC 5322 date with English names, independent of any locale.
    static QByteArray FormatDate(const QDateTime& date);
    // Base64 in lines of 76 characters, each ended by CR LF.
    static QByteArray Base64Lines(const QByteArray& data);
};

} // namespace variz
