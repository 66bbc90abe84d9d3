#pragma once
// TformLoginBase: the login window in its four roles (login, start-up progress, splash,
// hidden). Every rule lives in the login model: the window shows the model's lists,
// drop-down state, enabled elements, clock and progress, and forwards the user's actions.
// A failed check shows "Impossibile effettuare il login: ..." and moves the focus to the
// control the model names; the window stays open. Typed passwords go straight to the
// model's check and are cleared from the edits whenever the operator or company changes.
#include "hotel/settings/login/loginmodelbase.h"
#include <QDialog>
#include <QTimer>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QHBoxLayout;

namespace variz {

class TformLoginBase : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kLarghezzaSenzaBanner = 611;

    // model: owned by the window, not yet loaded (the window loads the lists). lingua: the
    // user-interface language 1 to 9; a language without captions keeps the window's own.
    TformLoginBase(std::unique_ptr<TLoginModelBase> model, const QString& versionString, int lingua,
                   QWidget* owner = nullptr);
    ~TformLoginBase() override;

    TLoginModelBase& Model() { return *m_model; }
    const TLoginItem* OperatoreCorrente() const { return m_model->OperatoreCorrente(); }
    const TLoginItem* AziendaCorrente() const { return m_model->AziendaCorrente(); }
    TDateTime DataOraCorrente() const { return m_model->DataOraCorrente(); }

    // Shows the login modally: 1 when confirmed, 2 when cancelled.
    int VisualizzaLogin(TElementiLogin disabilitaElementi, TElementiLogin mantieniElementi,
                        bool controllaDisabilitati, bool usaNumPad, bool usaCmdLine,
                        const QString& impostaOperatore = {}, const QString& impostaAzienda = {});
    void VisualizzaProgressBar(const QString& testo, int maxSteps);
    void PosizionaProgressBar(int steps);
    int AvanzaProgressBar(int steps);
    void NascondiProgressBar();
    void VisualizzaSplashScreen(bool modal);
    void NascondiSplashScreen();

    // Controls, named as the window's design names them.
    QFrame* pnlProgramName = nullptr;
    QLabel* lblProgramName = nullptr;
    QLabel* imgLogoApplicazione = nullptr;
    QLabel* imgLogoDistributore = nullptr;
    QFrame* pnlVersion = nullptr;
    QLabel* lblVersione = nullptr;
    QLabel* lblFirebirdVersion = nullptr;
    QFrame* pnlLoginData = nullptr;
    QLabel* lblOperatore = nullptr;
    QComboBox* cbxOperatore = nullptr;
    QLabel* lblPasswordOperatore = nullptr;
    QLineEdit* txtPasswordOperatore = nullptr;
    QLabel* lblAzienda = nullptr;
    QComboBox* cbxAzienda = nullptr;
    QLabel* lblPasswordAzienda = nullptr;
    QLineEdit* txtPasswordAzienda = nullptr;
    QFrame* pnlButtonLogin = nullptr;
    QLabel* lblClock = nullptr;
    QPushButton* btnEditDateTime = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QFrame* pnlProgressBar = nullptr;
    QLabel* lblProgressBar = nullptr;
    QProgressBar* prgBar = nullptr;
    QFrame* pnlBanner = nullptr;
    QFrame* pnlNumPad = nullptr;
    QTimer TimerClock;

public slots:
    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The model's state into the controls (after every forwarded action).
    void Aggiorna();
    void MostraClock();
    // A failure of the model shown to the user; the focus goes where the model says.
    void MostraErrore(const Exception& e, QWidget* focus = nullptr);
    // After the operator changed (the derived window updates its date-time button).
    virtual void OperatoreAggiornato() {}
    QHBoxLayout* middleLayout() const { return m_middle; }

private:
    void buildControls();
    void applicaCaptions(int lingua);
    void btnOkClick();
    void btnAnnullaClick();
    void comboCambiato(QComboBox* combo, const QString& text);
    void comboScelto(QComboBox* combo, int index);
    void comboUscita(QComboBox* combo);
    void syncCombo(QComboBox* combo, const std::vector<const TLoginItem*>& voci, const TLoginCombo& state);
    void mostraNumPad(QLineEdit* edit);
    void nascondiNumPad();
    void numPadDigit(const QString& digit);

    std::unique_ptr<TLoginModelBase> m_model;
    QHBoxLayout* m_middle = nullptr;
    QLineEdit* m_campoNumPad = nullptr;
    bool m_syncing = false;
    bool m_checkingExit = false;
};

} // namespace variz
