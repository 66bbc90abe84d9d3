#include "hotel/frontoffice/dialogs/stornodaacconto.h"
#include "common/core/errors.h"
#include "common/core/variant.h"

namespace variz {

void TStornoDaAcconto::Conferma(const TFormatSettings& fs)
{
    if (m_importo <= FImporto)
        return;
    m_importo = FImporto;
    throw Exception(Format(QStringLiteral("Importo non valido: non è possibile stornare un'importo superiore "
                                          "all'ammontare massimo stornabile(%m)!"),
                           {Variant(FImporto)}, fs));
}

} // namespace variz
