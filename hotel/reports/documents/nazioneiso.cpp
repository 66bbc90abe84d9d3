#include "hotel/reports/documents/nazioneiso.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"

namespace variz {

TNazioneISO::TNazioneISO(Connection& conn, const QString& sigla) : m_conn(conn), m_sigla(sigla)
{
    Cursor cur(conn, QStringLiteral("SELECT FIRST 1 NAZIONE, ISO FROM NAZ WHERE SIGLA = :S"));
    cur.setParam(QStringLiteral("S"), sigla);
    cur.open();
    if (cur.eof())
        return;
    m_trovata = true;
    m_nome = cur.field(0).toString();
    m_iso = cur.field(1).isNullOrUnassigned() ? QString() : cur.field(1).toString().trimmed();
}

bool TNazioneISO::Salva(const QString& iso)
{
    const QString codice = iso.trimmed().toUpper();
    if (!m_trovata || codice.isEmpty())
        return false;
    ExecSQLConn(m_conn, QStringLiteral("UPDATE NAZ SET ISO = :I WHERE SIGLA = :S"),
                {{QStringLiteral("I"), codice}, {QStringLiteral("S"), m_sigla}}, -1);
    m_iso = codice;
    return true;
}

} // namespace variz
