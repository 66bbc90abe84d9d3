#pragma once
// TrptRiepProvvigioni: the commissions summary of an agency - its invoices and its receipts
// that are not pending, over a period, each with the commission computed on the document's
// total and on its taxable amount, and the totals under the columns. Filters (agency, dates,
// document types, suffix) reach SQL as bound parameters.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/reports/rowsource.h"
#include "common/reports/trptbaseelenchi.h"
#include <QString>

namespace variz {

class Connection;

class TrptRiepProvvigioni : public TrptBaseElenchi
{
public:
    TrptRiepProvvigioni();

    // The commission rate as a fraction (the agency's PROVVIGIONE / 100).
    double percprovv = 0;

    // One document's computed amounts.
    struct Calcolo
    {
        Currency Imponibile, Iva, Provvigione, Netto, ProvvigioneSuImp, NettoImp;
    };
    static Calcolo Calcola(Currency totale, const Currency (&impo)[4], const Currency (&iva)[4], double percprovv);

    // As the agencies window prepares it: the title "Riepilogo provvigioni di " and the
    // agency's name, its commission rate, then Apri. Raises "Agenzia %d non trovata!" for an
    // unknown agency.
    void ApriAgenzia(Connection& conn, int codag, TDateTime dal, TDateTime al, const QString& tipi = {},
                     const QString& suffisso = {});

    // Reads the documents of agency codag between dal and al; tipi: up to five document
    // letters (empty: every invoice and receipt), suffisso: one suffix or empty. Sets the
    // eight totals.
    void Apri(Connection& conn, int codag, TDateTime dal, TDateTime al, const QString& tipi = {},
              const QString& suffisso = {});

    Currency tot_totale, tot_imponibile, tot_iva, tot_sospesi, tot_provvigioni, tot_netto, tot_provvigionisuimp,
        tot_nettoimp;

    TableRowSource righe;

protected:
    void BindSources(ReportRenderer& renderer) override;
};

} // namespace variz
