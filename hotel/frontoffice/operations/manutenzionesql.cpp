#include "hotel/frontoffice/operations/manutenzionesql.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"

namespace variz::operazioni {

int64_t Esegui(Transaction& tr, const QString& sql, const SqlParamMap& params)
{
    Statement st(tr.connection(), sql, &tr);
    BindParams(st, params);
    st.execute();
    return st.rowsAffected();
}

Variant Valore(Transaction& tr, const QString& sql, const SqlParamMap& params)
{
    Statement st(tr.connection(), sql, &tr);
    BindParams(st, params);
    st.execute();
    return st.hasRow() ? st.field(0) : Variant();
}

} // namespace variz::operazioni
