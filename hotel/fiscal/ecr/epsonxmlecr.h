#pragma once
// The Epson XML renderer (protocol 18): receipts, pre-bills, invoice texts and fiscal
// invoices as one XML request each, handed to the register host program and forwarded to
// its printer. The builders write the request through the link's element writers (which
// escape attribute texts); they change the document as the printer expects it printed and
// send nothing. The send steps raise with the printer's text and catch nothing.
#include "hotel/fiscal/ecr/stampaecr.h"
#include "hotel/fiscal/register/registerprinttable.h"
#include <functional>

namespace variz {

class IDatiECR;
class TFattura1;
class TRCCoreEpsonFPRegivox;
class TRCCoreEpsonFPRegivoxRT;

QString RichiestaScontrinoEpsonXml(TRCCoreEpsonFPRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                   IDatiECR& dati);
QString RichiestaProformaEpsonXml(TRCCoreEpsonFPRegivox& link, const TFattura1& doc, const TImpostazioniECR& s);
QString RichiestaFatturaEpsonXml(TRCCoreEpsonFPRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                 DatiFatturaECR& ctx);
// refundData: the printer's answer to directIO 3217 (RT credit notes only).
QString RichiestaFatturaFiscaleEpsonXml(TRCCoreEpsonFPRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                        DatiFatturaECR& ctx, IDatiECR& dati, const QString& refundData);

// One exchange: the request to the host program, then its forward to the printer at
// ecrIp:ecrPort (the host's own printer with an empty address).
void ScambioEpsonXml(TRCCoreEpsonFPRegivox& link, const QString& richiesta, const QString& ecrIp = {}, int ecrPort = 0);
// The RT credit note's reference: directIO 3217 alone, its answer's responseData.
QString LeggiDirectIO3217EpsonFPNet(TRCCoreEpsonFPRegivoxRT& link);

// Delivers the digital receipt of a printed RT receipt (logs its own failures).
using TConsegnaScontrinoDigitale = std::function<void(TFattura1&)>;

// The prints: build, exchange, check the answer; the receipt also keeps the RT references,
// delivers the digital receipt, reprints from the journal and re-reads the serial number
// as the settings say.
void StampaScontrinoEpsonXml(TStampaECR& p, const TConsegnaScontrinoDigitale& digitale = {},
                             const std::function<void()>& leggiMatricola = {});
void StampaProformaEpsonXml(TStampaECR& p);
void StampaFatturaEpsonXml(TStampaECR& p);
void StampaFatturaFiscaleEpsonXml(TStampaECR& p);

// Registers protocol 18 for the four kinds.
template <typename Job>
void RegisterEpsonXml(TRegisterPrintTable<Job>& table, std::function<TStampaECR(Job&)> adatta,
                      TConsegnaScontrinoDigitale digitale = {}, std::function<void()> leggiMatricola = {})
{
    table.Register(TECRDocumento::Scontrino, 18, [adatta, digitale, leggiMatricola](Job& job) {
        TStampaECR p = adatta(job);
        StampaScontrinoEpsonXml(p, digitale, leggiMatricola);
    });
    using F = void (*)(TStampaECR&);
    const std::pair<TECRDocumento, F> kinds[] = {{TECRDocumento::Proforma, &StampaProformaEpsonXml},
                                                 {TECRDocumento::Fattura, &StampaFatturaEpsonXml},
                                                 {TECRDocumento::FatturaFiscale, &StampaFatturaFiscaleEpsonXml}};
    for (const auto& [kind, f] : kinds)
        table.Register(kind, 18, [adatta, f = f](Job& job) {
            TStampaECR p = adatta(job);
            f(p);
        });
}

} // namespace variz
