// Stock unloading of the finished product sold as a dish.
#include "common/core/datetime.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/services/dbutils.h"
#include "hotel/data/magazzino.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include <climits>
#include <cmath>

namespace variz {

void TdmRist::ScaricaDaMagazzino(TDateTime d, int piatto, double quant, const QString& numdoc)
{
    const int magazzino = ParPostInt("HR_MagScarico", -2147483647);
    if (magazzino <= -2147483647 || quant == 0 || TDBUtils::IsMainPiattoMix(DBAzienda(), piatto))
        return;
    const double q = -quant;
    const auto a = riga(QStringLiteral("SELECT A.CODICE, A.DESCRIZIONE, A.IDCATMERC, A.PRACQUISTO "
                                       "FROM INGRED I INNER JOIN ARTICOLI A ON I.CODMAG = A.CODICE "
                                       "WHERE (I.PIATTO = :codicePiatto) AND (I.PRODFINITO = 'S')"),
                        {{"codicePiatto", piatto}});
    if (a.isEmpty())
        return;
    TMovimentoMagazzino m;
    m.codArt = StrOf(a.value("CODICE"));
    m.data = std::floor(d);
    m.numFatt = numdoc;
    m.descriz = StrOf(a.value("DESCRIZIONE"));
    m.quant = q;
    m.prezzo = CurOf(a.value("PRACQUISTO"));
    m.totale = m.prezzo.mulDouble(q);
    const int catMerc = ParAzInt("HR_CatMerc", 0);
    m.codCF = catMerc != 0 ? Variant(catMerc) : a.value("IDCATMERC");
    m.magazzino = magazzino;
    RegistraMovimentoMagazzino(DBAzienda(), nullptr, m);
}

} // namespace variz
