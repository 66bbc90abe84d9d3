#pragma once
// The choice of the printer for a document kind before it prints: the configured printer
// silently, or the chooser list under the pressed button when the kind asks every time (or
// its printer is not installed); then the chosen printer's margins. The choice lasts for
// the run and is not written to the settings table.
#include "hotel/settings/params/stampante.h"
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace variz {

class IPrinterSystem;
class TConfStampanti;

// Margins of the printer in use.
struct TMarginiStampante
{
    float sinistro = 10;
    float destro = 10;
    float superiore = 10;
    float inferiore = 10;
    float supfatt = 30;   // top margin of the document heading
};

// The printer chooser window, shown modally; implemented by the windows layer.
class IPrinterChooser
{
public:
    virtual ~IPrinterChooser() = default;
    virtual QSize ChooserSize() const = 0;
    virtual QSize ScreenSize() const = 0;
    // printers: the list; selected: the entry selected at first (-1 none, "Ok" disabled
    // until the user picks one). Returns false unless the user confirms with "Ok"; then
    // chosen is the picked entry and nonRipetere the state of "Non ripetere la domanda".
    virtual bool Execute(const QPoint& topLeft, const QStringList& printers, int selected,
                         int& chosen, bool& nonRipetere) = 0;
};

// Where the chooser opens: left edge under the control's left, top just below it, moved
// left and up by what would pass the screen's right and bottom edges.
QPoint PlaceChooser(const QRect& controlOnScreen, const QSize& chooser, const QSize& screen);

// Reads the printer's margins from its configuration ("MARGINE_SINISTRO"... default 10,
// "MARGINE_INTEST" default 30; a value that is not a number gives its default); any error
// (printer not configured) gives 10 for all five. An empty name changes nothing.
void Getmargini_stamp(const TConfStampanti* conf, const QString& printer, TMarginiStampante& fm);

// The state the choice reads and updates: the settings object's fields.
struct TPrinterChoiceState
{
    const QStringList& elencoStampanti;      // installed printers, read at start-up
    TStampantiArray& stampanti;
    TRichiediStampantiArray& richiediStampanti;
    TMarginiStampante& fm;
};

// scegli_stampante: true when a printer is selected on printers (index set), false when
// the user cancels the chooser (nothing changes then).
bool ScegliStampante(TPrinterChoiceState& state, const QRect& controlOnScreen, int kind,
                     bool forzaPredefinita, IPrinterSystem& printers, IPrinterChooser& chooser,
                     const TConfStampanti* conf);

} // namespace variz
