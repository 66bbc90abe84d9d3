#include "hotel/shell/jobs/comandicloud.h"
#include "common/core/errors.h"
#include "common/db/programcontext.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/shell/jobs/endpointcomandi.h"
#include "hotel/shell/jobs/registrojob.h"

namespace variz {

TStatoComandiCloud StatoComandiCloud(const TParametri& p)
{
    TStatoComandiCloud s;
    s.syncArchiviAttivo = p.nimbaraSyncArchivi_Attivo;
    s.syncArchiviIntervalloMin = p.nimbaraSyncArchiviIntervalloMin;
    s.syncArchiviInCorso = p.nimbaraSyncArchivi_Execute;
    s.nimbaraAttivo = p.nimbara_Attivo;
    s.espRicevute = p.nimbara_EspRicevute;
    s.espScontrini = p.nimbara_EspScontrini;
    s.espFatture = p.nimbara_EspFatture;
    s.espProforme = p.nimbara_EspProforme;
    s.tabloraAttivo = p.tablora_Attivo;
    s.tabloraImpPrenotazAttivo = p.tablora_ImpPrenotazAttivo;
    s.tabloraIntervalloMin = p.tablora_IntervalloMin;
    return s;
}

std::optional<uint16_t> PortaComandiNimbara(int numeroAzienda)
{
    if (numeroAzienda < 0 || 60000 + numeroAzienda > 65535)
        return std::nullopt;
    return uint16_t(60000 + numeroAzienda);
}

TComandiCloud::TComandiCloud(TRegistroJob& jobs, std::function<TStatoComandiCloud()> stato)
    : m_jobs(jobs)
    , m_stato(std::move(stato))
{
}

void TComandiCloud::RegistraExportNimbara(std::function<void(bool delProforme)> lavoro)
{
    m_jobs.Registra(QString::fromLatin1(job::ExportNimbara), [this, lavoro = std::move(lavoro)] {
        struct Azzera
        {
            bool& flag;
            ~Azzera() { flag = false; }
        } azzera{m_delProforme};
        lavoro(m_delProforme);
    });
}

void TComandiCloud::ComandoNimbara(const QByteArray& parola)
{
    const TStatoComandiCloud s = m_stato();
    if (parola == "GetDataBase") {
        if (s.SyncArchivi() && !s.syncArchiviInCorso)
            m_jobs.Avvia(QString::fromLatin1(job::SyncArchiviNimbara));
        return;
    }
    const bool conProforme = parola == "ExportNimbara_DelProforme";
    if (parola != "ExportNimbara" && !conProforme)
        return;
    const QString nome = QString::fromLatin1(job::ExportNimbara);
    if (!s.ExportNimbara() || !m_jobs.Registrato(nome) || !m_jobs.Abilitato(nome))
        return;
    if (conProforme)
        m_delProforme = true;
    m_jobs.Avvia(nome);
}

void TComandiCloud::ComandoTablora(const QByteArray& parola)
{
    if (parola == "SynchronizeTablora" && m_stato().ImportTablora())
        m_jobs.Avvia(QString::fromLatin1(job::ImportTablora));
}

namespace {

std::unique_ptr<TEndpointComandi> apri(uint16_t porta, const QList<QHostAddress>& ammessi, const QByteArray& segreto,
                                       std::function<void(const QByteArray&)> comando, QObject* parent)
{
    try {
        return std::make_unique<TEndpointComandi>(porta, ammessi, segreto, std::move(comando), parent);
    } catch (const Exception& e) {
        WriteLog(QStringLiteral("Impossibile aprire l'endpoint dei comandi UDP sulla porta %1: %2").arg(porta).arg(e.message()),
                 true);
        return nullptr;
    }
}

} // namespace

std::unique_ptr<TEndpointComandi> TComandiCloud::ApriNimbara(int numeroAzienda, const QList<QHostAddress>& ammessi,
                                                             const QByteArray& segreto, QObject* parent)
{
    const TStatoComandiCloud s = m_stato();
    const auto porta = PortaComandiNimbara(numeroAzienda);
    if (!porta || !(s.SyncArchivi() || s.ExportNimbara()))
        return nullptr;
    return apri(*porta, ammessi, segreto, [this](const QByteArray& p) { ComandoNimbara(p); }, parent);
}

std::unique_ptr<TEndpointComandi> TComandiCloud::ApriTablora(const QList<QHostAddress>& ammessi,
                                                             const QByteArray& segreto, QObject* parent, uint16_t porta)
{
    if (!m_stato().ImportTablora())
        return nullptr;
    return apri(porta, ammessi, segreto, [this](const QByteArray& p) { ComandoTablora(p); }, parent);
}

} // namespace variz
