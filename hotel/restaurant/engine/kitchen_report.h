#pragma once
// The kitchen ticket of a report printer, drawn by the band-report engine from a layout of
// ours. Every line of the ticket is one master row of the source "Comanda"; a row hook
// shows, hides and restyles the layout's named objects for the destination being printed:
//   master band "datiprinc" with the course header "seq"; child band "childDatiprinc" with
//   "qprinc"/"dprinc" (this destination's lines) and "qsec"/"dsec" (other destinations'
//   lines on a global ticket); child band "childNote" with "note"; picture "bmp" (the
//   line's picture); "KSQOrderIdPicture" anywhere (the self-order number as a QR code).
// The row source answers the ticket's variables ([Descr], [Quant], [Sequenza], [Tavolo]...)
// without regard to case. Objects a layout lacks are simply not touched.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/reports/reportlayout.h"
#include "common/reports/reportpage.h"
#include "common/reports/rowsource.h"
#include "hotel/restaurant/engine/kitchen_reportdati.h"
#include "hotel/restaurant/engine/lineacomanda.h"
#include "hotel/restaurant/kitchen/oggetticomande.h"
#include <QImage>
#include <QStringList>
#include <vector>

namespace variz {

// The name of the layout's master source.
inline const QString kSorgenteComandaReport = QStringLiteral("Comanda");

struct TImpostazioniComandaReport
{
    bool StorniTestuali = false;          // "R_StorniTestuali"
    bool EvidenziaStorniTestuali = false; // "R_EvidenziaStorniTestuali"
    int ModComandePiattiMenu = 0;         // "R_ModComandePiattiMenu"
    bool MenuComandaGlobale = false;      // "R_MenuComandaGlobale"
    double FontNote = 8;                  // "R_FontNote": size of the line notes
};

// What the ticket knows of one line beyond the line itself.
struct TDatiLineaComandaReport
{
    bool NessunaDestinazione = true; // every one of its six destinations has a blank name
    bool Esclusa = false;            // one of its destinations is kept out of global tickets
    bool Menu = false;               // the dish of its order line is a menu
    Currency Prezzo;                 // price of its order line
};

struct TTestataComandaReport
{
    QString DescrizioneTavolo;
    QString NoteMappa;    // the table's map note
    QString SottoTavolo;  // replaces the table's description when given
    QString Cameriere;
    int Coperti = 0;
    int ProgrComanda = 0;
    TDateTime DataOraAsporto = 0;
    QString NoteAsporto;
    int CodiceAsporto = 0;
    QString QuantitaTotale;
    QString Listino;
    int ExternalRiderId = 0;
    int KSQOrderId = 0;
};

struct TComandaReport
{
    TListaComande Linee;
    std::vector<TDatiLineaComandaReport> Dati; // one per line
    comande::TDestinazioneComande Destinazione;
    TTestataComandaReport Testata;
    TImpostazioniComandaReport Impostazioni;
};

// How one line shows on the destination's ticket.
struct TStatoLineaComandaReport
{
    bool Invisibile = false;   // neither the line nor its header nor its notes print
    bool Propria = false;      // "qprinc"/"dprinc" shown (else "qsec"/"dsec" when SecVisibile)
    bool SecVisibile = false;
    bool Intestazione = false; // the course header opens a run of visible lines of one course
    bool Note = false;
    bool Evidenziata = false;  // a cancellation: white on black
    bool Grassetto = false;
    bool Corsivo = false, Sottolineato = false;
    double DimPrinc = 0, DimSec = 0; // 0: the layout's own size
};

std::vector<TStatoLineaComandaReport> PreparaLineeComandaReport(const TComandaReport& c);

// The ticket's variables, one row per line; past the last line the line values are empty.
class TSorgenteComandaReport : public IRowSource
{
public:
    explicit TSorgenteComandaReport(const TComandaReport& c) : m_c(c) {}
    QStringList fieldNames() const override;
    int rowCount() const override { return int(m_c.Linee.size()); }
    Variant value(int row, const QString& field) const override;

private:
    const TComandaReport& m_c;
};

// A line picture: the first character's code w gives the width 8 x w; each following
// character is a column of 8 pixels (bit 7 on top, set = black) of the current band of 8
// rows, bands following each other after 8 x w columns. Null for an unusable text.
QImage DecodificaImmagineComanda(const QString& dati);

// The destination's ticket over the layout.
ReportDocument RenderComandaReport(ReportLayout layout, const TComandaReport& c);

} // namespace variz
