#include "common/reports/reportexpression.h"
#include "common/core/currency.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/reports/rowsource.h"

namespace variz {

namespace {

[[noreturn]] void bad(const QString& expression)
{
    throw Exception(QStringLiteral("Espressione non valida nel report: [%1]").arg(expression));
}

bool isNumber(const Variant& v)
{
    const auto t = v.type();
    return t == Variant::Type::Int || t == Variant::Type::Double || t == Variant::Type::Currency;
}

// The source and field of "Source.FIELD" or "FIELD"; the source upper-cased.
std::pair<QString, QString> splitField(const QString& name, const ReportContext& c)
{
    const int dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {c.bandSource, name};
    QString src = name.left(dot).trimmed();
    if (src.size() >= 2 && src.startsWith(u'"') && src.endsWith(u'"'))
        src = src.mid(1, src.size() - 2);
    return {src.toUpper(), name.mid(dot + 1).trimmed()};
}

Variant aggregate(const QString& fn, const QString& arg, const QString& expression, const ReportContext& c)
{
    const IRowSource* src = c.scope.source;
    if (fn == u"COUNT") {
        if (arg.isEmpty() || !src)
            return Variant(int(c.scope.rows.size()));
        int n = 0;
        const QString field = splitField(arg, c).second;
        for (int r : c.scope.rows)
            n += src->value(r, field).isNullOrUnassigned() ? 0 : 1;
        return Variant(n);
    }
    if (arg.isEmpty())
        bad(expression);
    const QString field = splitField(arg, c).second;
    if (src && !src->hasField(field))
        bad(expression);
    // Money and whole numbers add up exactly; anything else as floating point.
    bool exact = true;
    bool whole = true;
    Currency csum;
    double dsum = 0;
    int count = 0;
    Variant best;
    for (int r : src ? c.scope.rows : std::vector<int>()) {
        const Variant v = src->value(r, field);
        if (v.isNullOrUnassigned())
            continue;
        ++count;
        if (fn == u"MIN" || fn == u"MAX") {
            if (best.isUnassigned()
                || (fn == u"MIN" ? v.toDouble() < best.toDouble() : v.toDouble() > best.toDouble()))
                best = v;
            continue;
        }
        whole = whole && v.type() == Variant::Type::Int;
        if (v.type() == Variant::Type::Currency || v.type() == Variant::Type::Int)
            csum += v.toCurrency();
        else
            exact = false;
        dsum += v.toDouble();
    }
    if (fn == u"MIN" || fn == u"MAX")
        return best.isUnassigned() ? Variant::null() : best;
    if (fn == u"SUM")
        return whole ? Variant(int64_t(csum.toDouble())) : exact ? Variant(csum) : Variant(dsum);
    if (fn == u"AVG")
        return count ? Variant(dsum / count) : Variant::null();
    bad(expression);
}

} // namespace

Variant EvaluateReportExpression(const QString& expression, const ReportContext& c)
{
    const QString e = expression.trimmed();
    const int open = e.indexOf(u'(');
    if (open > 0 && e.endsWith(u')'))
        return aggregate(e.left(open).trimmed().toUpper(), e.mid(open + 1, e.size() - open - 2).trimmed(), e, c);
    const QString upper = e.toUpper();
    if (upper == u"PAGE")
        return Variant(c.page);
    if (upper == u"TOTALPAGES")
        return Variant(c.totalPages);
    if (upper == u"DATE")
        return Variant(FormatDateTime(QStringLiteral("dd/mm/yyyy"), c.printed, TFormatSettings::Italian()));
    if (upper == u"TIME")
        return Variant(FormatDateTime(QStringLiteral("hh:nn"), c.printed, TFormatSettings::Italian()));
    const auto [src, field] = splitField(e, c);
    const IRowSource* source = c.sources.value(src);
    if (source && source->hasField(field))
        return source->value(c.currentRows.value(src, -1), field);
    if (c.variables.contains(upper))
        return c.variables.value(upper);
    bad(e);
}

QString FormatReportValue(const Variant& value, const QString& pattern)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    if (isNumber(value)) {
        if (!pattern.isEmpty())
            return FormatFloat(pattern, value.toDouble(), fs);
        if (value.type() == Variant::Type::Currency)
            return FormatFloat(QStringLiteral("#,##0.00"), value.toDouble(), fs);
        if (value.type() == Variant::Type::Double)
            return FloatToStr(value.toDouble(), fs);
    }
    return value.toString();
}

QString ExpandReportText(const QString& text, const QString& defaultPattern, const ReportContext& c)
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(u'[', i);
        if (open < 0) {
            out += text.mid(i);
            break;
        }
        const int close = text.indexOf(u']', open);
        if (close < 0)
            bad(text.mid(open + 1));
        out += text.mid(i, open - i);
        const QString inner = text.mid(open + 1, close - open - 1);
        const int bar = inner.indexOf(u'|');
        const QString expr = bar < 0 ? inner : inner.left(bar);
        const Variant value = EvaluateReportExpression(expr, c);
        // The item's pattern is for amounts; counts and other whole numbers print as they are.
        const bool whole = value.type() == Variant::Type::Int;
        const QString pattern = bar >= 0 ? inner.mid(bar + 1) : whole ? QString() : defaultPattern;
        out += FormatReportValue(value, pattern);
        i = close + 1;
    }
    return out;
}

} // namespace variz
