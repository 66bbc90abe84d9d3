#include "common/ui/dialogpromptservice.h"
#include "common/ui/busystatusbar.h"
#include "common/ui/tdlgtouchpopup.h"
#include "common/ui/tfrmutil.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace variz {

namespace {

struct ButtonInfo
{
    MsgDlgBtn button;
    QMessageBox::ButtonRole role;
    int result;
    const char* text;
};

// The buttons in the order the dialog shows them, with the results they give.
constexpr ButtonInfo kButtons[] = {
    {mbYes, QMessageBox::YesRole, mrYes, "&Sì"},
    {mbNo, QMessageBox::NoRole, mrNo, "&No"},
    {mbOK, QMessageBox::AcceptRole, mrOk, "OK"},
    {mbCancel, QMessageBox::RejectRole, mrCancel, "Annulla"},
    {mbAbort, QMessageBox::RejectRole, mrAbort, "&Interrompi"},
    {mbRetry, QMessageBox::AcceptRole, mrRetry, "&Riprova"},
    {mbIgnore, QMessageBox::AcceptRole, mrIgnore, "I&gnora"},
    {mbAll, QMessageBox::YesRole, mrAll, "&Tutti"},
    {mbNoToAll, QMessageBox::NoRole, mrNoToAll, "N&o a tutti"},
    {mbYesToAll, QMessageBox::YesRole, mrYesToAll, "Sì a t&utti"},
    {mbClose, QMessageBox::RejectRole, mrClose, "&Chiudi"},
};

QMessageBox::Icon iconOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return QMessageBox::Warning;
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
    case MsgDlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

QString applicationTitle()
{
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QCoreApplication::applicationName() : display;
}

} // namespace

TDialogPromptService::TDialogPromptService(QString editionName) : m_editionName(std::move(editionName)) {}

TSystemSound TDialogPromptService::SoundOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return TSystemSound::Exclamation;
    case MsgDlgType::Error: return TSystemSound::Hand;
    case MsgDlgType::Information: return TSystemSound::Asterisk;
    case MsgDlgType::Confirmation: return TSystemSound::Question;
    case MsgDlgType::Custom: break;
    }
    return TSystemSound::Beep;
}

QString TDialogPromptService::TitleOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return QStringLiteral("Avviso");
    case MsgDlgType::Error: return QStringLiteral("Errore");
    case MsgDlgType::Information: return QStringLiteral("Informazioni");
    case MsgDlgType::Confirmation: return QStringLiteral("Conferma");
    case MsgDlgType::Custom: break;
    }
    return applicationTitle();
}

int TDialogPromptService::messageDlg(const QString& message, MsgDlgType type, MsgDlgButtons buttons)
{
    if (m_player)
        m_player(SoundOf(type));
    else
        QApplication::beep();

    QMessageBox box(iconOf(type), TitleOf(type), message, QMessageBox::NoButton, QApplication::activeWindow());
    QAbstractButton* escape = nullptr;
    int escapeResult = CautiousAnswer(buttons);
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const ButtonInfo& b : kButtons) {
        if (!(buttons & b.button))
            continue;
        QPushButton* button = box.addButton(QString::fromUtf8(b.text), b.role);
        results.emplace_back(button, b.result);
        if (b.result == escapeResult)
            escape = button;
    }
    if (results.empty()) { // a dialog always has a way out
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        results.emplace_back(ok, mrOk);
        escape = ok;
        escapeResult = mrOk;
    }
    box.setEscapeButton(escape);
    box.exec();
    for (const auto& [button, result] : results)
        if (box.clickedButton() == button)
            return result;
    return escapeResult;
}

bool TDialogPromptService::touchPopup(const QString& text, bool yesNo, bool monospaced)
{
    TdlgTouchPopup popup(QApplication::activeWindow(),
                         yesNo ? TdlgTouchPopupMode::tpmYesNo : TdlgTouchPopupMode::tpmYes, monospaced);
    popup.setWindowTitle(m_editionName.isEmpty() ? applicationTitle() : m_editionName);
    popup.lblMsg->setText(text);
    popup.exec();
    return popup.Response() == TdlgTouchPopupResponse::tprYes;
}

bool TDialogPromptService::confirm(const QString& question, bool touch, bool monospaced)
{
    if (touch)
        return touchPopup(question, true, monospaced);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setEscapeButton(no); // the close box answers no
    box.exec();
    return box.clickedButton() == yes;
}

void TDialogPromptService::message(const QString& text, bool touch, bool monospaced)
{
    if (touch) {
        touchPopup(text, false, monospaced);
        return;
    }
    QMessageBox box(QMessageBox::Information, applicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool TDialogPromptService::inputValue(const QString& caption, QString& value, int maxLength, int options)
{
    if (maxLength > 0)
        value.truncate(maxLength);
    TfrmUtil form;
    form.Prepara(caption, value, maxLength, options);
    if (form.exec() != QDialog::Accepted)
        return false;
    value = form.txtUtil->text();
    return true;
}

void TDialogPromptService::setBusy(bool busy)
{
    if (busy) {
        if (!m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_statusBar) {
            m_statusBar->SetHintDisplay(false);
            m_statusBar->SetStatusText(TestoAttesa());
        }
    } else {
        if (m_statusBar) {
            m_statusBar->SetHintDisplay(true);
            m_statusBar->SetStatusText(QString());
        }
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    m_busy = busy;
}

} // namespace variz
