#include "common/db/field.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/dataset.h"
#include <cmath>

namespace variz {

namespace {

bool isIntegerType(FieldType t)
{
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::LargeInt;
}

bool isDateType(FieldType t)
{
    return t == FieldType::Date || t == FieldType::Time || t == FieldType::DateTime;
}

} // namespace

Field::Field(DataSet& dataSet, const QString& name, FieldType type, int size, FieldKind kind)
    : m_dataSet(&dataSet), m_name(name), m_type(type), m_size(size), m_kind(kind)
{
}

Field& Field::setRange(const Variant& minValue, const Variant& maxValue)
{
    m_min = minValue;
    m_max = maxValue;
    return *this;
}

Field& Field::setLookup(DataSet* lookupDataSet, const QString& keyFields, const QString& lookupKeyFields,
                        const QString& resultField)
{
    if (m_lookupDataSet)
        std::erase(m_lookupDataSet->m_lookupUsers, this);
    m_lookupDataSet = lookupDataSet;
    if (lookupDataSet)
        lookupDataSet->m_lookupUsers.push_back(this);
    m_keyFields = keyFields;
    m_lookupKeyFields = lookupKeyFields;
    m_lookupResultField = resultField;
    return *this;
}

Variant Field::value() const
{
    return m_dataSet->currentValue(*this);
}

Variant Field::oldValue() const
{
    return m_dataSet->currentOldValue(*this);
}

int Field::asInteger() const
{
    const Variant v = value();
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

double Field::asFloat() const
{
    const Variant v = value();
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}

void Field::setValue(const Variant& value)
{
    m_dataSet->assign(*this, value);
}

Variant Field::converted(const Variant& value) const
{
    if (value.isNullOrUnassigned())
        return Variant::null();
    if (value.type() == Variant::Type::Text && value.toString().isEmpty() && m_type != FieldType::Bytes)
        return Variant::null();
    try {
        switch (m_type) {
        case FieldType::String:
        case FieldType::Memo: {
            QString text = value.toString();
            if (m_editMask.startsWith(u'>'))
                text = text.toUpper();
            else if (m_editMask.startsWith(u'<'))
                text = text.toLower();
            if (m_size > 0 && text.size() > m_size)
                throw EDatabaseError(QStringLiteral("Il campo '%1' ammette al massimo %2 caratteri: \"%3\" ne ha %4")
                                         .arg(displayLabel())
                                         .arg(m_size)
                                         .arg(text)
                                         .arg(text.size()));
            return Variant(text);
        }
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt: {
            const int64_t v = value.type() == Variant::Type::Double ? int64_t(std::llround(value.toDouble())) : value.toInt64();
            const bool fits = m_type == FieldType::SmallInt ? (v >= -32768 && v <= 32767)
                              : m_type == FieldType::Integer ? (v >= INT32_MIN && v <= INT32_MAX)
                                                             : true;
            if (!fits)
                throw EDatabaseError(QStringLiteral("Il valore %1 è fuori dall'intervallo del campo '%2'").arg(v).arg(displayLabel()));
            return Variant(v);
        }
        case FieldType::Float:
            return Variant(value.toDouble());
        case FieldType::Currency:
            return Variant(value.toCurrency());
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::DateTime: {
            TDateTime d = value.toDateTime();
            if (m_type == FieldType::Date)
                d = std::floor(d);
            return Variant::fromDateTime(d);
        }
        case FieldType::Boolean:
            return Variant(value.toBool());
        case FieldType::Bytes:
            return Variant::fromBytes(value.toBytes());
        }
    } catch (const EConvertError&) {
        throw EDatabaseError(QStringLiteral("'%1' non è un valore valido per il campo '%2'").arg(value.toString(), displayLabel()));
    }
    return value;
}

void Field::checkRange(const Variant& value) const
{
    if (value.isNullOrUnassigned())
        return;
    const bool below = !m_min.isUnassigned() && value.toDouble() < m_min.toDouble();
    const bool above = !m_max.isUnassigned() && value.toDouble() > m_max.toDouble();
    if (below || above)
        throw EDatabaseError(QStringLiteral("Il valore %1 del campo '%2' non è compreso tra %3 e %4")
                                 .arg(value.toString(), displayLabel(),
                                      m_min.isUnassigned() ? QStringLiteral("-") : m_min.toString(),
                                      m_max.isUnassigned() ? QStringLiteral("-") : m_max.toString()));
}

QString Field::formatValue(const Variant& value, bool displayText) const
{
    if (value.isNullOrUnassigned())
        return QString();
    const TFormatSettings& fs = TFormatSettings::Italian();
    if (isDateType(m_type)) {
        // Dates show the display format; editing starts from the plain date (and time).
        if (displayText && !m_displayFormat.isEmpty())
            return FormatDateTime(m_displayFormat, value.toDateTime(), fs);
        const QString p = m_type == FieldType::Date   ? fs.ShortDateFormat
                          : m_type == FieldType::Time ? fs.LongTimeFormat
                                                      : fs.ShortDateFormat + u' ' + fs.LongTimeFormat;
        return FormatDateTime(p, value.toDateTime(), fs);
    }
    if (m_type == FieldType::Float || m_type == FieldType::Currency || isIntegerType(m_type)) {
        // Numbers: the edit format when editing and there is one, else the display format.
        const QString& pattern = displayText || m_editFormat.isEmpty() ? m_displayFormat : m_editFormat;
        if (!pattern.isEmpty())
            return FormatFloat(pattern, value.toDouble(), fs);
        if (m_currency && displayText)
            return CurrToStrF(value.toCurrency(), FloatFormat::Currency, fs.CurrencyDecimals, fs);
        if (m_type == FieldType::Currency)
            return CurrToStr(value.toCurrency(), fs);
        if (m_type == FieldType::Float)
            return FloatToStr(value.toDouble(), fs);
        return QString::number(value.toInt64());
    }
    if (m_type == FieldType::Boolean)
        return value.toBool() ? QStringLiteral("S") : QStringLiteral(" ");
    return value.toString();
}

QString Field::displayText() const
{
    QString text = formatValue(value(), true);
    if (onGetText)
        onGetText(const_cast<Field&>(*this), text, true);
    return text;
}

QString Field::editText() const
{
    QString text = formatValue(value(), false);
    if (onGetText)
        onGetText(const_cast<Field&>(*this), text, false);
    return text;
}

Variant Field::parseText(const QString& text) const
{
    const QString t = text.trimmed();
    if (m_type == FieldType::String || m_type == FieldType::Memo)
        return text.isEmpty() ? Variant::null() : Variant(text);
    if (t.isEmpty())
        return Variant::null();
    const TFormatSettings& fs = TFormatSettings::Italian();
    const auto invalid = [&] {
        return EDatabaseError(QStringLiteral("'%1' non è un valore valido per il campo '%2'").arg(text, displayLabel()));
    };
    if (isIntegerType(m_type)) {
        int64_t v = 0;
        if (!TryStrToInt64(t, v))
            throw invalid();
        return Variant(v);
    }
    if (m_type == FieldType::Float) {
        double v = 0;
        if (!TryStrToFloat(t, v, fs))
            throw invalid();
        return Variant(v);
    }
    if (m_type == FieldType::Currency) {
        Currency v;
        QString plain = t;
        plain.remove(fs.CurrencyString);
        if (!TryStrToCurr(plain.trimmed(), v, fs))
            throw invalid();
        return Variant(v);
    }
    if (isDateType(m_type)) {
        TDateTime v = 0;
        const bool ok = m_type == FieldType::Date   ? TryStrToDate(t, v, fs)
                        : m_type == FieldType::Time ? TryStrToTime(t, v, fs)
                                                    : TryStrToDateTime(t, v, fs);
        if (!ok)
            throw invalid();
        return Variant::fromDateTime(v);
    }
    if (m_type == FieldType::Boolean)
        return Variant(t.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 || t == QStringLiteral("1"));
    throw invalid();
}

void Field::setText(const QString& text)
{
    if (onSetText) {
        onSetText(*this, text);
        return;
    }
    setValue(parseText(text));
}

} // namespace variz
