#include "hotel/frontoffice/operations/allotmentagenzia.h"
#include "common/core/clock.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"

namespace variz {

namespace {

Currency somma(Connection& c, const QString& sql, const SqlParamMap& p)
{
    return SQLValueDefConn(c, sql, p, Variant(Currency()), true).toCurrency();
}

} // namespace

TTotaliAgenzia::TTotaliAgenzia(TdmHotel& dm) : m_dm(dm) {}

Currency TTotaliAgenzia::getFatturatoAgenzia(int codiceAgenzia)
{
    if (codiceAgenzia < 1)
        return {};
    const int anno = ToQDate(Date()).year();
    return somma(m_dm.DBAzienda(),
                 QStringLiteral("SELECT SUM(TOTALE) FROM MOVFISC WHERE TIPOCLI = 'A' AND CODCLI = :AG AND DATA >= :DAL "
                                "AND DATA <= :AL AND ((TIPO = 'R' AND SOSPESO = 0) OR TIPO = 'F' OR "
                                "(TIPO = 'S' AND SOSPESO = 0))"),
                 {{QStringLiteral("AG"), codiceAgenzia},
                  {QStringLiteral("DAL"), Variant::fromDateTime(ToDateTime(QDate(anno, 1, 1)))},
                  {QStringLiteral("AL"), Variant::fromDateTime(ToDateTime(QDate(anno, 12, 31)))}});
}

Currency TTotaliAgenzia::getDaFatturareAgenzia(int codiceAgenzia)
{
    if (codiceAgenzia < 1)
        return {};
    const SqlParamMap p{{QStringLiteral("AG"), codiceAgenzia}};
    return somma(m_dm.DBAzienda(), QStringLiteral("SELECT SUM(IMPORTO) FROM ADDEBITI WHERE CODAG = :AG"), p)
        + somma(m_dm.DBAzienda(),
                QStringLiteral("SELECT SUM(SOSPESO) FROM SOSPESI WHERE SOSPESO > 0 AND TIPOCLI = 'A' AND CODCLI = :AG "
                               "AND TIPO = 'S' AND (TIPODOC = 'R' OR TIPODOC = 'S')"),
                p);
}

Currency TTotaliAgenzia::getSospesoAgenzia(int codiceAgenzia)
{
    if (codiceAgenzia < 1)
        return {};
    return somma(m_dm.DBAzienda(),
                 QStringLiteral("SELECT SUM(SOSPESO) FROM SOSPESI WHERE TIPO = 'S' AND TIPOCLI = 'A' AND TIPODOC = 'F' "
                                "AND CODCLI = :AG"),
                 {{QStringLiteral("AG"), codiceAgenzia}});
}

} // namespace variz
