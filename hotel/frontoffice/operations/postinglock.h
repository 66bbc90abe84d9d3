#pragma once
// TPostingLock: the lock that serialises the nightly posting across workstations, the
// company row HR_LockCalcoloAddebiti of PARAMETRI (configuration database) taken through the
// named locks (TNamedLocks): one conditional UPDATE decided by the rows it changed, a missing
// row created already taken, the owner "HOST|attachment id". Acquire waits while another
// session holds it, telling the progress reporter who ("Attendere: addebito rette da altra
// postazione (%s)" with the holder's workstation), pausing between tries, up to a limit and
// until the reporter is cancelled. The destructor releases a lock still held, so every exit
// path frees it; start-up frees it only when its holder's attachment is gone
// (TNamedLocks::ReleaseDeadSessionLocks).
#include "hotel/settings/params/namedlocks.h"
#include <QString>
#include <functional>

namespace variz {

class Connection;
class ProgressReporter;

class TPostingLock
{
public:
    struct Attesa
    {
        int pausaMs = 250;             // between two tries
        int limiteMs = 10 * 60 * 1000; // longest wait before giving up with an error
    };

    TPostingLock(Connection& config, const QString& azienda, const QString& postazione,
                 std::function<int()> tentativi = {});
    ~TPostingLock();
    TPostingLock(const TPostingLock&) = delete;
    TPostingLock& operator=(const TPostingLock&) = delete;

    // Takes the lock, waiting while another session holds it. False when the reporter was
    // cancelled while waiting; raises "Impossibile acquisire il blocco dell'addebito rette:
    // la postazione %s non lo ha rilasciato." when the limit passes.
    bool Acquire(ProgressReporter* progress, const Attesa& attesa);
    bool Acquire(ProgressReporter* progress) { return Acquire(progress, Attesa{}); }
    // Frees the lock where this session holds it; nothing when not held.
    void Release();
    bool held() const { return m_held; }

    // The workstation that holds the lock now; empty when free.
    QString HolderPostazione() const;

private:
    TNamedLocks m_locks;
    bool m_held = false;
};

} // namespace variz
