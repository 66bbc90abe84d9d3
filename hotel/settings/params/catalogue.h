#pragma once
// The settings catalogue: one entry per key of the settings object, with the level it is
// read at, how its text is converted, its default and the field it fills. The entries are
// produced from catalogue.tsv, the one place where keys, levels, types, defaults and fields
// are written; the settings load, the dump and the tests all read this table.
#include <QString>
#include <span>
#include <string>

namespace variz {

class TParametri;

enum class TCatLevel {
    Company,         // company-level row (TParametriAzienda)
    Workstation,     // workstation-level row (TPostazione)
    Installation,    // row without company and workstation
    AnyWorkstation,  // looked up over every workstation of the company
    ArchiveServer,   // row of the workstation that runs the archive synchronisation
    File,            // a file kept in the database (the key is the file name)
    None,            // no stored value: the field is derived, constant or filled elsewhere
};

enum class TCatType {
    Bool, Int, Text, Single, Double, Currency, Time, Date, DateTime, Byte, TriState, Enum,
    Printer,  // the printer bound to the destination named by the text
    Report,   // the report layout of the destination named by the text (reportKind)
    Paper,    // the paper format of the destination named by the text
    DestId,   // the kitchen destination named by the text, as its identifier (0 when empty)
    Other,    // arrays, records, lists
};

enum class TCatStore {
    Plain,
    Encoded,     // the keyless two-letters-per-byte encoding (DecodificaTesto)
    Enciphered,  // own-alphabet Base64 over the one-byte rolling scramble
};

struct TCatalogueEntry
{
    const char16_t* key;
    TCatLevel level;
    TCatType type;
    TCatStore store;
    int reportKind;            // TReports for TCatType::Report, else -1
    const char16_t* defaultText; // "" empty; "=..." computed by the load
    const char16_t* field;     // path in TParametri; "" when the key fills no field
    const char16_t* step;      // step of the load that reads it ("" when it does not)
    const char16_t* when;      // condition of the load ("" always)
    bool secret;               // never shown; stored sealed
    bool custom;               // read by its own code in the load, not by the generic reader
    bool written;              // the load writes it back
    const char16_t* meaning;
    void* (*target)(TParametri&);

    // The texts over the table's own storage (no copy: the load reads them for every key).
    QString Key() const { return text(key); }
    QString Field() const { return text(field); }
    QString Default() const { return text(defaultText); }
    QString Step() const { return text(step); }
    QString When() const { return text(when); }

private:
    static QString text(const char16_t* s)
    {
        return QString::fromRawData(reinterpret_cast<const QChar*>(s), qsizetype(std::char_traits<char16_t>::length(s)));
    }
};

// Every entry, in load order.
std::span<const TCatalogueEntry> SettingsCatalogue();
// The entry of the key (any case) at the level; nullptr when there is none.
const TCatalogueEntry* FindCatalogueEntry(const QString& key, TCatLevel level);
// The first entry of the key at a company or workstation level; nullptr when none.
const TCatalogueEntry* FindStoredSetting(const QString& key);
// True when a key (any case) is a secret at the company or workstation level.
bool IsSecretSetting(const QString& key);

} // namespace variz
