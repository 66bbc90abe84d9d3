#pragma once
// TRCSendContext: what the list senders of the older register protocols read: the
// workstation's "7Ext_Rc_..." settings, the register link record (entry 8 of
// TParametri::collegamenti: port and serial settings), the bound of the driver waits and an
// optional cancel source.
//
// Exchange files: the settings keep plain file names or Linux paths. An empty setting takes
// the protocol's default file name ("Scontrino.inp" ...) in the register folder under the
// user's data folder; a relative name is taken in that folder; a Windows path
// ("C:\Scontrino.inp") is refused with a clear message.
#include "hotel/settings/params/parametri.h"
#include <QString>

namespace variz {

class TPostazione;
class TRCCancelSource;

struct TRCSendContext
{
    const TPostazione* postazione = nullptr;
    TCollegamento link;
    int waitMs = -1;                      // driver waits; -1 TRCCore::LongestWaitMs
    TRCCancelSource* cancel = nullptr;
    QString registerFolder;               // empty: DefaultRegisterFolder()

    // The workstation settings and entry 8 of collegamenti of the settings object.
    static TRCSendContext FromParametri(const TParametri& parametri);

    // $XDG_DATA_HOME/variz/register (the user's data folder when the variable is not set).
    static QString DefaultRegisterFolder();
    QString RegisterFolder() const;
    // The file of setting (see above); defaultName is the file name used when it is empty.
    QString ExchangeFile(const QString& setting, const QString& defaultName) const;
    QString StringParam(const QString& setting, const QString& def) const;
    int IntParam(const QString& setting, int def) const;
    bool BoolParam(const QString& setting, bool def) const;
    int WaitBoundMs() const;
};

} // namespace variz
