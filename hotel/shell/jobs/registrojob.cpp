#include "hotel/shell/jobs/registrojob.h"
#include "common/core/errors.h"
#include "common/db/programcontext.h"
#include <QTimer>
#include <utility>

namespace variz {

struct TRegistroJob::Job
{
    std::function<void()> lavoro; // empty: absent
    QTimer* timer = nullptr;
    bool assenzaScritta = false;
};

TRegistroJob::TRegistroJob(QObject* parent)
    : QObject(parent)
{
}

TRegistroJob::~TRegistroJob() = default;

void TRegistroJob::Registra(const QString& nome, std::function<void()> lavoro)
{
    auto j = m_job.value(nome);
    if (!j) {
        j = std::make_shared<Job>();
        j->timer = new QTimer(this);
        j->timer->setObjectName(nome);
        connect(j->timer, &QTimer::timeout, this, [this, nome] {
            try {
                Avvia(nome);
            } catch (const Exception& e) {
                // A job's own failure handling decides what the user sees; what escapes it is
                // not lost.
                WriteLog(QStringLiteral("%1: %2").arg(nome, e.message()), true);
            }
        });
        m_job.insert(nome, j);
    }
    j->lavoro = std::move(lavoro);
}

void TRegistroJob::RegistraAssente(const QString& nome)
{
    Registra(nome, {});
}

bool TRegistroJob::Assente(const QString& nome) const
{
    const auto j = m_job.value(nome);
    return j && !j->lavoro;
}

QString TRegistroJob::TestoAssente(const QString& nome)
{
    return QStringLiteral("Lavoro non disponibile in questa installazione: %1").arg(nome);
}

bool TRegistroJob::Avvia(const QString& nome)
{
    const auto j = m_job.value(nome);
    if (!j)
        return false;
    if (!j->lavoro) {
        // Once per run of the program: a timer of a few seconds would fill the log.
        if (!std::exchange(j->assenzaScritta, true))
            WriteLog(TestoAssente(nome), true);
        return false;
    }
    const auto keep = j; // the job may register again while it runs
    keep->lavoro();
    return true;
}

TRegistroJob::Job& TRegistroJob::job(const QString& nome) const
{
    const auto j = m_job.value(nome);
    if (!j)
        throw Exception(QStringLiteral("Lavoro sconosciuto: %1").arg(nome));
    return *j;
}

void TRegistroJob::Abilita(const QString& nome, bool abilita, int intervalloMs)
{
    QTimer* t = job(nome).timer;
    if (intervalloMs >= 0)
        t->setInterval(intervalloMs);
    if (abilita)
        t->start();
    else
        t->stop();
}

bool TRegistroJob::Abilitato(const QString& nome) const
{
    return job(nome).timer->isActive();
}

int TRegistroJob::Intervallo(const QString& nome) const
{
    return job(nome).timer->interval();
}

} // namespace variz
