#pragma once
// TTipoPagamento: one payment type of TIPIPAGAMENTO as the document issue offers it, and
// TPagamento, one payment of a document (a type and an amount). The kind letter decides how
// a payment counts: "C", "D" and "P" collected ("D" charged to a credit account), "S" open.
#include "common/core/currency.h"
#include <QString>
#include <memory>
#include <vector>

namespace variz {

class Connection;

enum TNaturaPagamento { npAltro = 0, npContanti = 1, npCartaDiCredito = 2 };

class TTipoPagamento
{
public:
    TTipoPagamento(int id, const QString& descrizione, const QString& tipo, int idCCr, int giorniScadenza,
                   bool scadenzaFineMese, TNaturaPagamento natura, const QString& modalitaPagamento,
                   bool attivaPOS = false);

    int FId;
    QString FDescrizione;
    QString FTipo;              // the kind letter
    int FIdCCr;                 // credit account, -1 none
    int FGiorniScadenza;        // -1 none
    bool FScadenzaFineMese;
    TNaturaPagamento FNaturaPagamento;
    QString FModalitaPagamento; // payment mode code of the electronic invoice
    bool FAttivaPOS;            // charged on the payment terminal

    bool Riscosso() const { return FTipo == u"C" || FTipo == u"D" || FTipo == u"P"; }
    bool Sospeso() const { return FTipo == u"S"; }
};

using TTipiPagamento = std::vector<std::unique_ptr<TTipoPagamento>>;

// The types offered by the document issue, by description, leaving out the given ids
// (the workstation's discount, open-goods, open-services and cash-rounding types).
TTipiPagamento CaricaTipiPagamento(Connection& conn, const std::vector<int>& esclusi);

struct TPagamento
{
    const TTipoPagamento* TipoPagamento = nullptr;
    Currency Importo;
};

} // namespace variz
