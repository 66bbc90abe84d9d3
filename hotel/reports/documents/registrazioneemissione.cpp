#include "hotel/reports/documents/registrazioneemissione.h"
#include "common/core/errors.h"
#include "common/text/rounding.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include <algorithm>
#include "hotel/reports/documents/emissionedocumento.h"
#include "hotel/reports/documents/numeratoreddt.h"

namespace variz {

int RegistraEmissione(TAzienda& azienda, Connection& conn, const TImpostazioniDocumenti& impostazioni,
                      const TEmissioneDocumento& e, const std::vector<TLineaEmissione>& linee)
{
    const TScelteDocumento scelte = e.Scelte();
    TFattura1 documento;
    TScritturaDocumento scrittura;
    scrittura.movFisc.codClienteAgenzia = scelte.agenzia > 0 ? scelte.agenzia : scelte.codCliente;
    scrittura.movFisc.idSede = scelte.idSede;
    scrittura.sospeso = e.corrispettivoNonPagato;
    for (int i = 0; i < e.NumPagamenti(); ++i) {
        const TPagamento p = e.GetPagamenti(i);
        TPagamentoScrittura ps;
        ps.idTipoPagamento = p.TipoPagamento->FId;
        ps.importo = p.Importo;
        ps.cliente = scelte.intestaz[0];
        ps.sospeso = p.TipoPagamento->Sospeso();
        scrittura.pagamenti.push_back(ps);
    }
    auto scrivi = [&](int numeroDDT) {
        TTransazioneDocumento tx(azienda, conn, impostazioni);
        try {
            documento.ParametriComuni(tx, scelte);
            if (numeroDDT > 0)
                documento.num = numeroDDT;
            std::vector<Currency> aliquote;
            for (const TLineaEmissione& l : linee) {
                auto it = std::find(aliquote.begin(), aliquote.end(), l.aliquota);
                int slot = int(it - aliquote.begin()) + 1;
                if (it == aliquote.end()) {
                    if (aliquote.size() == 4)
                        throw Exception(QStringLiteral("Un documento non può avere più di quattro aliquote IVA."));
                    aliquote.push_back(l.aliquota);
                    slot = int(aliquote.size());
                    documento.perciva[slot] = l.aliquota;
                }
                // The taxable part of a gross amount, to the cent; the VAT is the rest.
                const Currency imponibile = RoundCurrencyTo(l.importo * Currency::fromUnits(100) / (Currency::fromUnits(100) + l.aliquota),
                                                            2, RoundNearest);
                documento.imponibile[slot] += imponibile;
                documento.iva[slot] += l.importo - imponibile;
                documento.totale += l.importo;
                documento.AggiungiLinea(l.descrizione, l.importo, l.aliquota, l.aliquota, false, l.reparto, {}, {});
            }
            const int codice = scrittura.Scrivi(tx, documento);
            tx.Commit();
            return codice;
        } catch (...) {
            tx.Rollback();
            throw;
        }
    };
    if (!e.ddt)
        return scrivi(0);
    // A delivery note takes its number from the company's counter, outside the document's
    // transaction: given back when the write fails.
    int codice = 0;
    EmettiConNumeroDDT(azienda, [&](int numero) { codice = scrivi(numero); });
    return codice;
}

} // namespace variz
