#pragma once
// The Micrelec renderer: receipts, pre-bills, invoice texts and fiscal invoices as Micrelec
// command lines ("/"-separated fields), sent through the driver program's exchange files
// (protocol 11) or through the register host program (protocol 20). The builders are the
// same for both ways; only the pre-bill's closing differs (ViaHost).
//
// The builders change the document as the register expects it printed (a line's missing
// department, quantity or price; the deposit and discount sums of a receipt); they send
// nothing. A send step raises with the link's text and catches nothing.
#include "hotel/fiscal/ecr/stampaecr.h"
#include "hotel/fiscal/register/registerprinttable.h"
#include <QStringList>

namespace variz {

class IDatiECR;
class TFattura1;
class TRCCoreMicrelecRegivox;

enum class TViaMicrelec { FileScambio, ViaHost };

QStringList ComandiScontrinoMicrelec(TFattura1& doc, const TImpostazioniECR& s, IDatiECR& dati);
QStringList ComandiProformaMicrelec(const TFattura1& doc, const TImpostazioniECR& s, TViaMicrelec via);
QStringList ComandiFatturaMicrelec(const TFattura1& doc, const TImpostazioniECR& s, DatiFatturaECR& ctx);
QStringList ComandiFatturaFiscaleMicrelec(TFattura1& doc, const TImpostazioniECR& s, DatiFatturaECR& ctx,
                                          IDatiECR& dati);

// Protocol 11: writes the list into the input file and checks the driver's answer.
void InviaMicrelecFile(const QStringList& comandi, const TImpostazioniECR& s);
// A receipt through the exchange files: the send above and, in RT mode unless the
// references are ignored, the register's state ("READINFO:S;<file>;"): the driver writes
// ReadInfo.xml next to the output file, whose "UltimoScontrinoFiscale" and
// "ProssimoAzzeramento" become the receipt and closure numbers. A state file left from an
// earlier run is removed first; no state file within attesaReadInfoMs leaves the numbers
// as they were.
void InviaScontrinoMicrelecFile(TFattura1& doc, const TImpostazioniECR& s, const QStringList& comandi);

// Protocol 20: sends the list to the host program, forwards it (to the register at
// ecrIp:ecrPort, or the host's own with an empty address) and checks the answer.
void InviaMicrelecHost(TRCCoreMicrelecRegivox& link, const QStringList& comandi, const QString& ecrIp, int ecrPort);
// A receipt through the host: the send above, then the printer state request ",/105"
// repeated while the printer is off-line ("2C": the prompt service offers OK to ask again
// and Annulla to stop); in RT mode, unless the references are ignored, the state reply's
// fifth and sixth fields become the closure and receipt numbers of the document.
void InviaScontrinoMicrelecHost(TRCCoreMicrelecRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                const QStringList& comandi);

// The whole prints: build, then send through a link made from the settings.
void StampaScontrinoMicrelec(TStampaECR& p, TViaMicrelec via);
void StampaProformaMicrelec(TStampaECR& p, TViaMicrelec via);
void StampaFatturaMicrelec(TStampaECR& p, TViaMicrelec via);
void StampaFatturaFiscaleMicrelec(TStampaECR& p, TViaMicrelec via);

// Registers protocols 11 (exchange files) and 20 (host) for the four kinds.
template <typename Job>
void RegisterMicrelec(TRegisterPrintTable<Job>& table, std::function<TStampaECR(Job&)> adatta)
{
    using F = void (*)(TStampaECR&, TViaMicrelec);
    const std::pair<TECRDocumento, F> kinds[] = {{TECRDocumento::Scontrino, &StampaScontrinoMicrelec},
                                                 {TECRDocumento::Proforma, &StampaProformaMicrelec},
                                                 {TECRDocumento::Fattura, &StampaFatturaMicrelec},
                                                 {TECRDocumento::FatturaFiscale, &StampaFatturaFiscaleMicrelec}};
    for (const auto& [kind, f] : kinds)
        for (const auto& [protocol, via] : {std::pair{11, TViaMicrelec::FileScambio}, std::pair{20, TViaMicrelec::ViaHost}})
            table.Register(kind, protocol, [adatta, f = f, via = via](Job& job) {
                TStampaECR p = adatta(job);
                f(p, via);
            });
}

} // namespace variz
