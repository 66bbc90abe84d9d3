#include "common/net/mapicontrol.h"
#include <QFileInfo>
#include <QProcess>

namespace variz {

TMapiControl::TMapiControl() = default;

void TMapiControl::Reset()
{
    Subject.clear();
    Body.clear();
    FromName.clear();
    FromAdress.clear();
    Recipients.clear();
    CopyTo.clear();
    BlindCopyTo.clear();
    AttachedFiles.clear();
    m_displayFileName.clear();
}

QStringList TMapiControl::Arguments() const
{
    QStringList args{QStringLiteral("--utf8")};
    for (const QString& a : CopyTo)
        args << QStringLiteral("--cc") << a;
    for (const QString& a : BlindCopyTo)
        args << QStringLiteral("--bcc") << a;
    if (!Subject.isEmpty())
        args << QStringLiteral("--subject") << Subject;
    if (!Body.isEmpty())
        args << QStringLiteral("--body") << Body;
    for (const QString& f : AttachedFiles)
        args << QStringLiteral("--attach") << f;
    // Each recipient as the value of an option, never as a bare argument: an address taken
    // from a guest's record could otherwise pass as an option ("--attach") or as a whole
    // "mailto:" address with attachments of its own.
    for (const QString& a : Recipients)
        args << QStringLiteral("--to") << a;
    return args;
}

bool TMapiControl::Sendmail()
{
    if (!AttachedFiles.isEmpty()) {
        m_displayFileName.clear();
        for (const QString& f : AttachedFiles)
            m_displayFileName << QFileInfo(f).fileName();
    }

    auto* process = new QProcess;
    process->setProgram(MailProgram);
    process->setArguments(Arguments());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        if (OnUserAbort)
            OnUserAbort(*this);
        return false;
    }
    if (!process->waitForFinished(WaitMs)) {
        // Still busy with the compose window: it opened. Let it run on its own.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        if (OnSuccess)
            OnSuccess(*this);
        return true;
    }
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    if (code == 0) {
        if (OnSuccess)
            OnSuccess(*this);
        return true;
    }
    if (OnMapiError)
        OnMapiError(*this, code);
    return false;
}

} // namespace variz
