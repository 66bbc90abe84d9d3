#pragma once
// TLineaFattura1: one line of a line-based document (receipt, invoice, pro-forma).
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/fiscal/documents/documenttypes.h"
#include <QString>

namespace variz {

struct TLineaFattura1
{
    // Printed text: for a line with a quantity the quantity ("%6g"), a blank and the
    // article; for a variation seven blanks, "+" or "-" and the text; else the plain text.
    QString descrizione;
    QString articolo;              // the article's text alone
    double quant = 0;              // 0 for a line without a quantity
    Currency prezzo;               // unit price; 0 for a line without a quantity
    Currency importo;              // line amount, negative for discounts and deposits
    Currency aliquota;             // VAT rate in percent
    Currency aliquotaVoc;          // VAT rate of the charge heading
    bool tassaSoggiorno = false;   // a tourist-tax line
    int reparto = 0;               // register department, 0 none
    QString rifSospeso;            // open-item reference
    QString naturaEsenzione;       // VAT exemption nature ("N1" ...), empty none
    TTipoLinea tipobase = tlNonDefinito;
    TTipoLineaFormato formato = tlfSoloDescr;
    bool variazione = false;
    int CodIoConto = 0;
    int CodicePiatto = 0;
    bool omaggio = false;
    bool piattoCopertoNonStampare = false;
    int idCameriere = 0;
    // Dated lines of pro-formas and agency lines.
    TDateTime giorno = 0;
    QString voce;
    // Agency stay lines.
    QString voucher, tipoDocAg, numDocAg;
    TDateTime arrivo = 0, partenza = 0;
    int pax = 0;
};

} // namespace variz
