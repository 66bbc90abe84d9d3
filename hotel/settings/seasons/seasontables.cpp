#include "hotel/settings/seasons/seasontables.h"

#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"

#include <functional>

namespace variz {

namespace {

TDateTime dateOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toDateTime();
}

Currency currOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

int intOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

QString textOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

void forEachRow(Connection& conn, const QString& sql, const SqlParamMap& params, const std::function<void(Cursor&)>& row)
{
    std::unique_ptr<Cursor> c = CreateCursorConn(conn, sql, false);
    for (auto it = params.begin(); it != params.end(); ++it)
        c->setParam(it.key(), it.value());
    c->open();
    while (!c->eof()) {
        row(*c);
        c->next();
    }
}

} // namespace

QList<ISeasonSource::ListinoRow> TSeasonTables::Listini()
{
    QList<ListinoRow> out;
    forEachRow(*m_conn,
               QStringLiteral("SELECT DAL, AL, TPC, TMP, TBB, TPN, AP1, AP2, AP3, AP4, AP5, AP6, AP7, AP8, PACCHETTO "
                              "FROM LISTINI WHERE CODLIS = :CODLIS"),
               {{QStringLiteral("CODLIS"), Variant(m_listinoCorrente)}}, [&](Cursor& c) {
                   ListinoRow r;
                   r.dal = dateOf(c.field(0));
                   r.al = dateOf(c.field(1));
                   r.tpc = currOf(c.field(2));
                   r.tmp = currOf(c.field(3));
                   r.tbb = currOf(c.field(4));
                   r.tpn = currOf(c.field(5));
                   for (int i = 0; i < 8; ++i)
                       r.ap[size_t(i)] = currOf(c.field(6 + i));
                   r.pacchetto = textOf(c.field(14));
                   out.append(r);
               });
    return out;
}

QList<ISeasonSource::SupplementoRow> TSeasonTables::Supplementi()
{
    QList<SupplementoRow> out;
    forEachRow(*m_conn,
               QStringLiteral("SELECT DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC FROM LISTSUPP WHERE CODLIS = :CODLIS"),
               {{QStringLiteral("CODLIS"), Variant(m_listinoCorrente)}}, [&](Cursor& c) {
                   out.append(SupplementoRow{dateOf(c.field(0)), dateOf(c.field(1)), intOf(c.field(2)),
                                          currOf(c.field(3)), currOf(c.field(4))});
               });
    return out;
}

QList<ISeasonSource::RiduzioneRow> TSeasonTables::Riduzioni()
{
    QList<RiduzioneRow> out;
    forEachRow(*m_conn,
               QStringLiteral("SELECT DAL, AL, IDTIPOPAX, SCONTOIMP, SCONTOPERC FROM LISTRID WHERE CODLIS = :CODLIS"),
               {{QStringLiteral("CODLIS"), Variant(m_listinoCorrente)}}, [&](Cursor& c) {
                   out.append(RiduzioneRow{dateOf(c.field(0)), dateOf(c.field(1)), intOf(c.field(2)),
                                        currOf(c.field(3)), currOf(c.field(4))});
               });
    return out;
}

QList<ISeasonSource::ListProdottoRow> TSeasonTables::ListProdotti()
{
    QString sql = QStringLiteral("SELECT ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, FLAG_LUN, "
                                 "FLAG_MAR, FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM FROM LIST_PRODOTTI");
    SqlParamMap params;
    if (m_filtroProdotti) {
        sql += QStringLiteral(" WHERE CODLIS = :CODLIS AND ID_PRODOTTO = :ID_PRODOTTO");
        params.insert(QStringLiteral("CODLIS"), Variant(m_filtroProdotti->first));
        params.insert(QStringLiteral("ID_PRODOTTO"), Variant(m_filtroProdotti->second));
    }
    sql += QStringLiteral(" ORDER BY DATAINIZIO, DATAFINE");
    QList<ListProdottoRow> out;
    forEachRow(*m_conn, sql, params, [&](Cursor& c) {
        ListProdottoRow r;
        r.id = intOf(c.field(0));
        r.codlis = intOf(c.field(1));
        r.idProdotto = intOf(c.field(2));
        r.dataInizio = dateOf(c.field(3));
        r.dataFine = dateOf(c.field(4));
        r.prezzoPaxBase = currOf(c.field(5));
        for (int i = 0; i < 7; ++i)
            r.flag[size_t(i)] = textOf(c.field(6 + i));
        out.append(r);
    });
    return out;
}

QList<ISeasonSource::PacchettoPrezzoRow> TSeasonTables::PacchettiPrezzi()
{
    QString sql = QStringLiteral("SELECT ID, DATAINIZIO, DATAFINE FROM PACCHETTI_PREZZI");
    SqlParamMap params;
    if (m_filtroPacchetti) {
        sql += QStringLiteral(" WHERE CODLIS = :CODLIS AND ID_PACCHETTO = :ID_PACCHETTO");
        params.insert(QStringLiteral("CODLIS"), Variant(m_filtroPacchetti->first));
        params.insert(QStringLiteral("ID_PACCHETTO"), Variant(m_filtroPacchetti->second));
    }
    sql += QStringLiteral(" ORDER BY DATAINIZIO, DATAFINE");
    QList<PacchettoPrezzoRow> out;
    forEachRow(*m_conn, sql, params, [&](Cursor& c) {
        out.append(PacchettoPrezzoRow{intOf(c.field(0)), dateOf(c.field(1)), dateOf(c.field(2))});
    });
    return out;
}

QList<ISeasonSource::ListRiduzioneRow> TSeasonTables::ListRiduzioni(int codlis, int idListProdotto)
{
    QList<ListRiduzioneRow> out;
    forEachRow(*m_conn,
               QStringLiteral("SELECT ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE FROM LIST_RIDUZIONI "
                              "WHERE CODLIS = :CODLIS AND ID_LISTPRODOTTO = :ID ORDER BY ID"),
               {{QStringLiteral("CODLIS"), Variant(codlis)}, {QStringLiteral("ID"), Variant(idListProdotto)}},
               [&](Cursor& c) {
                   const Variant perc = c.field(2);
                   out.append(ListRiduzioneRow{intOf(c.field(0)), currOf(c.field(1)),
                                            perc.isNullOrUnassigned() ? 0.0 : perc.toDouble()});
               });
    return out;
}

QList<ISeasonSource::ListTipoCamRow> TSeasonTables::ListTipoCam(int codlis, int idListProdotto)
{
    QList<ListTipoCamRow> out;
    forEachRow(*m_conn,
               QStringLiteral("SELECT ID_TIPOCAM, PREZZO FROM LIST_TIPOCAM "
                              "WHERE CODLIS = :CODLIS AND ID_LISTPRODOTTO = :ID ORDER BY ID"),
               {{QStringLiteral("CODLIS"), Variant(codlis)}, {QStringLiteral("ID"), Variant(idListProdotto)}},
               [&](Cursor& c) { out.append(ListTipoCamRow{intOf(c.field(0)), currOf(c.field(1))}); });
    return out;
}

Variant TSeasonTables::TipoPrezzo(int idProdotto)
{
    return SQLValueConn(*m_conn, QStringLiteral("SELECT TIPOPREZZO FROM PRODOTTI WHERE ID = :ID"),
                        {{QStringLiteral("ID"), Variant(idProdotto)}});
}

} // namespace variz
