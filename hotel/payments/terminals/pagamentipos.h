#pragma once
// The card payments of a document on the workstation's terminal: charge the first payment
// row whose type is taken on the terminal (TIPIPAGAMENTO.ATTIVAPOS = "S"), void it again
// by its own STAN when the document is not completed, the SMaC loyalty transaction and
// the terminal's day closure. The routines write nothing to the database: the caller
// records the document with the payment rows, which keep the STAN and authorisation of
// their charge. Messages go through the prompt service; the terminal's receipts are
// printed with StampaTestoLibero when the settings ask for it.
#include "common/core/currency.h"
#include <QString>
#include <functional>
#include <vector>

namespace variz {

class Connection;
class IOperazionePOS;
struct TImpostazioniPOS;

// One payment row of a document as the routines read and complete it.
struct TRigaPagamentoPOS
{
    int idTipoPagamento = 0;      // 0: a row cleared of its type, skipped
    Currency importo;
    int stan = 0;                 // of the charge on the terminal, 0 when not charged
    QString autorizzazione;
};

// Whether a payment type is taken on the terminal.
using TTipoSuPOS = std::function<bool(int idTipoPagamento)>;
// The answer of TIPIPAGAMENTO.ATTIVAPOS on the connection (one bound lookup per call).
TTipoSuPOS TipiPagamentoPOS(Connection& conn);

// Charges the first terminal row (taken to the cent). True when the document may be issued:
// no terminal row, the terminal off, or the charge made. smacCard tells whether the card
// that paid is a SMaC card.
bool EseguiPagamentoPOS(std::vector<TRigaPagamentoPOS>& righe, bool& smacCard, const TImpostazioniPOS& imp,
                        IOperazionePOS& operazione, const TTipoSuPOS& suPOS);
// Asks, then voids the charge of the first terminal row by its STAN. False only when a void
// was attempted and failed; a row never charged here is not voided.
bool AnnullaPagamentoPOS(std::vector<TRigaPagamentoPOS>& righe, const TImpostazioniPOS& imp,
                         IOperazionePOS& operazione, const TTipoSuPOS& suPOS);
bool EseguiTransazioneSMaC(Currency importo, const TImpostazioniPOS& imp, IOperazionePOS& operazione);
bool EseguiChiusuraPOS(const TImpostazioniPOS& imp, IOperazionePOS& operazione);

// The terminal's receipt as one text, each line followed by "~".
QString TestoRicevutaPOS(const QStringList& righe);

} // namespace variz
