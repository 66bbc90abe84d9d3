#include "common/reports/reporttemplates.h"
#include "common/core/errors.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reportstore.h"
#include "common/text/textescape.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace variz {

namespace {

Variant Azienda(TDBFileSystem& fs)
{
    return fs.azienda().isUnassigned() ? Variant::null() : fs.azienda();
}

} // namespace

QStringList ElencoReportDB(TDBFileSystem& fs)
{
    QStringList rows;
    fs.FindDBFiles(Variant(), TDBFileTypes{TipoFileReportTemplate}, Azienda(fs), Variant(), &rows, false);
    const QString postazione = fs.postazione().isNullOrUnassigned() ? QString() : fs.postazione().toString();
    QStringList out;
    for (const QString& row : rows) {
        // "azienda|postazione|nome|tipo|lingua"
        const QStringList f = row.split(u'|');
        if (f.size() < 3)
            continue;
        const QString& post = f[1];
        if (post.isEmpty())
            out << PrefissoAzienda + f[2];
        else if (!postazione.isEmpty() && post.compare(postazione, Qt::CaseInsensitive) == 0)
            out << PrefissoPostazione + f[2];
    }
    return out;
}

bool IsVoceReportDB(const QString& voce)
{
    return voce.startsWith(PrefissoPostazione) || voce.startsWith(PrefissoAzienda);
}

QByteArray LeggiReportDB(TDBFileSystem& fs, const QString& voce)
{
    if (!IsVoceReportDB(voce))
        throw Exception(QStringLiteral("Report non valido: ") + voce);
    const bool locale = voce.startsWith(PrefissoPostazione);
    // A workstation's layout without a workstation would read the shared copy instead.
    if (locale && fs.postazione().isNullOrUnassigned())
        throw Exception(QStringLiteral("Report ") + voce + QStringLiteral(" non trovato: postazione non indicata"));
    return fs.ReadDBFile(voce.mid(4), Azienda(fs), locale ? fs.postazione() : Variant::null(), false, 1);
}

QString PulisciNomeReport(const QString& nome)
{
    return EscapeChars(nome, FileNameForbiddenChars(), EscapeDrop);
}

QString TogliVirgolette(const QString& nome)
{
    if (nome.size() >= 2 && nome.startsWith(u'"') && nome.endsWith(u'"'))
        return nome.mid(1, nome.size() - 2);
    return nome;
}

QString NomeFileEsternoReport(const QString& nome)
{
    QString n = TogliVirgolette(nome);
    if (!n.endsWith(ReportExtension, Qt::CaseInsensitive))
        n += ReportExtension;
    return n;
}

bool SalvaReportDB(TDBFileSystem& fs, const QString& nome, bool locale, const QByteArray& contenuto,
                   const std::function<bool(const QString&)>& ask, QString& nomeFile)
{
    const Variant postazione = locale ? fs.postazione() : Variant::null();
    if (fs.DBFileExists(nome, Azienda(fs), postazione, false, 1)
        && !ask(QStringLiteral("Il DBFile specificato esiste già: si desidera sovrascriverlo?")))
        return false;
    TDBFile file;
    file.setNome(nome);
    file.setAzienda(Azienda(fs));
    file.setPostazione(postazione);
    file.setTipo(TipoFileReportTemplate);
    file.setLingua(1);
    file.setContenuto(contenuto);
    fs.SaveDBFile(file, true);
    nomeFile = (locale ? PrefissoPostazione : PrefissoAzienda) + nome;
    return true;
}

bool SalvaReportFile(const QString& path, const QByteArray& contenuto, const std::function<bool(const QString&)>& ask,
                     QString& nomeFile)
{
    if (QFileInfo::exists(path) && !ask(QStringLiteral("Il file specificato esiste già: si desidera sovrascriverlo?")))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size() || !f.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString()));
    nomeFile = path;
    return true;
}

} // namespace variz
