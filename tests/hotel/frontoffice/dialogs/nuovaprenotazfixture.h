#pragma once
// NuovaPrenotazFixture: a company database with what a new booking needs: occupant types
// (1 adult "Adulto", 2 child "Bambino", both default), room types 1 "Doppia" and 2 "Singola"
// with rooms 101, 102 (type 1) and 201 (type 2), the price list 1 "Estate" with the
// products "MEZZA PENSIONE" and "PENSIONE COMPLETA", the agency 5, the guests Rossi (3)
// and D'Amico (4), and a scripted prompt service.
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDate>

namespace variz::test {

class NuovaPrenotazFixture : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
        ProgramClock::setMachineClock([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
        for (const char* sql : {
                 "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (1, 'Adulto', 'A', 'S', ' ')",
                 "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (2, 'Bambino', 'B', 'S', ' ')",
                 "INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (1, 'Doppia')",
                 "INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (2, 'Singola')",
                 "INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (101, 1, 0)",
                 "INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (102, 1, 0)",
                 "INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (201, 2, 0)",
                 "INSERT INTO DESCLIST (CODICE, DESCRIZIONE, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE, IDSEGMERCATO) "
                 "VALUES (1, 'Estate', 0, 1, 0, 0, 2)",
                 "INSERT INTO DESCLIST (CODICE, DESCRIZIONE, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE) "
                 "VALUES (2, 'Agenzie', 0, 2, 0, 0)",
                 "INSERT INTO SEGMERCATO (ID, DESCRIZIONE) VALUES (2, 'Leisure')",
                 "INSERT INTO SEGMERCATO (ID, DESCRIZIONE) VALUES (3, 'Tour operator')",
                 "INSERT INTO CANALIVENDITA (ID, DESCRIZIONE) VALUES (1, 'Telefono')",
                 "INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE, COLORE) VALUES (1, 'Confermata', 255)",
                 "INSERT INTO LIST_PRODOTTI (CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE) "
                 "SELECT 1, ID, '2026-01-01', '2026-12-31', 60 FROM PRODOTTI WHERE SIGLA IN ('MP', 'PC')",
                 "INSERT INTO AGENZIE (CODICE, RAGSOC, LISTINO, COLORE, TIPOCREDITO, IDSEGMERCATO, OBSOLETO) "
                 "VALUES (5, 'Viaggi Sole', 2, 4242, 2, 3, ' ')",
                 "INSERT INTO CLIENTI (CODICE, COGNOME, NOME, CITTA, EMAIL, CODCORR, OBSOLETO) "
                 "VALUES (3, 'Rossi', 'Mario', 'Roma', 'mario@rossi.it', 'A1', ' ')",
                 "INSERT INTO CLIENTI (CODICE, COGNOME, NOME, OBSOLETO) VALUES (4, 'D''Amico', 'Anna', ' ')",
                 "SET GENERATOR CLIENTI_CODICE_GEN TO 10"})
            exec(QString::fromUtf8(sql));
    }

    void TearDown() override
    {
        SetPromptService(nullptr);
        ProgramClock::setMachineClock({});
        CompanyDbFixture::TearDown();
    }

    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }
    int count(const QString& table, const QString& where = {}) { return SQLCountConn(conn(), table, where); }
    Variant value(const QString& sql) { return SQLValueConn(conn(), sql); }
    int prodotto(const char* sigla)
    {
        return value(QStringLiteral("SELECT ID FROM PRODOTTI WHERE SIGLA = '%1'").arg(QString::fromLatin1(sigla))).toInt();
    }
    // A package of list 1 on the half-board product.
    int pacchetto(int giornoStart, int totGiorni, int prezzoFisso = 0, int adulti = 0, int bambini = 0)
    {
        Statement st(conn(), QStringLiteral("INSERT INTO PACCHETTI (DESCRIZIONE, ID_PRODOTTO, GIORNOSTART, TOTGIORNI, PREZZOFISSO, "
                                            "NUMADULTI, NUMBAMBINI) VALUES ('Settimana', %1, %2, %3, %4, %5, %6) RETURNING ID")
                                 .arg(prodotto("MP"))
                                 .arg(giornoStart)
                                 .arg(totGiorni)
                                 .arg(prezzoFisso)
                                 .arg(adulti)
                                 .arg(bambini));
        st.execute();
        const int id = st.field(0).toInt();
        exec(QStringLiteral("INSERT INTO PACCHETTI_PREZZI (CODLIS, ID_PACCHETTO, DATAINIZIO, DATAFINE, PREZZO_APPLICATO) "
                            "VALUES (1, %1, '2026-01-01', '2026-12-31', 500)")
                 .arg(id));
        return id;
    }
    static TDateTime giorno(int y, int m, int d) { return ToDateTime(QDate(y, m, d)); }

    ScriptedPromptService prompts;
};

} // namespace variz::test
