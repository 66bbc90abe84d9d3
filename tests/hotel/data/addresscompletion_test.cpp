// Addresses of agencies and guests completed from the register of towns and the countries,
// typed as a window types them into the hotel module's tables.
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/data/addresscompletion.h"
#include "hotel/data/dmhotel.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class AddressCompletionTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        SetDbAzienda(&conn());
        for (const char* sql : {"INSERT INTO NAZ (ID, NAZIONE, SIGLA, CITTAD) VALUES (7, 'ITALIA', 'I', 'ITALIANA')",
                                "INSERT INTO NAZ (ID, NAZIONE, SIGLA) VALUES (8, 'SAN MARINO', 'RSM')",
                                "INSERT INTO COMUNI (ID, COMUNE, CAP, PROVINCIA) VALUES (1, 'ROMA', '00118', 'RM')",
                                "INSERT INTO COMUNI (ID, COMUNE, CAP, PROVINCIA) VALUES (2, 'Rimini', '47921', 'RN')",
                                "INSERT INTO CLIENTI (CODICE, COGNOME) VALUES (1, 'Rossi')"})
            ExecSQLConn(conn(), QLatin1String(sql), -1);
    }
    void TearDown() override
    {
        SetDbAzienda(nullptr);
        test::CompanyDbFixture::TearDown();
    }
    static QString address(DataSet& ds)
    {
        QStringList parts;
        for (const char* f : {"CITTA", "CAP", "PROVINCIA", "NAZIONE"})
            parts << ds[QLatin1String(f)].asString();
        if (ds.findField(QStringLiteral("CITTADINANZA")))
            parts << ds[QStringLiteral("CITTADINANZA")].asString();
        return parts.join(u'|');
    }
};

TEST_F(AddressCompletionTest, TownsPostcodesAndCountriesFillTheAddress)
{
    struct Case
    {
        const char* label;
        const char* citta; // typed first, when not null
        const char* cap;   // typed next, when not null
        const char* nazione;
        QString expected; // CITTA|CAP|PROVINCIA|NAZIONE|CITTADINANZA
    };
    const Case cases[] = {
        {"town of the register", "roma", nullptr, nullptr, QStringLiteral("ROMA|00118|RM|I|ITALIANA")},
        {"register's spelling", "RIMINI", nullptr, nullptr, QStringLiteral("Rimini|47921|RN|I|ITALIANA")},
        {"unknown town", "Atlantide", nullptr, nullptr, QStringLiteral("Atlantide||||")},
        {"postcode, town empty", nullptr, "47921", nullptr, QStringLiteral("Rimini|47921|RN|I|ITALIANA")},
        {"postcode, town filled", "Atlantide", "00118", nullptr, QStringLiteral("Atlantide|00118|||")},
        {"country without citizenship", nullptr, nullptr, "RSM", QStringLiteral("|||RSM|SAN MARINO")},
        {"unknown country", nullptr, nullptr, "XX", QStringLiteral("|||XX|")},
    };
    for (const Case& c : cases) {
        TdmHotel dm;
        dm.tbNaz.open();
        dm.tbComuni.open();
        dm.tbClienti.open();
        dm.tbClienti.edit();
        if (c.citta)
            dm.tbClienti[QStringLiteral("CITTA")].setText(QLatin1String(c.citta));
        if (c.cap)
            dm.tbClienti[QStringLiteral("CAP")].setText(QLatin1String(c.cap));
        if (c.nazione)
            dm.tbClienti[QStringLiteral("NAZIONE")].setText(QLatin1String(c.nazione));
        EXPECT_EQ(address(dm.tbClienti), c.expected) << c.label;
        dm.tbClienti.cancel();
    }
}

// An agency completes the same way; with the register closed nothing is completed, and a
// guest's country typed with the countries closed raises.
TEST_F(AddressCompletionTest, AgenciesAndClosedTables)
{
    TdmHotel dm;
    dm.tbAgenzie.open();
    dm.tbAgenzie.append();
    EXPECT_EQ(dm.tbAgenzie[QStringLiteral("SPLITPAYMENT")].asString(), QStringLiteral(" "));
    dm.tbAgenzie[QStringLiteral("CITTA")].setText(QStringLiteral("roma"));
    EXPECT_EQ(address(dm.tbAgenzie), QStringLiteral("roma|||")) << "register closed";
    dm.tbComuni.open();
    dm.tbAgenzie[QStringLiteral("CITTA")].setText(QStringLiteral("roma"));
    EXPECT_EQ(address(dm.tbAgenzie), QStringLiteral("ROMA|00118|RM|I"));
    dm.tbAgenzie.cancel();

    dm.tbClienti.open();
    dm.tbClienti.edit();
    EXPECT_THROW(dm.tbClienti[QStringLiteral("NAZIONE")].setText(QStringLiteral("I")), EDatabaseError);
}

// A guest's full name is surname, one blank, first name, also without a first name.
TEST_F(AddressCompletionTest, GuestFullName)
{
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (2, 'Bianchi', 'Anna')"), -1);
    TdmHotel dm;
    dm.tbClienti.open();
    QStringList names;
    for (dm.tbClienti.first(); !dm.tbClienti.eof(); dm.tbClienti.next())
        names << dm.tbClienti[QStringLiteral("COGNOMENOME")].asString();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Bianchi Anna"), QStringLiteral("Rossi ")}));
    EXPECT_TRUE(dm.tbClienti.findField(QStringLiteral("NUMCCR"))) << "the table's columns are still all there";
}

TEST(AddressCompletion, TownsWithSeveralPostcodes)
{
    const std::pair<const char*, bool> cases[] = {{"Forli'", true}, {"reggio emilia", true}, {"ROMA", true},
                                                 {"Forlì", false}, {"Roma ", false}, {"Cattolica", false}};
    for (const auto& [town, multiple] : cases)
        EXPECT_EQ(TAddressCompletion::CapMultiplo(QString::fromUtf8(town)), multiple) << town;
}

} // namespace
