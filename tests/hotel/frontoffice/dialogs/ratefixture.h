#pragma once
// RateFixture: a company database from the updater with two occupant types (1 adult and 2
// child, both filled by default), price list 5 and a reservation maker; the rates tests of
// the reservation dialogs fill their own prices.
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "hotel/settings/schema/schemafixture.h"
#include "support/printers.h"
#include <gtest/gtest.h>

namespace variz::test {

inline Currency Eur(double v) { return Currency::fromDouble(v); }

class RateFixture : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (1, 'Adulto', 'A', 'S', ' ')");
        exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (2, 'Bambino', 'B', 'S', ' ')");
        exec("INSERT INTO DESCLIST (CODICE, DESCRIZIONE, ALLINCLUSIVE2, ALLINCLUSIVE3, ALLINCLUSIVE4, ALLINCLUSIVE5, "
             "ALLINCLUSIVE6, ALLINCLUSIVE7, ALLINCLUSIVE8, ALLINCLUSIVE9, ALLINCLUSIVE10, ALLINCLUSIVE11, ALLINCLUSIVE12, "
             "ALLINCLUSIVE13, ALLINCLUSIVE14, FULLCREDIT2, FULLCREDIT3, FULLCREDIT4, FULLCREDIT5, FULLCREDIT6, FULLCREDIT7, "
             "FULLCREDIT8, FULLCREDIT9, FULLCREDIT10, FULLCREDIT11, FULLCREDIT12, FULLCREDIT13, FULLCREDIT14, PREVENTIVO, "
             "OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE) VALUES (5, 'Estate', ' ', ' ', ' ', ' ', ' ', ' ', "
             "' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'S', 0, 1, 0, 0)");
    }

    void exec(const QString& sql)
    {
        Statement s(conn(), sql);
        s.execute();
    }

    // A reservation on list 5; dates as 'YYYY-MM-DD'.
    void prenotazione(int codice, const QString& arrivo, const QString& partenza)
    {
        exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, ARRIVO, PARTENZA, LISTINO, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                            "VALUES (%1, '%2', '%3', 5, ' ')")
                 .arg(codice)
                 .arg(arrivo, partenza));
    }

    // A product band of list 5 open every weekday.
    void fasciaProdotto(int id, int prodotto, const QString& dal, const QString& al, double prezzoPax)
    {
        exec(QStringLiteral("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, "
                            "FLAG_LUN, FLAG_MAR, FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) "
                            "VALUES (%1, 5, %2, '%3', '%4', %5, 'S', 'S', 'S', 'S', 'S', 'S', 'S')")
                 .arg(id)
                 .arg(prodotto)
                 .arg(dal, al)
                 .arg(prezzoPax));
    }

    // The rows of a query, each as its columns' texts joined by "|".
    QStringList righe(const QString& sql)
    {
        Cursor c(conn(), sql);
        QStringList out;
        for (c.open(); !c.eof(); c.next()) {
            QStringList campi;
            for (int i = 0; i < c.fieldCount(); ++i)
                campi << (c.field(i).isNull() ? QStringLiteral("<null>") : c.field(i).toString());
            out << campi.join(u'|');
        }
        return out;
    }
};

} // namespace variz::test
