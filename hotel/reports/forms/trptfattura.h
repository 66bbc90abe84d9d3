#pragma once
// TrptFattura: the invoice form of the band-report engine (also the paper receipt and the
// delivery note), on a sheet printer with an extra top margin for a pre-printed heading.
// Riempi takes a document's heading, lines, totals and payments into the form's labels
// (variables named after the labels) and detail rows. Every VAT slot of the document with
// an amount prints (up to four), and all five heading lines of the customer print.
#include "common/reports/rowsource.h"
#include "common/reports/trptbase.h"
#include <QString>
#include <array>
#include <functional>
#include <map>

namespace variz {

class Connection;
class TFattura;

// What the forms take from the program: the seller's heading, the extra top margin of the
// documents' heading and the company connection (the pro-forma's rate detail).
struct TImpostazioniFormDocumenti
{
    std::array<QString, 4> intestazione;   // seller heading lines
    QString partitaIva;                    // seller VAT line
    double supfatt = 30;                   // mm added to the top margin
    Connection* connessione = nullptr;
};

class TrptFattura : public TrptBase
{
public:
    explicit TrptFattura(const TImpostazioniFormDocumenti& imp);

    virtual void Riempi(const TFattura& documento);
    QString DocumentName() const override { return m_titolo; }

    // Label texts by label name; the layout's text items read them as [name].
    std::map<QString, QString> etichette;
    TableRowSource righe;

protected:
    void BindSources(ReportRenderer& renderer) override;
    // The detail columns: (field, caption, x, width, right-aligned); the form's variants
    // replace them.
    struct Colonna { QString campo, titolo; double x, larghezza; bool destra; };
    virtual std::vector<Colonna> Colonne() const;
    // One detail row's values in the order of Colonne().
    virtual std::vector<Variant> Riga(const struct TLineaFattura1& linea) const;
    // Builds the column header and detail bands from Colonne() (the variants call it again).
    void CostruisciDettaglio();
    double Larghezza() const { return rpt.pageWidth - rpt.marginLeft - rpt.marginRight; }
    // Adds a text item to a band: text, or [name] of a label.
    static void Testo(ReportBand& banda, double x, double y, double w, double h, const QString& testo,
                      double punti = 9, bool grassetto = false, bool destra = false, bool aCapo = false);

    TImpostazioniFormDocumenti m_imp;
    QString m_titolo = QStringLiteral("Fattura");
};

} // namespace variz
