#pragma once
// CompanyFixture: a company database and a configuration database per test (copies of
// templates that the schema updater built once per run), a company store in memory with
// the given settings, and the company object on them. Series are added with addSeries().
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QFile>
#include <QTemporaryDir>

namespace variz::test {

class CompanyFixture : public CompanyDbFixture
{
protected:
    static constexpr const char* Host = "PC-CASSA";

    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_configPath = tempDir() + QStringLiteral("/config.fdb");
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Cfg); }, m_configPath);
        m_config = std::make_unique<Connection>(m_configPath);
        m_config->connect();
        SetDbAzienda(&conn());
        SetPromptService(&prompts);
    }

    void TearDown() override
    {
        SetPromptService(nullptr);
        SetDbAzienda(nullptr);
        azienda.reset();
        store.reset();
        if (m_config)
            m_config->disconnect();
        m_config.reset();
        CompanyDbFixture::TearDown();
    }

    Connection& config() { return *m_config; }
    QString configPath() const { return m_configPath; }

    // The company store in memory (company-level settings), on the configuration database
    // for the named locks and counters.
    TParametriAzienda& makeStore(const TParamList& companySettings = {})
    {
        store = std::make_unique<TParametriAzienda>(QStringLiteral("AZIENDA"), companySettings,
                                                    TParamList(), QStringLiteral("POSTAZIONE1"));
        store->p_ibConn = m_config.get();
        return *store;
    }

    TAzienda& makeAzienda(const TAziendaSettings& settings = {}, int edition = 1, bool registerClient = false)
    {
        if (!store)
            makeStore();
        TAziendaContext c;
        c.company = &conn();
        c.config = m_config.get();
        c.parametri = store.get();
        c.nomeAzienda = QStringLiteral("AZIENDA");
        c.host = QString::fromLatin1(Host);
        c.idPostazione = QStringLiteral("POSTAZIONE1");
        c.idPostaz = 7;
        c.nomeUtente = QStringLiteral("MARIO");
        c.edition = edition;
        c.registerClient = registerClient;
        azienda = std::make_unique<TAzienda>(c, settings);
        return *azienda;
    }

    // A series with its next number; returns its id.
    int addSeries(const QString& codice, const QString& tipo, int prossimo, bool centrale = false,
                  const Variant& lockedBy = Variant::null())
    {
        ExecSQLConn(conn(),
                    QStringLiteral("INSERT INTO SEZIONALI (CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, "
                                   "BLOCCATO, NUMERAZIONECENT, LOCKEDBY) VALUES (:C, :C, :T, :N, ' ', :CENT, :L)"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("T"), tipo}, {QStringLiteral("N"), prossimo},
                     {QStringLiteral("CENT"), centrale ? QStringLiteral("S") : QStringLiteral(" ")},
                     {QStringLiteral("L"), lockedBy}},
                    -1);
        return SQLValueConn(conn(), QStringLiteral("SELECT MAX(ID) FROM SEZIONALI")).toInt();
    }

    QString lockedBy(int id)
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT LOCKEDBY FROM SEZIONALI WHERE ID = :ID"),
                            SqlParamMap{{QStringLiteral("ID"), id}})
            .toString();
    }

    int prossimo(int id)
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT PROSSIMONUMERO FROM SEZIONALI WHERE ID = :ID"),
                            SqlParamMap{{QStringLiteral("ID"), id}})
            .toInt();
    }

public:
    // The owner text of a session that has ended: an attachment opened and closed.
    QString deadOwner(const QString& host)
    {
        auto c = newConnection();
        const int64_t id = c->attachmentId();
        c->disconnect();
        return host + u'|' + QString::number(id);
    }

protected:

    ScriptedPromptService prompts;
    std::unique_ptr<TParametriAzienda> store;
    std::unique_ptr<TAzienda> azienda;

private:
    QString m_configPath;
    std::unique_ptr<Connection> m_config;
};

} // namespace variz::test
