#include "hotel/settings/company/expcontfile.h"
#include "common/core/errors.h"
#include "common/sys/syserrors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace variz {

namespace {

const QByteArray Magic = QByteArrayLiteral("VARIZ-EXPCONT 1");

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The rename or removal of an entry is durable only once its folder is synced.
void syncFolder(const QString& path)
{
    const int fd = ::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Exception damaged(const QString& path)
{
    return Exception(QStringLiteral("Il file di esportazione in sospeso %1 non è leggibile: "
                                    "verificarne il contenuto prima di esportare di nuovo.")
                         .arg(path));
}

// One "name value" line of the header; false when the line is not that.
bool headerValue(const QByteArray& line, const char* name, QByteArray& value)
{
    const QByteArray prefix = QByteArray(name) + ' ';
    if (!line.startsWith(prefix))
        return false;
    value = line.mid(prefix.size());
    return true;
}

bool toCount(const QByteArray& text, int64_t& out)
{
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out >= 0;
}

} // namespace

TExpContFile::Lock::Lock(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("ExpCont.lock"));
    m_fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throw EFCreateError(QStringLiteral("Impossibile aprire il file %1: %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    int rc;
    while ((rc = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int error = errno;
        ::close(m_fd);
        throw EOSError(QStringLiteral("Impossibile bloccare il file %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(error))),
                       error);
    }
}

TExpContFile::Lock::~Lock()
{
    ::close(m_fd); // releases the lock
}

TExpContFile::TExpContFile(QString filePath) : m_filePath(std::move(filePath)) {}

int64_t TExpContFile::EnsureExists() const
{
    QFile f(m_filePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(QStringLiteral("Impossibile aprire il file %1: %2").arg(m_filePath, f.errorString()));
    return f.size();
}

bool TExpContFile::HasPending() const
{
    return QFileInfo::exists(PendingPath());
}

TExpContFile::Batch TExpContFile::ReadPending() const
{
    const QString path = PendingPath();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossibile aprire il file %1: %2").arg(path, f.errorString()));
    const QByteArray all = f.readAll();
    // Five header lines, then the lines of the batch.
    QList<QByteArray> header;
    qsizetype at = 0;
    while (header.size() < 5) {
        const qsizetype end = all.indexOf('\n', at);
        if (end < 0)
            throw damaged(path);
        header << all.mid(at, end - at);
        at = end + 1;
    }
    Batch b;
    QByteArray value;
    int64_t records = 0;
    int64_t bytes = 0;
    if (header[0] != Magic || !headerValue(header[1], "offset", value) || !toCount(value, b.offset)
        || !headerValue(header[2], "records", value) || !toCount(value, records)
        || !headerValue(header[3], "queued", value) || !headerValue(header[4], "bytes", value)
        || !toCount(value, bytes) || bytes != all.size() - at)
        throw damaged(path);
    b.records = int(records);
    headerValue(header[3], "queued", value);
    for (const QByteArray& k : value.split(' ')) {
        if (k.isEmpty())
            continue;
        bool ok = false;
        b.queuedKeys << k.toLongLong(&ok);
        if (!ok)
            throw damaged(path);
    }
    b.lines = all.mid(at);
    return b;
}

void TExpContFile::WritePending(const Batch& batch) const
{
    QByteArray keys;
    for (int64_t k : batch.queuedKeys)
        keys += (keys.isEmpty() ? "" : " ") + QByteArray::number(k);
    const QByteArray content = Magic + "\noffset " + QByteArray::number(batch.offset) + "\nrecords "
                               + QByteArray::number(batch.records) + "\nqueued " + keys + "\nbytes "
                               + QByteArray::number(batch.lines.size()) + '\n' + batch.lines;
    const QString path = PendingPath();
    // QSaveFile writes a temporary file, syncs it and renames it over the name.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString()));
    syncFolder(path);
}

void TExpContFile::DropPending() const
{
    QFile::remove(PendingPath());
    syncFolder(PendingPath());
}

int TExpContFile::CompletePending() const
{
    const Batch b = ReadPending();
    QFile f(m_filePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(QStringLiteral("Impossibile aprire il file %1: %2").arg(m_filePath, f.errorString()));
    const int64_t size = f.size();
    // What a cut-short append left at the batch's place is kept and only the rest goes on.
    // A file that no longer matches there was taken and rewritten meanwhile (by the
    // accounting program): the whole batch goes at its end.
    QByteArray rest = b.lines;
    if (size > b.offset) {
        QFile reader(m_filePath);
        if (!reader.open(QIODevice::ReadOnly) || !reader.seek(b.offset))
            throw EFOpenError(QStringLiteral("Impossibile leggere il file %1: %2").arg(m_filePath, reader.errorString()));
        const QByteArray there = reader.read(std::min<int64_t>(size - b.offset, b.lines.size()));
        if (b.lines.startsWith(there))
            rest = b.lines.mid(there.size());
    }
    if (!rest.isEmpty()) {
        if (f.write(rest) != rest.size() || !f.flush() || ::fsync(f.handle()) != 0) {
            const QString error = f.errorString();
            f.resize(size); // no part of the batch stays; it is kept for the next run
            throw EInOutError(QStringLiteral("Errore di scrittura nel file %1: %2").arg(m_filePath, error));
        }
    }
    f.close();
    DropPending();
    return b.records;
}

} // namespace variz
