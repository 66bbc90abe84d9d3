#pragma once
// TParamList: one list of settings as the store keeps it in memory, lines of key "=" value,
// unsorted, keys compared without regard to case, the first line of a key winning. A hash of
// the case-folded keys finds a key's line without walking the list, so a load that reads
// every key costs one pass, not one pass per key. Typed
// reads take the caller's default for a missing key, an empty value or a value that does
// not parse; numbers, dates and times are read with the Italian format settings, never the
// machine's locale, so a shared setting reads the same on every workstation.
//
// Values as read by the numeric getters (Italian settings: decimal comma, thousands point
// in whole groups of three only):
//   "1,5" -> 1.5   "1.234,5" -> 1234.5   "1.500" -> 1500   "1.5" -> default   "abc" -> default
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace variz {

namespace paramlist_detail {
// A settings key as the lookups compare it: without regard to case (QString::compare with
// Qt::CaseInsensitive), hashed by its case-folded characters.
struct CaseInsensitiveKey
{
    QString text;
    friend bool operator==(const CaseInsensitiveKey& a, const CaseInsensitiveKey& b) noexcept
    {
        return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const CaseInsensitiveKey& key, size_t seed = 0) noexcept;
} // namespace paramlist_detail

class TParamList
{
public:
    TParamList() = default;

    // Appends a line as read from the database (a null value is passed as empty text).
    void Append(const QString& key, const QString& value);
    void Clear();

    int Count() const { return int(m_lines.size()); }
    bool IsEmpty() const { return m_lines.isEmpty(); }
    // The lines "key=value", in list order.
    const QStringList& Lines() const { return m_lines; }
    QString KeyAt(int index) const;
    QString ValueAt(int index) const;

    // Index of the first line of the key (any case), -1 when missing.
    int IndexOfName(const QString& key) const;
    // The stored value of the first line of the key; nullopt when the key is missing.
    std::optional<QString> Find(const QString& key) const;
    // The stored value, empty when missing.
    QString Value(const QString& key) const;

    // Sets the value of the key's first line (appended when missing); an empty value removes
    // that line.
    void SetValue(const QString& key, const QString& value);

    // Typed reads; never raise.
    QString GetStringParam(const QString& key, const QString& def) const;
    // True exactly for "si" (same case); any other non-empty text is false.
    bool GetBoolParam(const QString& key, bool def) const;
    // A signed 32-bit decimal integer.
    int GetIntParam(const QString& key, int def) const;
    double GetFloatParam(const QString& key, double def) const;
    Currency GetCurrParam(const QString& key, Currency def) const;
    // "dd/mm/yyyy".
    TDateTime GetDateParam(const QString& key, TDateTime def) const;
    // "hh:nn[:ss]".
    TDateTime GetTimeParam(const QString& key, TDateTime def) const;
    // "dd/mm/yyyy[ hh:nn[:ss]]".
    TDateTime GetDateTimeParam(const QString& key, TDateTime def) const;

private:
    void rebuildIndex();
    void indexLine(int index);

    QStringList m_lines;
    // Key -> index of its first line.
    QHash<paramlist_detail::CaseInsensitiveKey, int> m_index;
};

} // namespace variz
