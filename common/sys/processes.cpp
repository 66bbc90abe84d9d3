#include "common/sys/processes.h"
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <sys/types.h>

namespace variz {

namespace {

const QString ProcRoot = QStringLiteral("/proc");

QString fileNameOf(const QString& path)
{
    const int slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// The state letter and start time (fields 3 and 22) of /proc/<pid>/stat; the task name in
// field 2 is in parentheses and may itself hold blanks and parentheses, so the fields are
// counted after the last ")".
bool readStat(qint64 pid, char& state, quint64& startTicks, QString* comm = nullptr)
{
    QFile f(QStringLiteral("%1/%2/stat").arg(ProcRoot).arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = f.readAll();
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    if (comm)
        *comm = QString::fromUtf8(line.mid(open + 1, close - open - 1));
    const QList<QByteArray> rest = line.mid(close + 1).simplified().split(' ');
    // rest[0] is field 3 (state); field 22 (starttime) is rest[19].
    if (rest.size() < 20 || rest.at(0).isEmpty())
        return false;
    state = rest.at(0).at(0);
    bool ok = false;
    startTicks = rest.at(19).toULongLong(&ok);
    return ok;
}

bool stillThere(const ProcessHandle& handle)
{
    char state = 0;
    quint64 ticks = 0;
    if (!readStat(handle.pid, state, ticks))
        return false;
    return ticks == handle.startTicks && state != 'Z' && state != 'X';
}

QString lowerProgramName(const QString& name)
{
    QString n = name.toLower();
    if (n.endsWith(QStringLiteral(".exe")))
        n.chop(4);
    return n;
}

QString withoutExe(const QString& lowerName)
{
    return lowerName.endsWith(QStringLiteral(".exe")) ? lowerName.left(lowerName.size() - 4) : lowerName;
}

} // namespace

bool CmdLineSwitch(const QStringList& parameters, const QString& name, QChar prefix, QChar separator,
                   bool caseSensitive)
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString plain = prefix + name;
    const QString withValue = plain + separator;
    for (const QString& p : parameters)
        if (p.compare(plain, cs) == 0 || p.startsWith(withValue, cs))
            return true;
    return false;
}

bool CmdLineSwitch(const QString& name, QChar prefix, QChar separator, bool caseSensitive)
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return CmdLineSwitch(args, name, prefix, separator, caseSensitive);
}

std::vector<ProcessEntry> ProcessTable()
{
    std::vector<ProcessEntry> table;
    const QStringList pids = QDir(ProcRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& dir : pids) {
        bool ok = false;
        const qint64 pid = dir.toLongLong(&ok);
        if (!ok)
            continue;
        ProcessEntry e;
        e.pid = pid;
        char state = 0;
        if (!readStat(pid, state, e.startTicks, &e.commName))
            continue; // ended while we looked
        e.zombie = state == 'Z' || state == 'X';
        QString exe = QFile::symLinkTarget(QStringLiteral("%1/%2/exe").arg(ProcRoot, dir));
        // A program replaced or removed while it runs reads "/path (deleted)".
        if (exe.endsWith(QStringLiteral(" (deleted)")))
            exe.chop(10);
        e.exeName = fileNameOf(exe);
        QFile cmdline(QStringLiteral("%1/%2/cmdline").arg(ProcRoot, dir));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray all = cmdline.readAll();
            const int end = all.indexOf('\0');
            e.argv0Name = fileNameOf(QString::fromUtf8(end < 0 ? all : all.left(end)));
        }
        table.push_back(std::move(e));
    }
    return table;
}

bool ProcessMatches(const ProcessEntry& entry, const QString& fileName)
{
    // A program is known by its file: the target of /proc/<pid>/exe. That link is readable
    // only for our own user's processes, and for a script it names the interpreter, so the
    // first argument and the kernel's task name (the started file's name, cut at 15
    // characters) count as well.
    const QString wanted = lowerProgramName(fileName);
    if (wanted.isEmpty())
        return false;
    for (const QString& candidate : {entry.exeName, entry.argv0Name, entry.commName})
        if (!candidate.isEmpty() && withoutExe(candidate.toLower()) == wanted)
            return true;
    return false;
}

ProcessHandle StartProgram(const QString& program, const QString& parameters, int showMode, bool waitIdle)
{
    Q_UNUSED(showMode);
    Q_UNUSED(waitIdle);
    QString path = program;
    // Settings written on Windows name "driver.exe"; the Linux program has no suffix.
    if (path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && !QFileInfo::exists(path)) {
        const QString bare = path.left(path.size() - 4);
        if (QFileInfo::exists(bare) || !bare.contains(u'/'))
            path = bare;
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(QProcess::splitCommand(parameters));
    if (path.contains(u'/'))
        process.setWorkingDirectory(QFileInfo(path).absolutePath());
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0)
        return {};
    ProcessHandle handle;
    handle.pid = pid;
    char state = 0;
    // A program that has already ended leaves no entry: its handle stays valid and is
    // simply never found alive.
    readStat(pid, state, handle.startTicks);
    return handle;
}

bool IsProcessAlive(const ProcessHandle& handle)
{
    return handle.isValid() && stillThere(handle);
}

void WaitProgram(const ProcessHandle& handle, int intervalMs)
{
    const int step = intervalMs > 0 ? intervalMs : 100;
    while (IsProcessAlive(handle)) {
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
            QEventLoop loop;
            QTimer::singleShot(step, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            QThread::msleep(step);
        }
    }
}

void KillProcess(const QString& fileName, int timeoutMs)
{
    // Never this process itself: ending other copies of a program must not end the caller.
    const qint64 self = ::getpid();
    for (const ProcessEntry& e : ProcessTable()) {
        if (e.zombie || e.pid == self || !ProcessMatches(e, fileName))
            continue;
        if (::kill(pid_t(e.pid), SIGKILL) != 0)
            continue;
        const ProcessHandle handle{e.pid, e.startTicks};
        QDeadlineTimer deadline(timeoutMs);
        while (stillThere(handle) && !deadline.hasExpired())
            QThread::msleep(10);
    }
}

bool IsProcessRunning(const QString& fileName)
{
    for (const ProcessEntry& e : ProcessTable())
        if (!e.zombie && ProcessMatches(e, fileName))
            return true;
    return false;
}

bool EndProcess(const ProcessHandle& handle, int timeoutMs)
{
    if (!IsProcessAlive(handle) || handle.pid == ::getpid())
        return !IsProcessAlive(handle);
    // The start time was checked just above; a pid reused within these few instructions is
    // not a real risk for programs that this process started itself.
    if (::kill(pid_t(handle.pid), SIGTERM) != 0)
        return !IsProcessAlive(handle);
    QDeadlineTimer deadline(timeoutMs);
    while (stillThere(handle) && !deadline.hasExpired())
        QThread::msleep(10);
    if (stillThere(handle)) {
        ::kill(pid_t(handle.pid), SIGKILL);
        QDeadlineTimer fine(1000);
        while (stillThere(handle) && !fine.hasExpired())
            QThread::msleep(10);
    }
    return !stillThere(handle);
}

} // namespace variz
