#pragma once
// A restaurant data module on a fresh company database (and, for the register list, a
// configuration database), with the program's settings loaded for the restaurant edition from
// in-memory lists, a scripted prompt service and a program clock the test sets.
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/settings/params/parametrifixture.h"
#include "hotel/settings/schema/schemafixture.h"

namespace variz::test {

class RistFixture : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        SetDbAzienda(&conn());
        SetPromptService(&prompts);
        loadSettings({}, {});
    }
    void TearDown() override
    {
        SetParametri(nullptr);
        settingsObject.reset();
        SetPromptService(nullptr);
        ProgramClock::setMachineClock({});
        SetDbAzienda(nullptr);
        CompanyDbFixture::TearDown();
    }

    static TParamList List(std::initializer_list<std::pair<const char*, QString>> rows)
    {
        TParamList l;
        for (const auto& [k, v] : rows)
            l.Append(QString::fromLatin1(k), v);
        return l;
    }

    // The settings object of the restaurant edition over these company and workstation lists.
    TParametri& loadSettings(const TParamList& company, const TParamList& workstation)
    {
        SetParametri(nullptr);
        settingsObject.reset();
        settings = std::make_unique<InMemorySettings>(company, workstation);
        settingsObject = settings->load(QStringLiteral("Orlevo"));
        SetParametri(settingsObject.get());
        return *settingsObject;
    }

    void setNow(const QDateTime& when)
    {
        ProgramClock::setMachineClock([when] { return when; });
    }

    void exec(const QString& sql, const SqlParamMap& params = {}) { ExecSQLConn(conn(), sql, params, -1); }
    Variant value(const QString& sql, const SqlParamMap& params = {})
    {
        return SQLValueDefConn(conn(), sql, params, Variant::null(), false);
    }

    // A category and a dish of it.
    void dish(int codice, const QString& descrizione, int categoria = 1, const QString& alias = QString())
    {
        exec(QStringLiteral("UPDATE OR INSERT INTO REPARTI (CODICE) VALUES (1) MATCHING (CODICE)"));
        exec(QStringLiteral("UPDATE OR INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (:C, 'Primi', 1) MATCHING (CODICE)"),
             {{QStringLiteral("C"), Variant(categoria)}});
        exec(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, ALIAS, ESCDAMAGAZZINO) VALUES (:C, :K, :D, :A, 'S')"),
             {{QStringLiteral("C"), Variant(codice)}, {QStringLiteral("K"), Variant(categoria)},
              {QStringLiteral("D"), Variant(descrizione)}, {QStringLiteral("A"), alias.isEmpty() ? Variant::null() : Variant(alias)}});
    }

    ScriptedPromptService prompts;
    std::unique_ptr<InMemorySettings> settings;
    std::unique_ptr<TParametri> settingsObject;
};

} // namespace variz::test
