#include "hotel/frontoffice/operations/tassaagenzia.h"
#include "common/core/clock.h"
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"

namespace variz {

void AddebitaTassaSoggiornoAgenzia(TdmHotel& dm, const TPostingScrittura::Regole& regole, int codicePrenotazione,
                                   int codiceAgenzia, int numeroCamera, Currency ImportoTassaSogg, int codiceExtra)
{
    TPostingAddebito a;
    a.set(QStringLiteral("CODAG"), codiceAgenzia >= 1 ? codiceAgenzia : 0);
    a.set(QStringLiteral("CODPRE"), codicePrenotazione);
    a.set(QStringLiteral("DATA"), Variant::fromDateTime(Date()));
    if (dm.TassaSoggiornoVoceAddebito() > 0)
        a.set(QStringLiteral("CODVOCE"), dm.TassaSoggiornoVoceAddebito());
    if (dm.TassaSoggiornoSubVoc() > 0)
        a.set(QStringLiteral("IDSUBVOC"), dm.TassaSoggiornoSubVoc());
    if (dm.TassaSoggiornoCentroRicavo() > 0)
        a.set(QStringLiteral("IDCENTRORICAVO"), dm.TassaSoggiornoCentroRicavo());
    a.set(QStringLiteral("IMPORTO"), ImportoTassaSogg);
    a.set(QStringLiteral("QUANT"), 1.0);
    a.set(QStringLiteral("CODCAM"), numeroCamera);
    a.set(QStringLiteral("NOTE"), QStringLiteral("Tassa Sogg.Carico Ag."));
    a.set(QStringLiteral("CODEXTRA"), codiceExtra);

    Transaction tr(dm.DBAzienda());
    tr.start();
    TPostingScrittura out(dm.DBAzienda(), tr, regole);
    out.scrivi(a);
    tr.commit();
}

} // namespace variz
