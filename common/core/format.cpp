#include "common/core/errors.h"
#include "common/core/formatsettings.h"

#include <algorithm>

namespace variz {

namespace {

class Formatter
{
public:
    Formatter(const QString& format, const std::vector<Variant>& args, const TFormatSettings& fs)
        : m_format(format), m_args(args), m_fs(fs)
    {
    }

    QString run()
    {
        QString out;
        while (m_pos < m_format.size()) {
            const QChar c = m_format[m_pos++];
            if (c != u'%') {
                out += c;
                continue;
            }
            if (m_pos < m_format.size() && m_format[m_pos] == u'%') {
                out += u'%';
                ++m_pos;
                continue;
            }
            out += specifier();
        }
        return out;
    }

private:
    [[noreturn]] void fail() const
    {
        throw EConvertError(QStringLiteral("Formato '%1' non valido o incompatibile con l'argomento").arg(m_format));
    }

    QChar peek() const { return m_pos < m_format.size() ? m_format[m_pos] : QChar(); }

    const Variant& nextArg()
    {
        if (m_argIndex >= m_args.size())
            fail();
        return m_args[m_argIndex++];
    }

    // A number written in the format, or "*" for the next argument; -1 when neither.
    int number()
    {
        if (peek() == u'*') {
            ++m_pos;
            const Variant& v = nextArg();
            if (v.type() != Variant::Type::Int)
                fail();
            return int(std::clamp<int64_t>(v.toInt64(), 0, 100000));
        }
        if (!peek().isDigit() || peek().unicode() > '9')
            return -1;
        int n = 0;
        while (peek().unicode() >= '0' && peek().unicode() <= '9') {
            n = std::min(n * 10 + (peek().unicode() - '0'), 100000);
            ++m_pos;
        }
        return n;
    }

    QString specifier()
    {
        int first = number();
        if (peek() == u':') {
            if (first < 0)
                fail();
            ++m_pos;
            m_argIndex = size_t(first);
            first = -1;
        }
        bool left = false;
        if (first < 0 && peek() == u'-') {
            left = true;
            ++m_pos;
        }
        const int width = first >= 0 ? first : number();
        int precision = -1;
        if (peek() == u'.') {
            ++m_pos;
            precision = number();
            if (precision < 0)
                fail();
        }
        const QChar type = peek().toLower();
        ++m_pos;
        QString text = convert(type, precision);
        if (width > text.size())
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        return text;
    }

    QString convert(QChar type, int precision)
    {
        const Variant& v = nextArg();
        const Variant::Type t = v.type();
        const bool isInt = t == Variant::Type::Int;
        const bool isNumber = isInt || t == Variant::Type::Double || t == Variant::Type::Currency;
        switch (type.unicode()) {
        case 'd': {
            if (!isInt)
                fail();
            const int64_t n = v.toInt64();
            const uint64_t mag = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
            const QString digits = QString::number(mag).rightJustified(precision, u'0');
            return n < 0 ? u'-' + digits : digits;
        }
        case 'u':
            if (!isInt)
                fail();
            return QString::number(uint64_t(v.toInt64())).rightJustified(precision, u'0');
        case 'x':
            if (!isInt)
                fail();
            return QString::number(uint64_t(v.toInt64()), 16).toUpper().rightJustified(precision, u'0');
        case 'p':
            if (!isInt)
                fail();
            return QString::number(uint64_t(v.toInt64()), 16).toUpper().rightJustified(int(sizeof(void*) * 2), u'0');
        case 's': {
            if (t != Variant::Type::Text)
                fail();
            const QString s = v.toString();
            return precision >= 0 ? s.left(precision) : s;
        }
        case 'e':
        case 'g':
            if (!isNumber)
                fail();
            return FloatToStrF(v.toDouble(), type == u'e' ? FloatFormat::Exponent : FloatFormat::General,
                               precision < 0 || precision > 18 ? 15 : std::max(precision, 1),
                               type == u'e' ? 3 : 0, m_fs);
        case 'f':
        case 'n':
        case 'm': {
            if (!isNumber)
                fail();
            const FloatFormat f = type == u'f' ? FloatFormat::Fixed
                                : type == u'n' ? FloatFormat::Number
                                               : FloatFormat::Currency;
            const int decimals = precision >= 0 ? std::min(precision, 18)
                                                : (type == u'm' ? m_fs.CurrencyDecimals : 2);
            if (t == Variant::Type::Currency)
                return CurrToStrF(v.toCurrency(), f, decimals, m_fs);
            return FloatToStrF(v.toDouble(), f, 18, decimals, m_fs);
        }
        default:
            fail();
        }
    }

    const QString& m_format;
    const std::vector<Variant>& m_args;
    const TFormatSettings& m_fs;
    qsizetype m_pos = 0;
    size_t m_argIndex = 0;
};

} // namespace

QString Format(const QString& format, const std::vector<Variant>& args, const TFormatSettings& fs)
{
    return Formatter(format, args, fs).run();
}

} // namespace variz
