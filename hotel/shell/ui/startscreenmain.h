#pragma once
// Opening the tile start screen from the main window: one window at most, brought forward
// when open; its favourites from the user's default layout, its pictures from the file
// store ("imgListModern*" of the company), its modules and functions from the ribbon's tabs
// and commands, its navigation pictures from the application style.
#include "hotel/shell/look/startscreen.h"
#include <QList>
#include <QPixmap>

class QMdiArea;

namespace variz {

class TAvvioVariz;
class TRibbon;

namespace shell {

class TfrmMainModern;

// The favourite pictures, in the store's order (a file that is not a picture gives an empty
// picture, so the codes keep their places).
QList<QPixmap> CaricaImmaginiModern(const TAvvioVariz& avvio);
// The ribbon's tabs as modules (tag = position + 1) and their visible commands as functions
// that run them.
void MenuDaRibbon(const TRibbon& ribbon, TVociMenu& moduli, TVociMenu& funzioni);

TfrmMainModern* ApriStartScreen(QMdiArea& area, TRibbon& ribbon, const TAvvioVariz& avvio, const QString& stile);

} // namespace shell
} // namespace variz
