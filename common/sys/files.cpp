#include "common/sys/files.h"

#include "common/sys/syserrors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace variz {

namespace {

constexpr qint64 CopyBlock = 8192;

// A file name may not hold any of the characters that some workstation's file system
// refuses: files and folders named here are also reached from Windows shares.
const QString FileNameRefused = QStringLiteral("\"*/:<>?\\|");
// In a full path the slash separates the parts. The backslash and the colon stay refused:
// a Windows-form path ("C:\Dati") typed into a setting is refused rather than creating a
// folder with that odd name.
const QString FullPathRefused = QStringLiteral("\"*:<>?\\|");

QRegularExpression maskExpression(const QString& mask)
{
    // "*.*" meant "everything" to the masks' authors, names without a dot included. Only
    // "*" and "?" are wild: brackets are ordinary characters of a name.
    const QString pattern = mask == QStringLiteral("*.*") ? QStringLiteral("*") : mask;
    QString re = QStringLiteral("\\A");
    for (QChar c : pattern) {
        if (c == u'*')
            re += QStringLiteral(".*");
        else if (c == u'?')
            re += u'.';
        else
            re += QRegularExpression::escape(QString(c));
    }
    re += QStringLiteral("\\z");
    return QRegularExpression(re, QRegularExpression::CaseInsensitiveOption
                                      | QRegularExpression::DotMatchesEverythingOption);
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa, sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

int FindFiles(const QString& folder, const QString& mask, int attributes, QStringList* list, bool withPath)
{
    const QString base = folder.endsWith(PathDelim) || folder.isEmpty() ? folder : folder + PathDelim;
    const QRegularExpression re = maskExpression(mask);
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    int count = 0;
    for (const QString& name : names) {
        if (!re.match(name).hasMatch())
            continue;
        const QFileInfo info(dir.filePath(name));
        // Hidden, folder and special entries each need their bit; a plain visible file always matches.
        if (name.startsWith(u'.') && !(attributes & faHidden))
            continue;
        if (info.isDir() && !(attributes & faDirectory))
            continue;
        if (!info.isDir() && !info.isFile() && !(attributes & faSysFile))
            continue;
        ++count;
        if (list)
            list->append(withPath ? base + name : name);
    }
    return count;
}

int DeleteFiles(const QString& folder, const QString& mask, int attributes)
{
    QStringList files;
    const int count = FindFiles(folder, mask, attributes, &files, true);
    for (const QString& file : files)
        QFile::remove(file);
    return count;
}

QString BuildPath(const QStringList& parts, bool trailing, QChar separator)
{
    QString result;
    for (const QString& part : parts) {
        if (result.isEmpty() || result.endsWith(separator))
            result += part;
        else
            result += separator + part;
    }
    if (trailing) {
        if (!result.endsWith(separator))
            result += separator;
    } else if (result.endsWith(separator)) {
        result.chop(1);
    }
    return result;
}

QString FullFileName(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || folder.endsWith(PathDelim))
        return folder + fileName;
    return folder + PathDelim + fileName;
}

QString AppFileName(const QString& fileName, const QString& subFolder)
{
    QString result = QCoreApplication::applicationDirPath();
    if (subFolder.isEmpty()) {
        result += PathDelim;
    } else {
        if (!subFolder.startsWith(PathDelim))
            result += PathDelim;
        result += subFolder;
        if (!subFolder.endsWith(PathDelim))
            result += PathDelim;
    }
    return result + fileName;
}

bool IsValidPath(const QString& path, bool fullPath)
{
    const QString p = path.trimmed();
    if (p.isEmpty())
        return false;
    const QString& refused = fullPath ? FullPathRefused : FileNameRefused;
    for (QChar c : p)
        if (refused.contains(c))
            return false;
    // Two separators in a row name no folder; the first character is skipped so that a
    // leading "//" (the same as "/" on Linux) passes as it always has.
    if (fullPath && p.mid(1).contains(QStringLiteral("//")))
        return false;
    return true;
}

bool ForceDirectoriesEx(const QString& path, bool lastIsFile)
{
    if (path.isEmpty() || !IsValidPath(path, true))
        return false;
    const QStringList parts = path.split(PathDelim);
    const int last = (lastIsFile || path.endsWith(PathDelim)) ? int(parts.size()) - 2 : int(parts.size()) - 1;
    // An absolute path names at least one folder below the root; a relative one starts in
    // the current folder.
    const bool absolute = path.startsWith(PathDelim);
    int first = 0;
    if (absolute) {
        first = 1;
        if (last < first)
            return false;
    }
    QString base;
    for (int i = first; i <= last; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty())
            continue;
        base = (absolute || !base.isEmpty()) ? base + PathDelim + part : part;
        if (!QFileInfo(base).isDir() && !QDir().mkdir(base))
            return false;
    }
    return !base.isEmpty() && QFileInfo(base).isDir();
}

void CopiaFile(const QString& source, const QString& target)
{
    QString dest = QFileInfo(target).absoluteFilePath();
    if (QFileInfo(dest).isDir())
        dest = FullFileName(dest, QFileInfo(source).fileName());

    // Linux has no way to deny others the right to write while we read.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossibile aprire il file %1").arg(source));
    // Creating the target truncates it: when it is the source itself the content would be
    // lost, so that case is refused as a file that cannot be created.
    if (sameFile(source, dest))
        throw EFCreateError(QStringLiteral("Impossibile creare il file %1").arg(dest));
    QFile out(dest);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Impossibile creare il file %1").arg(dest));

    QByteArray block(CopyBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(block.data(), CopyBlock);
        if (got < 0)
            throw EInOutError(QStringLiteral("Errore di lettura del file %1: %2").arg(source, in.errorString()));
        if (got > 0 && out.write(block.constData(), got) != got)
            throw EInOutError(QStringLiteral("Errore di scrittura del file %1: %2").arg(dest, out.errorString()));
        if (got < CopyBlock)
            break;
    }
    if (!out.flush())
        throw EInOutError(QStringLiteral("Errore di scrittura del file %1: %2").arg(dest, out.errorString()));
}

bool RecycleFile(const QString& path)
{
    // The user's freedesktop trash ($XDG_DATA_HOME/Trash), written by hand: Qt's own
    // moveToTrash picks a per-mount trash from the mount table, which in containers can be
    // an empty path and so a folder relative to the current directory. No length limit.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    const QString trash = dataHome + QStringLiteral("/Trash");
    if (!QDir().mkpath(trash + QStringLiteral("/files")) || !QDir().mkpath(trash + QStringLiteral("/info")))
        return false;
    const QString base = info.fileName();
    for (int n = 0; n < 10000; ++n) {
        const QString name = n == 0 ? base : QStringLiteral("%1-%2").arg(base).arg(n, 4, 10, QLatin1Char('0'));
        QFile infoFile(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        if (!infoFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue; // taken: the .trashinfo file reserves the name
        const QByteArray entry = "[Trash Info]\nPath=" +
                                 QUrl::toPercentEncoding(info.absoluteFilePath(), "/") +
                                 "\nDeletionDate=" +
                                 QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n";
        const bool written = infoFile.write(entry) == entry.size();
        infoFile.close();
        const QString target = trash + QStringLiteral("/files/") + name;
        if (written && QFile::rename(info.absoluteFilePath(), target))
            return true;
        infoFile.remove();
        return false;
    }
    return false;
}

} // namespace variz
