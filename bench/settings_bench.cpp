// The settings load (the company's store and the settings object, as the program loads them
// at start) against its limit, fetching the same PARAMETRI rows once: with a value stored
// for every catalogue key of the company, the workstation and the installation, and on a
// configuration database just made by the schema updater.
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "fixtureharness.h"
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/settingsfixture.h"
#include "pairedrun.h"
#include "support/schematemplate.h"
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace variz::bench {
namespace {

const QString kCompany = QStringLiteral("AZIENDA");
const QString kHost = QStringLiteral("POSTAZIONE1");

// The store and the settings object, loaded as the settings tests load them.
class SettingsLoad
{
public:
    explicit SettingsLoad(Connection& config) : m_config(config) {}

    void load()
    {
        TParametriAzienda::Options o;
        o.postazione = kHost;
        o.allowEmpty = true;
        o.releaseLocks = false;
        TParametriAzienda store(kCompany, m_config, o);
        TParametriContext c;
        c.applicationName = QStringLiteral("Rezu");
        c.prgVersion = 3;
        c.utente = QStringLiteral("ADMIN");
        c.azienda = &store;
        c.configConn = &m_config;
        c.programFolder = m_folder.path();
        c.hasIdPostaz = true;
        c.idPostaz = 7;
        TParametri p(std::move(c));
        benchmark::DoNotOptimize(&p);
    }

private:
    Connection& m_config;
    QTemporaryDir m_folder;
};

// The limit: the company's, the workstation's and the installation's PARAMETRI rows read
// by one statement prepared once, in one read-only transaction, into memory.
class ParametriFetch
{
public:
    explicit ParametriFetch(Connection& config)
        : m_tr(config, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::Wait)
        , m_rows(config,
                 QStringLiteral("SELECT ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO FROM PARAMETRI "
                                "WHERE (ID_AZIENDA = :A AND (ID_POSTAZIONE IS NULL OR ID_POSTAZIONE = :P)) "
                                "OR (ID_AZIENDA IS NULL AND ID_POSTAZIONE IS NULL)"),
                 &m_tr)
    {
        m_tr.setReadOnly(true);
        m_rows.setParam(QStringLiteral("A"), kCompany);
        m_rows.setParam(QStringLiteral("P"), kHost);
        m_tr.start();
        m_rows.prepare();
        m_tr.commit();
    }

    int fetch()
    {
        std::vector<std::pair<QString, QString>> values;
        m_tr.start();
        for (m_rows.open(); !m_rows.eof(); m_rows.next())
            values.emplace_back(m_rows.field(1).toString(), m_rows.field(2).toString());
        m_rows.close();
        m_tr.commit();
        return int(values.size());
    }

private:
    Transaction m_tr;
    Cursor m_rows;
};

class Settings : public FixtureHarness<test::SettingsFixture>
{
public:
    using test::SettingsFixture::conn;

    // A value for every catalogue key kept in PARAMETRI at the company, workstation or
    // installation level: its default where the catalogue gives a plain one, otherwise a
    // neutral value of its type (switches off, numbers zero, texts empty). Returns the
    // number of rows.
    int storeEveryKey()
    {
        Transaction tr(conn());
        tr.start();
        Statement put(conn(), QStringLiteral("UPDATE OR INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, "
                                             "ID_PARAMETRO, VAL_PARAMETRO) VALUES (:A, :P, :K, :V) "
                                             "MATCHING (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO)"),
                      &tr);
        QSet<QString> seen;
        for (const TCatalogueEntry& e : SettingsCatalogue()) {
            const QString key = e.Key();
            if (key.isEmpty() || key == u"." ||
                (e.level != TCatLevel::Company && e.level != TCatLevel::Workstation && e.level != TCatLevel::Installation))
                continue;
            const QString id = QString::number(int(e.level)) + u'|' + key.toUpper();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            put.setParam(QStringLiteral("A"), e.level == TCatLevel::Installation ? Variant::null() : Variant(kCompany));
            put.setParam(QStringLiteral("P"), e.level == TCatLevel::Workstation ? Variant(kHost) : Variant::null());
            put.setParam(QStringLiteral("K"), key);
            put.setParam(QStringLiteral("V"), neutralValue(e));
            put.execute();
        }
        tr.commit();
        return int(seen.size());
    }

private:
    static QString neutralValue(const TCatalogueEntry& e)
    {
        // A destination's name stays empty: a stored one must name a destination that exists.
        if (e.type == TCatType::DestId || e.type == TCatType::Printer || e.type == TCatType::Report ||
            e.type == TCatType::Paper)
            return QString();
        const QString def = e.Default();
        if (!def.isEmpty() && !def.startsWith(u'=') && !e.secret)
            return def;
        switch (e.type) {
        case TCatType::Bool:
        case TCatType::TriState:
            return QStringLiteral("no");
        case TCatType::Int:
        case TCatType::Byte:
        case TCatType::Enum:
        case TCatType::Single:
        case TCatType::Double:
        case TCatType::Currency:
            return QStringLiteral("0");
        default:
            return QString();
        }
    }
};

void BM_SettingsLoadAllKeys(benchmark::State& state)
{
    Settings f;
    if (!f.open(state))
        return;
    const int stored = f.storeEveryKey();
    SettingsLoad subject(f.conn());
    ParametriFetch limit(f.conn());
    subject.load(); // the first load writes what it derives (installation id): not timed
    int fetched = limit.fetch();
    {
        PairedRun run(state);
        for (auto _ : state)
            run.iteration([&] { subject.load(); }, [&] { fetched = limit.fetch(); });
    }
    state.counters["rows"] = fetched;
    state.counters["keys_stored"] = stored;
}
BENCHMARK(BM_SettingsLoadAllKeys)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// Each iteration on a fresh copy of a configuration database as newdb makes it (the copy
// and the connection are not timed).
void BM_SettingsLoadNewDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.fdb"));
    PairedRun run(state);
    for (auto _ : state) {
        test::CopyTemplateDatabase([] { return test::SchemaTemplate(DatabaseKind::Cfg); }, path);
        Connection config(path);
        config.connect();
        // The program loads its settings on the connection its login already used: the
        // engine's first-statement set-up of a new attachment is neither side's work.
        config.selectValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        {
            SettingsLoad subject(config);
            ParametriFetch limit(config);
            run.iteration([&] { subject.load(); }, [&] { limit.fetch(); });
        }
        config.disconnect();
    }
}
BENCHMARK(BM_SettingsLoadNewDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
} // namespace variz::bench
