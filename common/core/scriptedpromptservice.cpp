#include "common/core/errors.h"
#include "common/core/prompt.h"

namespace variz {

ScriptedPromptService::Answer ScriptedPromptService::next(int fallback)
{
    if (m_answers.empty()) {
        if (m_strict)
            throw Exception(QStringLiteral("Nessuna risposta preparata per: ") + m_asked.back().text);
        return Answer{fallback, {}};
    }
    Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

QStringList ScriptedPromptService::messages() const
{
    QStringList texts;
    for (const Asked& a : m_asked)
        if (a.kind == Asked::Message || a.kind == Asked::MessageDlg)
            texts << a.text;
    return texts;
}

int ScriptedPromptService::messageDlg(const QString& message, MsgDlgType type, MsgDlgButtons buttons)
{
    m_asked.push_back(Asked{Asked::MessageDlg, message, type, buttons});
    return next(CautiousAnswer(buttons)).result;
}

bool ScriptedPromptService::confirm(const QString& question, bool, bool)
{
    m_asked.push_back(Asked{Asked::Confirm, question, MsgDlgType::Confirmation, mbYes | mbNo});
    const int r = next(mrNo).result;
    return r == mrYes || r == mrOk;
}

void ScriptedPromptService::message(const QString& text, bool, bool)
{
    // A message needs no answer and takes none from the queue.
    m_asked.push_back(Asked{Asked::Message, text, MsgDlgType::Information, mbOK});
}

bool ScriptedPromptService::inputValue(const QString& caption, QString& value, int maxLength, int)
{
    m_asked.push_back(Asked{Asked::Input, caption, MsgDlgType::Custom, mbOK | mbCancel});
    const Answer a = next(mrCancel);
    if (a.result != mrOk)
        return false;
    value = maxLength > 0 ? a.value.left(maxLength) : a.value;
    return true;
}

} // namespace variz
