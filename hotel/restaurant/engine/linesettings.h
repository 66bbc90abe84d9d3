#pragma once
// Settings and value reads shared by the line operations: company and workstation settings
// through the program's settings store (defaults while none is loaded), and column values
// read leniently (null as 0 or empty).
#include "common/core/variant.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QMap>
#include <QSet>
#include <QString>

namespace variz {

class Connection;

// Inserts one row of the given columns, every value a bound parameter.
void inserisci(Connection& conn, const QString& tabella, const QMap<QString, Variant>& valori);

inline bool ParAzBool(const char* key, bool def)
{
    auto* p = ParametriAzienda();
    return p ? p->GetBoolParam(QString::fromLatin1(key), def) : def;
}
inline int ParAzInt(const char* key, int def)
{
    auto* p = ParametriAzienda();
    return p ? p->GetIntParam(QString::fromLatin1(key), def) : def;
}
inline QString ParAzStr(const char* key, const QString& def = {})
{
    auto* p = ParametriAzienda();
    return p ? p->GetStringParam(QString::fromLatin1(key), def) : def;
}
inline bool ParPostBool(const char* key, bool def)
{
    auto* p = ParametriAzienda();
    return p && p->p_Postazione ? p->Postazione().GetBoolParam(QString::fromLatin1(key), def) : def;
}
inline int ParPostInt(const char* key, int def)
{
    auto* p = ParametriAzienda();
    return p && p->p_Postazione ? p->Postazione().GetIntParam(QString::fromLatin1(key), def) : def;
}
inline QString ParPostStr(const char* key, const QString& def = {})
{
    auto* p = ParametriAzienda();
    return p && p->p_Postazione ? p->Postazione().GetStringParam(QString::fromLatin1(key), def) : def;
}

inline int IntOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}
inline double DblOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}
inline Currency CurOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}
inline QString StrOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}
inline bool IsS(const Variant& v)
{
    return StrOf(v).trimmed() == QLatin1String("S");
}

// A unit of weight or volume: such a line is sold by measure (never merged with another).
inline bool UnitaAPeso(const QString& unmis)
{
    static const QSet<QString> pesi{"kg", "hg", "g", "lt", "l", "**"};
    return pesi.contains(unmis.trimmed().toLower());
}

// The price sentinel: "no price given, the list applies".
inline constexpr Currency PrezzoListino = Currency::fromRaw(10);

// Immediate-bill table codes of the workstation; -1 when unset or not a number.
inline int TavoloContoImmed(const char* key)
{
    bool ok = false;
    const int v = ParPostStr(key).trimmed().toInt(&ok);
    return ok ? v : -1;
}

} // namespace variz
