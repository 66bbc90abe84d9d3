#pragma once
// TUserPrinterSettings: where the raw text printer keeps each printer's settings for the
// current user (lines per page, wide carriage, control-code set). An INI file in the user's
// configuration folder ($XDG_CONFIG_HOME/variz/user.ini, by default ~/.config/variz/) with
// one group per printer under "Printers/"; the printer name is percent-escaped into the group
// name, so names with slashes, backslashes or colons ("cups:ufficio", "file:/tmp/x") stay
// one group each and two names never share one.
#include <QString>

namespace variz {

class TUserPrinterSettings
{
public:
    static QString FilePath();
    // Tests and tools point the store elsewhere; an empty path restores the default.
    static void SetFilePath(const QString& path);
    // "Printers/<escaped name>".
    static QString GroupName(const QString& printerName);
};

} // namespace variz
