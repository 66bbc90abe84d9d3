#pragma once
// TRegistroJob: the main window's background jobs by name, each with its own timer on the
// thread that owns the registry (the main thread). A job runs when its timer fires or when
// something starts it at once (a command of the UDP endpoints); starting it does not touch
// its timer. A job whose subsystem this build lacks is registered as absent: the first time
// it would run it writes one user-log line, and nothing else happens.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace variz {

class TRegistroJob : public QObject
{
    Q_OBJECT
public:
    explicit TRegistroJob(QObject* parent = nullptr);
    ~TRegistroJob() override;

    void Registra(const QString& nome, std::function<void()> lavoro);
    void RegistraAssente(const QString& nome);
    bool Registrato(const QString& nome) const { return m_job.contains(nome); }
    bool Assente(const QString& nome) const;

    // Runs the job now, as if its timer had fired; false for an unknown or absent job. An
    // error of the job reaches the caller.
    bool Avvia(const QString& nome);

    // The timer's state; an unknown name raises.
    void Abilita(const QString& nome, bool abilita, int intervalloMs = -1);
    bool Abilitato(const QString& nome) const;
    int Intervallo(const QString& nome) const;

    // The line written when an absent job would run.
    static QString TestoAssente(const QString& nome);

private:
    struct Job;
    Job& job(const QString& nome) const;

    QHash<QString, std::shared_ptr<Job>> m_job;
};

} // namespace variz
