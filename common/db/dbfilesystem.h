#pragma once
// TDBFileSystem: named files kept as rows of table DBFILESYSTEM (report templates,
// dictionaries, button pads, pictures, sounds, small texts), so that every workstation sees
// the same files without a shared folder. A file belongs to a company or to all (Null), to a
// workstation or to all (Null), and to a language (1 = Italian, the default).
//
// Company and workstation values have three states: text (compared without regard to
// case; a pattern in the list operations), Null (the column is NULL) and unassigned (no
// condition in the list operations; an error in the single-file operations). The short
// forms take them from the object's filters, which start unassigned.
//
// Reads of a workstation's file may fall back on the shared copy (workstation NULL); there
// is no fallback on the company or on the language.
//
// Every statement runs in the transaction given to the constructor, or in the connection's
// default one (committed statement by statement) when none is given: the store never
// commits a caller's transaction.
#include "common/core/variant.h"
#include "common/db/dbfile.h"
#include "common/db/dbfiletypes.h"
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace variz {

class Connection;
class Transaction;
class Cursor;

// The LIKE pattern of a name pattern: * -> %, ? -> _, a literal % or _ (and the escape
// character /) escaped with /, ASCII letters upper-cased.
QString DBFilePattern(const QString& pattern);

class TDBFileSystem
{
public:
    explicit TDBFileSystem(Connection& connection, Transaction* transaction = nullptr);

    // Text or Null only; anything else raises "Valore di tipo errato (...) per l'Azienda!"
    // (per la Postazione).
    void setAzienda(const Variant& azienda);
    const Variant& azienda() const { return m_azienda; }
    void setPostazione(const Variant& postazione);
    const Variant& postazione() const { return m_postazione; }

    bool DBFileExists(const QString& nome, const Variant& azienda, const Variant& postazione,
                      bool autoFallBack, int32_t lingua = 1);
    bool DBFileExists(const QString& nome, bool autoFallBack);

    // The content ("DBFile az\post\nome non trovato!" when there is no such file).
    QByteArray ReadDBFile(const QString& nome, const Variant& azienda, const Variant& postazione,
                          bool autoFallBack, int32_t lingua = 1);
    QByteArray ReadDBFile(const QString& nome, bool autoFallBack);
    // Several files of one company and workstation with one statement, by the rules of
    // ReadDBFile: the content of each name found, keyed by the name as asked; a name without
    // a file is missing from the map.
    QMap<QString, QByteArray> ReadDBFiles(const QStringList& nomi, const Variant& azienda,
                                          const Variant& postazione, bool autoFallBack, int32_t lingua = 1);

    // The file, carrying the company and workstation that were asked for (not the row's:
    // a file found through the fallback saves back as a workstation copy).
    std::unique_ptr<TDBFile> GetDBFile(const QString& nome, const Variant& azienda,
                                       const Variant& postazione, bool autoFallBack,
                                       int32_t lingua = 1);
    std::unique_ptr<TDBFile> GetDBFile(const QString& nome, bool autoFallBack);

    // Stores the file: the row of that company, workstation, name (any case) and language is
    // replaced when overwrite is set, else "DBFile già esistente e non sovrascrivibile!".
    // The name is stored as spelt here; an empty content is stored as NULL. Concurrent saves
    // of one file leave one row (the unique key arbitrates, the loser updates the winner's).
    void SaveDBFile(const QString& nome, const Variant& azienda, const Variant& postazione,
                    int tipo, const QByteArray& contenuto, bool overwrite, int32_t lingua = 1);
    void SaveDBFile(const QString& nome, int tipo, const QByteArray& contenuto, bool overwrite);
    void SaveDBFile(const TDBFile& dbFile, bool overwrite);

    // Deletes the file in one language (1 unless given); true when a row was deleted.
    bool DeleteDBFile(const QString& nome, const Variant& azienda, const Variant& postazione,
                      int32_t lingua = 1);
    bool DeleteDBFile(const QString& nome);

    // List operations. nome, azienda and postazione are patterns (* and ?), Null or
    // unassigned; an empty kind set means any kind; invertSelection selects the rest (and
    // selects nothing when there is no condition at all).
    // fileList gets one line per row appended: "azienda|postazione|nome|tipo|lingua".
    uint32_t FindDBFiles(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                         const Variant& postazione, QStringList* fileList, bool invertSelection);
    uint32_t FindDBFiles(const Variant& nome, const TDBFileTypes& tipo, QStringList* fileList,
                         bool invertSelection);
    TDBFiles GetDBFiles(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                        const Variant& postazione, bool invertSelection);
    TDBFiles GetDBFiles(const Variant& nome, const TDBFileTypes& tipo, bool invertSelection);
    void DeleteDBFiles(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                       const Variant& postazione, bool invertSelection);
    void DeleteDBFiles(const Variant& nome, const TDBFileTypes& tipo, bool invertSelection);

    // Attempts of a save that meets a concurrent save of the same file.
    static constexpr int SaveAttempts = 5;

private:
    std::unique_ptr<Cursor> openFileRow(const QString& nome, const Variant& azienda,
                                        const Variant& postazione, bool autoFallBack,
                                        int32_t lingua, const QString& columns);

    Connection* m_connection;
    Transaction* m_transaction;
    Variant m_azienda;
    Variant m_postazione;
};

} // namespace variz
