#pragma once
// TAvvioHeadless: the start-up's windows for an unattended start ("/headless"): the progress
// as lines on stderr, no login dialog (a start that would need one ends with its message).
#include "common/core/prompt.h"
#include "hotel/shell/avvio/avviovariz.h"

namespace variz {

class TAvvioHeadless : public IAvvioInterfaccia
{
public:
    static const QString kLoginNecessario;

    ProgressReporter& Splash() override { return m_progress; }
    ProgressReporter* FinestraProgresso() override { return &m_finestra; }
    // Raises kLoginNecessario.
    bool Login(Connection& config, QString& utente, QString& azienda, TDateTime& dataOra) override;

private:
    class Righe : public ProgressReporter
    {
    public:
        void start(const QString& caption, int maximum) override;
        void step(int position, const QString& text) override;
        void finish() override {}

    private:
        int m_max = 0;
    };
    Righe m_progress;
    Righe m_finestra;
};

} // namespace variz
