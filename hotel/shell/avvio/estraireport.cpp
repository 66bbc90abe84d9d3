#include "hotel/shell/avvio/estraireport.h"
#include "common/core/prompt.h"
#include "common/db/dbfile.h"
#include "common/db/dbfilesystem.h"
#include "common/db/dbfiletypes.h"
#include "common/reports/reportstore.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace variz {

namespace {

// The file's path inside folder, or empty when its name would lead outside it.
QString percorso(const QString& folder, const QString& nome)
{
    const QString relativo = QDir::cleanPath(QString(nome).replace(u'\\', u'/'));
    if (relativo.isEmpty() || QDir::isAbsolutePath(relativo) || relativo == QLatin1String("..")
        || relativo.startsWith(QLatin1String("../")))
        return {};
    return QDir(folder).filePath(relativo);
}

} // namespace

int EstraiReport(Connection& config, const QString& azienda, const QString& postazione)
{
    TDBFileSystem store(config);
    int scritti = 0;
    for (const Variant& dove : {Variant::null(), Variant(postazione)}) {
        const TDBFiles files = store.GetDBFiles(Variant(QStringLiteral("*")), TDBFileTypes{1, 28, 29, 33}, Variant(azienda),
                                                dove, false);
        for (const auto& f : files) {
            const int lingua = f->lingua() >= 2 && f->lingua() <= 9 ? f->lingua() : 1;
            const QString path = percorso(ReportFolder(lingua), f->nome());
            QString errore;
            if (path.isEmpty()) {
                errore = QStringLiteral("nome non valido");
            } else {
                QDir().mkpath(QFileInfo(path).absolutePath());
                QSaveFile out(path);
                if (!out.open(QIODevice::WriteOnly) || out.write(f->contenuto()) != f->contenuto().size() || !out.commit())
                    errore = out.errorString();
            }
            if (errore.isEmpty())
                ++scritti;
            else
                MessageDlgBeep(QStringLiteral("Impossibile estrarre il file %1: %2").arg(f->nome(), errore), MsgDlgType::Warning,
                               mbOK);
        }
    }
    return scritti;
}

} // namespace variz
