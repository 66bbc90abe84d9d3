#pragma once
// AgenziaFixture: a company and a configuration database made by the schema updater, the
// hotel data module on them, the scripted prompt service installed, and helpers that write
// the fixture rows the searches and agency dialogs read.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/data/dmhotel.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDate>
#include <QDir>
#include <functional>
#include <memory>

namespace variz::test {

// The message of the error an action raises; empty when it raises none.
inline QString errore(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const Exception& e) {
        return e.message();
    }
    return {};
}

class AgenziaFixture : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_configPath = QDir(tempDir()).filePath(QStringLiteral("config.fdb"));
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Cfg); }, m_configPath);
        m_config = std::make_unique<Connection>(m_configPath);
        m_config->connect();
        SetDbAzienda(&conn());
        SetPromptService(&prompts);
        dm = std::make_unique<TdmHotel>(&conn(), m_config.get());
    }

    void TearDown() override
    {
        dm.reset();
        SetPromptService(nullptr);
        SetDbAzienda(nullptr);
        ProgramClock::setMachineClock({});
        if (m_config)
            m_config->disconnect();
        m_config.reset();
        CompanyDbFixture::TearDown();
    }

    static void oggi(int y, int m, int d)
    {
        ProgramClock::setMachineClock([y, m, d] { return QDateTime(QDate(y, m, d), QTime(10, 0)); });
    }
    static TDateTime giorno(int y, int m, int d) { return ToDateTime(QDate(y, m, d)); }

    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }

    void cliente(int codice, const QString& cognome, const QString& nome = QStringLiteral("Mario"))
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, PRIVACY, OBSOLETO) "
                                           "VALUES (:C, :COGNOME, :NOME, ' ', ' ')"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("COGNOME"), cognome}, {QStringLiteral("NOME"), nome}},
                    -1);
    }

    // A reservation of a guest; dates as 'YYYY-MM-DD'.
    void prenotazione(int codice, int codcli, const QString& arrivo, const QString& partenza,
                      const QString& altro = {})
    {
        exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, PRES, CTANTICIP, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                            "VALUES (%1, %2, '%3', '%4', ' ', ' ', ' ')")
                 .arg(codice)
                 .arg(codcli)
                 .arg(arrivo, partenza));
        if (!altro.isEmpty())
            exec(QStringLiteral("UPDATE PRENOTAZ SET %1 WHERE CODICE = %2").arg(altro).arg(codice));
    }

    void campre(int codpre, int codcam, const QString& arrivo, const QString& partenza, int tipocam = 1)
    {
        exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM) VALUES (%1, %2, '%3', '%4', %5)")
                 .arg(codpre)
                 .arg(codcam)
                 .arg(arrivo, partenza)
                 .arg(tipocam));
    }

    void agenzia(int codice, const QString& ragsoc)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (:C, :R, ' ', ' ', ' ')"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("R"), ragsoc}}, -1);
    }

    // The agencies table open on the given agency.
    void apriAgenzia(int codice)
    {
        OpenDataSet(dm->tbAgenzie);
        ASSERT_TRUE(dm->tbAgenzie.locate(QStringLiteral("CODICE"), {Variant(codice)}));
    }

    ScriptedPromptService prompts;
    std::unique_ptr<TdmHotel> dm;

private:
    QString m_configPath;
    std::unique_ptr<Connection> m_config;
};

} // namespace variz::test
