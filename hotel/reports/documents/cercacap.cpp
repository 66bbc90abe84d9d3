#include "hotel/reports/documents/cercacap.h"
#include "common/db/cursor.h"
#include <QStringList>

namespace variz {

namespace {
QString testoCampo(const Variant& v) { return v.isNullOrUnassigned() ? QString() : v.toString().trimmed(); }
} // namespace

QList<TCercaCAP::Comune> TCercaCAP::CercaComuni(const QString& testo) const
{
    QList<Comune> out;
    if (testo.isEmpty())
        return out;
    Cursor cur(m_conn, QStringLiteral("SELECT COMUNE, CAP, PROVINCIA, PREFISSO, NAZIONE FROM COMUNI "
                                      "WHERE UPPER(COMUNE) LIKE :P_COMUNE ORDER BY COMUNE"));
    cur.setParam(QStringLiteral("P_COMUNE"), testo.toUpper() + u'%');
    for (cur.open(); !cur.eof(); cur.next())
        out.append({testoCampo(cur.field(0)), testoCampo(cur.field(1)), testoCampo(cur.field(2)), testoCampo(cur.field(4)),
                    cur.field(3).isNullOrUnassigned() ? 0 : cur.field(3).toInt()});
    return out;
}

QList<TCercaCAP::Via> TCercaCAP::CercaVie(const QString& provincia, const QString& testo) const
{
    QList<Via> out;
    if (testo.isEmpty())
        return out;
    Cursor cur(m_conn, QStringLiteral("SELECT VIA, CAP, NOTE FROM VIE WHERE (PROVINCIA = :P_PROV) AND (UPPER(VIA) LIKE :P_VIA) "
                                      "ORDER BY VIA"));
    cur.setParam(QStringLiteral("P_PROV"), provincia);
    cur.setParam(QStringLiteral("P_VIA"), u'%' + testo.toUpper() + u'%');
    for (cur.open(); !cur.eof(); cur.next())
        out.append({testoCampo(cur.field(0)), testoCampo(cur.field(1)), testoCampo(cur.field(2))});
    return out;
}

bool TCercaCAP::GrandeCitta(const QString& comune)
{
    static const QStringList citta{
        QStringLiteral("ANCONA"), QStringLiteral("ALESSANDRIA"), QStringLiteral("BARI"), QStringLiteral("BERGAMO"),
        QStringLiteral("BOLOGNA"), QStringLiteral("BRESCIA"), QStringLiteral("CAGLIARI"), QStringLiteral("CATANIA"),
        QStringLiteral("FIRENZE"), QStringLiteral("FORLI'"), QStringLiteral("CESENA"), QStringLiteral("FERRARA"),
        QStringLiteral("FOGGIA"), QStringLiteral("GENOVA"), QStringLiteral("LA SPEZIA"), QStringLiteral("LIVORNO"),
        QStringLiteral("MESSINA"), QStringLiteral("MESTRE"), QStringLiteral("MILANO"), QStringLiteral("MODENA"),
        QStringLiteral("NAPOLI"), QStringLiteral("PADOVA"), QStringLiteral("PARMA"), QStringLiteral("PALERMO"),
        QStringLiteral("PERUGIA"), QStringLiteral("PESCARA"), QStringLiteral("PESARO"), QStringLiteral("URBINO"),
        QStringLiteral("RAVENNA"), QStringLiteral("PIACENZA"), QStringLiteral("PISA"), QStringLiteral("REGGIO CALABRIA"),
        QStringLiteral("REGGIO EMILIA"), QStringLiteral("ROMA"), QStringLiteral("SALERNO"), QStringLiteral("TORINO"),
        QStringLiteral("TRIESTE"), QStringLiteral("VENEZIA"), QStringLiteral("VERBANIA"), QStringLiteral("VERONA"),
        QStringLiteral("RIMINI"), QStringLiteral("TARANTO")};
    return citta.contains(comune);
}

} // namespace variz
