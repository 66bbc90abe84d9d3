#include "hotel/settings/params/paramlist.h"
#include "common/core/formatsettings.h"

namespace variz {

namespace {

// The key of a line: the text before its first "=".
QStringView lineKey(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QStringView(line) : QStringView(line).left(eq);
}

} // namespace

void TParamList::Append(const QString& key, const QString& value)
{
    m_lines.append(key + u'=' + value);
}

QString TParamList::KeyAt(int index) const
{
    return lineKey(m_lines.at(index)).toString();
}

QString TParamList::ValueAt(int index) const
{
    const QString& line = m_lines.at(index);
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

int TParamList::IndexOfName(const QString& key) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (lineKey(m_lines.at(i)).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<QString> TParamList::Find(const QString& key) const
{
    const int i = IndexOfName(key);
    if (i < 0)
        return std::nullopt;
    return ValueAt(i);
}

QString TParamList::Value(const QString& key) const
{
    return Find(key).value_or(QString());
}

void TParamList::SetValue(const QString& key, const QString& value)
{
    const int i = IndexOfName(key);
    if (value.isEmpty()) {
        if (i >= 0)
            m_lines.removeAt(i);
        return;
    }
    if (i >= 0)
        m_lines[i] = KeyAt(i) + u'=' + value;
    else
        Append(key, value);
}

QString TParamList::GetStringParam(const QString& key, const QString& def) const
{
    const QString v = Value(key);
    return v.isEmpty() ? def : v;
}

bool TParamList::GetBoolParam(const QString& key, bool def) const
{
    const QString v = Value(key);
    if (v.isEmpty())
        return def;
    return v == QLatin1String("si");
}

int TParamList::GetIntParam(const QString& key, int def) const
{
    const QString v = Value(key);
    int out = 0;
    if (v.isEmpty() || !TryStrToInt(v, out))
        return def;
    return out;
}

double TParamList::GetFloatParam(const QString& key, double def) const
{
    const QString v = Value(key);
    double out = 0;
    if (v.isEmpty() || !TryStrToFloat(v, out, TFormatSettings::Italian()))
        return def;
    return out;
}

Currency TParamList::GetCurrParam(const QString& key, Currency def) const
{
    const QString v = Value(key);
    Currency out;
    if (v.isEmpty() || !TryStrToCurr(v, out, TFormatSettings::Italian()))
        return def;
    return out;
}

TDateTime TParamList::GetDateParam(const QString& key, TDateTime def) const
{
    const QString v = Value(key);
    TDateTime out = 0;
    if (v.isEmpty() || !TryStrToDate(v, out, TFormatSettings::Italian()))
        return def;
    return out;
}

TDateTime TParamList::GetTimeParam(const QString& key, TDateTime def) const
{
    const QString v = Value(key);
    TDateTime out = 0;
    if (v.isEmpty() || !TryStrToTime(v, out, TFormatSettings::Italian()))
        return def;
    return out;
}

TDateTime TParamList::GetDateTimeParam(const QString& key, TDateTime def) const
{
    const QString v = Value(key);
    TDateTime out = 0;
    if (v.isEmpty() || !TryStrToDateTime(v, out, TFormatSettings::Italian()))
        return def;
    return out;
}

} // namespace variz
