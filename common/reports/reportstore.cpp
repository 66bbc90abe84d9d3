#include "common/reports/reportstore.h"
#include "common/core/errors.h"
#include "common/db/dbfilesystem.h"
#include "common/sys/files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace variz {

namespace {

// The store's own filters; an unassigned one means the shared copy.
Variant Filter(const Variant& v)
{
    return v.isUnassigned() ? Variant::null() : v;
}

bool InStore(const QString& name, TDBFileSystem* store, int lingua)
{
    return store && store->DBFileExists(name, Filter(store->azienda()), Filter(store->postazione()), true, lingua);
}

} // namespace

QString ReportFolder(int lingua)
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/variz/reports/") + QString::number(lingua));
}

QString ReportPath(const QString& name, int lingua)
{
    return FullFileName(ReportFolder(lingua), name);
}

bool ReportLayoutExists(const QString& name, TDBFileSystem* store, int lingua)
{
    return QFileInfo(ReportPath(name, lingua)).isFile() || InStore(name, store, lingua);
}

QByteArray ReadReportLayout(const QString& name, TDBFileSystem* store, int lingua)
{
    const QString path = ReportPath(name, lingua);
    if (QFileInfo(path).isFile()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Impossibile leggere il report %1: %2").arg(path, f.errorString()));
        return f.readAll();
    }
    if (InStore(name, store, lingua))
        return store->ReadDBFile(name, Filter(store->azienda()), Filter(store->postazione()), true, lingua);
    throw Exception(QStringLiteral("Report ") + path + QStringLiteral(" non trovato"));
}

ReportLayout LoadReportLayout(const QString& name, TDBFileSystem* store, int lingua)
{
    return ReportLayout::fromJson(ReadReportLayout(name, store, lingua));
}

} // namespace variz
