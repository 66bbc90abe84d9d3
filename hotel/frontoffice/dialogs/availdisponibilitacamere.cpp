#include "hotel/frontoffice/dialogs/availdisponibilitacamere.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace variz {

int TFiltroPeriodo::GiorniTra(TDateTime dal, TDateTime al)
{
    return int(std::floor(al) - std::floor(dal));
}

TDateTime TFiltroPeriodo::FineDaGiorni(TDateTime dal, int giorni)
{
    return dal + giorni;
}

bool TFiltroPeriodo::Valida(const QString& dalTesto, const QString& alTesto, TDateTime& dal, TDateTime& al)
{
    TDateTime d = 0, a = 0;
    const TFormatSettings& fs = TFormatSettings::Italian();
    if (TryStrToDate(dalTesto.trimmed(), d, fs) && TryStrToDate(alTesto.trimmed(), a, fs) && a >= d) {
        dal = d;
        al = a;
        return true;
    }
    MessageDlgBeep(QStringLiteral("Date non impostate correttamente, filtro impostato sulla data di oggi!"),
                   MsgDlgType::Error, mbOK);
    dal = al = Date();
    return false;
}

QString TRigaDispCamera::TestoPrec() const
{
    return giorniPrec ? QString::number(*giorniPrec) : QStringLiteral("LIBERA");
}

QString TRigaDispCamera::TestoProx() const
{
    return giorniProx ? QString::number(*giorniProx) : QStringLiteral("LIBERA");
}

std::vector<TRigaDispCamera> TElencoDisponibilita::Carica(TdmHotel& dm, TDateTime start, TDateTime end, int tipo)
{
    const int s = int(std::floor(start)), e = int(std::floor(end));
    TDisponibilita disp(dm);
    const std::vector<TPrenotCam> soggiorni = disp.Soggiorni(0, 0, 0, true);
    std::set<int> occupate;
    for (const TPrenotCam& p : soggiorni)
        if (int(p.arrivo) < e && int(p.partenza) > s)
            occupate.insert(p.camera);
    std::vector<TRigaDispCamera> out;
    for (const TCamera& c : disp.Camere()) {
        if (c.fittizia || occupate.count(c.numero) || (tipo > 0 && c.tipo != tipo))
            continue;
        TRigaDispCamera r{c.numero, c.descrizione, c.sigla, std::nullopt, std::nullopt};
        for (const TPrenotCam& p : soggiorni) {
            if (p.camera != c.numero)
                continue;
            if (int(p.arrivo) >= e && (!r.giorniProx || int(p.arrivo) - e < *r.giorniProx))
                r.giorniProx = int(p.arrivo) - e;
            if (int(p.partenza) <= s && (!r.giorniPrec || s - int(p.partenza) < *r.giorniPrec))
                r.giorniPrec = s - int(p.partenza);
        }
        out.push_back(r);
    }
    return out;
}

void TElencoDisponibilita::Ordina(std::vector<TRigaDispCamera>& righe, Colonna colonna)
{
    const auto giorni = [](const std::optional<int>& g) { return g ? *g : -1; };
    std::stable_sort(righe.begin(), righe.end(), [&](const TRigaDispCamera& x, const TRigaDispCamera& y) {
        switch (colonna) {
        case GiorniPrima:
            return giorni(x.giorniPrec) < giorni(y.giorniPrec);
        case GiorniDopo:
            return giorni(x.giorniProx) < giorni(y.giorniProx);
        case Sigla:
            return x.sigla < y.sigla;
        case Descrizione:
            return x.descrizione < y.descrizione;
        case NumeroCamera:
            break;
        }
        return x.numero < y.numero;
    });
}

} // namespace variz
