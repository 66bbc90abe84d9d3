#include "common/services/descrivimodifichecampi.h"

#include "common/db/query.h"

namespace variz {

namespace {

constexpr unsigned SqlTypeTime = 560; // SQL_TYPE_TIME of the Firebird client

bool isNumber(Variant::Type t)
{
    return t == Variant::Type::Int || t == Variant::Type::Double || t == Variant::Type::Currency;
}

} // namespace

bool CampoModificato(const Variant& oldValue, const Variant& newValue)
{
    const bool oldNull = oldValue.isNullOrUnassigned();
    const bool newNull = newValue.isNullOrUnassigned();
    if (oldNull || newNull)
        return oldNull != newNull;
    const Variant::Type a = oldValue.type();
    const Variant::Type b = newValue.type();
    if (a == b)
        return oldValue != newValue;
    if (isNumber(a) && isNumber(b)) {
        if (a != Variant::Type::Double && b != Variant::Type::Double)
            return oldValue.toCurrency() != newValue.toCurrency();
        return oldValue.toDouble() != newValue.toDouble();
    }
    return oldValue.toString() != newValue.toString();
}

QString TestoValoreCampo(const Variant& value, bool timeOnly, const TFormatSettings& fs)
{
    switch (value.type()) {
    case Variant::Type::Unassigned:
    case Variant::Type::Null:
        return QString();
    case Variant::Type::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::Int:
        return QString::number(value.toInt64());
    case Variant::Type::Double:
        return FloatToStr(value.toDouble(), fs);
    case Variant::Type::Currency:
        return CurrToStr(value.toCurrency(), fs);
    case Variant::Type::Text:
        return value.toString();
    case Variant::Type::Bytes:
        return QString::fromLatin1(value.toBytes());
    case Variant::Type::DateTime:
        // A date-time shows the date alone at midnight; a time column shows the time alone.
        return FormatDateTime(timeOnly ? QStringLiteral("tt") : QStringLiteral("c"), value.toDateTime(), fs);
    }
    return QString();
}

QString DescriviModificheCampi(const std::vector<ModificaCampo>& fields, const TFormatSettings& fs)
{
    QString result;
    for (const ModificaCampo& f : fields) {
        if (f.calculated || !CampoModificato(f.oldValue, f.newValue))
            continue;
        result += QStringLiteral("%1 da %2 a %3; ")
                      .arg(f.name, TestoValoreCampo(f.oldValue, f.timeOnly, fs), TestoValoreCampo(f.newValue, f.timeOnly, fs));
    }
    return result;
}

QString DescriviModificheCampi(const Query& query, const TFormatSettings& fs)
{
    std::vector<ModificaCampo> fields;
    fields.reserve(size_t(query.fieldCount()));
    for (int i = 0; i < query.fieldCount(); ++i) {
        const FieldInfo& info = query.fields().at(size_t(i));
        fields.push_back({info.name, query.oldValue(i), query.value(i), false, info.sqlType == SqlTypeTime});
    }
    return DescriviModificheCampi(fields, fs);
}

} // namespace variz
