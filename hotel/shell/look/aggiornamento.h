#pragma once
// Program update through the shared update folder: the control-file and program names of
// each edition, the local control file written after a download, the start-up check that
// hands a newer installer over, the default folder of a single-workstation installation and
// the update site's credentials, kept sealed.
//
// An installer is run only when its detached signature (the file name + ".sig", an RSA or
// EC signature over SHA-256 made by the maker's key) verifies under the pinned public key,
// the PEM file "aggiornamenti.pem" of the machine-wide configuration folder (refused when
// others than its owner may write it or its folder).
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace variz {

class TParametriAzienda;

struct TNomiAggiornamento
{
    QString fileControllo; // "updatehotel.inf"
    QString programma;     // "Variz.exe"
};
// Raises "Impossibile individuare l'applicativo corrente" for an unknown edition.
TNomiAggiornamento NomiAggiornamento(int edizione);

struct TFileAggiornamento
{
    QString nome;
    bool selezionato = true;
    bool nascosto = false;
};

// The local control file (8-bit text, CR LF lines) describing a downloaded update.
QByteArray TestoFileControllo(const QString& cartella, int edizione, const QString& versione,
                              const QList<TFileAggiornamento>& files);

// Numeric comparison of dotted versions ("5.10" after "5.9"); missing parts count as 0.
int ConfrontaVersioni(const QString& a, const QString& b);

// The pinned key: the PEM of <configuration folder>/aggiornamenti.pem, nullopt when missing
// or writable by others.
std::optional<QByteArray> ChiaveAggiornamenti();
// Whether signatura is a valid signature of the file under the PEM public key.
bool FirmaValida(const QString& file, const QByteArray& firma, const QByteArray& chiavePem);
// The same with the file's ".sig" companion.
bool InstallerFirmato(const QString& file, const QByteArray& chiavePem);

// The start-up check: true when an installer newer than versioneCorrente was found in the
// folder's control file, copied with its signature into a private temporary folder, the
// copy's signature verified and lancia (copy's path, arguments, the update folder as working
// folder) started it with "/SILENT". Any failure answers false.
using LancioInstaller = std::function<bool(const QString&, const QStringList&, const QString&)>;
bool VerificaAggiornamentoLocale(const QString& cartella, int edizione, const QString& versioneCorrente,
                                 const std::optional<QByteArray>& chiavePem, const LancioInstaller& lancia);

// Sets H_CartellaAggiornamento to <radice>/AGGIORNAMENTI (created) when it is empty and the
// installation has one workstation; the folder set, or the one already set (empty when none).
QString CreaCartellaAggiornamento(TParametriAzienda& parametri, const QString& radice);

// The update site's credentials, company settings H_AggiornamentoUtente and
// H_AggiornamentoPassword, stored sealed; an unsealed or unreadable value reads as empty.
struct TCredenzialiAggiornamento
{
    QString utente, password;
};
TCredenzialiAggiornamento LeggiCredenzialiAggiornamento(const TParametriAzienda& parametri);
void SalvaCredenzialiAggiornamento(TParametriAzienda& parametri, const TCredenzialiAggiornamento& c);

} // namespace variz
