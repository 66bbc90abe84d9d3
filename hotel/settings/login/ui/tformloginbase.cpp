#include "hotel/settings/login/ui/tformloginbase.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/ui/yellowfocus.h"
#include "hotel/settings/login/logincaptions.h"
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

namespace {
constexpr int kAltezzaNumPad = 150;
constexpr int kPassoNumPad = 25;

QFrame* panel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    return f;
}

bool isKey(QEvent* event, std::initializer_list<int> keys)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    for (int key : keys)
        if (k->key() == key)
            return true;
    return false;
}
} // namespace

TformLoginBase::TformLoginBase(std::unique_ptr<TLoginModelBase> model, const QString& versionString, int lingua,
                               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(std::move(model))
{
    setModal(true);
    buildControls();
    lblVersione->setText(LoginVersionLabel(versionString));
    applicaCaptions(lingua);

    m_model->Carica();
    for (const TLoginItem* item : m_model->AziendeElencate())
        cbxAzienda->addItem(item->Caption());
    for (const TLoginItem* item : m_model->OperatoriElencati())
        cbxOperatore->addItem(item->Caption());
    cbxAzienda->setCurrentIndex(-1);
    cbxOperatore->setCurrentIndex(-1);

    m_model->OnProgressBar = [this] {
        prgBar->setValue(m_model->PosizioneProgressBar());
        QApplication::processEvents(); // the window repaints during long start-up work
    };
    m_model->OnConfermaDaCard = [this] {
        Aggiorna();
        OperatoreAggiornato();
        btnOkClick();
    };
    m_model->OnSuono = [] { QApplication::beep(); };

    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(title);
    lblProgramName->setText(title);
    Aggiorna();
}

TformLoginBase::~TformLoginBase()
{
    TimerClock.stop();
}

void TformLoginBase::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    pnlProgramName = panel(this);
    lblProgramName = new QLabel(pnlProgramName);
    QFont big = lblProgramName->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblProgramName->setFont(big);
    lblProgramName->setAlignment(Qt::AlignCenter);
    auto* nameLayout = new QHBoxLayout(pnlProgramName);
    nameLayout->setContentsMargins(8, 6, 8, 6);
    nameLayout->addWidget(lblProgramName);
    root->addWidget(pnlProgramName);

    m_middle = new QHBoxLayout;
    m_middle->setContentsMargins(0, 0, 0, 0);
    m_middle->setSpacing(0);
    root->addLayout(m_middle, 1);

    // Left: the logos and the version.
    auto* left = new QWidget(this);
    left->setFixedWidth(230);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(10, 10, 10, 10);
    imgLogoApplicazione = new QLabel(left);
    imgLogoApplicazione->setAlignment(Qt::AlignCenter);
    imgLogoApplicazione->setMinimumHeight(110);
    imgLogoDistributore = new QLabel(left);
    imgLogoDistributore->setAlignment(Qt::AlignCenter);
    imgLogoDistributore->hide();
    pnlVersion = panel(left);
    auto* versionLayout = new QVBoxLayout(pnlVersion);
    versionLayout->setContentsMargins(4, 4, 4, 4);
    lblVersione = new QLabel(pnlVersion);
    lblVersione->setTextFormat(Qt::RichText);
    lblVersione->setAlignment(Qt::AlignCenter);
    lblFirebirdVersion = new QLabel(pnlVersion);
    lblFirebirdVersion->setAlignment(Qt::AlignCenter);
    lblFirebirdVersion->setWordWrap(true); // the server names itself at length
    QFont small = lblFirebirdVersion->font();
    small.setPointSize(std::max(6, small.pointSize() - 1));
    lblFirebirdVersion->setFont(small);
    versionLayout->addWidget(lblVersione);
    versionLayout->addWidget(lblFirebirdVersion);
    leftLayout->addWidget(imgLogoApplicazione, 1);
    leftLayout->addWidget(imgLogoDistributore);
    leftLayout->addWidget(pnlVersion);
    m_middle->addWidget(left);

    // Right: operator and company.
    pnlLoginData = panel(this);
    auto* form = new QGridLayout(pnlLoginData);
    form->setContentsMargins(16, 16, 16, 16);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);
    lblOperatore = new QLabel(pnlLoginData);
    cbxOperatore = new QComboBox(pnlLoginData);
    lblPasswordOperatore = new QLabel(pnlLoginData);
    txtPasswordOperatore = new QLineEdit(pnlLoginData);
    lblAzienda = new QLabel(pnlLoginData);
    cbxAzienda = new QComboBox(pnlLoginData);
    lblPasswordAzienda = new QLabel(pnlLoginData);
    txtPasswordAzienda = new QLineEdit(pnlLoginData);
    QLabel* labels[] = {lblOperatore, lblPasswordOperatore, lblAzienda, lblPasswordAzienda};
    QWidget* fields[] = {cbxOperatore, txtPasswordOperatore, cbxAzienda, txtPasswordAzienda};
    for (int i = 0; i < 4; ++i) {
        labels[i]->setBuddy(fields[i]);
        form->addWidget(labels[i], i, 0);
        form->addWidget(fields[i], i, 1);
        fields[i]->setMinimumHeight(26);
        fields[i]->installEventFilter(this);
        PaintYellowOnFocus(fields[i]);
    }
    form->setRowStretch(4, 1);
    form->setColumnStretch(1, 1);
    for (QComboBox* combo : {cbxOperatore, cbxAzienda}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // the model matches typed names in any letter case
        combo->setMaxVisibleItems(12);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, combo](const QString& text) { comboCambiato(combo, text); });
        connect(combo, &QComboBox::activated, this, [this, combo](int index) { comboScelto(combo, index); });
    }
    for (QLineEdit* edit : {txtPasswordOperatore, txtPasswordAzienda})
        edit->setEchoMode(QLineEdit::Password);
    m_middle->addWidget(pnlLoginData, 1);

    pnlBanner = panel(this);
    pnlBanner->setFixedWidth(300);
    pnlBanner->hide();
    m_middle->addWidget(pnlBanner);

    // Bottom: clock and buttons.
    pnlButtonLogin = new QFrame(this);
    auto* buttons = new QHBoxLayout(pnlButtonLogin);
    buttons->setContentsMargins(10, 6, 10, 8);
    lblClock = new QLabel(pnlButtonLogin);
    btnEditDateTime = new QPushButton(QStringLiteral("..."), pnlButtonLogin);
    btnEditDateTime->setToolTip(QStringLiteral("Impostare data e ora"));
    btnEditDateTime->setAutoDefault(false);
    btnEditDateTime->setFixedWidth(32);
    btnEditDateTime->hide(); // the program's login offers it
    btnOk = new QPushButton(pnlButtonLogin);
    btnAnnulla = new QPushButton(pnlButtonLogin);
    btnOk->setDefault(true);
    btnAnnulla->setAutoDefault(false);
    for (QPushButton* b : {btnOk, btnAnnulla})
        b->setMinimumSize(90, 30);
    buttons->addWidget(lblClock);
    buttons->addWidget(btnEditDateTime);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    root->addWidget(pnlButtonLogin);
    connect(btnOk, &QPushButton::clicked, this, &TformLoginBase::btnOkClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TformLoginBase::btnAnnullaClick);

    pnlProgressBar = panel(this);
    auto* progress = new QVBoxLayout(pnlProgressBar);
    progress->setContentsMargins(10, 6, 10, 8);
    lblProgressBar = new QLabel(pnlProgressBar);
    prgBar = new QProgressBar(pnlProgressBar);
    prgBar->setRange(0, 100);
    prgBar->setValue(0);
    progress->addWidget(lblProgressBar);
    progress->addWidget(prgBar);
    pnlProgressBar->hide();
    root->addWidget(pnlProgressBar);

    // The numeric pad slides up over the window from a password edit; its keys never take
    // the focus, so the edit keeps it.
    pnlNumPad = panel(this);
    pnlNumPad->hide();
    auto* pad = new QGridLayout(pnlNumPad);
    pad->setContentsMargins(2, 2, 2, 2);
    pad->setSpacing(2);
    const char* keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "<", "0", "C"};
    for (int i = 0; i < 12; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(keys[i]), pnlNumPad);
        b->setObjectName(i == 9 ? QStringLiteral("btnNumPadBack")
                                : i == 11 ? QStringLiteral("btnNumPadClear")
                                          : QStringLiteral("btn") + QLatin1String(keys[i]));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pad->addWidget(b, i / 3, i % 3);
        connect(b, &QPushButton::clicked, this, [this, key = QString::fromLatin1(keys[i])] { numPadDigit(key); });
    }

    for (QWidget* w : {static_cast<QWidget*>(imgLogoApplicazione), static_cast<QWidget*>(imgLogoDistributore),
                       static_cast<QWidget*>(lblVersione)})
        w->installEventFilter(this);

    setFixedWidth(kLarghezzaSenzaBanner);
}

void TformLoginBase::applicaCaptions(int lingua)
{
    // The design captions are the Italian ones.
    const TLoginCaptions c = LoginCaptions(lingua).value_or(*LoginCaptions(1));
    lblProgressBar->setText(c.progressBar);
    lblAzienda->setText(c.azienda);
    lblPasswordOperatore->setText(c.password);
    lblPasswordAzienda->setText(c.password);
    lblOperatore->setText(c.operatore);
    btnAnnulla->setText(c.annulla);
    btnOk->setText(c.ok);
}

void TformLoginBase::syncCombo(QComboBox* combo, const std::vector<const TLoginItem*>&, const TLoginCombo& state)
{
    if (state.selezionato >= 0) {
        if (combo->currentIndex() != state.selezionato)
            combo->setCurrentIndex(state.selezionato);
    } else {
        if (combo->currentIndex() != -1)
            combo->setCurrentIndex(-1);
        if (combo->currentText() != state.testo)
            combo->setEditText(state.testo);
    }
}

void TformLoginBase::Aggiorna()
{
    m_syncing = true;
    syncCombo(cbxOperatore, m_model->OperatoriElencati(), m_model->ComboOperatore());
    syncCombo(cbxAzienda, m_model->AziendeElencate(), m_model->ComboAzienda());
    m_syncing = false;

    const bool operatore = m_model->Abilitato(TElementoLogin::elOperatore);
    const bool azienda = m_model->Abilitato(TElementoLogin::elAzienda);
    lblOperatore->setEnabled(operatore);
    cbxOperatore->setEnabled(operatore);
    lblAzienda->setEnabled(azienda);
    cbxAzienda->setEnabled(azienda);
    lblPasswordOperatore->setEnabled(m_model->PasswordOperatoreAbilitata());
    txtPasswordOperatore->setEnabled(m_model->PasswordOperatoreAbilitata());
    lblPasswordAzienda->setEnabled(m_model->PasswordAziendaAbilitata());
    txtPasswordAzienda->setEnabled(m_model->PasswordAziendaAbilitata());
    btnAnnulla->setEnabled(m_model->Abilitato(TElementoLogin::elAnnulla));
    prgBar->setValue(m_model->PosizioneProgressBar());
    MostraClock();
}

void TformLoginBase::MostraClock()
{
    // Before a showing sets the working date-time the clock shows the program's time.
    const TDateTime value = m_model->DataOraCorrente() > 0 ? m_model->DataOraCorrente() : Now();
    lblClock->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), value, TFormatSettings::Italian()));
}

void TformLoginBase::MostraErrore(const Exception& e, QWidget* focus)
{
    MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
}

int TformLoginBase::VisualizzaLogin(TElementiLogin disabilitaElementi, TElementiLogin mantieniElementi,
                                    bool controllaDisabilitati, bool usaNumPad, bool usaCmdLine,
                                    const QString& impostaOperatore, const QString& impostaAzienda)
{
    const bool automatico = m_model->VisualizzaLogin(disabilitaElementi, mantieniElementi, controllaDisabilitati,
                                                     usaNumPad, usaCmdLine, impostaOperatore, impostaAzienda);
    pnlProgressBar->hide();
    txtPasswordOperatore->clear();
    txtPasswordAzienda->clear();
    Aggiorna();
    if (automatico)
        return mrOk;
    return exec();
}

void TformLoginBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_model->Modalita() != TModalitaFormLogin::mflLogin)
        return;
    try {
        m_model->Mostrato();
    } catch (const Exception& e) {
        MostraErrore(e);
    }
    Aggiorna();
    OperatoreAggiornato();
    // The first thing to type: the operator, else its password, else confirm.
    if (cbxOperatore->isEnabled() && !m_model->OperatoreCorrente())
        cbxOperatore->setFocus();
    else if (txtPasswordOperatore->isEnabled())
        txtPasswordOperatore->setFocus();
    else if (cbxAzienda->isEnabled() && !m_model->AziendaCorrente())
        cbxAzienda->setFocus();
    else if (txtPasswordAzienda->isEnabled())
        txtPasswordAzienda->setFocus();
    else
        btnOk->setFocus();
}

void TformLoginBase::btnOkClick()
{
    try {
        m_model->ControllaLogin(txtPasswordOperatore->text(), txtPasswordAzienda->text());
    } catch (const ELoginError& e) {
        QWidget* focus = nullptr;
        switch (e.controllo()) {
        case ELoginError::Controllo::Operatore: focus = cbxOperatore; break;
        case ELoginError::Controllo::PasswordOperatore: focus = txtPasswordOperatore; break;
        case ELoginError::Controllo::Azienda: focus = cbxAzienda; break;
        case ELoginError::Controllo::PasswordAzienda: focus = txtPasswordAzienda; break;
        case ELoginError::Controllo::Nessuno: break;
        }
        MostraErrore(e, focus);
        return;
    } catch (const Exception& e) {
        MostraErrore(e);
        return;
    }
    done(mrOk);
}

void TformLoginBase::btnAnnullaClick()
{
    m_model->Annulla();
    txtPasswordOperatore->clear();
    txtPasswordAzienda->clear();
    Aggiorna();
    OperatoreAggiornato();
    done(mrCancel);
}

void TformLoginBase::reject()
{
    // The close box: result 2 without restoring (Escape is the cancel button, see keyPressEvent).
    done(mrCancel);
}

void TformLoginBase::done(int result)
{
    if (!m_model->PuoChiudere(result))
        return;
    nascondiNumPad();
    m_model->Chiudi();
    QDialog::done(result);
}

void TformLoginBase::comboCambiato(QComboBox* combo, const QString& text)
{
    if (m_syncing)
        return;
    if (combo == cbxOperatore) {
        m_model->ScriviOperatore(text);
        txtPasswordOperatore->clear();
    } else {
        m_model->ScriviAzienda(text);
        txtPasswordAzienda->clear();
    }
    Aggiorna();
    if (combo == cbxOperatore)
        OperatoreAggiornato();
}

void TformLoginBase::comboScelto(QComboBox* combo, int index)
{
    if (m_syncing)
        return;
    if (combo == cbxOperatore) {
        m_model->SelezionaOperatore(index);
        txtPasswordOperatore->clear();
    } else {
        m_model->SelezionaAzienda(index);
        txtPasswordAzienda->clear();
    }
    Aggiorna();
    if (combo == cbxOperatore)
        OperatoreAggiornato();
}

void TformLoginBase::comboUscita(QComboBox* combo)
{
    if (m_checkingExit || !isVisible())
        return;
    // Cancelling must always be possible, whatever the drop-down holds.
    if (QApplication::focusWidget() == btnAnnulla)
        return;
    m_checkingExit = true;
    try {
        if (combo == cbxOperatore)
            m_model->UscitaOperatore();
        else
            m_model->UscitaAzienda();
    } catch (const Exception& e) {
        MostraErrore(e, combo);
    }
    m_checkingExit = false;
}

bool TformLoginBase::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (combo || edit) {
        if (combo && isKey(event, {Qt::Key_Backspace, Qt::Key_Delete})) {
            if (combo == cbxOperatore) {
                m_model->CancellaOperatore();
                txtPasswordOperatore->clear();
            } else {
                m_model->CancellaAzienda();
                txtPasswordAzienda->clear();
            }
            Aggiorna();
            if (combo == cbxOperatore)
                OperatoreAggiornato();
            return true;
        }
        if (isKey(event, {Qt::Key_Return, Qt::Key_Enter})) {
            focusNextChild();
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
                return false;
            if (combo)
                comboUscita(combo);
            else if (edit == m_campoNumPad)
                nascondiNumPad();
        }
        if (edit && event->type() == QEvent::FocusIn && m_model->UsaNumPad())
            mostraNumPad(edit);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == imgLogoApplicazione || watched == imgLogoDistributore || watched == lblVersione)) {
        if (m_model->NascondiSplashScreen())
            close();
    }
    return QDialog::eventFilter(watched, event);
}

void TformLoginBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && m_model->Modalita() == TModalitaFormLogin::mflLogin) {
        if (btnAnnulla->isEnabled())
            btnAnnullaClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TformLoginBase::mostraNumPad(QLineEdit* edit)
{
    if (m_campoNumPad == edit)
        return;
    m_campoNumPad = edit;
    const QPoint at = edit->mapTo(this, QPoint(0, 0));
    pnlNumPad->setGeometry(at.x(), at.y(), edit->width(), 0);
    pnlNumPad->show();
    pnlNumPad->raise();
    for (int risalita = 0; risalita < kAltezzaNumPad; risalita += kPassoNumPad) {
        pnlNumPad->setGeometry(pnlNumPad->x(), pnlNumPad->y() - kPassoNumPad, pnlNumPad->width(),
                               pnlNumPad->height() + kPassoNumPad);
        // Painted in place, without running the event loop: the pad also rises while the
        // window is being shown, before its modal loop has started.
        pnlNumPad->repaint();
    }
}

void TformLoginBase::nascondiNumPad()
{
    if (!m_campoNumPad)
        return;
    const int top = m_campoNumPad->mapTo(this, QPoint(0, 0)).y();
    while (pnlNumPad->y() < top && pnlNumPad->height() > 0) {
        pnlNumPad->setGeometry(pnlNumPad->x(), pnlNumPad->y() + kPassoNumPad, pnlNumPad->width(),
                               std::max(0, pnlNumPad->height() - kPassoNumPad));
        pnlNumPad->repaint();
    }
    pnlNumPad->hide();
    m_campoNumPad = nullptr;
}

void TformLoginBase::numPadDigit(const QString& key)
{
    if (!m_campoNumPad)
        return;
    QString text = m_campoNumPad->text();
    if (key == u'<')
        text.chop(1);
    else if (key == u'C')
        text.clear();
    else if (text.size() < m_campoNumPad->maxLength())
        text += key;
    m_campoNumPad->setText(text);
}

void TformLoginBase::VisualizzaProgressBar(const QString& testo, int maxSteps)
{
    m_model->VisualizzaProgressBar(testo, maxSteps);
    lblProgressBar->setText(testo);
    pnlProgressBar->show();
    prgBar->setValue(m_model->PosizioneProgressBar());
    show();
    QApplication::processEvents();
}

void TformLoginBase::PosizionaProgressBar(int steps)
{
    m_model->PosizionaProgressBar(steps);
}

int TformLoginBase::AvanzaProgressBar(int steps)
{
    return m_model->AvanzaProgressBar(steps);
}

void TformLoginBase::NascondiProgressBar()
{
    m_model->NascondiProgressBar();
    close(); // refused in this role; the owner frees the window
}

void TformLoginBase::VisualizzaSplashScreen(bool modal)
{
    m_model->VisualizzaSplashScreen();
    pnlProgressBar->hide();
    if (modal)
        exec();
    else
        show();
}

void TformLoginBase::NascondiSplashScreen()
{
    close();
}

} // namespace variz
