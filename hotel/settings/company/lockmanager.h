#pragma once
// TdmLockManager: the record locks of table LOCKS (reservations, room accounts, the nightly
// charge posting) that workstations take so that a second one is told who is working on a
// record instead of changing it too. One instance per program, created at start-up.
//
// A lock belongs to the workstation (POSTAZIONE, the computer name) and to the session
// (ID_SESSIONE, the attachment id of the company connection): the unique key of LOCKS
// decides between two takers, and at start-up only the locks of this workstation whose
// session has ended are freed, never those of another live instance on the same computer.
#include "hotel/settings/company/lockmanagerauth.h"
#include "hotel/settings/company/lockrecord.h"
#include <QString>
#include <cstdint>
#include <memory>

namespace variz {

class Connection;
class Transaction;

class TdmLockManager
{
public:
    struct Options
    {
        QString host;               // the computer name; empty: ComputerName()
        bool gestioneLock = false;  // H_GestioneLock: free this workstation's dead locks now
        int tentativiSQL = 1;       // attempts of the changing statements
        ILockManagerAuth* auth = nullptr; // credential check; null: the prompt-service one
    };

    // company: the company database (LOCKS); config: the configuration database (UTENTI).
    TdmLockManager(Connection& company, Connection* config, const Options& options);
    ~TdmLockManager();
    TdmLockManager(const TdmLockManager&) = delete;
    TdmLockManager& operator=(const TdmLockManager&) = delete;

    // Takes the lock. True when taken, or when it is held and an entitled user gave valid
    // credentials (no row is written then). False when refused. Database errors other than
    // the refusal itself are raised: a lock that could not be checked is not granted.
    bool SetLock(int tipo, int rif1, int rif2);
    // Deletes this session's lock of exactly these values; true unless an error occurred.
    bool UnsetLock(int tipo, int rif1, int rif2);
    // Deletes every lock of this workstation (all its sessions) or, with the flag clear,
    // of every workstation. True unless an error occurred.
    bool UnsetAllLock(bool onlyThisWorkstation);
    // Frees the locks of this workstation (of every workstation with allWorkstations) whose
    // session has ended, and those recorded without session. Returns the rows freed.
    int ReleaseDeadSessionLocks(bool allWorkstations = false);

    // True when a lock of the kind exists, restricted to rif1 / rif2 when above 0.
    bool LockExists(int tipo, int rif1, int rif2);
    // The workstation that holds exactly this lock; empty when none.
    QString GetLockPostazione(int tipo, int rif1, int rif2);

    QString host() const { return m_host; }
    int64_t sessionId() const;

private:
    int entitledUsers();

    Connection& m_company;
    Connection* m_config;
    QString m_host;
    int m_tentativi;
    ILockManagerAuth* m_auth;
    std::unique_ptr<ILockManagerAuth> m_ownAuth;
    std::unique_ptr<Transaction> ibTransactionLock;
};

// The program-wide lock manager; nullptr when none was created.
TdmLockManager* dmLockManager();
void SetDmLockManager(TdmLockManager* manager);

} // namespace variz
