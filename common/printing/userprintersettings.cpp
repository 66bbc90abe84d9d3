#include "common/printing/userprintersettings.h"
#include <QDir>
#include <QMutex>
#include <QUrl>

namespace variz {

namespace {
QMutex g_mutex;
QString g_path;
} // namespace

QString TUserPrinterSettings::FilePath()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_path.isEmpty())
            return g_path;
    }
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/variz/user.ini"));
}

void TUserPrinterSettings::SetFilePath(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    g_path = path;
}

QString TUserPrinterSettings::GroupName(const QString& printerName)
{
    return QStringLiteral("Printers/") + QString::fromLatin1(QUrl::toPercentEncoding(printerName));
}

} // namespace variz
