#include "hotel/fiscal/ecr/datiecr.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"

namespace variz {

namespace {

Variant Valore(Connection& conn, const QString& sql, int id)
{
    return SQLValueConn(conn, sql, SqlParamMap{{QStringLiteral("ID"), Variant(id)}});
}

} // namespace

std::optional<QString> TDatiECRDatabase::testo(const QString& sql, int id)
{
    const Variant v = Valore(m_conn, sql, id);
    if (v.isNullOrUnassigned())
        return std::nullopt;
    return v.toString();
}

std::optional<QString> TDatiECRDatabase::SalesType(int reparto)
{
    return testo(QStringLiteral("SELECT SALESTYPE FROM REPARTI WHERE CODICE = :ID"), reparto);
}

std::optional<QString> TDatiECRDatabase::CodiceRegistratore(int idTipoPagamento)
{
    return testo(QStringLiteral("SELECT CODECR FROM TIPIPAGAMENTO WHERE ID = :ID"), idTipoPagamento);
}

std::optional<QString> TDatiECRDatabase::DescrizionePagamento(int idTipoPagamento)
{
    return testo(QStringLiteral("SELECT DESCRIZIONE FROM TIPIPAGAMENTO WHERE ID = :ID"), idTipoPagamento);
}

namespace {

std::optional<int> InteroPagamento(Connection& conn, const QString& sql, int idTipoPagamento)
{
    const Variant v = Valore(conn, sql, idTipoPagamento);
    if (v.isNullOrUnassigned())
        return std::nullopt;
    return v.toInt();
}

} // namespace

std::optional<int> TDatiECRDatabase::NaturaPagamento(int idTipoPagamento)
{
    return InteroPagamento(m_conn, QStringLiteral("SELECT NATURA FROM TIPIPAGAMENTO WHERE ID = :ID"), idTipoPagamento);
}

std::optional<int> TDatiECRDatabase::SubTenderPagamento(int idTipoPagamento)
{
    return InteroPagamento(m_conn, QStringLiteral("SELECT SUBTENDERCC FROM TIPIPAGAMENTO WHERE ID = :ID"), idTipoPagamento);
}

double TDatiECRDatabase::AliquotaReparto(int reparto)
{
    const Variant v = Valore(m_conn,
                             QStringLiteral("SELECT FIRST 1 AI.ALIQUOTA FROM CPIATTI CP "
                                            "JOIN VOC V ON CP.VOCEADD = V.CODICE "
                                            "JOIN ALIQUOTEIVA AI ON V.IDALIQUOTAIVA = AI.ID "
                                            "WHERE CP.REPARTO = :ID"),
                             reparto);
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}

Currency TDatiECRDatabase::AliquotaDaId(int idAliquotaIva)
{
    const Variant v = Valore(m_conn, QStringLiteral("SELECT ALIQUOTA FROM ALIQUOTEIVA WHERE ID = :ID"), idAliquotaIva);
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

std::optional<int> TDatiECRDatabase::IdAliquota(Currency aliquota)
{
    const Variant v = SQLValueConn(m_conn, QStringLiteral("SELECT FIRST 1 ID FROM ALIQUOTEIVA WHERE ALIQUOTA = :A ORDER BY ID"),
                                   SqlParamMap{{QStringLiteral("A"), Variant(aliquota)}});
    if (v.isNullOrUnassigned())
        return std::nullopt;
    return v.toInt();
}

int TDatiECRVuoti::NuovoCodiceMovFisc()
{
    throw Exception(QStringLiteral("Nessun archivio aperto: impossibile numerare il movimento fiscale."));
}

int TDatiECRDatabase::NuovoCodiceMovFisc()
{
    return int(GenId(m_conn, QStringLiteral("MOVFISC_CODICE_GEN")));
}

} // namespace variz
