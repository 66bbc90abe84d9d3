#include "hotel/settings/params/postazione.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"

namespace variz {

TPostazione::TPostazione(const QString& hostName, const QString& azienda, Connection& ibConn)
    : p_Host(hostName), p_Azienda(azienda), p_ibConn(&ibConn)
{
    // A key stored both for the company and for every company: the company's row is read
    // first, so it wins.
    Cursor c(ibConn, QStringLiteral(
        "SELECT ID_PARAMETRO, VAL_PARAMETRO FROM PARAMETRI\n"
        "WHERE ID_POSTAZIONE = :HOST AND (ID_AZIENDA IS NULL OR ID_AZIENDA = :AZIENDA)\n"
        "ORDER BY CASE WHEN ID_AZIENDA IS NULL THEN 1 ELSE 0 END"));
    c.setParam(QStringLiteral("HOST"), hostName);
    c.setParam(QStringLiteral("AZIENDA"), azienda);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("La postazione corrente non possiede parametri validi"));
    for (; !c.eof(); c.next())
        p_PostazioneParamList.Append(c.field(0).toString(), c.field(1).toString());
}

TPostazione::TPostazione(const QString& hostName, const QString& azienda, Connection* ibConn,
                         const TParamList& params)
    : p_Host(hostName), p_Azienda(azienda), p_ibConn(ibConn), p_PostazioneParamList(params)
{
}

} // namespace variz
