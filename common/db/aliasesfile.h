#pragma once
// AliasesFile: the database aliases of the embedded engine (databases.conf of the private
// Firebird root): lines "alias = path", "#" opening a comment, "{ ... }" blocks holding the
// settings of one database. The engine refuses the whole file when one line is malformed,
// so every database of the computer depends on what is written here: aliases and paths the
// format cannot hold are refused, never written, and the file is replaced atomically.
//
// The engine looks aliases up with regard to case and notices a change of the file by its
// modification time in whole seconds: writes here always move that time forward.
#include <QString>
#include <utility>
#include <vector>

namespace variz {

class AliasesFile
{
public:
    explicit AliasesFile(QString fileName);

    QString fileName() const { return m_fileName; }

    // The top-level "alias = path" entries, in file order (a missing file has none).
    std::vector<std::pair<QString, QString>> entries() const;
    // The path of alias (compared without regard to case); empty when absent.
    QString lookup(const QString& alias) const;

    // Adds "alias = path". False when the alias already leads to that path (nothing
    // written). Raises Exception when the alias or the path cannot be written safely, when
    // the alias leads to another database, or when the file cannot be written.
    bool add(const QString& alias, const QString& path);
    // Removes the alias; false when it is not there. An alias with its own settings block
    // is the administrator's and is not removed (Exception).
    bool remove(const QString& alias);
    // Brings in every "alias = path" entry of source: missing ones are added, one that
    // leads elsewhere here is made to lead where source says; the other entries stay (the
    // settings blocks of source are not copied). Entries the format cannot hold are skipped.
    // True when the file was written.
    bool mergeFrom(const AliasesFile& source);

    // Whether a file made by add() or copyFrom() is readable by other users (a kept file
    // shared by every user of the machine) or by its owner only (the default).
    void setSharedReadable(bool shared) { m_sharedReadable = shared; }

    // Letters, digits and ! $ % & ' ( ) + , - . ; [ ] ^ _ ~ @ (what company aliases are made
    // of, less the braces, which open a settings block).
    static bool isValidAlias(const QString& alias);
    // An absolute path without control characters, quotes, "#", "$", braces or blanks at
    // either end.
    static bool isValidPath(const QString& path);

private:
    QString m_fileName;
    bool m_sharedReadable = false;
};

} // namespace variz
