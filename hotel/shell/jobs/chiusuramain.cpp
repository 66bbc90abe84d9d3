#include "hotel/shell/jobs/chiusuramain.h"
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include "common/messages/accodamessaggio.h"
#include "hotel/settings/company/client.h"
#include "hotel/settings/company/clients.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace variz {

int ApplicazioniOLEAttive(const TConteggioClienti& c, bool soloPuntiVendita)
{
    if (soloPuntiVendita)
        return c.remotiPuntiVendita + (c.oggettiPuntiVendita > 0 ? 1 : 0);
    return c.remoti + c.oggetti;
}

QStringList ProgrammiChiusuraClienti(bool soloPuntiVendita)
{
    if (soloPuntiVendita)
        return {QStringLiteral("VisualOrlevo")};
    return {QStringLiteral("Ordervox"), QStringLiteral("VisualOrlevo"), QStringLiteral("Tapvox"),
            QStringLiteral("Mobivox"),  QStringLiteral("Pockvox"),      QStringLiteral("Menuvox"),
            QStringLiteral("ZentroHost")};
}

namespace {

void attendiConEventi(int ms)
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        QThread::msleep(ms);
    }
}

} // namespace

TChiusuraApplicazioni::TChiusuraApplicazioni(IClientiAutomazione& clienti, TProgrammiCompagni& programmi)
    : attendi(attendiConEventi)
    , m_clienti(clienti)
    , m_programmi(programmi)
{
}

TEsitoChiusuraClienti TChiusuraApplicazioni::Chiudi(bool soloPuntiVendita, const QString& satellite,
                                                    ProgressReporter* progresso)
{
    struct Fine
    {
        ProgressReporter* p;
        ~Fine()
        {
            if (p)
                p->finish();
        }
    } fine{progresso};
    if (progresso) {
        progresso->start(QStringLiteral("Chiusura applicazioni in corso..."), 100);
        progresso->step(0, QStringLiteral("Attendere"));
    }
    m_clienti.ChiediUscita(soloPuntiVendita);

    // Only the asked kind is counted: other connected clients must not hold up the closing
    // of the points of sale.
    const auto connessi = [&] {
        const TConteggioClienti c = m_clienti.Conteggio();
        return soloPuntiVendita ? c.remotiPuntiVendita + c.oggettiPuntiVendita : c.remoti + c.oggetti;
    };
    for (int i = 0; i < passi && connessi() > 0; ++i) {
        attendi(passoMs);
        if (progresso)
            progresso->step((i + 1) * 100 / passi, QStringLiteral("Attendere"));
    }

    TEsitoChiusuraClienti esito;
    if (connessi() > 0) {
        esito.rimasti = m_clienti.Connessi(soloPuntiVendita);
        WriteLog(QStringLiteral("Chiusura applicazioni: ancora connesse dopo l'attesa: %1")
                     .arg(esito.rimasti.isEmpty() ? QStringLiteral("?") : esito.rimasti.join(QStringLiteral(", "))),
                 true);
    }
    QStringList nomi = ProgrammiChiusuraClienti(soloPuntiVendita);
    if (!soloPuntiVendita && !satellite.isEmpty()) {
        if (avvisaChiusuraSatellite)
            avvisaChiusuraSatellite(satellite);
        esito.satellite = satellite;
        if (!nomi.contains(satellite, Qt::CaseInsensitive))
            nomi << satellite;
    }
    esito.terminati = m_programmi.Termina(nomi, 5000);
    if (!esito.terminati.isEmpty())
        WriteLog(QStringLiteral("Chiusura applicazioni: programmi terminati: %1").arg(esito.terminati.join(QStringLiteral(", "))));
    return esito;
}

bool PuoChiudere(const TStatoChiusura& stato)
{
    if (stato.chiusuraAppAuto || stato.chiusuraAppUpdate)
        return true;
    if (stato.codeESCPOS)
        return Conferma(QStringLiteral("Attenzione! Ci sono code di stampa ESC/POS in sospeso che verrano eliminate in caso "
                                       "di chiusura del programma. Si vuole veramente uscire?"));
    if (stato.chiusuraAutoInCorso) {
        MessageDlgBeep(QStringLiteral("Attenzione! Si sta elaborando la chiusura contabile. Non è possibile chiudere "
                                      "l'applicazione!"),
                       MsgDlgType::Warning, mbOK);
        return false;
    }
    return Conferma(QStringLiteral("Attenzione! Si vuole veramente uscire dal programma?"));
}

int LarghezzaPannelloStato(int larghezzaFinestra)
{
    return std::max(0, larghezzaFinestra - 356);
}

int AvvisaChiusuraSatellite(Connection& company, const TClients& clienti, int idPostazione, const QString& satellite)
{
    const QString testo =
        QStringLiteral("L'applicazione %1 è stata terminata, quindi è inibito il funzionamento dei palmari.").arg(satellite);
    int n = 0;
    for (int i = 0; i < clienti.Count(); ++i) {
        const TClient& c = clienti.GetItem(i);
        if (c.Tipo() != tdPostazione || c.Id() == idPostazione)
            continue;
        AccodaMessaggio(company, nullptr, tdPostazione, idPostazione, tdPostazione, c.Id(), testo, false, false);
        ++n;
    }
    return n;
}

} // namespace variz
