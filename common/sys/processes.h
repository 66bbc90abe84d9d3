#pragma once
// Command-line switches, and starting, waiting for and ending companion programs and device
// drivers. Processes are found through the /proc table.
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

// Whether a parameter equals prefix + name, or begins with prefix + name + separator (a
// switch with a value). parameters are the arguments after the program's own name; the
// first form reads them from the running application.
bool CmdLineSwitch(const QStringList& parameters, const QString& name, QChar prefix = u'/',
                   QChar separator = u':', bool caseSensitive = false);
bool CmdLineSwitch(const QString& name, QChar prefix = u'/', QChar separator = u':',
                   bool caseSensitive = false);

// A started program: its process id and the start time the kernel gives it, so that a
// process id reused by another program is never taken for it.
struct ProcessHandle
{
    qint64 pid = 0;
    quint64 startTicks = 0;
    bool isValid() const { return pid > 0; }
    explicit operator bool() const { return isValid(); }
};

// One row of the process table.
struct ProcessEntry
{
    qint64 pid = 0;
    quint64 startTicks = 0;
    bool zombie = false;   // ended, waiting to be reaped by its parent
    QString exeName;       // file name of /proc/<pid>/exe ("" when not readable)
    QString argv0Name;     // file name of the first command-line argument
    QString commName;      // the kernel's name of the task (at most 15 characters)
};

std::vector<ProcessEntry> ProcessTable();

// Whether an entry is the program fileName: the name is compared in lower case with the
// entry's executable, first-argument and task names, and a trailing ".exe" of the name is
// dropped (the names that settings and callers carry are Windows program names).
bool ProcessMatches(const ProcessEntry& entry, const QString& fileName);

// Starts program with parameters (split into arguments by the quoting rules of a command
// line), in the program's folder; a program name without a folder is looked up on PATH.
// showMode and waitIdle have no meaning on Linux: a program chooses its own window state
// and there is no "idle for input" signal to wait for. An invalid handle when the start fails.
ProcessHandle StartProgram(const QString& program, const QString& parameters, int showMode = 1,
                           bool waitIdle = false);
// Whether the process of handle still runs (neither ended nor a zombie).
bool IsProcessAlive(const ProcessHandle& handle);
// Waits until the process ends, letting the application process its events between steps
// of intervalMs. Main thread only.
void WaitProgram(const ProcessHandle& handle, int intervalMs = 100);
// Ends every process of that program (SIGKILL: unconditional, as the system's end is) and
// waits up to timeoutMs for each to end. Processes that may not be signalled are skipped.
void KillProcess(const QString& fileName, int timeoutMs = 5000);
bool IsProcessRunning(const QString& fileName);
// Ends the one process of handle: asked to end (SIGTERM), ended (SIGKILL) when it is still
// there after timeoutMs. A handle whose process is gone or was reused does nothing. True
// when the process is no longer running.
bool EndProcess(const ProcessHandle& handle, int timeoutMs = 5000);

} // namespace variz
