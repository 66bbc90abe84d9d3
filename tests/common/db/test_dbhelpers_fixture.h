#pragma once
// A database with the few tables the helper tests work on, the company connection set to
// it and a recorder of user-log lines in place of the log manager.
#include "common/db/programcontext.h"
#include "dbfixture.h"
#include <QStringList>
#include <mutex>

namespace variz::test {

struct LogLine
{
    QString text;
    bool force = false;
};

class DbHelpersFixture : public DbFixture
{
protected:
    QString templateName() const override { return QStringLiteral("dbhelpers"); }

    void initTemplate(Connection& c) override
    {
        const char* ddl[] = {
            "CREATE TABLE VALORI (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40),"
            " IMPORTO NUMERIC(18,4), STATO VARCHAR(10) DEFAULT 'nuovo')",
            "CREATE TABLE CATEGORIE (ID INTEGER NOT NULL PRIMARY KEY, DESCR VARCHAR(20))",
            "CREATE TABLE SENZACHIAVE (A INTEGER, B VARCHAR(10))",
            "CREATE TABLE BLOCCATA (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER)",
            "CREATE TABLE T_RETRY (ID INTEGER NOT NULL PRIMARY KEY)",
            "CREATE SEQUENCE G_TENTATIVI",
            "CREATE EXCEPTION E_NON_ANCORA 'non ancora'",
            // Fails until the third attempt; the counter is moved in an autonomous
            // transaction so that the failed statements' attempts are still counted.
            "CREATE TRIGGER T_RETRY_BI FOR T_RETRY BEFORE INSERT AS\n"
            "DECLARE N BIGINT;\n"
            "BEGIN\n"
            "  IN AUTONOMOUS TRANSACTION DO N = GEN_ID(G_TENTATIVI, 1);\n"
            "  IF (N < 3) THEN EXCEPTION E_NON_ANCORA;\n"
            "END",
        };
        for (const char* sql : ddl)
            c.executeImmediate(QString::fromUtf8(sql));
        const char* rows[] = {
            "INSERT INTO VALORI (ID, NOME, IMPORTO, STATO) VALUES (1, 'Caffè €', 1.5, 'a')",
            "INSERT INTO VALORI (ID, NOME, IMPORTO, STATO) VALUES (2, NULL, NULL, 'b')",
            "INSERT INTO VALORI (ID, NOME, IMPORTO, STATO) VALUES (3, 'Tè', 2.25, 'b')",
            "INSERT INTO CATEGORIE (ID, DESCR) VALUES (1, 'Bar')",
            "INSERT INTO SENZACHIAVE (A, B) VALUES (1, 'x')",
            "INSERT INTO BLOCCATA (ID, V) VALUES (1, 0)",
        };
        for (const char* sql : rows)
            c.executeImmediate(QString::fromUtf8(sql));
    }

    void SetUp() override
    {
        DbFixture::SetUp();
        SetDbAzienda(&conn());
        SetWriteLogHook([this](const QString& text, bool force) {
            std::lock_guard lock(m_logMutex);
            m_log.push_back({text, force});
        });
    }

    void TearDown() override
    {
        SetWriteLogHook({});
        SetDbAzienda(nullptr);
        DbFixture::TearDown();
    }

    std::vector<LogLine> logLines()
    {
        std::lock_guard lock(m_logMutex);
        return m_log;
    }

private:
    std::mutex m_logMutex;
    std::vector<LogLine> m_log;
};

} // namespace variz::test
