#include "common/net/mimemessage.h"
#include "common/net/emailerror.h"
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimeZone>

namespace variz {

namespace {

const QByteArray kCrLf = "\r\n";

bool isPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

QByteArray randomHex(int bytes)
{
    QByteArray raw(bytes, '\0');
    for (auto& b : raw)
        b = char(QRandomGenerator::global()->bounded(256));
    return raw.toHex().toUpper();
}

// RFC 2231 value: utf-8''percent-encoded.
QByteArray extendedValue(const QString& text)
{
    return "utf-8''" + text.toUtf8().toPercentEncoding();
}

QByteArray quoted(const QString& text)
{
    QByteArray q = text.toLatin1();
    q.replace('\\', "\\\\");
    q.replace('"', "\\\"");
    return '"' + q + '"';
}

} // namespace

QByteArray MimeMessage::EncodeHeaderText(const QString& text)
{
    if (isPlainAscii(text))
        return text.toLatin1();
    // Words of at most 45 bytes of UTF-8 (60 of base64), never splitting a character.
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?utf-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    const QList<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const QByteArray bytes = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1).toUtf8();
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QByteArray MimeMessage::FormatMailbox(const QString& name, const QString& address)
{
    CheckAddress(address);
    const QByteArray addr = '<' + address.toLatin1() + '>';
    if (name.isEmpty())
        return addr;
    if (isPlainAscii(name))
        return quoted(name) + ' ' + addr;
    return EncodeHeaderText(name) + ' ' + addr;
}

void MimeMessage::CheckAddress(const QString& address)
{
    bool ok = !address.isEmpty();
    for (QChar c : address)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'<' || c == u'>')
            ok = false;
    if (!ok)
        throw EMailError(QStringLiteral("Indirizzo e-mail non valido: \"%1\"").arg(address));
}

QByteArray MimeMessage::FormatDate(const QDateTime& date)
{
    static const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = date.date();
    const QTime t = date.time();
    const int offset = date.offsetFromUtc() / 60;
    const int absOffset = offset < 0 ? -offset : offset;
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 %8%9%10")
        .arg(QLatin1String(days[d.dayOfWeek() - 1]))
        .arg(d.day())
        .arg(QLatin1String(months[d.month() - 1]))
        .arg(d.year())
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absOffset / 60, 2, 10, QLatin1Char('0'))
        .arg(absOffset % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray MimeMessage::Base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + kCrLf;
    return out;
}

QByteArray MimeMessage::Build(const QDateTime& date) const
{
    const QByteArray textHeaders = "Content-Type: text/plain; charset=\"utf-8\"\r\n"
                                   "Content-Transfer-Encoding: base64\r\n";
    const QByteArray textBody = Base64Lines(Body.toUtf8());

    QByteArray m;
    m += "Date: " + FormatDate(date) + kCrLf;
    m += "From: " + FormatMailbox(FromName, FromAddress) + kCrLf;
    m += "To: " + FormatMailbox(ToName, ToAddress) + kCrLf;
    m += "Subject: " + EncodeHeaderText(Subject) + kCrLf;
    const QString domain = FromAddress.section(u'@', -1);
    m += "Message-ID: <" + randomHex(12) + '@' + (domain.isEmpty() ? QByteArray("localhost") : domain.toLatin1())
         + '>' + kCrLf;
    m += "MIME-Version: 1.0\r\n";

    if (!HasAttachmentList) {
        m += textHeaders + kCrLf + textBody;
        return m;
    }

    const QByteArray boundary = "=_variz_" + randomHex(16);
    m += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n";
    m += kCrLf;
    m += "This is a multi-part message in MIME format.\r\n";
    m += "--" + boundary + kCrLf + textHeaders + kCrLf + textBody;

    QMimeDatabase types;
    for (const QString& path : Attachments) {
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EMailError(QStringLiteral("Impossibile leggere l'allegato \"%1\": %2").arg(path, file.errorString()));
        const QByteArray content = file.readAll();
        const QString name = QFileInfo(path).fileName();
        const QByteArray type = types.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
        QByteArray nameParam, fileParam;
        if (isPlainAscii(name)) {
            nameParam = "name=" + quoted(name);
            fileParam = "filename=" + quoted(name);
        } else {
            nameParam = "name=\"" + EncodeHeaderText(name) + '"';
            fileParam = "filename*=" + extendedValue(name);
        }
        m += "--" + boundary + kCrLf;
        m += "Content-Type: " + type + ";\r\n " + nameParam + kCrLf;
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment;\r\n " + fileParam + kCrLf;
        m += kCrLf;
        m += Base64Lines(content);
    }
    m += "--" + boundary + "--\r\n";
    return m;
}

} // namespace variz
