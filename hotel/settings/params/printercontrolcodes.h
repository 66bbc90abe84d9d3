#pragma once
// TPrinterControlCodes: the control codes of a text printer (pitch, condensed, expanded and
// bold print) kept per printer in the machine's printer settings file, an INI file that
// holds what the raw text printer reads: one group "Printers/<printer name>" (backslashes
// and slashes of the name removed) with the values "CS_Pica", "CS_Elite", "CS_CondensedOn"...
#include <QString>

namespace variz {

enum TCodiceStampante {
    cPica = 0,
    cElite,
    cCompressoOn,
    cCompressoOff,
    cEspansoOn,
    cEspansoOff,
    cGrassettoOn,
    cGrassettoOff,
};

class TPrinterControlCodes
{
public:
    // At most this many characters of a code are sent to the printer.
    static constexpr int MaxCodeLength = 5;

    // "<configuration folder>/printers.ini" unless SetFilePath chose another file.
    static QString FilePath();
    // Tests and tools point the store elsewhere; an empty path restores the default.
    static void SetFilePath(const QString& path);

    static QString GroupName(const QString& printer);
    static QString ValueName(TCodiceStampante code);

    // The stored code (its first MaxCodeLength characters); empty when none is stored or
    // the printer name is empty.
    static QString Get(const QString& printer, TCodiceStampante code);
    // Stores the code (an empty value removes it). Raises Exception for an empty printer
    // name, a code longer than MaxCodeLength or holding a character above 255, and when
    // the file cannot be written.
    static void Set(const QString& printer, TCodiceStampante code, const QString& value);
};

} // namespace variz
