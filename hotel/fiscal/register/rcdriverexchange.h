#pragma once
// TRCDriverExchange: the waits of the senders that hand a register maker's driver program
// exchange files (RCH, Ditron, Wincor/Nixdorf): write the input file, start the driver or
// wait for it to take the file, wait for its answer. Every wait is bounded and cancellable
// (TRCCore); a bound that passes raises the register connection error.
#include "hotel/fiscal/register/rccore.h"
#include "common/sys/processes.h"
#include <QStringList>
#include <optional>

namespace variz {

class TRCDriverExchange : public TRCCore
{
public:
    static constexpr int PollMs = 100;

    TRCDriverExchange(QString inputFile, int waitMs);

    QString ClassName() const override { return QStringLiteral("TRCDriverExchange"); }
    void Connect() override {}
    void Disconnect() override {}
    bool Connected() const override { return true; }

    // Holds the register for this call (one operation per register, bounded wait).
    void Begin() { m_operation.emplace(*this); }

    // Writes the lines (CR LF, Windows-1252) whole: aside, then renamed into place.
    void WriteLines(const QString& path, const QStringList& lines);
    // The lines of a file; false when it cannot be read.
    static bool ReadLines(const QString& path, QStringList& lines);
    // ReadLines again while the file cannot be read (its writer is not done), within the bound.
    bool ReadLinesWithin(const QString& path, QStringList& lines);
    // Removes a file; raises the connection error when it stays.
    void RemoveFile(const QString& path);
    // Waits until the file exists (exists true) or is gone; false when the bound passed.
    bool WaitFile(const QString& path, bool exists);
    // Starts the program and waits until it ends; raises when it cannot be started or does
    // not end within the bound (it is left running: it may still be printing).
    void RunProgram(const QString& program, const QString& parameters);

    void Wait(int ms) const { Pause(ms); }
    int WaitMs() const { return m_waitMs; }

protected:
    QString RegisterKey() const override;

private:
    QString m_inputFile;
    int m_waitMs;
    std::optional<Operation> m_operation;
};

} // namespace variz
