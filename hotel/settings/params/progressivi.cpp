// The progressive numbers of TParametriAzienda, read and written in the database directly.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

namespace {

const QStringList kHotel = {
    QStringLiteral("H_ProssimaFT"), QStringLiteral("H_ProssimaRF"), QStringLiteral("H_ProssimoDT"),
    QStringLiteral("H_Suffisso"), QStringLiteral("H_ProssimoC59"), QStringLiteral("H_ProssimaRigaC60"),
    QStringLiteral("H_PresentiC59"), QStringLiteral("H_ProssimoPS"), QStringLiteral("H_Bilancio"),
    QStringLiteral("H_TotaleCamere"), QStringLiteral("H_TASSA_SOGGIORNO_PROSSIMARIC"),
};
const QStringList kRist = {
    QStringLiteral("R_ProssimaFT"), QStringLiteral("R_ProssimaRF"), QStringLiteral("R_ProssimoPR"),
    QStringLiteral("R_Suffisso"), QStringLiteral("R_ProssimaComanda"),
};
const QStringList kBeauty = {
    QStringLiteral("B_ProssimaFT"), QStringLiteral("B_ProssimaRF"), QStringLiteral("B_ProssimoPR"),
    QStringLiteral("B_Suffisso"),
};
const QStringList kBeach = {
    QStringLiteral("S_ProssimaFT"), QStringLiteral("S_ProssimaRF"), QStringLiteral("S_ProssimoPR"),
    QStringLiteral("S_Suffisso"),
};
// The counters that the progressive-numbers editor writes back.
const QStringList kHotelWritten = {
    QStringLiteral("H_ProssimoDT"), QStringLiteral("H_ProssimoC59"), QStringLiteral("H_ProssimaRigaC60"),
    QStringLiteral("H_PresentiC59"), QStringLiteral("H_ProssimoPS"), QStringLiteral("H_Bilancio"),
    QStringLiteral("H_TotaleCamere"), QStringLiteral("H_TASSA_SOGGIORNO_PROSSIMARIC"),
};

} // namespace

int TParametriAzienda::GetProgrParam(TProgrParams param) const
{
    const Variant v = SQLValueConn(conn(), QStringLiteral(
        "SELECT FIRST 1 VAL_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO = :CHIAVE AND ID_AZIENDA = :AZIENDA"),
        SqlParamMap{{QStringLiteral("CHIAVE"), GetProgrParamName(param, false)},
                    {QStringLiteral("AZIENDA"), p_Azienda}});
    if (v.isUnassigned())
        throw Exception(QStringLiteral("Il parametro cercato non è presente nel DB."));
    int out = 0;
    return TryStrToInt(v.toString(), out) ? out : -1;
}

void TParametriAzienda::SetProgrParam(TProgrParams param, int value)
{
    Statement st(conn(), QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = :VALORE WHERE ID_PARAMETRO = :CHIAVE AND ID_AZIENDA = :AZIENDA"));
    st.setParam(QStringLiteral("VALORE"), QString::number(value));
    st.setParam(QStringLiteral("CHIAVE"), GetProgrParamName(param, false));
    st.setParam(QStringLiteral("AZIENDA"), p_Azienda);
    TryDSQLExecute(st, TentativiSQL());
}

QStringList TParametriAzienda::ProgressiviKeys(int edition, bool beautyEnabled, bool beachEnabled)
{
    QStringList keys;
    switch (edition) {
    case 1: keys = kHotel; break;
    case 2: keys = kRist; break;
    case 3: keys = kRist + kHotel; break;
    case 4: keys = kBeauty; break;
    case 5: return kBeach;
    default: break;
    }
    if (edition != 4 && beautyEnabled)
        keys += kBeauty;
    if (beachEnabled)
        keys += kBeach;
    return keys;
}

TParamList TParametriAzienda::GetProgressivi(int edition, bool beautyEnabled, bool beachEnabled) const
{
    const QStringList keys = ProgressiviKeys(edition, beautyEnabled, beachEnabled);
    TParamList result;
    if (!keys.isEmpty()) {
        QStringList markers;
        for (int i = 0; i < keys.size(); ++i)
            markers.append(QStringLiteral(":K%1").arg(i));
        Cursor c(conn(), QStringLiteral("SELECT ID_PARAMETRO, VAL_PARAMETRO FROM PARAMETRI\n"
                                        "WHERE ID_AZIENDA = :AZIENDA AND UPPER(ID_PARAMETRO) IN (%1)")
                             .arg(markers.join(QStringLiteral(", "))));
        c.setParam(QStringLiteral("AZIENDA"), p_Azienda);
        for (int i = 0; i < keys.size(); ++i)
            c.setParam(QStringLiteral("K%1").arg(i), keys[i].toUpper());
        c.open();
        for (; !c.eof(); c.next())
            result.Append(c.field(0).toString(), c.field(1).toString());
    }
    if (result.IsEmpty())
        throw Exception(QStringLiteral("Errore durante la ricerca dei progressivi dell'azienda. "
                                       "Il DataBase potrebbe essere in uno stato inconsistente."));
    return result;
}

void TParametriAzienda::SetProgressivi(int edition, const TParamList& values)
{
    QStringList keys;
    if (edition == 2)
        keys = {QStringLiteral("R_ProssimaComanda")};
    else if (edition == 1)
        keys = kHotelWritten;
    else
        keys = QStringList{QStringLiteral("R_ProssimaComanda")} + kHotelWritten;

    Transaction tr(conn(), Transaction::Isolation::ReadCommitted, Transaction::LockResolution::Wait);
    tr.setLockTimeout(10);
    try {
        tr.start();
        Statement st(conn(), QStringLiteral(
            "UPDATE PARAMETRI SET VAL_PARAMETRO = :VALORE WHERE ID_PARAMETRO = :CHIAVE AND ID_AZIENDA = :AZIENDA"), &tr);
        for (const QString& key : keys) {
            st.setParam(QStringLiteral("VALORE"), values.Value(key));
            st.setParam(QStringLiteral("CHIAVE"), key);
            st.setParam(QStringLiteral("AZIENDA"), p_Azienda);
            st.execute();
        }
        tr.commit();
    } catch (const Exception& e) {
        tr.rollback();
        throw Exception(QStringLiteral("Non è stato possibile aggiornare i progressivi dell'azienda.\r\n%1")
                            .arg(e.message()));
    }
}

} // namespace variz
