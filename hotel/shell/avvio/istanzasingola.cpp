#include "hotel/shell/avvio/istanzasingola.h"
#include <QDir>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace variz {

TIstanzaSingola::TIstanzaSingola(const QString& folder)
{
    QString dir = folder;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
    }
    QDir().mkpath(dir);
    m_path = QDir(dir).filePath(QStringLiteral("variz.lock"));
}

TIstanzaSingola::~TIstanzaSingola()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TIstanzaSingola::Acquisisci()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

} // namespace variz
