#pragma once
// aggiungi_extra: one extra-service charge on a reservation's folio, with the agency that
// pays it (get_codag_addebito), the reservation's sales channel and market segment, the
// extra's heading, sub-heading and revenue centre and the card it was charged with. Before
// a configured hour an extra may be dated on the previous day while that day is still open.
// Written in one transaction of its own with the rules of every stored charge.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/frontoffice/operations/postingaddebito.h"
#include <QString>
#include <cstdint>

namespace variz {

class TdmHotel;
class TParametriAzienda;

struct TImpostazioniExtra
{
    TPostingScrittura::Regole regole;
    bool centriRicavo = false;       // H_CentriRicavo
    bool regAddGiornoPrec = false;   // HR_RegAddGiornoPrec
    double limiteOraGiornoPrec = 0;  // HR_LimiteOraRegAddGiornoPrec, a fraction of a day

    static TImpostazioniExtra FromParametriAzienda(const TParametriAzienda& parametri, const QString& utente);
};

// price × quantity on the four-decimal scale, a half to the even digit (the quantity taken
// with the shortest decimal digits of its double).
Currency ImportoExtra(Currency prezzo, double quant);

// Raises "Prenotazione inesistente" / "Extra non trovato" when either is missing; a failing
// store rolls back and reaches the caller. Returns the charge's ADDEBITI.ID.
int aggiungi_extra(TdmHotel& dm, const TImpostazioniExtra& imp, int CodPre, int NumCamera, int CodExtra, double Quant,
                   Currency Prezzo, const QString& Note, int64_t nTCode);

} // namespace variz
