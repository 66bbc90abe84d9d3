#include "hotel/frontoffice/operations/postinglock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/settings/params/lockowner.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdint>

namespace variz {

TPostingLock::TPostingLock(Connection& config, const QString& azienda, const QString& postazione,
                           std::function<int()> tentativi)
    : m_locks(config, azienda, postazione, std::move(tentativi))
{
}

TPostingLock::~TPostingLock()
{
    try {
        Release();
    } catch (...) {
        // A destructor cannot report: the lock stays recorded with this session and is freed
        // at the next start-up, once the session has ended.
    }
}

QString TPostingLock::HolderPostazione() const
{
    const QString owner = m_locks.Holder(TProgrParams::ppCalcoloAddebiti);
    QString host;
    int64_t session = 0;
    ParseLockOwner(owner, host, session);
    return host;
}

bool TPostingLock::Acquire(ProgressReporter* progress, const Attesa& attesa)
{
    if (m_held)
        return true;
    QElapsedTimer timer;
    timer.start();
    while (!m_locks.LockParameter(TProgrParams::ppCalcoloAddebiti)) {
        const QString holder = HolderPostazione();
        if (progress)
            progress->step(0, QStringLiteral("Attendere: addebito rette da altra postazione (%1)").arg(holder));
        if (progress && progress->cancelled())
            return false;
        if (timer.elapsed() > attesa.limiteMs)
            throw Exception(QStringLiteral("Impossibile acquisire il blocco dell'addebito rette: la postazione %1 "
                                           "non lo ha rilasciato.").arg(holder));
        // Keep the windows alive while waiting, without spinning on the database.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        QThread::msleep(unsigned(std::max(1, attesa.pausaMs)));
    }
    m_held = true;
    return true;
}

void TPostingLock::Release()
{
    if (!m_held)
        return;
    m_locks.UnLockParameter(TProgrParams::ppCalcoloAddebiti);
    m_held = false;
}

} // namespace variz
