#pragma once
// TTassaSoggiornoFonte: where the tourist tax reads a rate line's occupants and the
// periodic amounts of occupant types. The hotel data layer registers the implementation
// over its tables (DETTPREN, DETTPAXRETTA with TIPIPAX, PERIODITASSA); tests pass fakes.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QList>
#include <QString>

namespace variz {

struct TLineaOccupanti
{
    int idTipoPax = 0;
    int quantita = 0;
    Currency prezzo;            // the line's price per person and night
    bool esente = false;        // the type is exempt from the tax
    Currency importoTassa;      // the type's fixed amount
    bool tassaPeriodica = false; // the type's amount depends on the night
};

struct TRigaRettaTassa
{
    QString tratt;
    QString pacchetto;          // "S" for a package
    Currency retta;
    QList<TLineaOccupanti> linee;
};

class TTassaSoggiornoFonte
{
public:
    virtual ~TTassaSoggiornoFonte() = default;
    virtual TRigaRettaTassa RigaRetta(int idDettPren) = 0;
    // The amount of a periodic type valid on that night (0 when no period holds it).
    virtual Currency ImportoPeriodico(int idTipoPax, TDateTime giorno) = 0;
};

} // namespace variz
