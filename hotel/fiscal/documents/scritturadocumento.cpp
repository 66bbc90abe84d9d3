#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/transazionedocumento.h"

namespace variz {

int TScritturaDocumento::Scrivi(TTransazioneDocumento& tx, TFattura& documento) const
{
    const int codice = documento.AggiornaMovFisc(tx, movFisc);
    if (registraLinee)
        documento.RegistraLineeFattura(tx, codice, docOrlevo, contoRomana);
    int progrSospesi = -1;
    if (sospeso != Currency())
        progrSospesi = documento.AggiungiSospeso(tx, sospeso, false, 0, false, 0, movFisc.codTessera, movFisc.reso);
    for (const TPagamentoScrittura& p : pagamenti)
        documento.RegistraMovPag(tx, codice, p.idTipoPagamento, p.importo, p.cliente, p.cameriere,
                                 p.sospeso ? progrSospesi : -1, p.note, 0, Currency::fromUnits(-1), -1,
                                 movFisc.reso);
    // A print made right after the write shows the payments as a reprint reads them back.
    if (documento.pagamentiStampa.empty() && !pagamenti.empty())
        documento.pagamentiStampa =
            TFattura::PagamentiStampa(tx.connection(), &tx.transaction(), codice, documento.Segno(movFisc.reso));
    if (incrementaProgressivo)
        documento.IncrementaProgressivo(tx);
    return codice;
}

} // namespace variz
