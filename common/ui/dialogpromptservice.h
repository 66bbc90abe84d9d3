#pragma once
// TDialogPromptService: the prompt service of the programs with windows. Message dialogs
// carry the icon and title of their kind and play its system sound; questions and messages
// of touch workstations use the touch popup with the edition name as caption; a value is
// asked in TfrmUtil; the busy state is the wait cursor and "Attendere..." in the main
// window's status bar.
//
// X11 has no sound per message kind: every kind rings the display's bell unless a player
// is set. Every prompt is modal and runs on the main thread.
#include "common/core/prompt.h"
#include <functional>

namespace variz {

class IBusyStatusBar;

enum class TSystemSound { Exclamation, Hand, Asterisk, Question, Beep };

class TDialogPromptService : public PromptService
{
public:
    // editionName: the caption of the touch popup ("Variz", "Beach", ...).
    explicit TDialogPromptService(QString editionName = {});

    static TSystemSound SoundOf(MsgDlgType type);
    static QString TitleOf(MsgDlgType type);
    static QString TestoAttesa() { return QStringLiteral("Attendere..."); }

    // The main window's status bar (not owned; nullptr before it exists or after it is gone).
    void SetStatusBar(IBusyStatusBar* statusBar) { m_statusBar = statusBar; }
    // Replaces the bell (a workstation with sound files, tests).
    void SetSoundPlayer(std::function<void(TSystemSound)> player) { m_player = std::move(player); }
    bool Busy() const { return m_busy; }

    int messageDlg(const QString& message, MsgDlgType type, MsgDlgButtons buttons) override;
    bool confirm(const QString& question, bool touch, bool monospaced) override;
    void message(const QString& text, bool touch, bool monospaced) override;
    bool inputValue(const QString& caption, QString& value, int maxLength, int options) override;
    // Not counted: one false ends any number of true.
    void setBusy(bool busy) override;

private:
    bool touchPopup(const QString& text, bool yesNo, bool monospaced);

    QString m_editionName;
    IBusyStatusBar* m_statusBar = nullptr;
    std::function<void(TSystemSound)> m_player;
    bool m_busy = false;
};

} // namespace variz
