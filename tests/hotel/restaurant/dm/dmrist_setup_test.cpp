// Setting up the restaurant data module: its name among living modules, the connections its
// datasets work on, what it reads at creation, and its in-memory lists.
#include "common/db/connection.h"
#include "ristfixture.h"
#include "support/schematemplate.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

QStringList rows(DataSet& ds)
{
    QStringList out;
    for (int r = 1; r <= ds.recordCount(); ++r) {
        ds.moveTo(r);
        QStringList cells;
        for (int f = 0; f < ds.fieldCount(); ++f)
            cells << ds.field(f).asString();
        out << cells.join(u'|');
    }
    return out;
}

class DmRistSetupTest : public RistFixture
{
protected:
    // A configuration database of its own, holding the register list setting when given.
    std::unique_ptr<Connection> configDb(const QString& ecrList)
    {
        const QString path = tempDir() + QStringLiteral("/cfg.fdb");
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Cfg); }, path);
        auto c = std::make_unique<Connection>(path);
        c->connect();
        if (!ecrList.isNull())
            ExecSQLConn(*c, QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                           "VALUES ('ALTRA', 'ALTROPC', '7Ext_Rc_EthECRList', :V)"),
                        {{QStringLiteral("V"), Variant(ecrList)}}, -1);
        return c;
    }
};

TEST_F(DmRistSetupTest, LivingModulesBearDifferentNamesAndAFreedNumberIsTakenAgain)
{
    auto first = std::make_unique<TdmRist>();
    auto second = std::make_unique<TdmRist>();
    EXPECT_NE(first->Name(), second->Name());
    const QString freed = first->Name();
    first.reset();
    TdmRist third;
    EXPECT_EQ(third.Name(), freed);
}

TEST_F(DmRistSetupTest, GivenConnectionsCarryEveryDatasetAndStayOpenAfterTheModule)
{
    auto company = connectAsProgram();
    auto config = configDb(QString());
    {
        TdmRist dm(company.get(), config.get());
        EXPECT_EQ(&dm.DBAzienda(), company.get());
        EXPECT_EQ(dm.DBConfig(), config.get());
        for (DbDataSet* ds : std::initializer_list<DbDataSet*>{&dm.tbTavoli, &dm.tbPiatti, &dm.tbCouponPendenti, &dm.qryCamerieri})
            EXPECT_EQ(&ds->connection(), company.get()) << ds->name().toStdString();
        EXPECT_EQ(&dm.tbDestinazioni.connection(), config.get());
        dm.tbDestZone.open(); // opens the destinations on the configuration database
        EXPECT_TRUE(dm.tbDestinazioni.isOpen());
    }
    EXPECT_TRUE(company->isConnected());
    EXPECT_TRUE(config->isConnected());

    TdmRist onProgram(company.get(), nullptr); // a single connection is ignored
    EXPECT_EQ(&onProgram.DBAzienda(), &conn());
    EXPECT_EQ(&onProgram.tbTavoli.connection(), &conn());
}

TEST_F(DmRistSetupTest, EveryDatasetOpensWithItsSupportingOnesAndClosesThemAgain)
{
    dish(1, QStringLiteral("Carbonara"));
    auto config = configDb(QString());
    auto company = connectAsProgram();
    TdmRist dm(company.get(), config.get());
    dm.tbPiatti.open(); // the master of the catalogue details
    for (DbDataSet* ds : dm.DataSetDatabase()) {
        SCOPED_TRACE(ds->name().toStdString());
        EXPECT_NO_THROW({
            OpenDataSet(*ds);
            for (int f = 0; f < ds->fieldCount(); ++f)
                ds->field(f).displayText(); // lookups and calculated fields of the first row
            CloseDataSet(*ds);
        });
    }
    dm.tbPiatti.close();
    for (DbDataSet* ds : dm.DataSetDatabase())
        EXPECT_FALSE(ds->isOpen()) << ds->name().toStdString() << " left open";
}

TEST_F(DmRistSetupTest, TheHighestCategoryIsReadAtCreation)
{
    EXPECT_EQ(TdmRist().MaxCPiattiCode(), 0);
    dish(1, QStringLiteral("Pasta"), 7);
    dish(2, QStringLiteral("Riso"), 3);
    EXPECT_EQ(TdmRist().MaxCPiattiCode(), 7);
}

TEST_F(DmRistSetupTest, NetworkRegistersListTheWorkstationsOwnThenTheStoredList)
{
    struct Case { const char* protocollo; QString list; TParamList workstation; QStringList expected; };
    const Case cases[] = {
        {"12", QStringLiteral("2_Bar_10.0.0.2_9100"), {}, {}},
        {"18", QStringLiteral("2_Bar_10.0.0.2_9100|3_Sala_10.0.0.3_9100"), {},
         {"1|Predefinito|127.0.0.1|21928", "2|Bar|10.0.0.2|9100", "3|Sala|10.0.0.3|9100"}},
        {"13", QStringLiteral("2_Bar_10.0.0.2|4_Terrazza_10.0.0.4_9101"),
         List({{"7Ext_Rc_EthECRDefaultDesc", QStringLiteral("Cassa")}, {"7Ext_Rc_HostIP", QStringLiteral("10.0.0.1")},
               {"7Ext_Rc_HostPort", QStringLiteral("9000")}}),
         {"1|Cassa|10.0.0.1|9000", "4|Terrazza|10.0.0.4|9101"}},
        {"15", QString(), {}, {"1|Predefinito|127.0.0.1|21928"}},
    };
    auto company = connectAsProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocollo);
        TParamList workstation = c.workstation;
        workstation.Append(QStringLiteral("7Ext_Rc_Tipo"), QString::fromLatin1(c.protocollo));
        loadSettings({}, workstation);
        auto config = configDb(c.list);
        {
            TdmRist dm(company.get(), config.get());
            EXPECT_EQ(rows(dm.cdsListaRegivox), c.expected);
        }
        config->dropDatabase();
    }
}

TEST_F(DmRistSetupTest, TheFixedListsHoldTheirRows)
{
    TdmRist dm;
    EXPECT_EQ(rows(dm.cdsListaMenuOrdina),
              (QStringList{"0|Mostra menu - Mostra ordina", "1|Nascondi menu - Mostra ordina",
                           "2|Mostra menu - Nascondi ordina", "3|Solo Upselling"}));
    EXPECT_EQ(rows(dm.cdsListaTheForkPromoType), (QStringList{"1|Food", "2|Menu", "3|Drink", "4|Escl.da promo"}));
    EXPECT_EQ(rows(dm.cdsListaDispositivi), (QStringList{"1|KSQ - Vendalo", "2|Sistema Orlevo", "3|Tutti"}));
    EXPECT_TRUE(dm.cdsListaRegivox.isEmpty()) << "no network register without the protocol";
}

} // namespace
