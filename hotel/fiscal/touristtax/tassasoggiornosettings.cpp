#include "hotel/fiscal/touristtax/tassasoggiornosettings.h"
#include "common/core/formatsettings.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

void TTassaSoggiornoSettings::LeggiLimite(const QString& testo, Currency& minimo, Currency& massimo)
{
    minimo = massimo = Currency();
    QString plain = testo;
    plain.remove(u'.');
    const QStringList parts = plain.split(u';');
    if (parts.size() < 2)
        return;
    Currency lo, hi;
    const TFormatSettings& fs = TFormatSettings::Italian();
    if (!TryStrToCurr(parts[0].trimmed(), lo, fs) || !TryStrToCurr(parts[1].trimmed(), hi, fs))
        return;
    minimo = lo;
    massimo = hi;
}

TTassaSoggiornoSettings TTassaSoggiornoSettings::FromParametri(const TParametriAzienda& p)
{
    TTassaSoggiornoSettings s;
    s.Modo = p.GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_MODO"), -1);
    s.CodiceExtra = p.GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_EXTRA"), -1);
    s.LimiteGiorni = p.GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_LIMITEGG"), 0);
    s.Gestione = p.GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_GESTIONE"), 0);
    s.DestinazioneStampaGestSep =
        p.Postazione().GetStringParam(QStringLiteral("H_StampaTassaSoggiornoSeparata"), QString());
    s.ValidaDal = p.GetDateParam(QStringLiteral("H_TASSA_SOGGIORNO_VALE_DAL"), DataNonImpostata);
    s.ValidaAl = p.GetDateParam(QStringLiteral("H_TASSA_SOGGIORNO_VALE_AL"), DataNonImpostata);
    s.TipoPagamentoCaricoAgenzia = p.GetIntParam(QStringLiteral("H_Pagamenti_TassaSoggiornoAgenzia"), 0);
    for (int i = 0; i < 5; ++i) {
        TLimiteImporto& band = s.LimitiImporti[size_t(i)];
        LeggiLimite(p.GetStringParam(QStringLiteral("H_TASSA_SOGGIORNO_LIMITE%1").arg(i + 1), QString()),
                    band.ImportoMin, band.ImportoMax);
        band.Importo = p.GetCurrParam(QStringLiteral("H_TASSA_SOGGIORNO_IMPORTO%1").arg(i + 1), Currency());
    }
    return s;
}

} // namespace variz
