// Stock unloading of the finished product sold as a dish.
#include "common/core/datetime.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/services/dbutils.h"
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
    const Currency prezzo = CurOf(a.value("PRACQUISTO"));
    const Currency totale = prezzo.mulDouble(q);
    const int catMerc = ParAzInt("HR_CatMerc", 0);
    const bool scarico = q < 0;
    ExecSQLConn(DBAzienda(),
                QStringLiteral(
                    "INSERT INTO MOVMAG(CODART, TIPO, DATA, NUMFATT, DESCRIZ, QUANT, PREZZO, TOTALE, CODCF, "
                    "DAMAGAZZINO, AMAGAZZINO) VALUES (:codArt, :tipo, :datax, :numFatt, :descriz, :quant, "
                    ":prezzo, :totale, :codCF, :daMagazzino, :aMagazzino)"),
                {{"codArt", a.value("CODICE")},
                 {"tipo", scarico ? 1 : 0},
                 {"datax", Variant::fromDateTime(std::floor(d))},
                 {"numFatt", numdoc},
                 {"descriz", StrOf(a.value("DESCRIZIONE")).left(40)},
                 {"quant", q},
                 {"prezzo", prezzo},
                 {"totale", totale},
                 {"codCF", catMerc != 0 ? Variant(catMerc) : a.value("IDCATMERC")},
                 {"daMagazzino", scarico ? Variant(magazzino) : Variant::null()},
                 {"aMagazzino", scarico ? Variant::null() : Variant(magazzino)}},
                0);
    const SqlParamMap totali{{"idMagazzino", magazzino},
                             {"idArticolo", a.value("CODICE")},
                             {"valCarichi", scarico ? Currency() : totale},
                             {"totCarichi", scarico ? 0.0 : q},
                             {"valScarichi", scarico ? -totale : Currency()},
                             {"totScarichi", scarico ? -q : 0.0}};
    // A warehouse that never held the article gets its totals row now, so that the
    // movement is counted instead of lost.
    Statement upd(DBAzienda(),
                  QStringLiteral("UPDATE PROGRMAG SET VALCARICHI = COALESCE(VALCARICHI, 0) + :valCarichi, "
                                 "TOTCARICHI = COALESCE(TOTCARICHI, 0) + :totCarichi, VALSCARICHI = "
                                 "COALESCE(VALSCARICHI, 0) + :valScarichi, "
                                 "TOTSCARICHI = COALESCE(TOTSCARICHI, 0) + :totScarichi WHERE IDMAGAZZINO = "
                                 ":idMagazzino AND IDARTICOLO = :idArticolo"));
    BindParams(upd, totali);
    upd.execute();
    if (upd.rowsAffected() == 0)
        ExecSQLConn(
            DBAzienda(),
            QStringLiteral(
                "INSERT INTO PROGRMAG (IDMAGAZZINO, IDARTICOLO, VALCARICHI, TOTCARICHI, VALSCARICHI, "
                "TOTSCARICHI) "
                "VALUES (:idMagazzino, :idArticolo, :valCarichi, :totCarichi, :valScarichi, :totScarichi)"),
            totali, 0);
}

} // namespace variz
