#include "common/services/dbutils.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"

namespace variz {

namespace {

// The first row's value of the column, unassigned without a row.
Variant firstRowField(Connection& conn, const QString& sql, const QString& param, int value,
                      const QString& column)
{
    Cursor c(conn, sql);
    c.setParam(param, value);
    c.open();
    const Variant v = c.eof() ? Variant() : c.field(column);
    c.close();
    return v;
}

bool isS(const Variant& v)
{
    return !v.isNullOrUnassigned() && v.toString() == QLatin1String("S");
}

bool aboveZero(const Variant& v)
{
    return !v.isNullOrUnassigned() && v.toInt64() > 0;
}

} // namespace

bool TDBUtils::IsPiattoMenu(Connection& ibConn, int codice)
{
    return isS(firstRowField(ibConn, QStringLiteral("SELECT * FROM PIATTI WHERE CODICE = :codice"),
                             QStringLiteral("codice"), codice, QStringLiteral("MENU")));
}

bool TDBUtils::IsVariazione(Connection& ibConn, int codice)
{
    return isS(firstRowField(ibConn, QStringLiteral("SELECT VARIAZIONE FROM PIATTI WHERE CODICE = :codice"),
                             QStringLiteral("codice"), codice, QStringLiteral("VARIAZIONE")));
}

bool TDBUtils::HasVariazioni(Connection& ibConn, int codMov)
{
    return aboveZero(firstRowField(
        ibConn, QStringLiteral("SELECT COUNT(*) AS MOVCOUNT FROM MOVTAV WHERE IDMOVCOLLEG = :codice"),
        QStringLiteral("codice"), codMov, QStringLiteral("MOVCOUNT")));
}

bool TDBUtils::IsMainPiattoMix(Connection& ibConn, int codice)
{
    return aboveZero(firstRowField(ibConn, QStringLiteral("SELECT * FROM PIATTI WHERE CODICE = :codice"),
                                   QStringLiteral("codice"), codice, QStringLiteral("MODPIATTIMIX")));
}

bool TDBUtils::IsMovCompPMix(Connection& ibConn, int codMov)
{
    return aboveZero(firstRowField(ibConn, QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :codMov"),
                                   QStringLiteral("codMov"), codMov, QStringLiteral("IDPIATTOMIX")));
}

bool TDBUtils::IsPiattoMenu(int codice) { return IsPiattoMenu(dbAzienda(), codice); }
bool TDBUtils::IsVariazione(int codice) { return IsVariazione(dbAzienda(), codice); }
bool TDBUtils::HasVariazioni(int codMov) { return HasVariazioni(dbAzienda(), codMov); }
bool TDBUtils::IsMainPiattoMix(int codice) { return IsMainPiattoMix(dbAzienda(), codice); }
bool TDBUtils::IsMovCompPMix(int codMov) { return IsMovCompPMix(dbAzienda(), codMov); }

} // namespace variz
