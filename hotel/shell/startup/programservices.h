#pragma once
// The start-up wiring of the programs. The lower layers declare what they need of the higher
// ones as hooks; InitProgramServices registers this build's implementations, in this order:
//   1. the secret codec under the installation key (the settings load opens sealed values);
//   2. the list of installed printers (the printer choice indexes it);
//   3. the tourist-tax object of the settings load (before any settings object is made);
//   4. the settings of the shared services that read the settings object (the price list
//      of a table, the company-credit account), following the program's current object;
//   5. the company maintenance's link to the cash-register host program;
//   6. the hotel data module as the price-list source (seasons and revenue split);
//   7. the document print (the text/PDF stand-in).
// AttachProgramDatabases adds, once the connections are open, the company connection and
// the user log behind WriteLog. ShutdownProgramServices undoes both, in reverse order.
//
// Call them from the main thread, before the windows or any background work start and after
// they ended. Not registered here (their implementations live in modules still to come): the
// cloud token managers, the building automation, the cloud hub look-ups and its central
// numbering, the hotel and restaurant archive resets, the tourist tax's occupant source.
#include <QString>
#include <functional>

namespace variz {

class Connection;
class IPrinterSystem;
class TLogs;
class TRCLineLink;

struct TProgramServicesOptions
{
    // The installation key file; empty: AesGcmSecretCodec::DefaultKeyFilePath().
    QString keyFilePath;
    // Create the key when the file does not exist (the first start of an installation).
    // Otherwise a missing key registers no codec and sealed settings read as empty.
    bool createKeyFile = false;
    // Read the installed printers from printers, or from the printing system when null.
    bool loadPrinters = true;
    const IPrinterSystem* printers = nullptr;
    // Where documents are written by the print stand-in; empty: DefaultDocumentFolder().
    QString documentFolder;
    // Where receipts go; null: a receipt cannot be printed. Not owned: it must outlive
    // ShutdownProgramServices.
    TRCLineLink* registerLink = nullptr;
};

// Registers everything once. A later call does nothing (the first call's options stay) until
// ShutdownProgramServices. Raises when a step fails (an installation key that cannot be
// read, or that others can read), leaving nothing registered.
void InitProgramServices(const TProgramServicesOptions& options = {});
// Removes every registration of InitProgramServices and AttachProgramDatabases; does
// nothing when nothing is registered.
void ShutdownProgramServices();
bool ProgramServicesInitialized();

struct TProgramDatabasesOptions
{
    QString azienda;                    // the company the user-log rows belong to
    // The logged-in user; empty: no user log is kept and WriteLog writes nothing.
    QString utente;
    // Whether the user's activity goes to the log; empty: only forced lines are written.
    std::function<bool()> userLogging;
};

// Makes company the program's company connection (dbAzienda) and starts the user log on the
// configuration database, behind WriteLog. A second call replaces the first (its log is
// saved first). Both connections must stay open until DetachProgramDatabases.
void AttachProgramDatabases(Connection& company, Connection& config, const TProgramDatabasesOptions& options);
// Saves and ends the user log, removes the WriteLog hook and the company connection.
void DetachProgramDatabases();
// The user log of AttachProgramDatabases; nullptr when none.
TLogs* ProgramLogs();

} // namespace variz
