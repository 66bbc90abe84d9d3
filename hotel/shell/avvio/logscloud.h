#pragma once
// TLogsCloud: the program's cloud change log manager. Registered behind WriteLogCloud once a
// user has logged in, it keeps a record only while the cloud export is on (HR_Cloud_Attivo),
// the cloud hub's web view is available, or the caller forces it; a void (kind 3) of the
// automatic separate bill's rounding or share article is dropped. Each record is written at
// once as one row of LOG_MODIFICHE in a transaction of its own, on the calling thread's
// company connection; a failure is written to the user log and the caller goes on.
#include "common/log/logcloud.h"
#include <QString>
#include <mutex>

namespace variz {

class TParametri;

class TLogsCloud
{
public:
    // utente: the logged-in user's name; parametri: the settings object (not owned).
    TLogsCloud(const QString& utente, const TParametri* parametri);
    ~TLogsCloud();
    TLogsCloud(const TLogsCloud&) = delete;
    TLogsCloud& operator=(const TLogsCloud&) = delete;

    // The rules above; true when the record was written.
    bool AddRecordToLog(const TLogCloudRecord& record);
    // The user written with the records from now on (a change of user).
    void SetUtente(const QString& utente);

private:
    QString utente() const;

    mutable std::mutex m_lock; // the user may change while another thread writes a record
    QString m_utente;
    const TParametri* m_parametri;
};

} // namespace variz
