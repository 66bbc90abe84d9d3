#include "host/protocol/commonobjectsutils.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <cmath>

namespace znh {

namespace {

bool SplitDateTime(TDateTime value, int& y, int& mo, int& d, int& h, int& mi, int& s)
{
    if (!std::isfinite(value) || std::fabs(value) > 2958466)
        return false;
    int ms = 0;
    variz::DecodeDate(value, y, mo, d);
    variz::DecodeTime(value, h, mi, s, ms);
    return true;
}

QString Two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString DateText(int y, int mo, int d)
{
    return Two(d) + u'/' + Two(mo) + u'/' + QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
}

QString TimeText(int h, int mi, int s)
{
    return Two(h) + u':' + Two(mi) + u':' + Two(s);
}

// "d/m/y" (a two-digit year is taken in this century) and "h:m[:s]".
bool ParseDate(const QString& text, TDateTime& out)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{1,4})$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2)
        year += 2000;
    return variz::TryEncodeDate(year, m.captured(2).toInt(), m.captured(1).toInt(), out);
}

bool ParseTime(const QString& text, TDateTime& out)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), s = m.captured(3).toInt();
    if (h > 23 || mi > 59 || s > 59)
        return false;
    out = variz::EncodeTime(h, mi, s);
    return true;
}

} // namespace

QString DateTimeToJsonStr(TDateTime value, const QString& def)
{
    int y, mo, d, h, mi, s;
    if (!SplitDateTime(value, y, mo, d, h, mi, s))
        return def;
    if (h == 0 && mi == 0 && s == 0)
        return DateText(y, mo, d);
    return DateText(y, mo, d) + u' ' + TimeText(h, mi, s);
}

QString DateToJsonStr(TDateTime value, const QString& def)
{
    int y, mo, d, h, mi, s;
    if (!SplitDateTime(value, y, mo, d, h, mi, s))
        return def;
    return DateText(y, mo, d);
}

QString TimeToJsonStr(TDateTime value, const QString& def)
{
    int y, mo, d, h, mi, s;
    if (!SplitDateTime(value, y, mo, d, h, mi, s))
        return def;
    return TimeText(h, mi, s);
}

TDateTime JsonStrToDateTime(const QString& text, TDateTime def)
{
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    TDateTime date = 0, time = 0;
    if (blank < 0)
        return ParseDate(t, date) ? date : def;
    if (!ParseDate(t.left(blank), date) || !ParseTime(t.mid(blank + 1), time))
        return def;
    return date >= 0 ? date + time : date - time;
}

TDateTime JsonStrToDate(const QString& text, TDateTime def)
{
    TDateTime date = 0;
    return ParseDate(text, date) ? date : def;
}

TDateTime JsonStrToTime(const QString& text, TDateTime def)
{
    TDateTime time = 0;
    return ParseTime(text, time) ? time : def;
}

QString EncodeBase64Binary(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray DecodeBase64Binary(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString MD5Encrypt(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper());
}

QString PrepareRequestContent(const QString& content)
{
    static const QString prefix = QStringLiteral("json_string=");
    if (content.startsWith(prefix))
        return content.mid(prefix.size());
    return content;
}

TItemDeviceDestinationId ShippingTypeToItemDestinationDevice(TOrderShippingType type)
{
    switch (type) {
    case stResourceDelivery:
        return ddKioskraResourceDelivery;
    case stCollectFromStore:
        return ddKioskraCollectFromStore;
    case stHomeDelivery:
        return ddKioskraHomeDelivery;
    case stMenu:
        return ddKioskraMenu;
    default:
        return ddUnset;
    }
}

TOrderShippingType ItemDestinationDeviceToShippingType(TItemDeviceDestinationId device)
{
    switch (device) {
    case ddKioskraResourceDelivery:
        return stResourceDelivery;
    case ddKioskraCollectFromStore:
        return stCollectFromStore;
    case ddKioskraHomeDelivery:
        return stHomeDelivery;
    default:
        return stUnset;
    }
}

TWeekDays StringToWeekDays(const QString& text)
{
    TWeekDays days = 0;
    if (text.size() != 7)
        return days;
    for (int k = 1; k <= 7; ++k)
        if (text.at(k - 1) == u'1')
            days |= TWeekDays(1u << k);
    return days;
}

int LocalWeekDayToKSQValue(int day)
{
    return day == 7 ? 0 : day;
}

} // namespace znh
