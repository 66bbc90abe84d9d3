#pragma once
// TLogs: the user-log manager. Keeps one buffer (TLog) per log kind, writes the buffers into
// table TBLOG of the configuration database every 30 seconds, at SaveALog and at its
// destruction, reads a log back as text lines and empties a log.
//
// Any thread may call it: one re-entrant lock serialises every operation. The timer runs on
// the thread that created the manager (the main thread); a save that fails there goes to the
// error handler and is tried again at the next tick.
#include "common/core/datetime.h"
#include "common/core/formatsettings.h"
#include "common/db/dbhelpers.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class QTimer;

namespace variz {

class Connection;
class TLog;

class TLogs
{
public:
    static constexpr int KindCount = 6;
    enum Kind { Utenti = 0, Centralino = 1, ChannelManager = 2, InternetPoint = 3, PayTv = 5 };
    static constexpr int SaveIntervalMs = 30000;

    // The label the log viewer shows for a kind ("" for kinds without one).
    static QString KindLabel(int kind);

    TLogs(const QString& azienda, const QString& utente, Connection& connection);
    // Takes its WriteLog hook away (only while it is still the installed one), waits for hook
    // calls already inside the manager, then saves every buffer (errors go to the error
    // handler).
    ~TLogs();
    TLogs(const TLogs&) = delete;
    TLogs& operator=(const TLogs&) = delete;

    // Kinds outside 0..5 cannot be created: the add operations raise
    // "Impossibile creare il log specificato!".
    void AddRecordToLog(TDateTime time, const QString& descrizione, int kind);
    void AddRecordToLog(TDateTime time, const QString& descrizione, int kind, int prenotazione);
    void AddRecordsToLog(TDateTime time, const QStringList& descrizioni, int kind);
    bool CreateLog(int kind);
    bool IsCreated(int kind) const;

    // Writes the kind's pending lines (nothing when its buffer does not exist).
    void SaveALog(int kind);
    void SaveAll();

    // Deletes the company's rows of the kind ("Errore durante l'eliminazione del log:" ...
    // on failure). Pending lines stay and are written at the next save.
    void DeleteLog(int kind);

    // Appends the company's saved rows of the kind as "[dd/mm/yyyy hh:nn:ss.zzz] user: text".
    void GetLog(int kind, QStringList& list);
    void GetLog(int kind, QStringList& list, int prenotazione);
    // Rows between the two times, both included, compared to the second.
    void GetLog(int kind, QStringList& list, TDateTime from, TDateTime to);

    // The user written with the rows saved from now on (the kind's buffer and new buffers).
    void SetUser(int kind, const QString& utente);
    int count() const { return KindCount; }

    QStringList pendingLines(int kind) const;

    // The timer's interval; 0 stops it. Call on the thread that created the manager.
    void setSaveInterval(int ms);
    // Receives the message of a save that failed where no caller can see it (the timer,
    // the destructor). By default it is written as a warning.
    void setErrorHandler(std::function<void(const QString&)> handler);

    // Makes WriteLog (the program-wide user-activity hook) append to the user-activity log
    // with the program clock's time, when force is set or userLogging() says so. The hook
    // does not own the manager: once the manager is being destroyed it does nothing, even
    // in a thread that picked it up before.
    void installWriteLogHook(std::function<bool()> userLogging);

private:
    class HookGate;

    void readLog(int kind, QStringList& list, const QString& extraCondition, SqlParamMap params);
    void reportError(const QString& message);

    Connection* m_connection;
    std::array<std::unique_ptr<TLog>, KindCount> m_logs;
    QString m_azienda;
    QString m_utente;
    std::unique_ptr<QTimer> m_timer;
    mutable std::recursive_mutex m_lock;
    std::function<void(const QString&)> m_errorHandler;
    TFormatSettings m_formatSettings;
    std::shared_ptr<HookGate> m_hookGate;
    std::uint64_t m_hookToken = 0;
};

} // namespace variz
