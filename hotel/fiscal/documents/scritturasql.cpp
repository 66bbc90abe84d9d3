#include "hotel/fiscal/documents/scritturasql.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/transazionedocumento.h"

namespace variz {

Variant EseguiScrittura(TTransazioneDocumento& tx, const QString& tabella, const QString& sql,
                        const SqlParamMap& params)
{
    try {
        Statement st(tx.connection(), sql, &tx.transaction());
        BindParams(st, params);
        const int tentativi = tx.impostazioni().tentativiSQL;
        if (tentativi < 1)
            st.execute();
        else
            TryDSQLExecute(st, tentativi);
        return st.hasRow() ? st.field(0) : Variant();
    } catch (const Exception& e) {
        WriteLog(QStringLiteral("INSERT INTO %1: %2").arg(tabella, e.message()), true);
        throw Exception(QStringLiteral("Errore durante l'aggiornamento di %1: %2").arg(tabella, e.message()));
    }
}

Variant LeggiValore(TTransazioneDocumento& tx, const QString& sql, const SqlParamMap& params)
{
    Statement st(tx.connection(), sql, &tx.transaction());
    BindParams(st, params);
    st.execute();
    if (!st.hasRow())
        return Variant();
    return st.field(0);
}

Variant Letto(TTransazioneDocumento& tx, const QString& sql, const Variant& chiave)
{
    const std::vector<Variant>& r = tx.Cerca(sql, chiave);
    return r.empty() ? Variant::null() : r[0];
}

Variant IdAliquota(TTransazioneDocumento& tx, Currency aliquota)
{
    return Letto(tx, QStringLiteral("SELECT FIRST 1 ID FROM ALIQUOTEIVA WHERE ALIQUOTA = :A ORDER BY ID"), aliquota);
}

Variant NullSeZero(int64_t value, bool below)
{
    if (value == 0 || (below && value < 0))
        return Variant::null();
    return Variant(value);
}

Variant NullSeVuoto(const QString& value)
{
    return value.isEmpty() ? Variant::null() : Variant(value);
}

} // namespace variz
