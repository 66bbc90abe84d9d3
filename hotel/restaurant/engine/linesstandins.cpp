// The checks, kitchen texts, list prices and destinations the line operations rely on. The
// table operations and the data module provide routines with the same rules
// (verifica_tavolo_aperto, verifica_prenotazione_aperta, DescrizioneComanda,
// DescrizioneLinguaComanda, getPrezzo, getPrezzoPercentuale, GetDestinazioni); once they sit
// in one module, these bodies call them and this file goes.
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"

namespace variz {

void TdmRist::controllaTavoloAperto()
{
    verifica_tavolo_aperto();
}

void TdmRist::controllaPrenotazioneAperta()
{
    verifica_prenotazione_aperta();
}

Currency TdmRist::prezzoListino(int piatto, int listino)
{
    const Variant v = SQLValueDefConn(
        DBAzienda(),
        QStringLiteral("SELECT PREZZO FROM LISTINIPIATTI WHERE CODICEPIATTO = :P AND CODICELISTINO = :L"),
        {{"P", piatto}, {"L", listino == 0 ? 1 : listino}}, Variant(Currency()), true);
    return v.toCurrency();
}

Currency TdmRist::prezzoPercentuale(int piatto, int listino)
{
    return CurOf(valore(
        QStringLiteral(
            "SELECT PREZZOPERCENTUALE FROM LISTINIPIATTI WHERE CODICEPIATTO = :P AND CODICELISTINO = :L"),
        {{"P", piatto}, {"L", listino == 0 ? 1 : listino}}));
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

} // namespace variz
