#pragma once
// TDatiFattElettPA: the extra data of an electronic invoice to a public administration -
// the authorising document (0 purchase order, 1 contract, 2 agreement, -1 none) with its
// id, the CUP and CIG codes, the administration's reference and the attachments flag.
#include <QString>

namespace variz {

struct TDatiFattElettPA
{
    int Sezione = -1;
    QString IdDocumento, CodiceCUP, CodiceCIG, RifAmministrazione;
    bool Allegati = false;

    // With the codes box ticked: the reason the data cannot be confirmed, empty when they
    // can ("Sezione non valorizzata!", "Id Documento non valorizzato!", "Codice CIG non
    // valorizzato!"; the CUP may stay empty).
    QString Errore(bool codici) const;
    // The codes box starts ticked when any of its data is set.
    bool ConCodici() const { return Sezione != -1 || !IdDocumento.isEmpty() || !CodiceCUP.isEmpty() || !CodiceCIG.isEmpty(); }
};

} // namespace variz
