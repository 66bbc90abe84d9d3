#include "hotel/frontoffice/dialogs/prezzobaseretta.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"

namespace variz {

Variant GiornoSql(TDateTime d)
{
    return Variant::fromDateTime(DateOf(d));
}

namespace {

// The band row of a package or a product; PREZZO_APPLICATO or PREZZOPAXBASE, 0 when missing.
Currency PrezzoFascia(Connection& conn, Transaction* tr, bool pacchetto, int codListino, int codItem, int idFascia,
                      TDateTime data)
{
    const QString sql = pacchetto
        ? QStringLiteral("SELECT PREZZO_APPLICATO FROM PACCHETTI_PREZZI WHERE (CODLIS = :L) AND (ID_PACCHETTO = :I) "
                         "AND (DATAINIZIO <= :D) AND (DATAFINE >= :D) AND ID = :F")
        : QStringLiteral("SELECT PREZZOPAXBASE FROM LIST_PRODOTTI WHERE (CODLIS = :L) AND (ID_PRODOTTO = :I) "
                         "AND (DATAINIZIO <= :D) AND (DATAFINE >= :D) AND ID = :F");
    Cursor c(conn, sql, tr);
    BindParams(c, {{QStringLiteral("L"), codListino},
                   {QStringLiteral("I"), codItem},
                   {QStringLiteral("D"), GiornoSql(data)},
                   {QStringLiteral("F"), idFascia}});
    c.open();
    return c.eof() || c.field(0).isNull() ? Currency() : c.field(0).toCurrency();
}

} // namespace

Currency PrezzoBasePeriodo(Connection& conn, Transaction* tr, int codListino, int codItem, int idFascia,
                           bool pacchetto, TDateTime data, int tipoPrezzo, const TListaCamereTipo& camere)
{
    if (pacchetto) {
        if (tipoPrezzo == 0 || tipoPrezzo == 1)
            return PrezzoFascia(conn, tr, true, codListino, codItem, idFascia, data);
        if (tipoPrezzo != 2)
            return {};
        const Currency prezzo = PrezzoFascia(conn, tr, true, codListino, codItem, idFascia, data);
        Currency totale;
        for (const TCamereTipo& c : camere)
            if (c.Quantita > 0)
                totale += prezzo * c.Quantita;
        return totale;
    }
    if (tipoPrezzo == 0)
        return PrezzoFascia(conn, tr, false, codListino, codItem, idFascia, data);
    if (tipoPrezzo != 1)
        return {};
    Cursor c(conn,
             QStringLiteral("SELECT LT.PREZZO FROM LIST_PRODOTTI LP INNER JOIN LIST_TIPOCAM LT ON LP.ID = LT.ID_LISTPRODOTTO "
                            "WHERE (LP.CODLIS = :L) AND (LP.ID_PRODOTTO = :I) AND (LP.DATAINIZIO <= :D) "
                            "AND (LP.DATAFINE >= :D) AND LP.ID = :F AND LT.ID_TIPOCAM = :T"),
             tr);
    Currency totale;
    for (const TCamereTipo& camera : camere) {
        if (camera.Quantita <= 0)
            continue;
        BindParams(c, {{QStringLiteral("L"), codListino},
                       {QStringLiteral("I"), codItem},
                       {QStringLiteral("D"), GiornoSql(data)},
                       {QStringLiteral("F"), idFascia},
                       {QStringLiteral("T"), camera.TipoCam}});
        c.open();
        if (!c.eof() && !c.field(0).isNull())
            totale += c.field(0).toCurrency() * camera.Quantita;
        c.close();
    }
    return totale;
}

TListaCamereTipo CamerePrenotazione(Connection& conn, Transaction* tr, int codPre, TTipoPrenotaz tipoPre,
                                    TDateTime dal, TDateTime al)
{
    const bool richiesta = tipoPre == TTipoPrenotaz::tpRichiesta;
    QString sql = QStringLiteral("SELECT TIPOCAM, %1 FROM %2 WHERE (CODPRE = :P)")
                      .arg(richiesta ? QStringLiteral("QTACAM") : QStringLiteral("1"),
                           QLatin1String(TabellaCamerePrenotazione(tipoPre)));
    SqlParamMap params{{QStringLiteral("P"), codPre}};
    if (dal < al) {
        sql += QStringLiteral(" AND (ARRIVO <= :DAL) AND (PARTENZA >= :AL)");
        params.insert(QStringLiteral("DAL"), GiornoSql(dal));
        params.insert(QStringLiteral("AL"), GiornoSql(al));
    }
    Cursor c(conn, sql, tr);
    BindParams(c, params);
    TListaCamereTipo camere;
    for (c.open(); !c.eof(); c.next())
        camere.push_back({c.field(0).isNull() ? 0 : c.field(0).toInt(), c.field(1).isNull() ? 0 : c.field(1).toInt()});
    return camere;
}

Currency PercentoDi(Currency importo, Currency p)
{
    // (a / 1e4) × (b / 1e4) / 100 units are a × b / 1e8 cents.
    const __int128 n = static_cast<__int128>(importo.raw()) * p.raw();
    const __int128 d = 100000000;
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 doppio = (r < 0 ? -r : r) * 2;
    if (doppio > d || (doppio == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return Currency::fromRaw(static_cast<int64_t>(q) * 100);
}

} // namespace variz
