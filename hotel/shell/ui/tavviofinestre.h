#pragma once
// TAvvioFinestre: the start-up's windows: the login window in its progress role while the
// program starts, the progress window of the schema updates and the numbering reset, and the
// login window itself.
#include "common/core/prompt.h"
#include "hotel/shell/avvio/avviovariz.h"
#include <memory>

namespace variz {

class TformLogin;
class TfrmProgress;

namespace shell {

class TAvvioFinestre : public IAvvioInterfaccia
{
public:
    explicit TAvvioFinestre(int prgVersion);
    ~TAvvioFinestre() override;
    // The start whose configuration database the windows read (set before Esegui).
    void SetAvvio(const TAvvioVariz* avvio) { m_avvio = avvio; }

    ProgressReporter& Splash() override { return m_splash; }
    ProgressReporter* FinestraProgresso() override;
    bool Login(Connection& config, QString& utente, QString& azienda, TDateTime& dataOra) override;
    TfrmProgress* Progresso() const { return m_progress.get(); }

private:
    class SplashLogin : public ProgressReporter
    {
    public:
        explicit SplashLogin(TAvvioFinestre& owner);
        ~SplashLogin() override;
        void start(const QString& caption, int maximum) override;
        void step(int position, const QString& text) override;
        void finish() override;

    private:
        TAvvioFinestre& m_owner;
        std::unique_ptr<TformLogin> m_window;
    };

    int m_prgVersion;
    const TAvvioVariz* m_avvio = nullptr;
    SplashLogin m_splash{*this};
    std::unique_ptr<TfrmProgress> m_progress;
};

} // namespace shell
} // namespace variz
