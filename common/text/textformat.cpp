#include "common/text/textformat.h"
#include <cmath>

namespace variz {

QString PadLeft(const QString& text, int length, QChar fill, bool cut)
{
    if (length < 0)
        length = 0;
    if (text.size() < length)
        return QString(length - text.size(), fill) + text;
    if (cut && text.size() > length)
        return text.right(length);
    return text;
}

QString PadRight(const QString& text, int length, QChar fill, bool cut)
{
    if (length < 0)
        length = 0;
    if (text.size() < length)
        return text + QString(length - text.size(), fill);
    if (cut && text.size() > length)
        return text.left(length);
    return text;
}

QString FixedWidth(const QString& text, int width, bool padLeft, QChar fill)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return padLeft ? PadLeft(text, width, fill) : PadRight(text, width, fill);
}

QString TruncateStr(const QString& text, int length, bool ellipsis)
{
    if (length < 0)
        length = 0;
    if (text.size() <= length)
        return text;
    if (ellipsis && length >= 3)
        return text.left(length - 3) + QStringLiteral("...");
    return text.left(length);
}

QString FormatNumber(double value, int width, bool currency, bool thousands, const TFormatSettings& fs)
{
    FloatFormat format = FloatFormat::Fixed;
    if (thousands) {
        width += (width - 1) / 3;
        format = FloatFormat::Number;
        if (currency) {
            width += fs.CurrencyString.size();
            if (fs.CurrencyFormat == 2 || fs.CurrencyFormat == 3)
                ++width;
            format = FloatFormat::Currency;
        }
    }
    return FloatToStrF(value, format, 15, fs.CurrencyDecimals, fs).rightJustified(width, u' ');
}

bool IsWholeAmount(Currency value)
{
    const int64_t raw = value.raw();
    const uint64_t magnitude = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    return cents % 100 == 0;
}

QString FormatOre(TDateTime duration, bool showZero)
{
    if (!showZero && duration == 0)
        return QString();
    // Rounding to the millisecond absorbs the binary error of values meant as whole minutes.
    const int64_t ms = std::llround(std::fabs(duration) * 86400000.0);
    const int64_t minutes = ms / 60000;
    const int64_t hours = minutes / 60;
    // The sign goes before the hours; less than a minute either way is no time at all.
    const QString sign = duration < 0 && minutes > 0 ? QStringLiteral("-") : QString();
    return (sign + QString::number(hours)).rightJustified(2, u' ') + u'.'
        + QString::number(minutes % 60).rightJustified(2, u'0');
}

} // namespace variz
