#include "hotel/settings/schema/dbupdater.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbaccess.h"
#include "common/db/generators.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/schema/dbupdaterprogress.h"
#include "hotel/settings/schema/serverversion.h"
#include "hotel/settings/schema/sqlscript.h"
#include "hotel/settings/schema/updatefilecontents.h"
#include "hotel/settings/schema/updatehooks.h"
#include "hotel/settings/schema/updatescriptreader.h"
#include <QThread>
#include <optional>

namespace variz {

namespace {

const QString kVersionGenerator = QStringLiteral("DBVERSION");

QString causeOf(const std::exception& e)
{
    if (auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->message();
    return QString::fromUtf8(e.what());
}

void pause(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

class Updater
{
public:
    Updater(Connection& connection, DatabaseKind kind, const UpdateOptions& options)
        : m_conn(connection)
        , m_kind(kind)
        , m_options(options)
        , m_hooks(options.hooks ? *options.hooks : UpdateHooks::program())
        , m_files(options.files ? *options.files : UpdateFileContents::program())
        , m_progress(options.progress)
    {
    }

    bool run();

private:
    void work();
    void runStep(const TDatabaseUpdateStep& step, Transaction& tr);
    void writeFiles(const TDatabaseUpdateStep& step, Transaction& tr);
    void writeEntry(const QString& company, const TDbFile& entry, UpdateFileContents::Group group, Transaction& tr);
    bool fail(const QString& cause);

    Connection& m_conn;
    DatabaseKind m_kind;
    const UpdateOptions& m_options;
    const UpdateHooks& m_hooks;
    const UpdateFileContents& m_files;
    DBUpdaterProgress m_progress;
    std::optional<int> m_running; // known once DBVERSION has been read
    int m_target = 0;
    bool m_windowShown = false;
};

bool Updater::run()
{
    const QString desc = KindDescription(m_kind);
    // The starting version. A database without the generator is not one of ours, or was
    // damaged: it is refused rather than built over.
    if (!GeneratorExists(m_conn, kVersionGenerator))
        return fail(QStringLiteral("Il %1 non contiene la versione dello schema (generatore %2): non è un database "
                                   "del programma o è danneggiato.")
                        .arg(desc, kVersionGenerator));
    const int64_t found = GeneratorValue(m_conn, kVersionGenerator);
    m_running = found < 1 ? 0 : int(found);

    const int supported = SupportedVersion(m_kind);
    m_target = (m_options.targetVersion < 0 || m_options.targetVersion > supported) ? supported
                                                                                   : m_options.targetVersion;
    if (*m_running > supported)
        return fail(NewerDatabaseMessage());
    if (*m_running >= m_target)
        return true;

    try {
        work();
    } catch (const std::exception& e) {
        return fail(causeOf(e));
    }
    m_progress.finish();
    return true;
}

void Updater::work()
{
    const QString desc = KindDescription(m_kind);
    m_progress.setMacroSteps(uint16_t(m_target - *m_running));
    m_progress.start(QStringLiteral("Aggiornamento del %1 in corso...").arg(desc));
    m_windowShown = true;

    const QString entryUser = m_conn.userName();
    const QString entryRole = m_conn.role();
    const TDBUser entryKind = TDBAccess::GetDBUser(entryUser);
    if (entryKind == dbuUnknown)
        throw Exception(UnknownDBUserMessage());

    // The script is read before the database is touched: an unreadable script stops here.
    TDatabaseUpdateStepList steps = LoadUpdateSteps(
        m_options.script.isEmpty() ? EmbeddedUpdateScript() : m_options.script, KindSection(m_kind));
    if (steps.empty())
        throw EUpdateScriptError(QStringLiteral("Lo script di aggiornamento non contiene passi per il %1.").arg(desc));
    for (size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].DBVersion != steps[i - 1].DBVersion + 1)
            throw EUpdateScriptError(QStringLiteral("Lo script di aggiornamento non è valido: il passo %1 segue il passo %2.")
                                         .arg(steps[i].DBVersion)
                                         .arg(steps[i - 1].DBVersion));
    }
    const int first = steps.front().DBVersion;
    if (*m_running < first - 1)
        throw Exception(QStringLiteral("Il %1 è alla versione %2, precedente alla prima che questa versione del "
                                       "programma sa aggiornare (%3): non può essere aggiornato.")
                            .arg(desc)
                            .arg(*m_running)
                            .arg(first - 1));
    if (steps.back().DBVersion < m_target)
        throw EUpdateScriptError(QStringLiteral("Lo script di aggiornamento non arriva alla versione %1 del %2.")
                                     .arg(m_target)
                                     .arg(desc));

    // Work alone on the database, as the restore user. The check connects, and raises its own
    // message when other programs stand in the way; a failed connection comes through as is.
    TDBAccess access;
    m_conn.disconnect();
    pause(m_options.reconnectDelayMs);
    m_conn.setUserName(TDBAccess::DBUsername(dbuRestore));
    m_conn.setRole(QString());
    access.CheckDBUsers(m_conn, false, true, QStringLiteral("aggiornare il ") + desc, nullptr, true);

    Transaction tr(m_conn, Transaction::Isolation::Snapshot, Transaction::LockResolution::Wait);
    for (const TDatabaseUpdateStep& step : steps) {
        if (step.DBVersion <= *m_running || *m_running >= m_target)
            continue;
        m_progress.setMicroSteps(0);
        runStep(step, tr);
        // Statements kept prepared by the step (or by its hooks) may not fit the new schema.
        m_conn.clearStatementCache();
        if (m_kind != DatabaseKind::Cfg)
            m_progress.doMacroStep();
    }

    m_conn.disconnect();
    pause(m_options.reconnectDelayMs);
    m_conn.setUserName(entryUser);
    m_conn.setRole(entryRole);
    access.CheckDBUsers(m_conn, false, true, QStringLiteral("avviare il programma"), nullptr, true);
}

void Updater::runStep(const TDatabaseUpdateStep& step, Transaction& tr)
{
    try {
        tr.start();
        if (m_kind == DatabaseKind::Cfg) {
            writeFiles(step, tr);
            m_progress.setMicroSteps(0);
        }
        const bool runStatements = m_hooks.runPre(step.DBVersion, m_kind, tr, m_conn);
        std::vector<SqlScript::Item> items;
        if (runStatements) {
            items = SqlScript::parse(step.QueryList.join(u'\n'));
            if (!step.QueryFB3List.isEmpty() && RunsFirebird3Texts(EngineVersion(m_conn, &tr))) {
                const auto fb3 = SqlScript::parse(step.QueryFB3List.join(u'\n'));
                items.insert(items.end(), fb3.begin(), fb3.end());
            }
        }
        SqlScript::Item version;
        version.sql = QStringLiteral("SET GENERATOR %1 TO %2").arg(kVersionGenerator).arg(*m_running + 1);
        items.push_back(version);
        SqlScript::run(items, m_conn, tr, [this](const SqlScript::Item&) { m_progress.doMicroStep(); });
        if (m_kind == DatabaseKind::Cfg)
            m_progress.doMacroStep();
        tr.commit();
        m_hooks.runPost(step.DBVersion, m_kind, runStatements, tr, m_conn);
        m_running = *m_running + 1;
    } catch (...) {
        if (tr.inTransaction()) {
            try {
                tr.rollback();
            } catch (const std::exception&) {
                // The connection may be gone; the step's own error is the one to report.
            }
        }
        throw;
    }
}

void Updater::writeFiles(const TDatabaseUpdateStep& step, Transaction& tr)
{
    if (!step.hasFiles())
        return;
    QStringList companies;
    {
        Cursor c(m_conn, QStringLiteral("SELECT NOME FROM AZIENDE ORDER BY NOME"), &tr);
        for (c.open(); !c.eof(); c.next())
            companies << c.field(0).toString();
    }
    const size_t entries = step.FileList.size() + step.TsiLangFileList.size() + step.WavFileList.size();
    m_progress.setMicroSteps(uint16_t(size_t(companies.size()) * entries));
    const struct
    {
        const std::vector<TDbFile>* list;
        UpdateFileContents::Group group;
    } groups[] = {{&step.FileList, UpdateFileContents::Group::Files},
                  {&step.TsiLangFileList, UpdateFileContents::Group::TsiLang},
                  {&step.WavFileList, UpdateFileContents::Group::Wav}};
    for (const auto& g : groups) {
        if (g.list->empty())
            continue;
        for (const QString& company : companies) {
            for (const TDbFile& entry : *g.list) {
                writeEntry(company, entry, g.group, tr);
                m_progress.doMicroStep();
            }
        }
    }
}

void Updater::writeEntry(const QString& company, const TDbFile& entry, UpdateFileContents::Group group,
                         Transaction& tr)
{
    const std::optional<QByteArray> content = m_files.content(group, entry.ComponentName);
    if (!content)
        throw Exception(QStringLiteral("Contenuto incorporato %1 non trovato (file %2).").arg(entry.ComponentName, entry.Name));
    // Plan-object libraries (type 3) are shared by every company: one row without company.
    const bool shared = group == UpdateFileContents::Group::Files && entry.FileType == 3;
    const Variant companyKey = shared ? Variant::null() : Variant(company);
    const QString where = shared ? QStringLiteral("ID_AZIENDA IS NULL AND TIPO = :TIPO AND NOME = :NOME")
                                 : QStringLiteral("ID_AZIENDA = :AZIENDA AND TIPO = :TIPO AND NOME = :NOME");
    Statement count(m_conn, QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM WHERE ") + where, &tr);
    if (!shared)
        count.setParam(QStringLiteral("AZIENDA"), companyKey);
    count.setParam(QStringLiteral("TIPO"), entry.FileType);
    count.setParam(QStringLiteral("NOME"), entry.Name);
    count.execute();
    Statement write(m_conn, &tr);
    if (count.field(0).toInt64() > 0) {
        write.setSql(QStringLiteral("UPDATE DBFILESYSTEM SET CONTENUTO = :CONTENUTO WHERE ") + where);
        if (!shared)
            write.setParam(QStringLiteral("AZIENDA"), companyKey);
    } else {
        write.setSql(QStringLiteral("INSERT INTO DBFILESYSTEM (ID_AZIENDA, TIPO, NOME, CONTENUTO) "
                                    "VALUES (:AZIENDA, :TIPO, :NOME, :CONTENUTO)"));
        write.setParam(QStringLiteral("AZIENDA"), companyKey);
    }
    write.setParam(QStringLiteral("TIPO"), entry.FileType);
    write.setParam(QStringLiteral("NOME"), entry.Name);
    write.setParam(QStringLiteral("CONTENUTO"), Variant::fromBytes(*content));
    write.execute();
}

bool Updater::fail(const QString& cause)
{
    if (m_running && m_conn.isConnected()) {
        try {
            const int64_t current = GeneratorValue(m_conn, kVersionGenerator);
            if (current != *m_running)
                GenId(m_conn, kVersionGenerator, *m_running - current);
        } catch (const std::exception&) {
            // Nothing more can be done here; the next start reads whatever was committed.
        }
    }
    if (m_windowShown)
        m_progress.finish();
    const QString text = UpdateErrorText(m_kind, cause);
    if (m_options.raiseOnError)
        throw Exception(text);
    MessageDlgBeep(text, MsgDlgType::Error, mbOK);
    return false;
}

} // namespace

bool UpdateDatabase(Connection& connection, DatabaseKind kind, const UpdateOptions& options)
{
    Updater updater(connection, kind, options);
    return updater.run();
}

QString UpdateErrorText(DatabaseKind kind, const QString& cause)
{
    return QStringLiteral("Errore durante l'aggiornamento del %1:\r\n\r\n%2").arg(KindDescription(kind), cause);
}

QString NewerDatabaseMessage()
{
    return QStringLiteral("La versione in uso dell'applicazione non è compatibile col database rilevato: è "
                          "necessario installarne una versione più aggiornata!");
}

QString UnknownDBUserMessage()
{
    return QStringLiteral("DBUser sconosciuto!");
}

} // namespace variz
