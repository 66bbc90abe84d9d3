#pragma once
// TScelteDocumento: what the user chose in the document issue window, as plain values, so
// that a document is set up the same from the window, from varizctl and from the tests.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QChar>
#include <QString>
#include <array>
#include <vector>

namespace variz {

// One row of the payments grid.
struct TRigaPagamentoScelta
{
    int idTipoPagamento = 0;   // TIPIPAGAMENTO.ID
    QChar tipo = u'P';         // its kind: "P" cash and the like, "C" card, "D" deferred ...
    Currency importo;
};

struct TScelteDocumento
{
    // Entry of the kind list: 0 "Ricevuta fiscale intestata", 1 "Ricevuta fiscale",
    // 2 "Fattura", 3 "Proforma generica", 4 "Proforma per voce"; with the Swiss country
    // code the list holds the invoice first and the pro-formas after it.
    int tipoDocIndex = 1;
    bool ddt = false;                 // a delivery note
    bool notaCredito = false;         // chkNotaCredito
    std::array<QString, 5> intestaz;  // txtIntestaz
    bool ristorante = false;
    bool beauty = false;
    bool documentosala = false;
    bool documentobeach = false;
    int sezionale = 0;                // the chosen number series (SEZIONALI.ID), 0 none
    bool splitPayment = false;
    bool riutilizzatoNumero = false;  // a recalled number replaces the series' next one
    int numeroRiutilizzato = 0;
    Currency importoRiscosso;         // collected
    Currency importoSospeso;          // left unpaid
    Currency nonPagatoBeni, nonPagatoServizi;
    std::vector<TRigaPagamentoScelta> pagamenti;
    int agenzia = -1;                 // the company billed; below 0 a private customer
    int idSede = 0;                   // the company's branch
    int codCliente = 0;
    bool dataDocumentoVisibile = false; // the invoice date box is shown
    TDateTime dataDocumento = 0;
    std::array<QString, 6> note;
    QString noteFattura;
    QString lotteriaScontriniCodice;
    Currency arrotondamentoL502017;
    QString tipoFattura;
    int modelloFattura = 0;           // TModelloDocumento
};

} // namespace variz
