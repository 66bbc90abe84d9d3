#pragma once
// TRigaComando: the switches of the back office's command line. Every argument is lower-cased
// and compared whole ("/x" or "--x"); the value switches "/u:", "/a:", "/p:", "/h:" are told by
// their first three characters and keep the case of their value. A later switch wins; unknown
// arguments are ignored. Never fails.
#include <QString>
#include <QStringList>

namespace variz {

struct TRigaComando
{
    bool extra = false;          // "/extra": only the extra-charges window
    bool terminalUser = false;   // "/terminal": connections as a terminal user
    bool noHost = false;         // "/nohost": no companion program or device link
    bool noBanner = false;       // "/nobanner"
    bool noMessage = false;      // "/nomessage": no question for a second copy, no cloud checks
    bool logMenu = false;        // "/logmenu"
    bool logCSepAuto = false;    // "/logcsepauto"
    bool noConfVivaNBR = false;  // "/noconfvivanbr"
    bool headless = false;       // "/headless": scripted answers, any other question ends the start
    bool exitAfterStart = false; // "/exitafterstart": ends cleanly once the start completed
    QString utente;              // "/u:"
    QString azienda;             // "/a:"
    QString prgVersion;          // "/p:"
    QString hostname;            // "/h:"

    // arguments without the program's name.
    static TRigaComando Leggi(const QStringList& arguments);
};

} // namespace variz
