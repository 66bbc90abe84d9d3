#pragma once
// Every question, message and choice of the system goes through one prompt service.
// Windows install the dialog implementation; varizctl, tests and unattended runs use the
// scripted one. Logic never shows a dialog by itself.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace variz {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9, mbHelp = 1u << 10, mbClose = 1u << 11
};
using MsgDlgButtons = unsigned;

// Modal results, numbered as the system numbers them.
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrClose = 8, mrHelp = 9, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14
};

class PromptService
{
public:
    virtual ~PromptService() = default;
    virtual int messageDlg(const QString& message, MsgDlgType type, MsgDlgButtons buttons) = 0;
    virtual bool confirm(const QString& question, bool touch, bool monospaced) = 0;
    virtual void message(const QString& text, bool touch, bool monospaced) = 0;
    // True and the new value on OK; false on cancel (the value is left as given).
    virtual bool inputValue(const QString& caption, QString& value, int maxLength, int options) = 0;
    virtual void setBusy(bool busy) = 0;
};

// Long work reports its progress through this (a window, or a line on a terminal).
class ProgressReporter
{
public:
    virtual ~ProgressReporter() = default;
    virtual void start(const QString& caption, int maximum) = 0;
    virtual void step(int position, const QString& text) = 0;
    virtual void finish() = 0;
    virtual bool cancelled() const { return false; }
};

// The process-wide service. Without one installed, a policy service that answers no/cancel
// and records messages on stderr is used, so that unattended runs never block.
PromptService& Prompts();
void SetPromptService(PromptService* service); // not owned; nullptr restores the default
// The answer that commits to nothing among the buttons: No, else Cancel, Abort, Close, OK.
int CautiousAnswer(MsgDlgButtons buttons);

// Answers prompts from a queue, in order, and records every prompt it was shown.
class ScriptedPromptService : public PromptService
{
public:
    struct Asked
    {
        enum Kind { MessageDlg, Confirm, Message, Input } kind;
        QString text;
        MsgDlgType type = MsgDlgType::Custom;
        MsgDlgButtons buttons = 0;
    };

    void answerDlg(int modalResult) { m_answers.push_back(Answer{modalResult, {}}); }
    void answerConfirm(bool yes) { m_answers.push_back(Answer{yes ? mrYes : mrNo, {}}); }
    void answerInput(std::optional<QString> value)
    {
        m_answers.push_back(Answer{value ? mrOk : mrCancel, value.value_or(QString())});
    }
    // With the queue empty: a fallback answer (no / cancel) unless strict, which raises.
    void setStrict(bool strict) { m_strict = strict; }

    const std::vector<Asked>& asked() const { return m_asked; }
    QStringList messages() const; // texts of the messages and message dialogs shown
    // Messages take no answer from the queue; an input answer is cut to the maximum length.
    int pendingAnswers() const { return int(m_answers.size()); }
    bool busy() const { return m_busy; }

    int messageDlg(const QString& message, MsgDlgType type, MsgDlgButtons buttons) override;
    bool confirm(const QString& question, bool touch, bool monospaced) override;
    void message(const QString& text, bool touch, bool monospaced) override;
    bool inputValue(const QString& caption, QString& value, int maxLength, int options) override;
    void setBusy(bool busy) override { m_busy = busy; }

private:
    struct Answer
    {
        int result;
        QString value;
    };
    Answer next(int fallback);
    std::deque<Answer> m_answers;
    std::vector<Asked> m_asked;
    bool m_strict = false;
    bool m_busy = false;
};

// The system's prompt routines, over Prompts().
int MessageDlgBeep(const QString& message, MsgDlgType type, MsgDlgButtons buttons);
bool Conferma(const QString& question, bool touch = false, bool monospaced = false);
void Messaggio(const QString& message, bool touch = false, bool monospaced = false);
bool InputValore(const QString& caption, QString& value, int maxLength, int options = 0);
bool ConfermaDoppia(const QString& action);
void MostraAttesa(bool busy);

} // namespace variz
