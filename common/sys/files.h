#pragma once
// Files and folders: searching, deleting, joining and checking paths, creating folders typed
// in the settings, copying and moving to the trash. The routines keep no state and may run
// on any thread.
//
// Paths are Linux paths: the separator is the slash, a full path starts with a slash, and
// there are neither drive letters nor \\server\share names (network folders are mounted
// into the tree).
#include <QChar>
#include <QString>
#include <QStringList>

namespace variz {

constexpr QChar PathDelim = u'/';

// Attribute bits of FindFiles, numbered as the system numbers them. On Linux an entry is
// hidden when its name starts with a dot, and a "system" entry is one that is neither a
// plain file nor a folder (device, socket, pipe).
enum FileAttribute : int { faHidden = 0x02, faSysFile = 0x04, faDirectory = 0x10 };

// Counts the entries of folder that match mask: plain files always, hidden, system and
// folder entries only when their bit is in attributes; "." and ".." never. With a list, each
// entry's name is appended (after the folder and a slash when withPath). Masks use * and ?,
// compare without regard to case as they always have, and "*.*" means every entry.
int FindFiles(const QString& folder, const QString& mask, int attributes, QStringList* list,
              bool withPath);
// Deletes what FindFiles finds (entries that cannot be deleted, folders among them, are
// skipped) and returns the number of matches.
int DeleteFiles(const QString& folder, const QString& mask, int attributes);

// Joins parts with one separator between them; with trailing a separator is appended unless
// there is one already, without it one trailing separator is removed.
QString BuildPath(const QStringList& parts, bool trailing, QChar separator = PathDelim);
// folder + "/" (when folder is non-empty and does not end with one) + fileName.
QString FullFileName(const QString& folder, const QString& fileName);
// The program's folder (with its slash), the subfolder when given (with a slash on each
// side, not doubled) and the file name. The program's folder is read-only once installed:
// files written at run time belong under a writable root instead.
QString AppFileName(const QString& fileName, const QString& subFolder = QString());

// Whether path can name a file (fullPath false) or a folder or file path (fullPath true).
bool IsValidPath(const QString& path, bool fullPath);
// Creates every missing folder of path (the last part is a file name when lastIsFile);
// false when the path is refused or a folder cannot be created (those made stay).
bool ForceDirectoriesEx(const QString& path, bool lastIsFile);
// Copies source to target (a file, or an existing folder that receives the source's name)
// in blocks of 8192 bytes. Raises EFOpenError, EFCreateError or EInOutError.
void CopiaFile(const QString& source, const QString& target);
// Moves a file or folder to the user's trash; false on any failure.
bool RecycleFile(const QString& path);

} // namespace variz
