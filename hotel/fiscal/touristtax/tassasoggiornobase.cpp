#include "hotel/fiscal/touristtax/tassasoggiornobase.h"
#include "common/core/errors.h"
#include <cmath>

namespace variz {

TTassaSoggiornoBase::TTassaSoggiornoBase(const TTassaSoggiornoSettings& s)
    : FModo(s.Modo), FCodiceExtra(s.CodiceExtra), FLimiteGiorni(s.LimiteGiorni), FGestione(s.Gestione),
      DestinazioneStampaGestSep(s.DestinazioneStampaGestSep), FValidaDal(s.ValidaDal), FValidaAl(s.ValidaAl),
      TipoPagamentoCaricoAgenzia(s.TipoPagamentoCaricoAgenzia), LimitiImporti(s.LimitiImporti)
{
}

TTassaSoggiornoBase::TTassaSoggiornoBase(const TParametriAzienda& parametri)
    : TTassaSoggiornoBase(TTassaSoggiornoSettings::FromParametri(parametri))
{
}

bool TTassaSoggiornoBase::PeriodoTassaSoggiornoValido(TDateTime dataSoggiorno) const
{
    const auto unset = [](TDateTime d) { return d <= TTassaSoggiornoSettings::DataNonImpostata; };
    if (unset(FValidaDal) || unset(FValidaAl))
        return true;
    const TDateTime day = DateOf(dataSoggiorno);
    return day >= DateOf(FValidaDal) && day <= DateOf(FValidaAl);
}

Currency TTassaSoggiornoBase::CalcolaImportoTassa(const QString& trattamento, const QString& pacchetto,
                                                  int quantita, Currency prezzo, Currency retta,
                                                  TDateTime dal, TDateTime al) const
{
    if (quantita <= 0)
        return Currency();
    Currency perPersona = trattamento == QStringLiteral("AP") ? retta / quantita : prezzo;
    if (pacchetto == QStringLiteral("S")) {
        const auto giorni = int64_t(std::llround(DateOf(al) - DateOf(dal)));
        if (giorni <= 0)
            throw Exception(QStringLiteral("Il pacchetto non ha giorni: impossibile calcolare la tassa di soggiorno."));
        perPersona = perPersona / giorni;
    }
    for (const TLimiteImporto& band : LimitiImporti) {
        if (band.ImportoMin <= perPersona && band.ImportoMax >= perPersona)
            return band.Importo * quantita;
    }
    throw Exception(QStringLiteral("Importo non riconducibile a nessuno scaglione impostato nella configurazione corrente."));
}

} // namespace variz
