#pragma once
// TrptFatturaAgenzia: the invoice form of an agency's invoice, one row per stay: the
// guest's name, voucher, arrival, departure and persons, and the amount.
#include "hotel/reports/forms/trptfattura.h"

namespace variz {

class TrptFatturaAgenzia : public TrptFattura
{
public:
    explicit TrptFatturaAgenzia(const TImpostazioniFormDocumenti& imp);

protected:
    std::vector<Colonna> Colonne() const override;
    std::vector<Variant> Riga(const TLineaFattura1& linea) const override;
};

} // namespace variz
