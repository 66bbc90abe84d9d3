#include "hotel/settings/login/fatturaelettronica.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QDate>
#include <utility>
#include <vector>

namespace variz {

const QString kDescFatturaCortesiaElettronica = QStringLiteral(
    "Stampa priva di valenza giuridico-fiscale ai sensi dell\u2019articolo 21 Dpr 633/72, salvo per i soggetti non "
    "titolari di partita iva e/o non residenti ai sensi del comma 909 art.1 L.205/2017");

bool DaChiedereFatturaElettronica(const TParametri& parametri, int anno, int mese, int giorno)
{
    return QDate(anno, mese, giorno) >= QDate(2019, 1, 1) && !parametri.fattElett_Attiva && !parametri.fattElett_Avviso;
}

void ImpostaFatturaElettronica(IAttivazioneFatturaElettronica& domanda, TParametriAzienda& azienda,
                               TParametri& parametri)
{
    const std::optional<bool> attiva = domanda.ChiediFatturaElettronica();
    if (!attiva)
        return;

    std::vector<std::pair<QString, QString>> righe;
    righe.emplace_back(QStringLiteral("HR_FattElett_Attivo"), *attiva ? QStringLiteral("si") : QStringLiteral("no"));
    if (*attiva)
        righe.emplace_back(QStringLiteral("HR_FattElett_DescFatturaProforma"), kDescFatturaCortesiaElettronica);
    righe.emplace_back(QStringLiteral("HR_FattElett_Avviso"), QStringLiteral("si"));
    azienda.WriteParamsAzienda(righe);

    for (const auto& [chiave, valore] : righe)
        azienda.SetParam(chiave, valore);
    parametri.fattElett_Attiva = *attiva;
    if (*attiva)
        parametri.fattElett_DescFatturaCortesia = kDescFatturaCortesiaElettronica;
    parametri.fattElett_Avviso = true;
}

} // namespace variz
