#include "hotel/frontoffice/operations/tassaagenzia.h"
#include "common/core/clock.h"
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"

namespace variz {

void AddebitaTassaSoggiornoAgenzia(TdmHotel& dm, const TPostingScrittura::Regole& regole,
                                   const TTassaPosting::VoceTassa& voce, int codiceExtra, int codicePrenotazione,
                                   int codiceAgenzia, int numeroCamera, Currency ImportoTassaSogg)
{
    voce.richiedi();
    TPostingAddebito a;
    a.set(QStringLiteral("CODAG"), codiceAgenzia >= 1 ? codiceAgenzia : 0);
    a.set(QStringLiteral("CODPRE"), codicePrenotazione);
    a.set(QStringLiteral("DATA"), Variant::fromDateTime(Date()));
    a.set(QStringLiteral("CODVOCE"), voce.voce);
    if (voce.subVoc > 0)
        a.set(QStringLiteral("IDSUBVOC"), voce.subVoc);
    if (voce.centroRicavo > 0)
        a.set(QStringLiteral("IDCENTRORICAVO"), voce.centroRicavo);
    a.set(QStringLiteral("IMPORTO"), ImportoTassaSogg);
    a.set(QStringLiteral("QUANT"), 1.0);
    a.set(QStringLiteral("CODCAM"), numeroCamera);
    // The column holds 18 characters: the text is cut as every note is.
    a.set(QStringLiteral("NOTE"), QStringLiteral("Tassa Sogg.Carico Ag.").left(18));
    a.set(QStringLiteral("CODEXTRA"), codiceExtra);

    Transaction tr(dm.DBAzienda());
    tr.start();
    TPostingScrittura out(dm.DBAzienda(), tr, regole);
    out.scrivi(a);
    tr.commit();
}

} // namespace variz
