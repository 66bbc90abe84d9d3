#pragma once
// Hands a mail to the desktop's own mail program (its compose window opens with the
// recipients, texts and attachments filled in), through the desktop's mail handler.
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

class TMapiControl
{
public:
    TMapiControl();

    QString Subject;
    QString Body;
    QString FromName;   // kept for the callers; the mail program sends from its own account
    QString FromAdress;
    QStringList Recipients;
    QStringList CopyTo;
    QStringList BlindCopyTo;
    QStringList AttachedFiles; // full paths
    // The file names (without folder) of the last send's attachments.
    const QStringList& DisplayFileName() const { return m_displayFileName; }
    // The mail program always shows its compose window: a silent send is not possible here.
    bool ShowDialog = false;
    bool UseAppHandle = false;

    std::function<void(TMapiControl& sender)> OnUserAbort;
    std::function<void(TMapiControl& sender, int errorCode)> OnMapiError;
    std::function<void(TMapiControl& sender)> OnSuccess;

    // The handler program and how long to wait for it to report; tests point it elsewhere.
    QString MailProgram = QStringLiteral("xdg-email");
    int WaitMs = 30000;

    void Reset();
    // True when the mail program took the message. No mail program (or none that starts)
    // fires OnUserAbort; a program that reports a failure fires OnMapiError with its code.
    bool Sendmail();

    // The handler's arguments for the current fields; every address and text is the value
    // of an option.
    QStringList Arguments() const;

private:
    QStringList m_displayFileName;
};

} // namespace variz
