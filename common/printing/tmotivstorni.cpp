#include "common/printing/tmotivstorni.h"
#include "common/db/cursor.h"

namespace variz {

void TMotivStorni::Carica(Connection& connection)
{
    Cursor cur(connection, QStringLiteral("SELECT CODICE, DESCRIZIONE FROM MOTIVAZIONESCONTI "
                                          "WHERE CODICE NOT IN (:R1, :R2, :R3, :R4) ORDER BY CODICE"));
    cur.setParam(QStringLiteral("R1"), Variant(FMotStornoTrasfExtra));
    cur.setParam(QStringLiteral("R2"), Variant(FMotStornoPartAnticip));
    cur.setParam(QStringLiteral("R3"), Variant(FMotStornoScorpConto));
    cur.setParam(QStringLiteral("R4"), Variant(FMotStornoAnnullaCheckIn));
    cur.open();
    m_motivi.clear();
    for (; !cur.eof(); cur.next())
        m_motivi.append(TMotivStorno{cur.field(0).toInt(), cur.field(1).toString()});
}

bool TMotivStorni::Conferma(int index)
{
    if (index < 0 || index >= m_motivi.size())
        return false;
    FMotStornoSelezionata = m_motivi[index].codice;
    return true;
}

} // namespace variz
