#pragma once
// TScritturaDocumento: how a document is written - the head's arguments, its lines, its
// open item and its payments - so that the same write runs at once or, for a document
// already printed on a register, later from the print journal. Scrivi runs it in the
// document's transaction in a fixed order and advances the number series last.
#include "common/core/currency.h"
#include "hotel/fiscal/documents/argomentimovfisc.h"
#include <QString>
#include <vector>

namespace variz {

class TFattura;
class TTransazioneDocumento;

struct TPagamentoScrittura
{
    int idTipoPagamento = 0;
    Currency importo;
    QString cliente;
    int cameriere = 0;
    bool sospeso = false;   // deferred: carries the number of the document's open item
    QString note;
};

struct TScritturaDocumento
{
    TArgomentiMovFisc movFisc;
    bool registraLinee = true;      // the document's lines into LINEEFATTURE
    bool docOrlevo = false;
    bool contoRomana = false;
    Currency sospeso;               // amount of the open item (SOSPESI); 0 none
    std::vector<TPagamentoScrittura> pagamenti;
    bool incrementaProgressivo = true;

    // Head, lines, open item, payments, number series; returns the MOVFISC code.
    int Scrivi(TTransazioneDocumento& tx, TFattura& documento) const;
};

} // namespace variz
