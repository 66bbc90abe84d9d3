#pragma once
// TablesFixture: a company database with a few restaurant tables, a waiter and the
// settings the table operations read; modules run each operation in one transaction, as
// their callers do.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/settings/params/nomepostazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/schema/schemafixture.h"
#include "support/printers.h"
#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace variz::test {

using Impostazioni = std::map<QString, QString>;

class TablesFixture : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        SetDbAzienda(&conn());
        SetNomePostazione(QStringLiteral("CASSA1"));
        impostazioni({}, {});
        sql("INSERT INTO ANAGRAF (ID, NOMINATIVO, TIPOCONTO) VALUES (7, 'Mario', 'D')");
        for (int t : {1, 2, 3, 4, 5, 12})
            sql(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, POSTI, IDCAMERIERE, LISTINO) VALUES (%1, 'T%1', 4, 7, 2)")
                    .arg(t));
    }

    void TearDown() override
    {
        SetParametriAzienda(nullptr);
        m_store.reset();
        ProgramClock::setMachineClock({});
        SetDbAzienda(nullptr);
        CompanyDbFixture::TearDown();
    }

    // Company and workstation settings as the settings store would hold them.
    void impostazioni(const Impostazioni& azienda, const Impostazioni& postazione)
    {
        TParamList a, p;
        for (const auto& [k, v] : azienda)
            a.SetValue(k, v);
        for (const auto& [k, v] : postazione)
            p.SetValue(k, v);
        SetParametriAzienda(nullptr);
        m_store = std::make_unique<TParametriAzienda>(QStringLiteral("AZIENDA"), a, p, QStringLiteral("CASSA1"));
        SetParametriAzienda(m_store.get());
    }

    void orologio(const QString& quando)
    {
        const QDateTime t = QDateTime::fromString(quando, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        ProgramClock::setOffsetMs(0);
        ProgramClock::setMachineClock([t] { return t; });
    }

    void sql(const QString& text) { conn().executeImmediate(text); }
    Variant valore(const QString& text) { return conn().selectValue(text); }
    QString testo(const QString& text)
    {
        const Variant v = valore(text);
        return v.isNullOrUnassigned() ? QStringLiteral("<null>") : v.toString();
    }

    std::unique_ptr<TdmRist> modulo(const QString& utente = QStringLiteral("alice"))
    {
        auto dm = std::make_unique<TdmRist>(&conn(), &conn());
        dm->ImpostaUtente(utente);
        return dm;
    }

    // One operation in its own transaction, committed when it succeeds.
    void esegui(TdmRist& dm, const std::function<void()>& op)
    {
        TTransazioneRist tx(dm);
        op();
        tx.commit();
    }

    // The message an operation raises (rolled back); "" when it succeeds.
    QString errore(TdmRist& dm, const std::function<void()>& op)
    {
        try {
            esegui(dm, op);
        } catch (const Exception& e) {
            return e.message();
        }
        return {};
    }

    void apri(TdmRist& dm, int tavolo, int listino = 3)
    {
        esegui(dm, [&] { dm.apri_tavolo(tavolo, 0, listino, 0, false, true, {}); });
    }

private:
    std::unique_ptr<TParametriAzienda> m_store;
};

} // namespace variz::test
