#pragma once
// The command words of the cloud-hub endpoint (port 60000 + the company number) and of the
// table-booking endpoint (6604): each starts a timer job of the main window at once, when
// the settings read at the moment the word arrives still allow it. Words match exactly,
// case included; anything else is dropped without a line.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace variz {

class TEndpointComandi;
class TParametri;
class TRegistroJob;

namespace job {
inline constexpr auto SyncArchiviNimbara = "tmrSyncArchiviNimbara";
inline constexpr auto ExportNimbara = "tmrExportNimbara";
inline constexpr auto ImportTablora = "tmrImportTablora";
} // namespace job

// The settings the endpoints read.
struct TStatoComandiCloud
{
    bool syncArchiviAttivo = false;
    int syncArchiviIntervalloMin = 0;
    bool syncArchiviInCorso = false; // HR_NimbaraSyncArchivi_Execute
    bool nimbaraAttivo = false;
    bool espRicevute = false, espScontrini = false, espFatture = false, espProforme = false;
    bool tabloraAttivo = false;
    bool tabloraImpPrenotazAttivo = false;
    int tabloraIntervalloMin = 0;

    bool SyncArchivi() const { return syncArchiviAttivo && syncArchiviIntervalloMin > 0; }
    bool ExportNimbara() const
    {
        return nimbaraAttivo && (espRicevute || espScontrini || espFatture || espProforme);
    }
    bool ImportTablora() const
    {
        return tabloraAttivo && tabloraImpPrenotazAttivo && tabloraIntervalloMin > 0;
    }
};

TStatoComandiCloud StatoComandiCloud(const TParametri& p);

// The cloud-hub endpoint's port: 60000 plus the company number (its place, from 1, among
// the companies by name); none for an unknown company (-1) or a port past 65535.
std::optional<uint16_t> PortaComandiNimbara(int numeroAzienda);
inline constexpr uint16_t PortaComandiTablora = 6604;

class TComandiCloud
{
public:
    TComandiCloud(TRegistroJob& jobs, std::function<TStatoComandiCloud()> stato);

    // The export job; it receives the one-shot request to delete the pro-forma documents,
    // cleared when its run ends, also after an error.
    void RegistraExportNimbara(std::function<void(bool delProforme)> lavoro);
    bool NimbaraDelProforme() const { return m_delProforme; }

    // On the main thread.
    void ComandoNimbara(const QByteArray& parola);
    void ComandoTablora(const QByteArray& parola);

    // The endpoints, opened when the settings ask for them at the start; none when they do
    // not, or when the port cannot be opened (logged; the start goes on).
    std::unique_ptr<TEndpointComandi> ApriNimbara(int numeroAzienda, const QList<QHostAddress>& ammessi,
                                                  const QByteArray& segreto, QObject* parent = nullptr);
    std::unique_ptr<TEndpointComandi> ApriTablora(const QList<QHostAddress>& ammessi, const QByteArray& segreto,
                                                  QObject* parent = nullptr, uint16_t porta = PortaComandiTablora);

private:
    TRegistroJob& m_jobs;
    std::function<TStatoComandiCloud()> m_stato;
    bool m_delProforme = false;
};

} // namespace variz
