#pragma once
// TStampaECR: what one register print of the Micrelec and Epson XML renderers needs, as the
// print dispatch hands it over (the document, the settings of the moment, the company
// tables and, for invoices, the values prepared once for all copies). The Register...
// functions take an adapter from the dispatch's own job to this.
#include "hotel/fiscal/ecr/impostazioniecr.h"
#include <QStringList>
#include <functional>

namespace variz {

class IDatiECR;
class TFattura1;

// The invoice values that the invoice print prepares once for all its copies.
struct TDatiFatturaRegistratore
{
    QString intestazPrimaDiCF, intestazDaCF;   // heading line 4 before "CF:" and from it
    bool destinatarioFE = false;
    QString emailPec, codDestPa;
    QStringList righeCortesia;                 // written by the builders
    QString partitaIvaCliente, codFiscCliente; // written by the Micrelec fiscal invoice
};

struct TStampaECR
{
    TFattura1* documento = nullptr;
    TImpostazioniECR impostazioni;
    IDatiECR* dati = nullptr;
    TDatiFatturaRegistratore* fattura = nullptr;   // invoices only
};

} // namespace variz
