#pragma once
// LinesFixture: a company database with a table, a few dishes and their list prices, a
// restaurant module on it with the table open, the user-log lines and prompts collected,
// and settings set per test.
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

namespace variz::test {

class LinesFixture : public CompanyDbFixture
{
protected:
    static constexpr int Tavolo = 5;
    // Dishes: 10 a main dish at 8.00 on list 1 (5.00 on list 2), 20 a 10 % variation,
    // 30 a plain variation at 1.00, 40 a menu, 50 a dish sold by the kg.
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        exec("INSERT INTO TAVOLI (CODICE, POSIZIONE, LCORRENTE, AVANZSEQ, PROGRSEQ, ORAOCCUPAZ, "
             "SESSIONUNIQUEID) "
             "VALUES (5, 'T5', 1, 0, 0, '12:30:00', 'sess-5')");
        piatto(10, "Bistecca", "N", "N", 8.00);
        piatto(20, "Extra formaggio", "S", "N", 0, 10);
        piatto(30, "Senza cipolla", "S", "N", 1.00);
        piatto(40, "Menu del giorno", "N", "S", 20.00);
        piatto(50, "Pesce al kg", "N", "N", 40.00);
        exec("UPDATE PIATTI SET UNMIS = 'kg' WHERE CODICE = 50");
        exec("UPDATE PIATTI SET DESTINAZ1 = 2 WHERE CODICE = 10");
        exec("INSERT INTO LISTINIPIATTI (CODICE, CODICELISTINO, CODICEPIATTO, PREZZO) VALUES (100, 2, 10, "
             "5.00)");
        m_hook = SetWriteLogHook([this](const QString& text, bool force) { log.push_back({text, force}); });
        SetPromptService(&prompts);
        settings({}, {});
        rist = std::make_unique<TdmRist>(&conn(), &conn());
        apriTavolo(Tavolo, QStringLiteral("mario"));
    }

    // The table and the booking opened as the point of sale opens them, each in its own
    // committed transaction, for the given user.
    void apriTavolo(int tavolo, const QString& utente)
    {
        rist->ImpostaUtente(utente);
        TTransazioneRist tx(*rist);
        rist->apri_tavolo(tavolo, 0, 1, 0, false, false, {});
        tx.commit();
    }
    void apriPrenotaz(int codpre, const QString& utente)
    {
        rist->ImpostaUtente(utente);
        TTransazioneRist tx(*rist);
        TDatiPrenotazRist d;
        d.codpre = codpre;
        rist->apri_prenotaz(d);
        tx.commit();
    }

    void TearDown() override
    {
        rist.reset();
        SetParametriAzienda(nullptr);
        store.reset();
        SetPromptService(nullptr);
        RemoveWriteLogHook(m_hook);
        CompanyDbFixture::TearDown();
    }

    void exec(const char* sql) { ExecSQLConn(conn(), QString::fromUtf8(sql), 0); }
    void exec(const QString& sql, const SqlParamMap& params) { ExecSQLConn(conn(), sql, params, 0); }
    Variant value(const QString& sql) { return SQLValueConn(conn(), sql); }

    void piatto(int codice, const char* desc, const char* variazione, const char* menu, double prezzo,
                double percentuale = 0)
    {
        exec(QStringLiteral(
                 "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, VARIAZIONE, MENU, USAPERCENTUALE) "
                 "VALUES (:C, 1, :D, :V, :M, :P)"),
             {{"C", codice},
              {"D", QString::fromUtf8(desc)},
              {"V", QString::fromLatin1(variazione)},
              {"M", QString::fromLatin1(menu)},
              {"P", percentuale != 0 ? QStringLiteral("S") : QStringLiteral("N")}});
        exec(QStringLiteral(
                 "INSERT INTO LISTINIPIATTI (CODICE, CODICELISTINO, CODICEPIATTO, PREZZO, PREZZOPERCENTUALE) "
                 "VALUES (:C, 1, :C, :P, :Q)"),
             {{"C", codice}, {"P", prezzo}, {"Q", percentuale}});
    }

    // Company and workstation settings ("si" for a Boolean on).
    void settings(const std::vector<std::pair<const char*, QString>>& azienda,
                  const std::vector<std::pair<const char*, QString>>& postazione)
    {
        TParamList a, p;
        for (const auto& [k, v] : azienda)
            a.SetValue(QString::fromLatin1(k), v);
        for (const auto& [k, v] : postazione)
            p.SetValue(QString::fromLatin1(k), v);
        SetParametriAzienda(nullptr);
        store = std::make_unique<TParametriAzienda>(QStringLiteral("TEST"), a, p, QStringLiteral("pc1"));
        SetParametriAzienda(store.get());
    }

    int add(int piatto, double quant, Currency prezzo = Currency::fromRaw(10), int seq = 0,
            int tipostampa = 0)
    {
        return rist->aggiungi_movimento(piatto, {}, quant, seq, prezzo, tipostampa);
    }

    int count(const QString& where) { return SQLCountConn(conn(), QStringLiteral("MOVTAV"), where); }

    QStringList logTexts() const
    {
        QStringList out;
        for (const auto& l : log)
            out << l.first;
        return out;
    }

    std::unique_ptr<TdmRist> rist;
    std::unique_ptr<TParametriAzienda> store;
    std::vector<std::pair<QString, bool>> log;
    ScriptedPromptService prompts;

private:
    std::uint64_t m_hook = 0;
};

} // namespace variz::test
