#pragma once
// TNamedLocks: the company's named locks in PARAMETRI (rows "Lock_..." of the company, and the
// nightly posting's "HR_LockCalcoloAddebiti"), shared by every workstation and program that
// numbers documents or posts the nightly charges.
//
// A lock is free when its value is null or empty, otherwise it holds its owner: the
// workstation name and the session, "HOST|<attachment id>" (the CURRENT_CONNECTION of the
// configuration connection). Taking is one conditional UPDATE decided by the rows it
// changed; a lock row that does not exist yet is created already taken, under the unique
// index of PARAMETRI, so two sessions can never both win and a missing row is never
// reported as taken. A lock held by a session that ended (no attachment with its id) is
// freed when a session of the same workstation starts; a live session's lock stays.
#include "hotel/settings/params/progrparams.h"
#include <QString>
#include <functional>

namespace variz {

class Connection;
class Transaction;

class TNamedLocks
{
public:
    // retries: the company setting HR_TentativiSQL, read at each call (below 1: one attempt).
    TNamedLocks(Connection& ibConn, const QString& azienda, const QString& host,
                std::function<int()> retries = {});

    // The owner text this session writes: "HOST|<attachment id>" (LockOwnerText).
    QString Owner() const;

    // One try. A single lock: true when this session now holds it (false when anybody,
    // this session included, holds it). ppAll: takes every free lock of the company and
    // returns true when the statement ran, false on any error.
    bool LockParameter(TProgrParams param);
    // Tries again at once until taken or more than timeOutMs milliseconds have passed;
    // at least one try.
    bool TryLockParameter(TProgrParams param, int timeOutMs);
    // Frees the lock where this session holds it (ppAll: every lock of the company that
    // it holds; a single lock in every company). Others' locks stay.
    void UnLockParameter(TProgrParams param);
    // Frees the company's locks that sessions of this workstation left behind: those whose
    // attachment no longer exists, and those written by programs that recorded no session
    // (the bare workstation name). Returns the rows freed. The owners are read in
    // readTransaction when given (the caller's read of the settings); the locks are freed
    // in a transaction of their own.
    int ReleaseDeadSessionLocks(Transaction* readTransaction = nullptr);

    // The owner text of a lock key in the company; empty when free or missing.
    QString Holder(TProgrParams param) const;

private:
    int attempts() const;

    Connection& m_conn;
    QString m_azienda;
    QString m_host;
    std::function<int()> m_retries;
};

} // namespace variz
