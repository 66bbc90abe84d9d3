// The default number series made at start-up from the company's counters, their ids on every
// workstation, and the two fill-ins of the series.
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/shell/avvio/sezionalidefault.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class SezionaliDefaultTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        if (HasFatalFailure())
            return;
        makeStore();
        ExecSQLConn(config(), QStringLiteral("DELETE FROM POSTAZIONI"), -1);
        for (const char* h : {"POSTAZIONE1", "POSTAZIONE2"})
            ExecSQLConn(config(), QStringLiteral("INSERT INTO POSTAZIONI (HOST) VALUES (:H)"),
                        {{QStringLiteral("H"), QString::fromLatin1(h)}}, -1);
    }

    void setting(const Variant& postazione, const QString& chiave, const QString& valore)
    {
        ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                             "VALUES ('AZIENDA', :P, :K, :V)"),
                    {{QStringLiteral("P"), postazione}, {QStringLiteral("K"), chiave}, {QStringLiteral("V"), valore}}, -1);
    }

    QString settingOf(const QString& postazione, const QString& chiave)
    {
        const Variant v = SQLValueConn(config(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
                                                                "AND ID_POSTAZIONE = :P AND ID_PARAMETRO = :K"),
                                       {{QStringLiteral("P"), postazione}, {QStringLiteral("K"), chiave}});
        return v.isUnassigned() ? QStringLiteral("<none>") : v.toString();
    }

    // "DESCRIZIONE|TIPO|PROSSIMO|SUFFISSO" of every series, by id.
    QStringList series()
    {
        QStringList out;
        Cursor c(conn(), QStringLiteral("SELECT DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, COALESCE(SUFFISSO, '') FROM SEZIONALI ORDER BY ID"));
        for (c.open(); !c.eof(); c.next())
            out << QStringLiteral("%1|%2|%3|%4").arg(c.field(0).toString(), c.field(1).toString(), c.field(2).toString(),
                                                   c.field(3).toString());
        return out;
    }

    int idOf(const QString& descrizione)
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT ID FROM SEZIONALI WHERE DESCRIZIONE = :D"),
                            {{QStringLiteral("D"), descrizione}}).toInt();
    }
};

TEST_F(SezionaliDefaultTest, HotelCountersBecomeTwoSeriesKnownToEveryWorkstationAndASecondRunChangesNothing)
{
    setting(Variant::null(), QStringLiteral("H_ProssimaFT"), QStringLiteral("120"));
    setting(Variant::null(), QStringLiteral("H_ProssimaRF"), QStringLiteral("7"));
    setting(Variant::null(), QStringLiteral("H_SUFFISSO"), QStringLiteral("ab"));

    TSezionaliDefault s(conn(), *store, 1, false, false);
    ASSERT_TRUE(s.DaCreare(false));
    s.CreaSezionaliDefault(false);

    EXPECT_EQ(series(), (QStringList{QStringLiteral("Variz - Fattura Default|F|120|AB"),
                                     QStringLiteral("Variz - Ricevuta Default|R|7|AB")}));
    const QString ft = QString::number(idOf(QStringLiteral("Variz - Fattura Default")));
    const QString rf = QString::number(idOf(QStringLiteral("Variz - Ricevuta Default")));
    for (const QString& h : {QStringLiteral("POSTAZIONE1"), QStringLiteral("POSTAZIONE2")}) {
        EXPECT_EQ(settingOf(h, QStringLiteral("H_SezionaleFT")), ft) << h.toStdString();
        EXPECT_EQ(settingOf(h, QStringLiteral("H_SezionaleRF")), rf) << h.toStdString();
    }
    EXPECT_EQ(store->Postazione().GetStringParam(QStringLiteral("H_SezionaleFT"), {}), ft);

    TSezionaliDefault again(conn(), *store, 1, false, false);
    EXPECT_FALSE(again.DaCreare(false));
    again.CreaSezionaliDefault(false);
    EXPECT_EQ(series().size(), 2);
}

TEST_F(SezionaliDefaultTest, ARunStoppedBeforeTheSettingsIsCompletedByTheNextWithTheSameSeries)
{
    setting(Variant::null(), QStringLiteral("H_ProssimaFT"), QStringLiteral("3"));
    setting(Variant::null(), QStringLiteral("H_ProssimaRF"), QStringLiteral("4"));
    TSezionaliDefault s(conn(), *store, 1, false, false);
    s.CreaSezionaliDefault(false);
    const QStringList before = series();
    ExecSQLConn(config(), QStringLiteral("DELETE FROM PARAMETRI WHERE ID_POSTAZIONE = 'POSTAZIONE2'"), -1);

    ASSERT_TRUE(s.DaCreare(false));
    s.CreaSezionaliDefault(false);
    EXPECT_EQ(series(), before);
    EXPECT_EQ(settingOf(QStringLiteral("POSTAZIONE2"), QStringLiteral("H_SezionaleRF")),
              QString::number(idOf(QStringLiteral("Variz - Ricevuta Default"))));
}

TEST_F(SezionaliDefaultTest, ACompanyWithOwnSeriesGetsNoDefaults)
{
    addSeries(QStringLiteral("X"), QStringLiteral("F"), 1);
    setting(Variant::null(), QStringLiteral("H_ProssimaFT"), QStringLiteral("3"));
    EXPECT_FALSE(TSezionaliDefault(conn(), *store, 1, false, false).DaCreare(false));
}

TEST_F(SezionaliDefaultTest, RestaurantMakesAReceiptSeriesPerWorkstationWithItsOwnSuffix)
{
    setting(Variant::null(), QStringLiteral("R_ProssimaFT"), QStringLiteral("120"));
    setting(Variant::null(), QStringLiteral("R_Suffisso"), QStringLiteral("ab"));
    setting(QStringLiteral("POSTAZIONE2"), QStringLiteral("R_ProssimoSC"), QStringLiteral("5"));
    setting(QStringLiteral("POSTAZIONE2"), QStringLiteral("R_SuffissoPostazione"), QStringLiteral("c2"));

    TSezionaliDefault(conn(), *store, 2, false, false).CreaSezionaliDefault(false);

    EXPECT_EQ(series(), (QStringList{QStringLiteral("Ristorante - Fattura Default|F|120|AB"),
                                     QStringLiteral("Ristorante - Ricevuta Default|R|1|AB"),
                                     QStringLiteral("Ristorante - Proforma Default|P|1|AB"),
                                     QStringLiteral("Ristorante - Scontrino Default Postazione POSTAZIONE2|S|5|C2")}));
    EXPECT_EQ(settingOf(QStringLiteral("POSTAZIONE2"), QStringLiteral("R_SezionaleSC")),
              QString::number(idOf(QStringLiteral("Ristorante - Scontrino Default Postazione POSTAZIONE2"))));
    EXPECT_EQ(settingOf(QStringLiteral("POSTAZIONE1"), QStringLiteral("R_SezionaleSC")), QStringLiteral("<none>"));
}

TEST_F(SezionaliDefaultTest, RegisterReceiptsOfTheHotelGiveEveryWorkstationACounterAndASeries)
{
    addSeries(QStringLiteral("X"), QStringLiteral("F"), 1);
    TSezionaliDefault s(conn(), *store, 1, false, false);
    ASSERT_TRUE(s.DaCreare(true));
    s.CreaSezionaliDefault(true);
    EXPECT_FALSE(s.DaCreare(true));
    for (const QString& h : {QStringLiteral("POSTAZIONE1"), QStringLiteral("POSTAZIONE2")}) {
        EXPECT_EQ(settingOf(h, QStringLiteral("H_ProssimoSC")), QStringLiteral("1"));
        EXPECT_EQ(settingOf(h, QStringLiteral("H_SezionaleSC")),
                  QString::number(idOf(QStringLiteral("Variz - Scontrino Default Postazione ") + h)));
    }
}

TEST_F(SezionaliDefaultTest, ACompanyWithoutCountersGetsThemSeededFirst)
{
    TSezionaliDefault(conn(), *store, 1, false, false).CreaSezionaliDefault(false);
    EXPECT_EQ(series(), (QStringList{QStringLiteral("Variz - Fattura Default|F|1|"),
                                     QStringLiteral("Variz - Ricevuta Default|R|1|")}));
}

TEST_F(SezionaliDefaultTest, CloudHubKindFollowsAnyWorkstationExportingExceptForKindI)
{
    const int f = addSeries(QStringLiteral("F"), QStringLiteral("F"), 1);
    const int i = addSeries(QStringLiteral("I"), QStringLiteral("I"), 1);
    setting(QStringLiteral("POSTAZIONE2"), QStringLiteral("HR_Nimbara_Attivo"), QStringLiteral("si"));
    TSezionaliDefault(conn(), *store, 1, false, false).ImpostaTipoNimbaraSezionali();
    auto kind = [&](int id) {
        return SQLValueConn(conn(), QStringLiteral("SELECT TIPONIMBARA FROM SEZIONALI WHERE ID = :I"), {{QStringLiteral("I"), id}}).toInt();
    };
    EXPECT_EQ(kind(f), 1);
    EXPECT_EQ(kind(i), 0);
}

} // namespace
