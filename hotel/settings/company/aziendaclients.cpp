#include "hotel/settings/company/azienda.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

void TAzienda::RegisterClient(int tipo, int id, const QString& descr, const QString& nome_postazione)
{
    Connection& conn = companyConnection();
    const SqlParamMap key{{QStringLiteral("TIPO"), tipo}, {QStringLiteral("ID"), id}};
    if (!SQLValueConn(conn, QStringLiteral("SELECT TIPO FROM CLIENTS WHERE (TIPO = :TIPO) AND (ID = :ID)"), key)
             .isUnassigned())
        return; // an existing registration is kept as it is
    try {
        ExecSQLConn(conn, QStringLiteral("INSERT INTO CLIENTS VALUES(:TIPO, :ID, :DESCR, :POST)"),
                    {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("ID"), id},
                     {QStringLiteral("DESCR"), descr.left(30)}, {QStringLiteral("POST"), nome_postazione}},
                    -1);
    } catch (const EDatabaseError& e) {
        // Another program of the same workstation registered the same key meanwhile.
        if (!e.isUniqueViolation() && !e.isLockConflict())
            throw;
    }
}

void TAzienda::UnregisterClient(int tipo, int id)
{
    ExecSQLConn(companyConnection(), QStringLiteral("DELETE FROM CLIENTS WHERE (TIPO = :TIPO) AND (ID = :ID)"),
                {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("ID"), id}}, -1);
}

QString TAzienda::ClientName(int tipo, int id)
{
    Connection& conn = companyConnection();
    if (tipo == tdStampante) {
        if (m_ctx.parametri && m_ctx.parametri->p_Destinazioni)
            return m_ctx.parametri->p_Destinazioni->GetDescFromId(id);
        return QString();
    }
    if (tipo == tdCameriere)
        return SQLValueDefConn(conn, QStringLiteral("SELECT NOMINATIVO FROM ANAGRAF WHERE ID = :ID"),
                               {{QStringLiteral("ID"), id}}, QString(), true)
            .toString();
    return SQLValueDefConn(conn, QStringLiteral("SELECT DESCRIZIONE FROM CLIENTS WHERE (TIPO = :TIPO) AND (ID = :ID)"),
                           {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("ID"), id}}, QString(), true)
        .toString();
}

std::unique_ptr<TClients> TAzienda::Clients()
{
    auto list = std::make_unique<TClients>();
    Cursor cur(companyConnection(), QStringLiteral("SELECT TIPO, ID, DESCRIZIONE, NOME_POSTAZIONE FROM CLIENTS"));
    for (cur.open(); !cur.eof(); cur.next())
        list->Add(std::make_unique<TClient>(cur.field(0).toInt(), cur.field(1).toInt(),
                                            cur.field(2).toString(), cur.field(3).toString()));
    cur.close();
    if (m_ctx.parametri && m_ctx.parametri->p_Destinazioni) {
        for (const QString& line : m_ctx.parametri->p_Destinazioni->p_ListDestinazioni) {
            const qsizetype eq = line.indexOf(u'=');
            const QString idText = eq < 0 ? line : line.left(eq);
            bool ok = false;
            const int id = idText.trimmed().toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' non è un valore intero valido").arg(idText));
            list->Add(std::make_unique<TClient>(int(tdStampante), id, eq < 0 ? QString() : line.mid(eq + 1),
                                                QString()));
        }
    }
    return list;
}

} // namespace variz
