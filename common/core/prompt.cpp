#include "common/core/prompt.h"

#include <QTextStream>
#include <atomic>
#include <cstdio>

namespace variz {

namespace {

// Without an installed service nothing may block: questions get the cautious answer and
// every text is written to stderr, so an unattended run leaves a trace of what it was asked.
class PolicyPromptService : public PromptService
{
public:
    int messageDlg(const QString& message, MsgDlgType, MsgDlgButtons buttons) override
    {
        const int answer = CautiousAnswer(buttons);
        print(message + QStringLiteral(" [risposta automatica: %1]").arg(answerName(answer)));
        return answer;
    }
    bool confirm(const QString& question, bool, bool) override
    {
        print(question + QStringLiteral(" [risposta automatica: No]"));
        return false;
    }
    void message(const QString& text, bool, bool) override { print(text); }
    bool inputValue(const QString& caption, QString&, int, int) override
    {
        print(caption + QStringLiteral(" [risposta automatica: Annulla]"));
        return false;
    }
    void setBusy(bool) override {}

private:
    static QString answerName(int answer)
    {
        switch (answer) {
        case mrNo: return QStringLiteral("No");
        case mrAbort: return QStringLiteral("Interrompi");
        case mrClose: return QStringLiteral("Chiudi");
        case mrOk: return QStringLiteral("OK");
        default: return QStringLiteral("Annulla");
        }
    }
    static void print(const QString& text)
    {
        QTextStream err(stderr);
        err.setEncoding(QStringConverter::Utf8);
        err << text << Qt::endl;
    }
};

PolicyPromptService& policyService()
{
    static PolicyPromptService service;
    return service;
}

std::atomic<PromptService*> g_service{nullptr};

} // namespace

int CautiousAnswer(MsgDlgButtons buttons)
{
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbAbort)
        return mrAbort;
    if (buttons & mbClose)
        return mrClose;
    if (buttons & mbOK)
        return mrOk;
    return mrCancel;
}

PromptService& Prompts()
{
    PromptService* s = g_service.load();
    return s ? *s : policyService();
}

void SetPromptService(PromptService* service)
{
    g_service.store(service);
}

int MessageDlgBeep(const QString& message, MsgDlgType type, MsgDlgButtons buttons)
{
    return Prompts().messageDlg(message, type, buttons);
}

bool Conferma(const QString& question, bool touch, bool monospaced)
{
    return Prompts().confirm(question, touch, monospaced);
}

void Messaggio(const QString& message, bool touch, bool monospaced)
{
    Prompts().message(message, touch, monospaced);
}

bool InputValore(const QString& caption, QString& value, int maxLength, int options)
{
    // The value is cut first, so a cancelled input still hands back at most maxLength characters.
    if (maxLength > 0)
        value.truncate(maxLength);
    return Prompts().inputValue(caption, value, maxLength, options);
}

bool ConfermaDoppia(const QString& action)
{
    return Conferma(QStringLiteral("Si è sicuri di voler ") + action + u'?')
        && Conferma(QStringLiteral("Si è VERAMENTE sicuri di voler ") + action + u'?');
}

void MostraAttesa(bool busy)
{
    Prompts().setBusy(busy);
}

} // namespace variz
