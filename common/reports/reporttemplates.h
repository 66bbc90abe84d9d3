#pragma once
// The report templates that users change (kind 28 of the file store): the names of the
// load list ("(P) " for the current workstation's, "(A) " for the whole company's; other
// workstations' hidden), loading and saving by such a name or an external file, and the
// rules of the load and save dialogs. There is no interactive designer: a template is
// edited as a file (varizctl layout-get / layout-put) and loaded and saved through here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

class TDBFileSystem;

constexpr int TipoFileReportTemplate = 28;
inline const QString PrefissoPostazione = QStringLiteral("(P) ");
inline const QString PrefissoAzienda = QStringLiteral("(A) ");

// The store's templates of kind 28 of its company, in the store's order (company,
// workstation, name): "(P) " + name for the store's workstation, "(A) " + name for the
// shared ones.
QStringList ElencoReportDB(TDBFileSystem& fs);

// A template named in the load list ("(P) x" or "(A) x"): its content (language 1). Raises
// the store's error when it is not there, Exception for a name without prefix.
QByteArray LeggiReportDB(TDBFileSystem& fs, const QString& voce);
bool IsVoceReportDB(const QString& voce);

// The store name typed in the save dialog without \ / : * ? " < > |.
QString PulisciNomeReport(const QString& nome);
// A chosen file name without enclosing double quotes.
QString TogliVirgolette(const QString& nome);
// The external file name of the save dialog: without quotes, with ReportExtension appended
// unless it already ends so (in any case).
QString NomeFileEsternoReport(const QString& nome);

// Saving to the store (frxDesignerSaveReport, store branch): the workstation is the store's
// when locale is set, the shared one otherwise. When a template of that name exists, ask
// (the question "Il DBFile specificato esiste già: si desidera sovrascriverlo?") must
// answer yes, else nothing is saved and the result is false. On success nomeFile becomes
// "(P) " + nome or "(A) " + nome.
bool SalvaReportDB(TDBFileSystem& fs, const QString& nome, bool locale, const QByteArray& contenuto,
                   const std::function<bool(const QString& question)>& ask, QString& nomeFile);
// Saving to a file: an existing file needs a yes to "Il file specificato esiste già: si
// desidera sovrascriverlo?". Raises Exception when the file cannot be written.
bool SalvaReportFile(const QString& path, const QByteArray& contenuto,
                     const std::function<bool(const QString& question)>& ask, QString& nomeFile);

} // namespace variz
