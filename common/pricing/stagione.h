#pragma once
// TStagione: one season of a price list: its days (both included), the package flag, the
// price band and the weekdays it applies on ("S" flags, Monday to Sunday), with its prices:
// the board prices of the classic layout, or the base price per person and the prices per
// room type of the product layout, and its supplements and reductions.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/pricing/riduzione.h"
#include "common/pricing/supp.h"
#include "common/pricing/tipocam.h"
#include <QList>
#include <QString>
#include <array>

namespace variz {

class TStagione
{
public:
    TDateTime Dal = 0;
    TDateTime Al = 0;
    bool Pacchetto = false;
    int ID_FasciaPrezzo = 0;
    QString F_Lun, F_Mar, F_Mer, F_Gio, F_Ven, F_Sab, F_Dom;

    // Classic layout: full board, half board, bed and breakfast, room only, extras 1 to 8.
    Currency PC, MP, BB, PN;
    std::array<Currency, 8> AP{};
    // Product layout: price per person, or per room type.
    Currency PrezzoBase;
    QList<TTipoCam> TipoCam;
    QList<TSupp> Supplementi;
    QList<TRiduzione> Riduzioni;

    // Position of the supplement / guest type in Supplementi / Riduzioni, -1 when absent.
    int IndiceSupplemento(int idSupp) const;
    int IndiceRiduzione(int idTipoPax) const;

    // True when the flag of the date's weekday is exactly "S".
    bool GiornoinStagione(TDateTime data) const;
};

} // namespace variz
