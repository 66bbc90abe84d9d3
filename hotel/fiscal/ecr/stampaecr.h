#pragma once
// The register print dispatch: the one table of renderers (TRegisterPrintTable over
// TLavoroECR), filled at start-up by every protocol's renderer file, and the dispatchers
// that run the workstation protocol's renderer for a receipt, a pre-bill, an invoice text
// (a given number of copies) or a fiscal invoice.
//
// A renderer is a pure builder (document + settings -> command lines) and a send step.
// With soloComandi the job only collects what would be sent (varizctl ecr-render); else
// the send step runs and raises on any failure, with nothing retried.
#include "hotel/fiscal/ecr/datifatturaecr.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"
#include "hotel/fiscal/register/registerprinttable.h"
#include <QStringList>
#include <functional>

namespace variz {

class Connection;
class IDatiECR;
class TFattura1;

struct TLavoroECR
{
    TECRDocumento tipo = TECRDocumento::Scontrino;
    TFattura1* fattura = nullptr;
    const TImpostazioniECR* impostazioni = nullptr;
    DatiFatturaECR* datiFattura = nullptr;                 // invoice texts and fiscal invoices
    QString nazione;                                       // the customer's country (see NazioneClienteECR)
    IDatiECR* dati = nullptr;                              // the company tables (never null while dispatched)
    bool soloComandi = false;
    QStringList comandi;                                   // every line built, in order
};

// What one print of the Micrelec and Epson XML renderers takes: the dispatch's job seen
// through AdattaStampaECR (the document, the settings of the moment, the company tables
// and, for invoices, the context prepared once for all copies). With soloComandi the print
// only adds what it would send to comandi.
struct TStampaECR
{
    TFattura1* documento = nullptr;
    TImpostazioniECR impostazioni;
    IDatiECR* dati = nullptr;
    DatiFatturaECR* fattura = nullptr;   // invoices only
    bool soloComandi = false;
    QStringList* comandi = nullptr;                // every line or request built, when set
};

// The bridge from the dispatch's job: the print points at the job's document, tables,
// invoice context and command list.
TStampaECR AdattaStampaECR(TLavoroECR& job);

using TTabellaStampaECR = TRegisterPrintTable<TLavoroECR>;

// The program's one table.
TTabellaStampaECR& TabellaStampaECR();

using TCostruttoreECR = std::function<QStringList(TLavoroECR&)>;
using TInvioECR = std::function<void(TLavoroECR&, const QStringList&)>;

// Whether the protocol prints documents of the kind at all: every protocol prints
// receipts; 2, 6 and 19 nothing else; 17 fiscal invoices only; 8, 10, 15 and 16 no fiscal
// invoice. The table refuses a renderer that contradicts this.
bool ProtocolloStampaECR(int protocollo, TECRDocumento tipo);

// Registers a renderer made of its builder and its send step for the protocols given.
void RegistraRendererECR(TTabellaStampaECR& tabella, TECRDocumento tipo, std::initializer_list<int> protocolli,
                         TCostruttoreECR costruttore, TInvioECR invio);

// The customer's country for the register: the agency's (or else the customer's) NAZIONE,
// "I" when the row or the value is missing or conn is null; empty without either code.
QString NazioneClienteECR(Connection* conn, const TFattura1& fattura);

// The dispatchers. Each reads the protocol from the settings. The invoice dispatchers
// prepare their context first (on conn; null conn: no agency look-up) and run the
// renderer copie times (none for copie 0 or less, then nothing is raised either).
// They return the lines built.
QStringList StampaScontrinoECR(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura,
                               const TImpostazioniECR& imp, bool soloComandi = false);
QStringList StampaProformaECR(const TTabellaStampaECR& tabella, TFattura1& fattura, const TImpostazioniECR& imp,
                              bool soloComandi = false);
QStringList StampaFatturaECR(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura, int copie,
                             const TImpostazioniECR& imp, bool soloComandi = false);
QStringList StampaFatturaFiscaleECR(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura, int copie,
                                    const TImpostazioniECR& imp, bool soloComandi = false);

} // namespace variz
