#include "common/log/userlog.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/log/userlogbuffer.h"
#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <condition_variable>
#include <mutex>

namespace variz {

namespace {

bool ValidKind(int kind)
{
    return kind >= 0 && kind < TLogs::KindCount;
}

// The system compares the period bounds as texts without milliseconds.
TDateTime WholeSecond(TDateTime t)
{
    int h, n, s, ms;
    DecodeTime(t, h, n, s, ms);
    const TDateTime day = DateOf(t);
    const TDateTime time = EncodeTime(h, n, s, 0);
    return day < 0 ? day - time : day + time;
}

} // namespace

// What the WriteLog hook holds instead of the manager: the hook enters the gate for each
// call and finds the manager there until the destructor closes the gate, which waits for
// the calls already inside. No lock is held during a call, so a call that writes a log line
// of its own (on any thread) cannot deadlock against the destructor.
class TLogs::HookGate
{
public:
    explicit HookGate(TLogs* logs) : m_logs(logs) {}

    // The manager, counted as in use until leave(); nullptr once closed.
    TLogs* enter()
    {
        std::lock_guard guard(m_lock);
        if (m_logs)
            ++m_inside;
        return m_logs;
    }

    void leave()
    {
        std::lock_guard guard(m_lock);
        if (--m_inside == 0)
            m_idle.notify_all();
    }

    void close()
    {
        std::unique_lock guard(m_lock);
        m_logs = nullptr;
        m_idle.wait(guard, [this] { return m_inside == 0; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_idle;
    TLogs* m_logs;
    int m_inside = 0;
};

QString TLogs::KindLabel(int kind)
{
    switch (kind) {
    case Utenti: return QStringLiteral("Utenti");
    case Centralino: return QStringLiteral("Centralino");
    case ChannelManager: return QStringLiteral("Voravad Avozize");
    case InternetPoint: return QStringLiteral("Internet Point");
    case PayTv: return QStringLiteral("PayTv");
    default: return {};
    }
}

TLogs::TLogs(const QString& azienda, const QString& utente, Connection& connection)
    : m_connection(&connection),
      m_azienda(azienda),
      m_utente(utente),
      m_timer(std::make_unique<QTimer>()),
      m_formatSettings(TFormatSettings::Italian())
{
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        try {
            SaveAll();
        } catch (const Exception& e) {
            reportError(e.message());
        }
    });
    // Timers need the program's event loop; a manager made without one (a test, a tool
    // that saves explicitly) simply has no timer.
    if (QCoreApplication::instance())
        m_timer->start(SaveIntervalMs);
}

TLogs::~TLogs()
{
    if (m_hookGate) {
        RemoveWriteLogHook(m_hookToken);
        m_hookGate->close();
    }
    m_timer->stop();
    std::lock_guard guard(m_lock);
    for (int kind = 0; kind < KindCount; ++kind) {
        if (!m_logs[kind])
            continue;
        try {
            m_logs[kind]->SaveLog();
        } catch (const Exception& e) {
            reportError(e.message());
        }
        m_logs[kind].reset();
    }
}

void TLogs::reportError(const QString& message)
{
    if (m_errorHandler)
        m_errorHandler(message);
    else
        qWarning().noquote() << message;
}

void TLogs::setErrorHandler(std::function<void(const QString&)> handler)
{
    std::lock_guard guard(m_lock);
    m_errorHandler = std::move(handler);
}

void TLogs::setSaveInterval(int ms)
{
    if (ms <= 0 || !QCoreApplication::instance())
        m_timer->stop();
    else
        m_timer->start(ms);
}

bool TLogs::CreateLog(int kind)
{
    std::lock_guard guard(m_lock);
    if (!ValidKind(kind))
        return false;
    if (!m_logs[kind])
        m_logs[kind] = std::make_unique<TLog>(*m_connection, m_azienda, m_utente, uint8_t(kind));
    return true;
}

bool TLogs::IsCreated(int kind) const
{
    std::lock_guard guard(m_lock);
    return ValidKind(kind) && m_logs[kind] != nullptr;
}

void TLogs::AddRecordToLog(TDateTime time, const QString& descrizione, int kind)
{
    std::lock_guard guard(m_lock);
    if (!IsCreated(kind) && !CreateLog(kind))
        throw Exception(QStringLiteral("Impossibile creare il log specificato!"));
    m_logs[kind]->AddRecord(time, descrizione);
}

void TLogs::AddRecordToLog(TDateTime time, const QString& descrizione, int kind, int prenotazione)
{
    std::lock_guard guard(m_lock);
    if (!IsCreated(kind) && !CreateLog(kind))
        throw Exception(QStringLiteral("Impossibile creare il log specificato!"));
    m_logs[kind]->AddRecord(time, descrizione, prenotazione);
}

void TLogs::AddRecordsToLog(TDateTime time, const QStringList& descrizioni, int kind)
{
    std::lock_guard guard(m_lock);
    if (!IsCreated(kind) && !CreateLog(kind))
        throw Exception(QStringLiteral("Impossibile creare il log specificato!"));
    m_logs[kind]->AddRecords(time, descrizioni);
}

void TLogs::SaveALog(int kind)
{
    std::lock_guard guard(m_lock);
    if (IsCreated(kind))
        m_logs[kind]->SaveLog();
}

void TLogs::SaveAll()
{
    std::lock_guard guard(m_lock);
    for (int kind = 0; kind < KindCount; ++kind)
        SaveALog(kind);
}

void TLogs::DeleteLog(int kind)
{
    std::lock_guard guard(m_lock);
    SqlParamMap params;
    params.insert(QStringLiteral("AZIENDA"), m_azienda);
    params.insert(QStringLiteral("TIPO"), kind);
    try {
        ExecSQLConn(*m_connection, QStringLiteral("DELETE FROM TBLOG WHERE (AZIENDA = :AZIENDA) AND (TIPO = :TIPO)"),
                    params, 1);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Errore durante l'eliminazione del log:\r\n\r\n") + e.message());
    }
}

void TLogs::readLog(int kind, QStringList& list, const QString& extraCondition, SqlParamMap params)
{
    std::lock_guard guard(m_lock);
    params.insert(QStringLiteral("AZIENDA"), m_azienda);
    params.insert(QStringLiteral("TIPO"), kind);
    Cursor cursor(*m_connection, QStringLiteral("SELECT DESCRIZIONE, DATAORA, UTENTE FROM TBLOG "
                                                "WHERE (AZIENDA = :AZIENDA) AND (TIPO = :TIPO)")
                                     + extraCondition);
    BindParams(cursor, params);
    cursor.open();
    const QString pattern = QStringLiteral("dd/mm/yyyy hh\":\"nn\":\"ss\".\"zzz");
    for (; !cursor.eof(); cursor.next()) {
        const Variant when = cursor.field(1);
        const QString time = when.isNullOrUnassigned() ? QString()
                                                       : FormatDateTime(pattern, when.toDateTime(), m_formatSettings);
        list.append(QStringLiteral("[%1] %2: %3")
                        .arg(time, cursor.field(2).toString(), cursor.field(0).toString()));
    }
    cursor.close();
}

void TLogs::GetLog(int kind, QStringList& list)
{
    readLog(kind, list, {}, {});
}

void TLogs::GetLog(int kind, QStringList& list, int prenotazione)
{
    SqlParamMap params;
    params.insert(QStringLiteral("PRENOTAZ"), prenotazione);
    readLog(kind, list, QStringLiteral(" AND (CODICEPRENOTAZ = :PRENOTAZ)"), params);
}

void TLogs::GetLog(int kind, QStringList& list, TDateTime from, TDateTime to)
{
    SqlParamMap params;
    params.insert(QStringLiteral("DAL"), Variant::fromDateTime(WholeSecond(from)));
    params.insert(QStringLiteral("AL"), Variant::fromDateTime(WholeSecond(to)));
    readLog(kind, list, QStringLiteral(" AND (DATAORA>=:DAL AND DATAORA<=:AL)"), params);
}

void TLogs::SetUser(int kind, const QString& utente)
{
    std::lock_guard guard(m_lock);
    m_utente = utente;
    if (IsCreated(kind))
        m_logs[kind]->SetUser(utente);
}

QStringList TLogs::pendingLines(int kind) const
{
    std::lock_guard guard(m_lock);
    return IsCreated(kind) ? m_logs[kind]->pendingLines() : QStringList();
}

void TLogs::installWriteLogHook(std::function<bool()> userLogging)
{
    if (!m_hookGate)
        m_hookGate = std::make_shared<HookGate>(this);
    m_hookToken = SetWriteLogHook([gate = m_hookGate, userLogging = std::move(userLogging)](
                                      const QString& text, bool force) {
        TLogs* logs = gate->enter();
        if (!logs)
            return;
        struct Leave
        {
            HookGate& gate;
            ~Leave() { gate.leave(); }
        } leave{*gate};
        if (force || (userLogging && userLogging())) {
            if (const int prenotazione = CurrentLogPrenotazione(); prenotazione > 0)
                logs->AddRecordToLog(Now(), text, Utenti, prenotazione);
            else
                logs->AddRecordToLog(Now(), text, Utenti);
        }
    });
}

} // namespace variz
