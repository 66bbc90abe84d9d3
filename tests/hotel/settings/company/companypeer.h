#pragma once
// CompanyPeer: a peer program - the company_peer executable (see peer/company_peer.cpp) or
// another built beside it - started on a database and driven through its standard input
// and output: it prints "ready", starts on "go", and prints its results one per line.
#include <QProcess>
#include <QStringList>

namespace variz::test {

class CompanyPeer
{
public:
    CompanyPeer(const QString& db, const QStringList& args)
        : CompanyPeer(QStringLiteral("company_peer"), db, args)
    {
    }
    CompanyPeer(const QString& program, const QString& db, const QStringList& args)
    {
        m_proc.setProgram(QStringLiteral(VARIZ_BIN_DIR "/") + program);
        m_proc.setArguments(QStringList{db} + args);
        m_proc.start();
    }
    ~CompanyPeer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.write("go\n");
            m_proc.closeWriteChannel();
            if (!m_proc.waitForFinished(10000))
                m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }
    QString readLine(int timeoutMs = 60000)
    {
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(timeoutMs))
                return QStringLiteral("timeout: ") + QString::fromUtf8(m_proc.readAllStandardError());
        return QString::fromUtf8(m_proc.readLine()).trimmed();
    }
    void go() { m_proc.write("go\n"); m_proc.waitForBytesWritten(5000); }
    // The remaining output lines once the process ended.
    QStringList finish(int timeoutMs = 120000)
    {
        m_proc.closeWriteChannel();
        m_proc.waitForFinished(timeoutMs);
        QStringList lines;
        for (const QString& l : QString::fromUtf8(m_proc.readAllStandardOutput()).split(u'\n'))
            if (!l.trimmed().isEmpty())
                lines << l.trimmed();
        return lines;
    }
    int exitCode() const { return m_proc.exitCode(); }
    void kill() { m_proc.kill(); m_proc.waitForFinished(5000); }

private:
    QProcess m_proc;
};

} // namespace variz::test
