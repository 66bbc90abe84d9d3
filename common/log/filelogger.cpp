#include "common/log/filelogger.h"

#include "common/core/clock.h"
#include "common/core/codepage.h"
#include "common/core/formatsettings.h"
#include "common/sys/syserrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace variz {

namespace {

std::mutex& rootMutex()
{
    static std::mutex m;
    return m;
}

QString& rootSetting()
{
    static QString root;
    return root;
}

// The root may not exist yet on a fresh account: it is created with its parents, private to
// the user (the logs hold guests' and customers' data), as the base-directory rules ask.
void ensureRoot(const QString& root)
{
    if (QFileInfo(root).isDir())
        return;
    if (QDir().mkpath(root))
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

TFileLogger::TFileLogger(const QString& folderName, const QString& aliasFileName)
    : _folderName(folderName), _aliasFileName(aliasFileName)
{
    const QString root = LogRoot();
    _folderPathName = QDir::cleanPath(root + u'/' + folderName) + u'/';
    ensureRoot(root);
    // One level, as always: a folder that cannot be made shows up as the save's error.
    if (!QFileInfo(_folderPathName).isDir())
        QDir().mkdir(_folderPathName);
}

void TFileLogger::Write(const QString& message, uint8_t level)
{
    if (level >= _logLevel)
        return;
    QString label;
    if (level == LevelWarning) {
        label = QStringLiteral("WARN ");
    } else if (level == LevelDebug) {
        label = QStringLiteral("DEBUG");
    } else {
        label = QStringLiteral("ERROR");
        ++_errorsCount;
    }
    const QString time = FormatDateTime(QStringLiteral("dd-mm-yyyy HH\":\"nn\":\"ss"), Now(), TFormatSettings::Italian());
    _lines.append(u'[' + label + u']' + time + u':' + message);
}

void TFileLogger::Save()
{
    const QString stamp = FormatDateTime(QStringLiteral("dd-mm-yyyy-HH.nn.ss-"), Now(), TFormatSettings::Italian());
    QByteArray bytes;
    for (const QString& line : _lines) {
        bytes += EncodeCodePage(line, CodePage::Windows1252);
        bytes += "\r\n";
    }
    // Created exclusively, so that another logger (of this process or another) saving in the
    // same second never loses its file: a name already taken moves on to the next number.
    for (int number = 1;; ++number) {
        const QString path = _folderPathName + stamp + (number > 1 ? QString::number(number) : QString())
                             + u'_' + _aliasFileName;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo taken(path);
            if ((taken.exists() || taken.isSymLink()) && number < MaxFilesPerSecond)
                continue;
            throw EFCreateError(QStringLiteral("Impossibile creare il file %1").arg(path));
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString error = file.errorString();
            file.remove(); // our own, just created: no half log left behind
            throw EInOutError(QStringLiteral("Errore di scrittura del file %1: %2").arg(path, error));
        }
        _logFilePathName = path;
        return;
    }
}

void TFileLogger::SetLogRoot(const QString& root)
{
    std::lock_guard lock(rootMutex());
    rootSetting() = root;
}

QString TFileLogger::LogRoot()
{
    {
        std::lock_guard lock(rootMutex());
        if (!rootSetting().isEmpty())
            return rootSetting();
    }
    return DefaultLogRoot();
}

QString TFileLogger::DefaultLogRoot()
{
    // A relative XDG_STATE_HOME is invalid and ignored, as the base-directory rules say.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/variz"));
}

} // namespace variz
