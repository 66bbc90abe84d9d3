#pragma once
// RegistraEmissione: what the caller of the document issue does after mrOk - records the
// document it chose (head, lines, one payment row per payment, the series' advance) in one
// document transaction. A failure rolls everything back and raises.
#include "common/core/currency.h"
#include <QString>
#include <vector>

namespace variz {

class Connection;
class TAzienda;
class TEmissioneDocumento;
struct TImpostazioniDocumenti;

struct TLineaEmissione
{
    QString descrizione;
    Currency importo;     // VAT included
    Currency aliquota;    // percentage, 22 for 22 %
    int reparto = 1;      // VAT id (ALIQUOTEIVA.ID)
};

// Returns the MOVFISC code. At most four VAT rates.
int RegistraEmissione(TAzienda& azienda, Connection& conn, const TImpostazioniDocumenti& impostazioni,
                      const TEmissioneDocumento& emissione, const std::vector<TLineaEmissione>& linee);

} // namespace variz
