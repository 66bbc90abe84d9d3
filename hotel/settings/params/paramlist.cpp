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

namespace paramlist_detail {

size_t qHash(const CaseInsensitiveKey& key, size_t seed) noexcept
{
    // Folded by code point, as the case-insensitive comparison folds them.
    size_t h = seed;
    const QString& s = key.text;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        h = h * 31 + QChar::toCaseFolded(c);
    }
    return h;
}

} // namespace paramlist_detail

void TParamList::Append(const QString& key, const QString& value)
{
    m_lines.append(key + u'=' + value);
    // The line's key is its text before the first "=", as every lookup reads it.
    indexLine(int(m_lines.size() - 1));
}

void TParamList::Clear()
{
    m_lines.clear();
    m_index.clear();
}

void TParamList::rebuildIndex()
{
    m_index.clear();
    for (int i = 0; i < m_lines.size(); ++i)
        indexLine(i);
}

void TParamList::indexLine(int index)
{
    // The first line of a key wins: a later one never replaces it.
    const paramlist_detail::CaseInsensitiveKey key{lineKey(m_lines.at(index)).toString()};
    if (!m_index.contains(key))
        m_index.insert(key, index);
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
    return m_index.value(paramlist_detail::CaseInsensitiveKey{key}, -1);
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
        if (i >= 0) {
            // Removing shifts the lines after it (and may uncover a later line of the key).
            m_lines.removeAt(i);
            rebuildIndex();
        }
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
