#include "hotel/settings/company/lockmanager.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/net/networkaddress.h"
#include "hotel/settings/params/lockowner.h"

namespace variz {

namespace {

TdmLockManager* g_manager = nullptr;

// Runs fn in the lock transaction and commits at once, so other workstations see the
// change immediately; a failure rolls back.
template <typename Fn>
auto inLockTransaction(Transaction& tr, Fn fn)
{
    if (!tr.inTransaction())
        tr.start();
    try {
        auto result = fn();
        tr.commit();
        return result;
    } catch (...) {
        tr.rollback();
        throw;
    }
}

} // namespace

TdmLockManager* dmLockManager() { return g_manager; }
void SetDmLockManager(TdmLockManager* manager) { g_manager = manager; }

TdmLockManager::TdmLockManager(Connection& company, Connection* config, const Options& options)
    : m_company(company), m_config(config),
      m_host(options.host.isEmpty() ? ComputerName() : options.host),
      m_tentativi(options.tentativiSQL), m_auth(options.auth),
      ibTransactionLock(std::make_unique<Transaction>(company, Transaction::Isolation::ReadCommitted,
                                                      Transaction::LockResolution::NoWait))
{
    if (!m_auth) {
        m_ownAuth = std::make_unique<TLockManagerAuth>();
        m_auth = m_ownAuth.get();
    }
    if (options.gestioneLock) {
        try {
            ReleaseDeadSessionLocks();
        } catch (...) {
        }
    }
}

TdmLockManager::~TdmLockManager()
{
    if (g_manager == this)
        g_manager = nullptr;
    if (ibTransactionLock->inTransaction())
        ibTransactionLock->rollback();
}

int64_t TdmLockManager::sessionId() const
{
    return m_company.attachmentId();
}

bool TdmLockManager::SetLock(int tipo, int rif1, int rif2)
{
    try {
        inLockTransaction(*ibTransactionLock, [&] {
            Statement st(m_company, QStringLiteral("INSERT INTO LOCKS (TIPO, RIF1, RIF2, POSTAZIONE, TS_INSERT, ID_SESSIONE) "
                                                   "VALUES (:TIPO, :RIF1, :RIF2, :POST, :TS, :SESS)"),
                         ibTransactionLock.get());
            BindParams(st, {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("RIF1"), rif1},
                            {QStringLiteral("RIF2"), rif2}, {QStringLiteral("POST"), m_host},
                            {QStringLiteral("TS"), Variant::fromDateTime(Now())},
                            {QStringLiteral("SESS"), Variant(sessionId())}});
            st.execute();
            return 0;
        });
        return true;
    } catch (const EDatabaseError& e) {
        // Only the refusal of the key (or a taker committing the same key right now) means
        // "held"; any other failure is not a lock and is not to be overridden.
        if (!e.isUniqueViolation() && !e.isLockConflict())
            throw;
    }
    WriteLog(QStringLiteral("Blocco %1/%2/%3 già in uso dalla postazione %4")
                 .arg(tipo).arg(rif1).arg(rif2).arg(GetLockPostazione(tipo, rif1, rif2)));
    if (entitledUsers() == 0 || !m_config)
        return false;
    QStringList operators;
    {
        Cursor cur(*m_config, QStringLiteral("SELECT USERNAME FROM UTENTI WHERE GESTIONE_LOCK = 1 AND NASCOSTO <> 1 "));
        for (cur.open(); !cur.eof(); cur.next())
            operators << cur.field(0).toString();
        cur.close();
    }
    return m_auth->Authorize(*m_config, operators);
}

bool TdmLockManager::UnsetLock(int tipo, int rif1, int rif2)
{
    try {
        inLockTransaction(*ibTransactionLock, [&] {
            ExecSQLTrans(m_company, QStringLiteral("DELETE FROM LOCKS WHERE TIPO = :TIPO AND RIF1 = :RIF1 AND RIF2 = :RIF2 "
                                                   "AND POSTAZIONE = :POST AND ID_SESSIONE = :SESS "),
                         {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("RIF1"), rif1},
                          {QStringLiteral("RIF2"), rif2}, {QStringLiteral("POST"), m_host},
                          {QStringLiteral("SESS"), Variant(sessionId())}},
                         ibTransactionLock.get(), m_tentativi);
            return 0;
        });
        return true;
    } catch (...) {
        return false;
    }
}

bool TdmLockManager::UnsetAllLock(bool onlyThisWorkstation)
{
    try {
        inLockTransaction(*ibTransactionLock, [&] {
            if (onlyThisWorkstation)
                ExecSQLTrans(m_company, QStringLiteral("DELETE FROM LOCKS WHERE POSTAZIONE = :POST"),
                             {{QStringLiteral("POST"), m_host}}, ibTransactionLock.get(), m_tentativi);
            else
                ExecSQLTrans(m_company, QStringLiteral("DELETE FROM LOCKS"), ibTransactionLock.get(), m_tentativi);
            return 0;
        });
        return true;
    } catch (...) {
        return false;
    }
}

int TdmLockManager::ReleaseDeadSessionLocks(bool allWorkstations)
{
    struct Owner
    {
        Variant host;
        Variant session;
    };
    std::vector<Owner> owners;
    {
        Cursor cur(m_company, allWorkstations
                                  ? QStringLiteral("SELECT DISTINCT POSTAZIONE, ID_SESSIONE FROM LOCKS")
                                  : QStringLiteral("SELECT DISTINCT POSTAZIONE, ID_SESSIONE FROM LOCKS WHERE POSTAZIONE = :POST"));
        if (!allWorkstations)
            cur.setParam(QStringLiteral("POST"), m_host);
        for (cur.open(); !cur.eof(); cur.next())
            owners.push_back({cur.field(0), cur.field(1)});
        cur.close();
    }
    std::vector<Owner> dead;
    for (const Owner& o : owners) {
        if (!o.session.isNull()) {
            const int64_t s = o.session.toInt64();
            if (s == sessionId() || IsSessionAlive(m_company, s))
                continue;
        }
        dead.push_back(o);
    }
    if (dead.empty())
        return 0;
    return inLockTransaction(*ibTransactionLock, [&] {
        int freed = 0;
        for (const Owner& o : dead) {
            const bool unnamed = o.session.isNull();
            Statement st(m_company,
                         unnamed ? QStringLiteral("DELETE FROM LOCKS WHERE POSTAZIONE IS NOT DISTINCT FROM :POST AND ID_SESSIONE IS NULL")
                                 : QStringLiteral("DELETE FROM LOCKS WHERE POSTAZIONE IS NOT DISTINCT FROM :POST AND ID_SESSIONE = :SESS"),
                         ibTransactionLock.get());
            st.setParam(QStringLiteral("POST"), o.host);
            if (!unnamed)
                st.setParam(QStringLiteral("SESS"), o.session);
            st.execute();
            freed += int(st.rowsAffected());
        }
        return freed;
    });
}

bool TdmLockManager::LockExists(int tipo, int rif1, int rif2)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS TOTLOCK FROM LOCKS WHERE TIPO = :TIPO ");
    SqlParamMap params{{QStringLiteral("TIPO"), tipo}};
    if (rif1 > 0) {
        sql += QStringLiteral("AND RIF1 = :RIF1 ");
        params.insert(QStringLiteral("RIF1"), rif1);
    }
    if (rif2 > 0) {
        sql += QStringLiteral("AND RIF2 = :RIF2 ");
        params.insert(QStringLiteral("RIF2"), rif2);
    }
    // Read in a transaction of its own: the answer must hold whatever this workstation holds.
    return SQLValueConn(m_company, sql, params).toInt() > 0;
}

QString TdmLockManager::GetLockPostazione(int tipo, int rif1, int rif2)
{
    return SQLValueDefConn(m_company, QStringLiteral("SELECT POSTAZIONE FROM LOCKS WHERE TIPO = :TIPO AND RIF1 = :RIF1 AND RIF2 = :RIF2 "),
                           {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("RIF1"), rif1},
                            {QStringLiteral("RIF2"), rif2}},
                           QString(), true)
        .toString();
}

int TdmLockManager::entitledUsers()
{
    if (!m_config)
        return 0;
    return SQLValueConn(*m_config, QStringLiteral("SELECT COUNT(*) AS TOTUSERS FROM UTENTI WHERE GESTIONE_LOCK = 1 AND NASCOSTO <> 1 "))
        .toInt();
}

} // namespace variz
