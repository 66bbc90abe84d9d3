#include "common/core/decimalnumber.h"
#include "common/core/formatsettings.h"

#include <algorithm>
#include <cmath>

namespace variz {

namespace {

QString latin(const std::string& s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString grouped(const std::string& intDigits, const TFormatSettings& fs)
{
    QString out;
    const int n = int(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += QLatin1Char(intDigits[size_t(i)]);
        if (i < n - 1 && (n - 1 - i) % 3 == 0)
            out += fs.ThousandSeparator;
    }
    return out;
}

QString exponentText(int exponent, bool plusSign, int minDigits)
{
    QString s = QString::number(std::abs(exponent)).rightJustified(std::clamp(minDigits, 0, 4), u'0');
    if (exponent < 0)
        s.prepend(u'-');
    else if (plusSign)
        s.prepend(u'+');
    return s;
}

// "d.dddE+x": the digits of d (rounded by the caller) with one digit before the point.
QString scientific(const DecimalNumber& d, int mantissaDigits, bool plusSign, int expDigits,
                   const TFormatSettings& fs)
{
    std::string m = d.digits.empty() ? std::string("0") : d.digits;
    if (int(m.size()) < mantissaDigits)
        m.resize(size_t(mantissaDigits), '0');
    QString s = QString(QLatin1Char(m[0]));
    if (m.size() > 1) {
        s += fs.DecimalSeparator;
        s += latin(m.substr(1));
    }
    s += u'E';
    s += exponentText(d.isZero() ? 0 : d.exponent - 1, plusSign, expDigits);
    return s;
}

QString currencyText(const QString& number, bool negative, const TFormatSettings& fs)
{
    const QString& c = fs.CurrencyString;
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 0: return c + number;
        case 1: return number + c;
        case 2: return c + u' ' + number;
        default: return number + u' ' + c;
        }
    }
    switch (fs.NegCurrFormat) {
    case 0: return u'(' + c + number + u')';
    case 1: return u'-' + c + number;
    case 2: return c + u'-' + number;
    case 3: return c + number + u'-';
    case 4: return u'(' + number + c + u')';
    case 5: return u'-' + number + c;
    case 6: return number + u'-' + c;
    case 7: return number + c + u'-';
    case 8: return u'-' + number + u' ' + c;
    case 9: return u'-' + c + u' ' + number;
    case 10: return number + u' ' + c + u'-';
    case 11: return c + u' ' + number + u'-';
    case 12: return c + u' ' + u'-' + number;
    case 13: return number + u'-' + u' ' + c;
    case 14: return u'(' + c + u' ' + number + u')';
    default: return u'(' + number + u' ' + c + u')';
    }
}

QString formatDecimal(DecimalNumber d, FloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    precision = std::max(precision, 1);
    QString body;
    switch (format) {
    case FloatFormat::General: {
        d.roundToSignificant(precision);
        if (d.isZero())
            return QStringLiteral("0");
        if (d.exponent > precision || d.exponent < -4) {
            body = scientific(d, 0, false, digits, fs);
        } else {
            const std::string intPart = d.integerDigits();
            body = intPart.empty() ? QStringLiteral("0") : latin(intPart);
            const int decimals = int(d.digits.size()) - d.exponent;
            if (decimals > 0)
                body += fs.DecimalSeparator + latin(d.fractionDigits(decimals));
        }
        return d.negative ? u'-' + body : body;
    }
    case FloatFormat::Exponent:
        d.roundToSignificant(precision);
        body = scientific(d, precision, true, digits, fs);
        return d.negative ? u'-' + body : body;
    case FloatFormat::Fixed:
    case FloatFormat::Number:
    case FloatFormat::Currency: {
        digits = std::clamp(digits, 0, 18);
        d.roundToSignificant(precision);
        if (d.exponent > precision) {
            body = scientific(d, 0, false, 0, fs);
            return d.negative ? u'-' + body : body;
        }
        d.roundToDecimals(digits);
        const std::string intPart = d.isZero() || d.exponent <= 0 ? std::string("0") : d.integerDigits();
        body = format == FloatFormat::Fixed ? latin(intPart) : grouped(intPart, fs);
        if (digits > 0)
            body += fs.DecimalSeparator + latin(d.fractionDigits(digits));
        if (format == FloatFormat::Currency)
            return currencyText(body, d.negative, fs);
        return d.negative ? u'-' + body : body;
    }
    }
    return body;
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// One section of a FormatFloat pattern, split into what is printed in order.
struct PatternItem
{
    enum Kind { Literal, Digit, Point, Exponent } kind;
    QString text;   // Literal: the text; Exponent: "E" or "e"
    bool zero = false;      // Digit: "0" rather than "#"
    bool plus = false;      // Exponent: "E+" rather than "E-"
    int expDigits = 0;      // Exponent: minimum digits
};

struct PatternSection
{
    std::vector<PatternItem> items;
    bool thousands = false;
    bool hasExponent = false;
    int intPlaceholders = 0;
    int minInt = 0;
    int decimals = 0;
    int minDecimals = 0;
};

PatternSection parseSection(const QString& s)
{
    PatternSection sec;
    bool afterPoint = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = s.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? s.size() : end;
            sec.items.push_back({PatternItem::Literal, s.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if ((c == u'0' || c == u'#') && !sec.hasExponent) {
            PatternItem item{PatternItem::Digit, {}};
            item.zero = c == u'0';
            if (afterPoint) {
                ++sec.decimals;
                if (item.zero)
                    sec.minDecimals = sec.decimals;
            } else {
                if (item.zero && firstZero < 0)
                    firstZero = sec.intPlaceholders;
                ++sec.intPlaceholders;
            }
            sec.items.push_back(item);
        } else if (c == u'.' && !afterPoint && !sec.hasExponent) {
            afterPoint = true;
            sec.items.push_back({PatternItem::Point, {}});
        } else if (c == u',') {
            sec.thousands = true;
        } else if ((c == u'E' || c == u'e') && !sec.hasExponent && i + 2 < s.size()
                   && (s[i + 1] == u'+' || s[i + 1] == u'-') && s[i + 2] == u'0') {
            PatternItem item{PatternItem::Exponent, QString(c)};
            item.plus = s[i + 1] == u'+';
            i += 2;
            while (i < s.size() && s[i] == u'0') {
                ++item.expDigits;
                ++i;
            }
            --i;
            sec.hasExponent = true;
            sec.items.push_back(item);
        } else {
            sec.items.push_back({PatternItem::Literal, QString(c)});
        }
    }
    sec.minInt = firstZero < 0 ? 0 : sec.intPlaceholders - firstZero;
    return sec;
}

QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// The digits the section prints for the magnitude of d: integer digits, decimals, exponent.
struct SectionDigits
{
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
    bool zero = false;
};

SectionDigits sectionDigits(DecimalNumber d, const PatternSection& sec)
{
    SectionDigits r;
    if (sec.hasExponent) {
        d.roundToSignificant(std::max(sec.intPlaceholders + sec.decimals, 1));
        if (!d.isZero()) {
            r.exponent = d.exponent - sec.intPlaceholders;
            d.exponent = sec.intPlaceholders;
        }
    } else {
        d.roundToDecimals(sec.decimals);
    }
    r.zero = d.isZero();
    r.intDigits = d.integerDigits();
    if (int(r.intDigits.size()) < sec.minInt)
        r.intDigits.insert(0, size_t(sec.minInt) - r.intDigits.size(), '0');
    r.fracDigits = d.fractionDigits(sec.decimals);
    while (int(r.fracDigits.size()) > sec.minDecimals && r.fracDigits.back() == '0')
        r.fracDigits.pop_back();
    return r;
}

QString renderSection(const PatternSection& sec, const SectionDigits& dg, bool minus, const TFormatSettings& fs)
{
    QString out;
    if (minus)
        out += u'-';
    const int L = int(dg.intDigits.size());
    const int I = sec.intPlaceholders;
    auto emitDigit = [&](int j) {
        out += QLatin1Char(dg.intDigits[size_t(j)]);
        if (sec.thousands && !sec.hasExponent && j < L - 1 && (L - 1 - j) % 3 == 0)
            out += fs.ThousandSeparator;
    };
    int k = 0;
    int m = 0;
    bool afterPoint = false;
    for (const PatternItem& item : sec.items) {
        switch (item.kind) {
        case PatternItem::Literal:
            out += item.text;
            break;
        case PatternItem::Point:
            afterPoint = true;
            if (!dg.fracDigits.empty())
                out += fs.DecimalSeparator;
            break;
        case PatternItem::Digit:
            if (afterPoint) {
                if (m < int(dg.fracDigits.size()))
                    out += QLatin1Char(dg.fracDigits[size_t(m)]);
                ++m;
            } else {
                const int pos = L - I + k;
                if (k == 0) {
                    for (int j = 0; j <= pos; ++j)
                        emitDigit(j);
                } else if (pos >= 0) {
                    emitDigit(pos);
                }
                ++k;
            }
            break;
        case PatternItem::Exponent:
            out += item.text + exponentText(dg.exponent, item.plus, item.expDigits);
            break;
        }
    }
    return out;
}

} // namespace

QString FloatToStrF(double value, FloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return formatDecimal(DecimalNumber::fromDouble(value), format, std::min(precision, 18), digits, fs);
}

QString FloatToStr(double value, const TFormatSettings& fs)
{
    return FloatToStrF(value, FloatFormat::General, 15, 0, fs);
}

QString CurrToStr(Currency value, const TFormatSettings& fs)
{
    return value.toString(fs.DecimalSeparator);
}

QString CurrToStrF(Currency value, FloatFormat format, int digits, const TFormatSettings& fs)
{
    return formatDecimal(DecimalNumber::fromCurrency(value), format, 19, digits, fs);
}

QString FormatFloat(const QString& pattern, double value, const TFormatSettings& fs)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const QStringList sections = splitSections(pattern);
    if (sections.first().isEmpty() && sections.size() == 1)
        return FloatToStr(value, fs);

    const DecimalNumber d = DecimalNumber::fromDouble(value);
    const bool useNegative = d.negative && sections.size() > 1 && !sections[1].isEmpty();
    const PatternSection sec = parseSection(useNegative ? sections[1] : sections[0]);
    if (!sec.hasExponent && d.exponent > 18)
        return FloatToStr(value, fs);
    SectionDigits dg = sectionDigits(d, sec);
    if (dg.zero && sections.size() > 2 && !sections[2].isEmpty()) {
        const PatternSection zeroSec = parseSection(sections[2]);
        return renderSection(zeroSec, sectionDigits(DecimalNumber(), zeroSec), false, fs);
    }
    return renderSection(sec, dg, d.negative && !useNegative && !dg.zero, fs);
}

} // namespace variz
