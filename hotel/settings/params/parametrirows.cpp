#include "hotel/settings/params/parametrirows.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include <algorithm>

namespace variz {

namespace {

// The database compares texts padded with blanks: "si " equals "si", and a value of blanks
// equals ''.
QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

bool sqlEquals(const QString& a, const QString& b)
{
    return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
}

bool notEmpty(const std::optional<QString>& value)
{
    return value && !withoutTrailingBlanks(*value).isEmpty();
}

} // namespace

void TParametriRows::Read(Connection& conn, Transaction* transaction, const QString& azienda,
                          const QStringList& companyKeyPrefixes)
{
    m_rows.clear();
    m_read = true;
    m_prefixes = companyKeyPrefixes;
    // Each condition names every column it filters, so that each is a lookup (or a range) in
    // an index of PARAMETRI whatever statistics the indexes have.
    QString sql = QStringLiteral("SELECT ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO FROM PARAMETRI\n"
                                 "WHERE (ID_AZIENDA IS NULL AND ID_POSTAZIONE IS NULL)");
    SqlParamMap params;
    for (int i = 0; i < companyKeyPrefixes.size(); ++i) {
        const QString name = QStringLiteral("K%1").arg(i);
        sql += QStringLiteral("\n   OR (ID_AZIENDA = :AZ AND ID_PARAMETRO STARTING WITH :%1)").arg(name);
        params.insert(name, companyKeyPrefixes[i]);
    }
    if (!companyKeyPrefixes.isEmpty())
        params.insert(QStringLiteral("AZ"), azienda);
    Cursor c(conn, sql, transaction);
    BindParams(c, params);
    for (c.open(); !c.eof(); c.next()) {
        Row r;
        r.company = !c.isNull(0);
        if (!c.isNull(1))
            r.postazione = c.field(1).toString();
        r.key = c.field(2).toString();
        if (!c.isNull(3))
            r.value = c.field(3).toString();
        m_rows.push_back(std::move(r));
    }
    // Workstations in name order, rows without one last (sorted here: a sort in the database
    // would carry every row's 4000-character value through it).
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
        if (!a.postazione || !b.postazione)
            return a.postazione.has_value() && !b.postazione.has_value();
        return *a.postazione < *b.postazione;
    });
}

void TParametriRows::checkRead(const QString& key) const
{
    if (!m_read)
        return;
    for (const QString& prefix : m_prefixes)
        if (key.startsWith(prefix))
            return;
    throw Exception(QStringLiteral("Il parametro %1 non è stato letto dalle impostazioni.").arg(key));
}

std::optional<QString> TParametriRows::InstallationValue(const QString& key) const
{
    for (const Row& r : m_rows)
        if (!r.company && !r.postazione && sqlEquals(r.key, key))
            return r.value.value_or(QString());
    return std::nullopt;
}

bool TParametriRows::CompanyRowExists(const QString& key, const QString& value) const
{
    checkRead(key);
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& r) {
        if (!r.company || !sqlEquals(r.key, key))
            return false;
        return value.isEmpty() ? notEmpty(r.value) : r.value && sqlEquals(*r.value, value);
    });
}

QString TParametriRows::CompanyValue(const QString& key) const
{
    checkRead(key);
    for (const Row& r : m_rows)
        if (r.company && sqlEquals(r.key, key) && notEmpty(r.value))
            return *r.value;
    return {};
}

QString TParametriRows::StationValue(const QString& postazione, const QString& key) const
{
    checkRead(key);
    for (const Row& r : m_rows)
        if (r.company && r.postazione && sqlEquals(*r.postazione, postazione) && sqlEquals(r.key, key)
            && notEmpty(r.value))
            return *r.value;
    return {};
}

bool TParametriRows::StationRowExists(const QString& postazione, const QString& key, const QString& value) const
{
    checkRead(key);
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& r) {
        return r.company && r.postazione && sqlEquals(*r.postazione, postazione) && sqlEquals(r.key, key)
               && r.value && sqlEquals(*r.value, value);
    });
}

QStringList TParametriRows::Stations(const QString& key, const QString& value) const
{
    checkRead(key);
    QStringList out;
    for (const Row& r : m_rows)
        if (r.company && r.postazione && sqlEquals(r.key, key) && r.value && sqlEquals(*r.value, value)
            && !out.contains(*r.postazione))
            out << *r.postazione;
    out.sort();
    return out;
}

QStringList TParametriRows::CompanyValues(const QString& key) const
{
    checkRead(key);
    QStringList out;
    for (const Row& r : m_rows)
        if (r.company && sqlEquals(r.key, key) && notEmpty(r.value))
            out << *r.value;
    return out;
}

} // namespace variz
