#include "common/messages/accodamessaggio.h"
#include "common/db/connection.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"

namespace variz {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("S") : QStringLiteral(" ");
}

} // namespace

int AccodaMessaggio(Connection& ibConn, Transaction* transaction, int tipoFrom, int idFrom,
                    int tipoTo, int idTo, const QString& messaggio, bool fax, bool critico)
{
    const int id = int(GenId(ibConn, QStringLiteral("MESSAGGI_ID_GEN"), 1, transaction));
    Statement st(ibConn, transaction);
    st.setSql(QStringList{
        QStringLiteral("INSERT INTO MESSAGGI (ID, TIPOTO, IDTO, TIPOFROM, IDFROM, FAX, MESSAGGIO, CRITICO)"),
        QStringLiteral("VALUES (:ID, :TIPOTO, :IDTO, :TIPOFROM, :IDFROM, :FAX, :MESSAGGIO, :CRITICO)")});
    st.setParam(QStringLiteral("ID"), Variant(id));
    st.setParam(QStringLiteral("TIPOTO"), Variant(tipoTo));
    st.setParam(QStringLiteral("IDTO"), Variant(idTo));
    st.setParam(QStringLiteral("TIPOFROM"), Variant(tipoFrom));
    st.setParam(QStringLiteral("IDFROM"), Variant(idFrom));
    st.setParam(QStringLiteral("FAX"), Variant(flag(fax)));
    st.setParam(QStringLiteral("MESSAGGIO"), Variant(messaggio));
    st.setParam(QStringLiteral("CRITICO"), Variant(flag(critico)));
    st.execute();
    return id;
}

int AccodaMessaggio(int tipoFrom, int idFrom, int tipoTo, int idTo, const QString& messaggio,
                    bool fax, bool critico)
{
    return AccodaMessaggio(dbAzienda(), nullptr, tipoFrom, idFrom, tipoTo, idTo, messaggio, fax,
                           critico);
}

} // namespace variz
