#pragma once
// THeadlessPrompts: the prompt service of an unattended start ("/headless"). It answers the
// start's known questions as stated (a second copy: No; the year change: No; the electronic
// invoice activation: No) and shows messages on stderr; any other question ends the start
// with its text (an Exception), so an unattended start never waits for anyone.
#include "common/core/prompt.h"

namespace variz {

class THeadlessPrompts : public PromptService
{
public:
    // The questions answered and how.
    static const QList<QPair<QString, int>>& RisposteNote();

    int messageDlg(const QString& message, MsgDlgType type, MsgDlgButtons buttons) override;
    bool confirm(const QString& question, bool touch, bool monospaced) override;
    void message(const QString& text, bool touch, bool monospaced) override;
    bool inputValue(const QString& caption, QString& value, int maxLength, int options) override;
    void setBusy(bool) override {}

private:
    int rispondi(const QString& testo, MsgDlgButtons buttons);
};

} // namespace variz
