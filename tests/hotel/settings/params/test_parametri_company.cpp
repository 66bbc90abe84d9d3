// The settings object's lookups and updates on the company database: the revenue centre of
// a dish by time band, and the customers' privacy consents brought from the cloud hub.
#include "parametrifixture.h"
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

namespace variz {
namespace {

TParamList Bands()
{
    TParamList l;
    l.Append(QStringLiteral("H_CentroRicavo1_OraInizio"), QStringLiteral("12:00"));
    l.Append(QStringLiteral("H_CentroRicavo1_OraFine"), QStringLiteral("15:00"));
    l.Append(QStringLiteral("H_CentroRicavo2_OraInizio"), QStringLiteral("18:00"));
    l.Append(QStringLiteral("H_CentroRicavo2_OraFine"), QStringLiteral("22:00"));
    l.Append(QStringLiteral("H_CentroRicavo3_OraInizio"), QStringLiteral("22:30"));
    l.Append(QStringLiteral("H_CentroRicavo3_OraFine"), QStringLiteral("23:30"));
    return l;
}

class ParametriCompanyTest : public test::CompanyDbFixture
{
protected:
    void TearDown() override
    {
        ProgramClock::setMachineClock({});
        SetParametriHooks({});
        test::CompanyDbFixture::TearDown();
    }

    std::unique_ptr<TParametri> load(bool withConnection = true)
    {
        TParametriContext c;
        c.applicationName = QStringLiteral("Rezu");
        c.prgVersion = 3;
        c.azienda = settings.azienda.get();
        c.companyConn = withConnection ? &conn() : nullptr;
        c.programFolder = settings.folder.path();
        c.hasIdPostaz = true;
        return std::make_unique<TParametri>(std::move(c));
    }

    void at(int hour, int minute)
    {
        ProgramClock::setMachineClock([=] { return QDateTime(QDate(2024, 5, 10), QTime(hour, minute)); });
    }

    void exec(const QString& sql) { conn().executeImmediate(sql); }

    test::InMemorySettings settings{Bands(), TParamList()};
};

TEST_F(ParametriCompanyTest, RevenueCentreOfTheTimeBandThenThePriceListsThenTheGeneralOne)
{
    exec(QStringLiteral("INSERT INTO DESCLISTPIATTI (CODICE, DESCRIZIONE, IDCENTRORICAVO) VALUES (1, 'Sala', 50)"));
    exec(QStringLiteral("INSERT INTO DESCLISTPIATTI (CODICE, DESCRIZIONE) VALUES (2, 'Bar')"));
    exec(QStringLiteral("INSERT INTO LISTINIPIATTI (CODICE, CODICELISTINO, CODICEPIATTO, IDCENTRORICAVO, IDCENTRORICAVO2) "
                        "VALUES (1, 1, 10, 11, 12)"));
    exec(QStringLiteral("INSERT INTO LISTINIPIATTI (CODICE, CODICELISTINO, CODICEPIATTO) VALUES (2, 1, 20)"));
    exec(QStringLiteral("INSERT INTO LISTINIPIATTI (CODICE, CODICELISTINO, CODICEPIATTO, IDCENTRORICAVO) VALUES (3, 2, 30, 7)"));
    auto p = load();

    const struct { int hour, minute, piatto, listino, centro; } cases[] = {
        {13, 0, 10, 1, 11},   // band 1: the general column
        {19, 0, 10, 1, 12},   // band 2: its own column
        {9, 0, 10, 1, 11},    // no band: the general column
        {19, 0, 20, 1, 50},   // nothing on the dish: the price list's centre
        {23, 0, 10, 1, 50},   // band 3 empty on the dish: the price list's, before the dish's general one
        {19, 0, 30, 2, 7},    // neither the band's column nor the price list: the dish's general one
        {13, 0, 99, 3, 0},    // nothing anywhere
    };
    for (const auto& c : cases) {
        at(c.hour, c.minute);
        EXPECT_EQ(p->GetIdCentroRicavo(c.piatto, c.listino), c.centro)
            << c.hour << ":" << c.minute << " dish " << c.piatto << " list " << c.listino;
    }
    EXPECT_EQ(load(false)->GetIdCentroRicavo(10, 1), 0);
}

class FakeProgress : public ProgressReporter
{
public:
    void start(const QString& caption, int maximum) override { lines << QStringLiteral("start %1 %2").arg(caption).arg(maximum); }
    void step(int, const QString& text) override { lines << text; }
    void finish() override { lines << QStringLiteral("finish"); }
    QStringList lines;
};

class CustomerPrivacyTest : public ParametriCompanyTest
{
protected:
    void SetUp() override
    {
        ParametriCompanyTest::SetUp();
        for (int id : {101, 102, 103})
            exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, ID_NBR, FLGPRIVACY, MARKETING, TERZEPARTI) "
                                "VALUES (%1, %1, 0, ' ', 'S')").arg(id));
    }
    void answer(std::optional<std::vector<TCustomerPrivacy>> customers)
    {
        TParametriHooks h;
        h.fetchCustomerPrivacy = [customers](const TParametri&) { return customers; };
        SetParametriHooks(h);
    }
    QString row(int id)
    {
        return conn().selectValue(QStringLiteral("SELECT FLGPRIVACY || '|' || MARKETING || '|' || TERZEPARTI "
                                                 "FROM CLIENTI WHERE ID_NBR = ?"), {id}).toString();
    }
};

TEST_F(CustomerPrivacyTest, ConsentsOfThePropertysCustomersAreWritten)
{
    answer(std::vector<TCustomerPrivacy>{{1, 101, true, true, false}, {2, 102, true, true, true}, {1, 103, false, false, true}});
    auto p = load();
    FakeProgress progress;
    EXPECT_TRUE(p->GetCustomerPrivacy(&progress));
    EXPECT_EQ(row(101), QStringLiteral("1|S| "));
    EXPECT_EQ(row(102), QStringLiteral("0| |S")); // another kind of customer: untouched
    EXPECT_EQ(row(103), QStringLiteral("0| |S"));
    EXPECT_EQ(progress.lines, (QStringList{QStringLiteral("start Aggiornamento clienti 0"),
                                           QStringLiteral("Download aggiornamento clienti in corso..."),
                                           QStringLiteral("start Aggiornamento clienti 3"),
                                           QStringLiteral("Aggiornamento clienti in corso... (1/3)"),
                                           QStringLiteral("Aggiornamento clienti in corso... (2/3)"),
                                           QStringLiteral("Aggiornamento clienti in corso... (3/3)"),
                                           QStringLiteral("finish")}));
}

TEST_F(CustomerPrivacyTest, NoAnswerOrAFailedUpdateChangesNothing)
{
    answer(std::nullopt);
    EXPECT_FALSE(load()->GetCustomerPrivacy());

    answer(std::vector<TCustomerPrivacy>{{1, 101, true, true, true}, {1, 103, true, true, true}});
    EXPECT_FALSE(load(false)->GetCustomerPrivacy()); // no company database

    // Another session holds customer 103: the whole download is refused, 101 included.
    auto other = connectAsProgram();
    Transaction holder(*other);
    holder.start();
    Statement st(*other, QStringLiteral("UPDATE CLIENTI SET FLGPRIVACY = 0 WHERE ID_NBR = 103"), &holder);
    st.execute();
    FakeProgress progress;
    EXPECT_FALSE(load()->GetCustomerPrivacy(&progress));
    EXPECT_EQ(progress.lines.last(), QStringLiteral("finish"));
    holder.rollback();
    EXPECT_EQ(row(101), QStringLiteral("0| |S"));
    EXPECT_EQ(row(103), QStringLiteral("0| |S"));

    SetParametriHooks({});
    EXPECT_FALSE(load()->GetCustomerPrivacy()); // no cloud client registered
}

} // namespace
} // namespace variz
