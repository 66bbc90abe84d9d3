#include "common/core/errors.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/destinazione.h"
#include "companyfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class ExpContTest : public CompanyFixture
{
protected:
    QStringList records()
    {
        QStringList rows;
        auto cur = CreateCursorConn(conn(), QStringLiteral("SELECT IIF(ESPORTATO = ' ', 'Q', ESPORTATO), RECORD FROM EXPCONT ORDER BY CODICE"));
        for (; !cur->eof(); cur->next())
            rows << cur->field(0).toString() + u'|' + cur->field(1).toString();
        return rows;
    }
};

TEST_F(ExpContTest, NothingHappensWithTheExportOff)
{
    TAzienda& a = makeAzienda();
    a.Export_contab(QStringLiteral("2~01012024~125~R~"));
    EXPECT_TRUE(records().isEmpty());
    a.settings().export_contab = true;
    a.Export_contab(QStringLiteral("2~01012024~125~R~"));
    a.settings().export_contab = false;
    a.Cancdoc_contab(QStringLiteral("R"), 125);
    EXPECT_EQ(records().size(), 1);
}

TEST_F(ExpContTest, RecordsAreQueuedWholeAndInOrder)
{
    TAziendaSettings s;
    s.export_contab = true;
    TAzienda& a = makeAzienda(s);
    a.Export_contab(QStringLiteral("3~L'Albergo d'Oro~€"));
    a.Export_contab(QStringLiteral("4~x"));
    EXPECT_EQ(records(), (QStringList{QStringLiteral("Q|3~L'Albergo d'Oro~€"), QStringLiteral("Q|4~x")}));
}

TEST_F(ExpContTest, CancdocRemovesTheFirstMatchingRestaurantRecordOnly)
{
    TAziendaSettings s;
    s.export_contab = true;
    TAzienda& a = makeAzienda(s);
    for (const char* r : {"1~01012024~125~R~hotel", "2~01012024~125/A~R~suffix", "2~01012024~125~F~invoice",
                          "2~01012024~125~R~first", "2~01012024~125~R~second", "2~01012024~125~R"})
        a.Export_contab(QString::fromUtf8(r));
    a.Cancdoc_contab(QStringLiteral("R"), 125);
    EXPECT_EQ(records(), (QStringList{QStringLiteral("Q|1~01012024~125~R~hotel"),
                                      QStringLiteral("Q|2~01012024~125/A~R~suffix"),
                                      QStringLiteral("Q|2~01012024~125~F~invoice"),
                                      QStringLiteral("Q|2~01012024~125~R~second"),
                                      QStringLiteral("Q|2~01012024~125~R")}));
    a.Cancdoc_contab(QStringLiteral("R"), 125);
    a.Cancdoc_contab(QStringLiteral("R"), 125); // the record without a fourth separator never matches
    EXPECT_EQ(records().size(), 4);
}

class ClientsTest : public CompanyFixture
{
};

TEST_F(ClientsTest, RegistrationKeepsAnExistingRow)
{
    TAzienda& a = makeAzienda();
    a.RegisterClient(tdPostazione, 7, QStringLiteral("VECCHIO"), QStringLiteral("PC-1"));
    a.RegisterClient(tdPostazione, 7, QStringLiteral("NUOVO"), QStringLiteral("PC-2"));
    EXPECT_EQ(a.ClientName(tdPostazione, 7), QStringLiteral("VECCHIO"));
    a.RegisterClient(tdOrderman, 3, QString(40, u'x'), QStringLiteral("palmare"));
    EXPECT_EQ(a.ClientName(tdOrderman, 3), QString(30, u'x'));
    EXPECT_THROW(a.RegisterClient(tdKube, 9, QStringLiteral("tastiera"), QString(33, u'p')), Exception);
    EXPECT_EQ(a.ClientName(tdPostazione, 8), QString());
    a.UnregisterClient(tdPostazione, 7);
    EXPECT_EQ(a.ClientName(tdPostazione, 7), QString());
}

// A waiter's name is the account's name in the registry, not the registration's text.
TEST_F(ClientsTest, WaiterNameComesFromTheAccountsRegistry)
{
    TAzienda& a = makeAzienda();
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO ANAGRAF (NOMINATIVO, TIPOCONTO, CAMERIERE) VALUES ('Rossi Mario', 'D', 'S')"), -1);
    const int id = SQLValueConn(conn(), QStringLiteral("SELECT ID FROM ANAGRAF")).toInt();
    a.RegisterClient(tdCameriere, id, QStringLiteral("registrato"), QStringLiteral("PC-1"));
    EXPECT_EQ(a.ClientName(tdCameriere, id), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(a.ClientName(tdCameriere, id + 1), QString());
    EXPECT_EQ(a.ClientName(tdPostazione, id), QString()) << "another kind with the same id reads the registrations";
}

TEST_F(ClientsTest, RegistrationRacingAnotherProgramKeepsItsRow)
{
    TAzienda& a = makeAzienda();
    // The other program of the workstation is inserting the same key, not committed yet:
    // the check before the insert cannot see it, the insert meets it.
    auto other = newConnection();
    Transaction tr(*other);
    tr.start();
    Statement ins(*other, QStringLiteral("INSERT INTO CLIENTS VALUES (0, 7, 'ALTRO', 'PC-1')"), &tr);
    ins.execute();
    EXPECT_NO_THROW(a.RegisterClient(tdPostazione, 7, QStringLiteral("MARIO"), QStringLiteral("PC-1")));
    tr.commit();
    EXPECT_EQ(a.ClientName(tdPostazione, 7), QStringLiteral("ALTRO"));
}

TEST_F(ClientsTest, CreationRegistersAndDestructionUnregisters)
{
    makeAzienda({}, 1, true);
    EXPECT_EQ(azienda->ClientName(tdPostazione, 7), QStringLiteral("MARIO"));
    azienda.reset();
    EXPECT_TRUE(SQLValueConn(conn(), QStringLiteral("SELECT TIPO FROM CLIENTS")).isUnassigned());
}

TEST_F(ClientsTest, ListHasTheRegistryThenTheDestinations)
{
    makeStore().p_Destinazioni = std::make_unique<TDestinazione>(QStringList{QStringLiteral("5=Cucina"), QStringLiteral("6=Bar")});
    TAzienda& a = makeAzienda();
    auto empty = a.Clients();
    ASSERT_EQ(empty->Count(), 2);
    EXPECT_EQ(empty->GetItem(1).Descrizione(), QStringLiteral("Bar"));
    EXPECT_EQ(empty->GetItem(1).Tipo(), int(tdStampante));
    EXPECT_EQ(empty->GetItem(1).Id(), 6);
    EXPECT_EQ(a.ClientName(tdStampante, 5), QStringLiteral("Cucina"));

    a.RegisterClient(tdOrderman, 3, QStringLiteral("Palmare 3"), QStringLiteral("Palmare 3"));
    auto list = a.Clients();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetItem(0).NomePostazione(), QStringLiteral("Palmare 3"));
    EXPECT_THROW(list->GetItem(3), Exception);

    store->p_Destinazioni = std::make_unique<TDestinazione>(QStringList{QStringLiteral("x=Cucina")});
    EXPECT_THROW(a.Clients(), EConvertError);
}

} // namespace
