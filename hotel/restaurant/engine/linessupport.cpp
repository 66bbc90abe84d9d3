// Shared pieces of the line operations: row reads, the open-table and open-booking checks,
// list prices and kitchen destinations, the test hooks.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"

namespace variz {

std::vector<QMap<QString, Variant>> TdmRist::righe(const QString& sql, const SqlParamMap& params)
{
    Cursor c(DBAzienda(), sql);
    BindParams(c, params);
    c.open();
    std::vector<QMap<QString, Variant>> out;
    for (; !c.eof(); c.next()) {
        QMap<QString, Variant> r;
        for (int i = 0; i < c.fieldCount(); ++i)
            r.insert(c.fieldName(i).toUpper(), c.field(i));
        out.push_back(std::move(r));
    }
    return out;
}

Variant TdmRist::valore(const QString& sql, const SqlParamMap& params)
{
    return SQLValueConn(DBAzienda(), sql, params, QString());
}

QMap<QString, Variant> TdmRist::riga(const QString& sql, const SqlParamMap& params)
{
    auto all = righe(sql, params);
    return all.empty() ? QMap<QString, Variant>{} : all.front();
}

QMap<QString, Variant> TdmRist::rigaTavolo()
{
    return riga(QStringLiteral("SELECT * FROM TAVOLI WHERE CODICE = :T"), {{"T", FTavoloCorrente}});
}

void TdmRist::controllaTavoloAperto()
{
    const auto t = rigaTavolo();
    if (t.isEmpty() || t.value("LOCKEDBY").isNullOrUnassigned())
        throw Exception(QStringLiteral("Il tavolo %1 (tbTavoliCodice: %2) non è aperto")
                            .arg(FTavoloCorrente)
                            .arg(t.isEmpty() ? 0 : t.value("CODICE").toInt()));
}

void TdmRist::controllaPrenotazioneAperta()
{
    const Variant lock = valore(QStringLiteral("SELECT LOCKEDBY FROM PRZRIST WHERE CODICE = :C"),
                                      {{"C", FPrenotazCorrente}});
    if (lock.isNullOrUnassigned())
        throw Exception(QStringLiteral("La prenotazione %1 non è aperta").arg(FPrenotazCorrente));
}

int TdmRist::listinoTavolo()
{
    const int l = rigaTavolo().value("LCORRENTE").isNullOrUnassigned()
                      ? 0 : rigaTavolo().value("LCORRENTE").toInt();
    return l == 0 ? 1 : l;
}

Currency TdmRist::prezzoListino(int piatto, int listino)
{
    const Variant v = SQLValueDefConn(
        DBAzienda(),
        QStringLiteral("SELECT PREZZO FROM LISTINIPIATTI WHERE CODICEPIATTO = :P AND CODICELISTINO = :L"),
        {{"P", piatto}, {"L", listino == 0 ? 1 : listino}}, Variant(Currency()), true);
    return v.toCurrency();
}

void TdmRist::destinazioniPiatto(int piatto, int tavolo, int dest[6])
{
    auto p = riga(QStringLiteral("SELECT CATEGORIA, DESTINAZ1, DESTINAZ2, DESTINAZ3, DESTINAZ4, "
                                 "DESTINAZ5, DESTINAZ6 FROM PIATTI WHERE CODICE = :P"),
                  {{"P", piatto}});
    for (int i = 0; i < 6; ++i)
        dest[i] = 0;
    if (p.isEmpty())
        return;
    const auto z = riga(QStringLiteral("SELECT D.* FROM DESTZONE D INNER JOIN TAVOLI T ON T.ZONA = D.ZONA "
                                       "WHERE T.CODICE = :T AND D.CATEGORIA = :C"),
                        {{"T", tavolo}, {"C", p.value("CATEGORIA")}});
    const auto& src = z.isEmpty() ? p : z;
    for (int i = 0; i < 6; ++i)
        dest[i] = IntOf(src.value(QStringLiteral("DESTINAZ%1").arg(i + 1)));
}

void TdmRist::ApriTavoloPerTest(int tavolo, const QString& utente)
{
    ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = :U WHERE CODICE = :T"),
                {{"U", utente}, {"T", tavolo}}, 0);
    FTavoloCorrente = tavolo;
    FScontrinoComanda = std::make_unique<TScontrinoComanda>();
}

void TdmRist::ApriPrenotazPerTest(int codpre, const QString& utente)
{
    ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PRZRIST SET LOCKEDBY = :U WHERE CODICE = :C"),
                {{"U", utente}, {"C", codpre}}, 0);
    FPrenotazCorrente = codpre;
}

} // namespace variz
