#pragma once
// RunVarizctl: runs the built varizctl program once, in the environment given (an
// IsolatedEnvironment's), and returns its exit code and output.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>

namespace variz::test {

struct CtlRun
{
    int code = -1;
    QString out;
    QString err;
};

inline std::ostream& operator<<(std::ostream& os, const CtlRun& r)
{
    return os << "exit " << r.code << "\nstdout: " << r.out.toStdString() << "\nstderr: " << r.err.toStdString();
}

inline QString VarizctlProgram()
{
    return QStringLiteral(VARIZ_BIN_DIR "/varizctl");
}

// Starts varizctl without waiting (servers, or a run that must meet a held lock).
inline void StartVarizctl(QProcess& p, const QStringList& args, const QProcessEnvironment& env)
{
    p.setProcessEnvironment(env);
    p.start(VarizctlProgram(), args);
}

// Writes input (if any) to its standard input, then closes it. Exit -1 when it did not start,
// crashed or ran past timeoutMs.
inline CtlRun RunVarizctl(const QStringList& args, const QProcessEnvironment& env, const QByteArray& input = {},
                          int timeoutMs = 60000)
{
    QProcess p;
    StartVarizctl(p, args, env);
    if (!p.waitForStarted(10000))
        return {-1, {}, QStringLiteral("not started")};
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("timeout")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace variz::test
