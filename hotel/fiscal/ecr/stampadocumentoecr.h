#pragma once
// TStampaDocumentoECR: the program's document print. A receipt goes to the renderer of the
// workstation's register protocol (numbered in its series first when receipts are numbered;
// the series advances only after the register printed). A pre-bill or an invoice goes to
// the register when the settings say so (StampaProformaECR, StampaFatturaECR with two
// copies or, with "7Ext_Rc_ModFiscale", StampaFatturaFiscaleECR with one); every other
// document goes to the paper print (the text form until a report layout takes its place).
//
// A receipt failure raised before anything reached the register is EStampaNonEseguita; any
// later failure leaves the outcome unknown and is never retried here.
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/stampaecr.h"
#include <functional>

namespace variz {

class Connection;
class TAzienda;

struct TServiziStampaECR
{
    // The settings; a protocol outside 0 to 21 means no register (receipts are refused).
    std::function<TImpostazioniECR()> impostazioni;
    // The company and its connection, for the receipt numbers and the invoice contexts;
    // either may answer null (no numbering, no agency look-up).
    std::function<TAzienda*()> azienda;
    std::function<Connection*()> connessione;
    std::function<TImpostazioniDocumenti()> impostazioniDocumenti;
    IStampaDocumento* carta = nullptr;           // paper documents
    const TTabellaStampaECR* tabella = nullptr;  // null: TabellaStampaECR()
};

class TStampaDocumentoECR : public IStampaDocumento
{
public:
    explicit TStampaDocumentoECR(TServiziStampaECR servizi);

    void Stampa(TFattura& documento) override;
    bool SuRegistratore(const TFattura& documento) const override;

    enum class TDestinazione { Scontrino, Proforma, Fattura, FatturaFiscale, Carta };
    // Where a document goes with these settings.
    static TDestinazione Destinazione(const TFattura& documento, const TImpostazioniECR& imp);

private:
    void stampaScontrino(TFattura1& documento, const TImpostazioniECR& imp);
    const TTabellaStampaECR& tabella() const;

    TServiziStampaECR m_servizi;
};

} // namespace variz
