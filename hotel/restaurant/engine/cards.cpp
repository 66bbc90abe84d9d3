// Prepaid and credit card residues recomputed from their movements.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace variz {

QString TdmRist::allineamentoResiduoCard()
{
    // The list goes beside the customers' documents; without that folder there is nowhere
    // sound to put it (the root of the drive is not one), so nothing is touched.
    const QString cartella = ParAzStr("HR_CartellaDocClientiDitte").trimmed();
    if (cartella.isEmpty())
        throw Exception(QStringLiteral(
            "Impostare la cartella dei documenti clienti prima di allineare i residui delle tessere."));
    const int tentativi = ParAzInt("HR_TentativiSQL", -1);
    const auto& fs = TFormatSettings::Italian();
    QStringList log;
    for (int tipo : {1, 2, 3, 4}) {
        const bool credito = tipo == 1 || tipo == 3;
        const QString base = credito ? QStringLiteral("CREDITO") : QStringLiteral("IMPORTO");
        const QString residuo = credito ? QStringLiteral("RESIDUOCREDITO") : QStringLiteral("RESIDUO");
        for (const auto& t :
             righe(QStringLiteral("SELECT TCODE, %1, %2 FROM TESSERE WHERE TIPO = :TIPO").arg(base, residuo),
                   {{"TIPO", tipo}})) {
            const Currency totale =
                CurOf(valore(QStringLiteral("SELECT CAST(SUM(QUANT * PREZZO) AS NUMERIC(18,4)) AS TOTALE "
                                            "FROM MOVCARD WHERE TCODE = :TCODE"),
                             {{"TCODE", t.value("TCODE")}}));
            const Currency nuovo = CurOf(t.value(base)) - totale;
            ExecSQLConn(DBAzienda(),
                        QStringLiteral("UPDATE TESSERE SET %1 = :R WHERE TCODE = :TCODE").arg(residuo),
                        {{"R", nuovo}, {"TCODE", t.value("TCODE")}}, tentativi);
            log << QStringLiteral("Tessera: %1; %2: %3; Residuo esistente: %4; Residuo: %5;")
                       .arg(StrOf(t.value("TCODE")),
                            credito ? QStringLiteral("Credito") : QStringLiteral("Importo"),
                            CurrToStr(CurOf(t.value(base)), fs), CurrToStr(CurOf(t.value(residuo)), fs),
                            FloatToStr(nuovo.toDouble(), fs));
        }
    }
    const QString percorso = QDir(cartella).filePath(QStringLiteral("AllineamentoCard.txt"));
    if (log.isEmpty())
        return {};
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Impossibile scrivere il file %1").arg(percorso));
    f.write((log.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!f.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file %1").arg(percorso));
    return percorso;
}

} // namespace variz
