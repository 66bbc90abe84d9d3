#include "hotel/shell/ui/tavviofinestre.h"
#include "common/ui/tbanner.h"
#include "common/ui/tfrmprogress.h"
#include "hotel/settings/login/ui/tformlogin.h"
#include <QApplication>
#include <QFrame>

namespace variz::shell {

TAvvioFinestre::TAvvioFinestre(int prgVersion) : m_prgVersion(prgVersion) {}

TAvvioFinestre::~TAvvioFinestre() = default;

ProgressReporter* TAvvioFinestre::FinestraProgresso()
{
    if (!m_progress) {
        m_progress = std::make_unique<TfrmProgress>();
        m_progress->setCaption(QStringLiteral("Attendere prego..."));
    }
    return m_progress.get();
}

bool TAvvioFinestre::Login(Connection& config, QString& utente, QString& azienda, TDateTime& dataOra)
{
    TformLogin login(config, m_avvio ? m_avvio->PrgVersion() : m_prgVersion, 1);
    if (m_avvio)
        login.setWindowTitle(m_avvio->TitoloApplicazione());
    // The edition's banner when its service address is set and the computer is online.
    login.LoadBanner(TBanner::Crea(m_avvio ? m_avvio->PrgVersion() : m_prgVersion, &login));
    if (login.VisualizzaLogin({}, {}, true, true, false) != 1)
        return false;
    if (!login.OperatoreCorrente() || !login.AziendaCorrente())
        return false;
    utente = login.OperatoreCorrente()->Caption();
    azienda = login.AziendaCorrente()->Caption();
    dataOra = login.DataOraCorrente();
    return true;
}

TAvvioFinestre::SplashLogin::SplashLogin(TAvvioFinestre& owner) : m_owner(owner) {}

TAvvioFinestre::SplashLogin::~SplashLogin() = default;

void TAvvioFinestre::SplashLogin::start(const QString& caption, int maximum)
{
    if (!m_owner.m_avvio || !m_owner.m_avvio->Config())
        return;
    m_window = std::make_unique<TformLogin>(*m_owner.m_avvio->Config(), m_owner.m_avvio->PrgVersion(), 1);
    m_window->setWindowTitle(caption);
    m_window->pnlLoginData->hide();
    m_window->VisualizzaProgressBar(QStringLiteral("Caricamento dell'applicazione in corso..."), maximum);
    m_window->show();
    QApplication::processEvents();
}

void TAvvioFinestre::SplashLogin::step(int position, const QString&)
{
    if (!m_window)
        return;
    m_window->PosizionaProgressBar(position);
    QApplication::processEvents();
}

void TAvvioFinestre::SplashLogin::finish()
{
    if (m_window) {
        m_window->NascondiProgressBar();
        m_window->hide();
        m_window.reset();
    }
}

} // namespace variz::shell
