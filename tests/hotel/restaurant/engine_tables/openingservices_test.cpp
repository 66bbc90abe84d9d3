// What opening a table tells the table-booking service: a seated booking, a walk-in and the
// end of a reservation left on a table; the service's refusal or absence never stops the
// opening.
#include "hotel/restaurant/engine/services.h"
#include "tablesfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class RecordingTablora : public ISincronizzaTablora
{
public:
    explicit RecordingTablora(QStringList& calls) : m_calls(calls) {}
    bool SynchronizeTablora_Grouping(std::vector<TSincronizzaTabloraGroup>&) override { return true; }
    bool SynchronizeTablora_Resources(std::vector<TSincronizzaTabloraResource>&) override { return true; }
    bool SynchronizeTablora_UpdateReservation(int64_t id, int status) override
    {
        m_calls << QStringLiteral("update %1 %2").arg(id).arg(status);
        return true;
    }
    bool SynchronizeTablora_ClientPostReservation(int nPax, const QString& note, const QStringList& resources,
                                                  int64_t& reservationId) override
    {
        m_calls << QStringLiteral("post %1 [%2] %3").arg(nPax).arg(note, resources.join(u','));
        reservationId = 4242;
        return true;
    }
    QString MessageError() const override { return {}; }

private:
    QStringList& m_calls;
};

class OpeningServicesTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        TRistSincronizzatori s;
        s.tablora = [this](const TSincronizzatoreImpostazioni&) { return std::make_unique<RecordingTablora>(calls); };
        SetRistSincronizzatori(std::move(s)); // no TheFork client: its calls fail and are only logged
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (100, 1, 'Coperto')");
        sql("INSERT INTO LISTINIPIATTI (CODICELISTINO, CODICEPIATTO, PREZZO) VALUES (3, 100, 2.50)");
        orologio(QStringLiteral("2024-06-10 20:00:00"));
    }
    void TearDown() override
    {
        SetRistSincronizzatori({});
        TablesFixture::TearDown();
    }
    void apriWalkIn(TdmRist& dm, int tavolo)
    {
        esegui(dm, [&] { dm.apri_tavolo(tavolo, 0, 3, 0, true, true, {}); });
    }
    QStringList calls;
};

TEST_F(OpeningServicesTest, ASeatedBookingIsReportedOnceItsLinesArePosted)
{
    impostazioni({{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}},
                 {{QStringLiteral("R_CodCoperto"), QStringLiteral("100")}});
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, PERSONE, IDPRZTLR, EXTERNALID, DATAINIZIO, DATAFINE) "
        "VALUES (60, 3, ' ', 2, 555, 'TF-9', TIMESTAMP '2024-06-10 19:30:00', TIMESTAMP '2024-06-10 23:00:00')");
    sql("INSERT INTO PRZRISTTAV (CODPRE, TAVOLO) VALUES (60, 2)");
    auto dm = modulo();
    apri(*dm, 2);
    EXPECT_EQ(calls, QStringList{QStringLiteral("update 555 5")});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 2").toInt(), 1) << "the covers stay posted";
}

TEST_F(OpeningServicesTest, AWalkInIsRegisteredWithTheJoinedTablesAndItsIdKept)
{
    impostazioni({{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}}, {});
    sql("UPDATE TAVOLI SET NOTEMAPPA = 'finestra' WHERE CODICE = 2");
    sql("UPDATE TAVOLI SET TAVPRINC = 2 WHERE CODICE = 3");
    auto dm = modulo();
    apriWalkIn(*dm, 2);
    EXPECT_EQ(calls, QStringList{QStringLiteral("post 4 [finestra] T2,T3")});
    EXPECT_EQ(testo("SELECT IDPRZTLR FROM TAVOLI WHERE CODICE = 2"), QStringLiteral("4242"));

    // Without the service, or when the caller does not ask, nothing is registered.
    calls.clear();
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL, ORAOCCUPAZ = NULL, IDPRZTLR = NULL");
    apri(*dm, 2);
    impostazioni({}, {});
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL, ORAOCCUPAZ = NULL");
    apriWalkIn(*dm, 2);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(u';').toStdString();
}

TEST_F(OpeningServicesTest, AReservationLeftOnAFreedTableEndsWhenTheTableIsTakenAgain)
{
    impostazioni({{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}},
                 {{QStringLiteral("R_LiberaTavolo"), QStringLiteral("no")}});
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, IDPRZTLR, DATAINIZIO, DATAFINE) "
        "VALUES (61, 3, ' ', 777, TIMESTAMP '2024-06-10 12:00:00', TIMESTAMP '2024-06-10 23:00:00')");
    sql("UPDATE TAVOLI SET LCORRENTE = -1, IDPRZTLR = 777, EXTERNALID = 'TF-1' WHERE CODICE = 2");
    auto dm = modulo();
    apri(*dm, 2);
    EXPECT_EQ(calls, QStringList{QStringLiteral("update 777 8")});
    EXPECT_EQ(testo("SELECT DATAFINE FROM PRZRIST WHERE CODICE = 61").left(16), QStringLiteral("10/06/2024 20:00"));
    EXPECT_EQ(testo("SELECT COALESCE(IDPRZTLR, 0) || '/' || COALESCE(EXTERNALID, '-') FROM TAVOLI WHERE CODICE = 2"),
              QStringLiteral("0/-"));
}

TEST_F(OpeningServicesTest, JoiningAndDetachingTellTheServiceTheMainTablesSet)
{
    impostazioni({{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}}, {});
    sql("UPDATE TAVOLI SET IDPRZTLR = 900, NOTEMAPPA = 'cena' WHERE CODICE = 2");
    auto dm = modulo();
    esegui(*dm, [&] { dm->collega_tavolo(2, 4); });
    esegui(*dm, [&] { dm->collega_tavolo(2, 3); });
    esegui(*dm, [&] { dm->scollega_tavolo(4, true); });
    esegui(*dm, [&] { dm->collega_tavolo(5, 1); }); // no reservation on 5: nothing to tell
    EXPECT_EQ(calls, QStringList({QStringLiteral("post 4 [cena] T2,T4"), QStringLiteral("post 4 [cena] T2,T3,T4"),
                                  QStringLiteral("post 4 [cena] T2,T3")}));
}

} // namespace
