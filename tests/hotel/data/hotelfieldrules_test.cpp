// The text rules of the hotel fields: flags, integer dates, required names, percentages, an
// agency's document kind and a constraint's weekday, typed and shown as a grid or an editor
// does; and the hotel data module binding them to its tables.
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/memorydataset.h"
#include "common/db/programcontext.h"
#include "hotel/data/dmhotel.h"
#include "hotel/data/hotelfieldrules.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

// One row with a field of each kind the rules handle, all bound.
class Fields
{
public:
    Fields() : ds(QStringLiteral("cds"))
    {
        ds.addField(QStringLiteral("FLAG"), FieldType::String, 1);
        ds.addField(QStringLiteral("DATA"), FieldType::Integer);
        ds.addField(QStringLiteral("NOME"), FieldType::String, 30);
        ds.addField(QStringLiteral("PERC"), FieldType::Float);
        ds.addField(QStringLiteral("RICFISC"), FieldType::String, 1);
        ds.addField(QStringLiteral("GINIZIO"), FieldType::Integer);
        ds.appendRow({Variant(QStringLiteral(" ")), Variant(0), Variant(QStringLiteral("Rossi")), Variant(0.0),
                      Variant(QStringLiteral(" ")), Variant(0)});
        ds.open();
        THotelFieldRules::BindBool(ds[QStringLiteral("FLAG")]);
        THotelFieldRules::BindIntegerDate(ds[QStringLiteral("DATA")]);
        THotelFieldRules::BindRequiredName(ds[QStringLiteral("NOME")]);
        THotelFieldRules::BindPercent(ds[QStringLiteral("PERC")]);
        THotelFieldRules::BindRicFisc(ds[QStringLiteral("RICFISC")]);
        THotelFieldRules::BindWeekday(ds[QStringLiteral("GINIZIO")]);
        ds.edit();
    }
    Field& operator[](const char* name) { return ds[QLatin1String(name)]; }
    MemoryDataSet ds;
};

struct TypedCase
{
    const char* name;
    const char* field;
    QString typed;
    Variant stored;
    QString shown;  // display text
    QString edited; // editor text
};

class TypedText : public testing::TestWithParam<TypedCase>
{
};

TEST_P(TypedText, StoresAndShows)
{
    const TypedCase& c = GetParam();
    Fields f;
    Field& field = f[c.field];
    field.setText(c.typed);
    EXPECT_EQ(field.value(), c.stored) << qPrintable(c.typed);
    EXPECT_EQ(field.displayText(), c.shown);
    EXPECT_EQ(field.editText(), c.edited);
}

const int feb1st1985 = int(EncodeDate(1985, 2, 1));

INSTANTIATE_TEST_SUITE_P(
    HotelFieldRules, TypedText,
    testing::Values(
        // Flags: yes in Italian or English, by the first letter.
        TypedCase{"FlagSi", "FLAG", QStringLiteral("Sì"), Variant(QStringLiteral("S")), QStringLiteral("S"), QStringLiteral("S")},
        TypedCase{"FlagVero", "FLAG", QStringLiteral("vero"), Variant(QStringLiteral("S")), QStringLiteral("S"), QStringLiteral("S")},
        TypedCase{"FlagY", "FLAG", QStringLiteral("y"), Variant(QStringLiteral("S")), QStringLiteral("S"), QStringLiteral("S")},
        TypedCase{"FlagTrue", "FLAG", QStringLiteral("True"), Variant(QStringLiteral("S")), QStringLiteral("S"), QStringLiteral("S")},
        TypedCase{"FlagN", "FLAG", QStringLiteral("n"), Variant(QStringLiteral(" ")), QStringLiteral(" "), QStringLiteral(" ")},
        TypedCase{"FlagOne", "FLAG", QStringLiteral("1"), Variant(QStringLiteral(" ")), QStringLiteral(" "), QStringLiteral(" ")},
        TypedCase{"FlagEmpty", "FLAG", QString(), Variant(QStringLiteral(" ")), QStringLiteral(" "), QStringLiteral(" ")},
        // Integer dates: a year alone, or a day written without separators.
        TypedCase{"DateEmpty", "DATA", QString(), Variant(0), QString(), QString()},
        TypedCase{"DateYy85", "DATA", QStringLiteral("85"), Variant(-1985), QStringLiteral("1985"), QStringLiteral("1985")},
        TypedCase{"DateYy05", "DATA", QStringLiteral("05"), Variant(-1905), QStringLiteral("1905"), QStringLiteral("1905")},
        TypedCase{"DateYy12", "DATA", QStringLiteral("12"), Variant(-1912), QStringLiteral("1912"), QStringLiteral("1912")},
        TypedCase{"DateYyyy", "DATA", QStringLiteral("1985"), Variant(-1985), QStringLiteral("1985"), QStringLiteral("1985")},
        TypedCase{"DateDdmmyy", "DATA", QStringLiteral("010285"), Variant(feb1st1985), QStringLiteral("01/02/1985"), QStringLiteral("01021985")},
        TypedCase{"DateDdmmyyyy", "DATA", QStringLiteral("01021985"), Variant(feb1st1985), QStringLiteral("01/02/1985"), QStringLiteral("01021985")},
        // The agency's document kind and the weekday of a constraint.
        TypedCase{"RicFiscExact", "RICFISC", QStringLiteral("Ric. fisc."), Variant(QStringLiteral("S")), QStringLiteral("Ric. fisc."), QStringLiteral("Ric. fisc.")},
        TypedCase{"RicFiscOtherCase", "RICFISC", QStringLiteral("ric. fisc."), Variant(QStringLiteral(" ")), QStringLiteral("Fattura"), QStringLiteral("Fattura")},
        TypedCase{"WeekdaySunday", "GINIZIO", QStringLiteral("DOMENICA"), Variant(1), QStringLiteral("domenica"), QStringLiteral("domenica")},
        TypedCase{"WeekdaySaturday", "GINIZIO", QStringLiteral("sabato"), Variant(7), QStringLiteral("sabato"), QStringLiteral("sabato")},
        TypedCase{"WeekdayUndefined", "GINIZIO", QStringLiteral("non definito"), Variant(0), QStringLiteral("non definito"), QStringLiteral("non definito")}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Refused entries raise and leave the field as it was.
TEST(HotelFieldRules, RefusedEntriesKeepThePreviousValue)
{
    struct Case
    {
        const char* field;
        QString typed;
        QString message; // empty: any conversion error
    };
    const Case cases[] = {
        {"DATA", QStringLiteral("3"), QStringLiteral("Data non valida")},
        {"DATA", QStringLiteral("123"), QStringLiteral("Data non valida")},
        {"DATA", QStringLiteral("1/2/85"), QString()},
        {"DATA", QStringLiteral("310285"), QString()},
        {"DATA", QStringLiteral("ab"), QString()},
    };
    for (const Case& c : cases) {
        Fields f;
        f["DATA"].setValue(Variant(-1970));
        try {
            f[c.field].setText(c.typed);
            ADD_FAILURE() << "accepted " << qPrintable(c.typed);
        } catch (const EConvertError& e) {
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.message(), c.message);
            }
        }
        EXPECT_EQ(f["DATA"].value(), Variant(-1970)) << qPrintable(c.typed);
    }
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        Fields f;
        try {
            f["NOME"].setValue(Variant(blank));
            ADD_FAILURE() << "blank name accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Questo campo non può essere vuoto."));
        }
        EXPECT_EQ(f["NOME"].asString(), QStringLiteral("Rossi"));
    }
}

// Fractions show as percentages only strictly between 0 and 1 and only for display; a
// weekday out of range shows as undefined.
TEST(HotelFieldRules, PercentagesAndWeekdaysShown)
{
    struct Case
    {
        Variant value;
        QString shown;
    };
    const Case percents[] = {{Variant(0.1), QStringLiteral("10%")}, {Variant(0.125), QStringLiteral("12,5%")},
                             {Variant(0.5), QStringLiteral("50%")},  {Variant(1.0), QStringLiteral("1")},
                             {Variant(0.0), QStringLiteral("0")},    {Variant(-0.5), QStringLiteral("-0,5")}};
    for (const Case& c : percents) {
        Fields f;
        f["PERC"].setValue(c.value);
        EXPECT_EQ(f["PERC"].displayText(), c.shown);
    }
    Fields f;
    f["PERC"].setValue(Variant(0.5));
    EXPECT_EQ(f["PERC"].editText(), QStringLiteral("0,5"));
    f["PERC"].clear();
    EXPECT_EQ(f["PERC"].displayText(), QString());
    f["GINIZIO"].setValue(Variant(9));
    EXPECT_EQ(f["GINIZIO"].displayText(), QStringLiteral("non definito"));
}

class HotelFieldRulesDb : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        SetDbAzienda(&conn());
    }
    void TearDown() override
    {
        SetDbAzienda(nullptr);
        test::CompanyDbFixture::TearDown();
    }
};

// The module's tables carry the rules: a birth year typed in a guest's record is stored as
// a year, a flag typed on a reservation as 'S', a blank surname is refused.
TEST_F(HotelFieldRulesDb, TheModuleTablesCarryTheRules)
{
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME) VALUES (1, 'Rossi')"), -1);
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (5, 1, '2024-07-01', '2024-07-05')"), -1);
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO VOC (CODICE, VOCE, RIPPC) VALUES (2, 'Colazione', 0.1)"), -1);
    TdmHotel dm;
    dm.tbClienti.open();
    dm.tbPrenotaz.open();
    dm.tbVoc.open();
    dm.tbClienti.edit();
    dm.tbClienti[QStringLiteral("DATANASCITA")].setText(QStringLiteral("85"));
    EXPECT_THROW(dm.tbClienti[QStringLiteral("COGNOME")].setValue(Variant(QStringLiteral(" "))), Exception);
    dm.tbClienti.post();
    dm.tbPrenotaz.edit();
    dm.tbPrenotaz[QStringLiteral("PRES")].setText(QStringLiteral("si"));
    dm.tbPrenotaz.post();
    EXPECT_EQ(SQLValueDefConn(conn(), QStringLiteral("SELECT DATANASCITA || COGNOME FROM CLIENTI"), QString(), true).toString(),
              QStringLiteral("-1985Rossi"));
    EXPECT_EQ(SQLValueDefConn(conn(), QStringLiteral("SELECT PRES FROM PRENOTAZ"), QString(), true).toString(), QStringLiteral("S"));
    EXPECT_EQ(dm.tbVoc[QStringLiteral("RIPPC")].displayText(), QStringLiteral("10%"));
}

// Agencies, police guest cards and stay constraints: an agency without a name is refused
// before the post and its document kind is typed as shown; a member's birth date typed as
// six digits is a day; a constraint's weekday is typed by name.
TEST_F(HotelFieldRulesDb, AgenciesGuestCardsAndConstraints)
{
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME) VALUES (1, 'Rossi')"), -1);
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO PUBSIC (CODICE, CODCLI, ARRIVO, PARTENZA, PERSONE) VALUES (7, 1, '2024-07-01', '2024-07-05', 1)"), -1);
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO COMPONPS (PROGR, CODPS, COGNOME, NOME, PARTENZA, NAZIONE, PROVINCIA) VALUES (3, 7, 'Rossi', 'Anna', '2024-07-05', 'I', 'RM')"), -1);
    TdmHotel dm;
    for (DataSet* ds : std::initializer_list<DataSet*>{&dm.tbAgenzie, &dm.tbClienti, &dm.tbPubsic, &dm.tbComponPS, &dm.tbVincoli})
        ds->open();
    EXPECT_TRUE(dm.tbTip.isOpen()) << "constraints open the room types";

    dm.tbAgenzie.append();
    EXPECT_THROW(dm.tbAgenzie[QStringLiteral("RAGSOC")].setValue(Variant(QStringLiteral("  "))), Exception);
    dm.tbAgenzie[QStringLiteral("RAGSOC")].setValue(Variant(QStringLiteral("Viaggi Sole")));
    dm.tbAgenzie[QStringLiteral("RICFISC")].setText(QStringLiteral("Ric. fisc."));
    dm.tbAgenzie[QStringLiteral("TIPO")].setText(QStringLiteral("sì"));
    dm.tbAgenzie[QStringLiteral("PARTIVA")].setValue(Variant(QStringLiteral("12345678903")));
    dm.tbAgenzie.post();
    EXPECT_EQ(dm.tbAgenzie[QStringLiteral("RICFISC")].displayText(), QStringLiteral("Ric. fisc."));

    ASSERT_EQ(dm.tbComponPS.recordCount(), 1) << "the member of the client's card";
    dm.tbComponPS.edit();
    dm.tbComponPS[QStringLiteral("DATANASCITA")].setText(QStringLiteral("010285"));
    dm.tbComponPS.post();

    dm.tbVincoli.append();
    dm.tbVincoli[QStringLiteral("GINIZIO")].setText(QStringLiteral("Lunedì"));
    dm.tbVincoli.post();

    const auto sql = [&](const char* q) { return SQLValueDefConn(conn(), QLatin1String(q), QString(), true).toString(); };
    EXPECT_EQ(sql("SELECT RAGSOC || '|' || RICFISC || '|' || TIPO FROM AGENZIE"), QStringLiteral("Viaggi Sole|S|S"));
    EXPECT_EQ(sql("SELECT DATANASCITA FROM COMPONPS"), QString::number(int(EncodeDate(1985, 2, 1))));
    EXPECT_EQ(sql("SELECT GINIZIO FROM VINCOLI"), QStringLiteral("2"));
}

} // namespace
