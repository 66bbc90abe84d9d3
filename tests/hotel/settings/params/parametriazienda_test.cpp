#include "common/core/errors.h"
#include "common/db/blob.h"
#include "hotel/settings/params/parametriazienda.h"
#include "settingsfixture.h"

using namespace variz;

namespace {

class ParametriAziendaTest : public test::SettingsFixture
{
protected:
    std::unique_ptr<TParametriAzienda> load(bool allowEmpty = false)
    {
        TParametriAzienda::Options o;
        o.postazione = host();
        o.allowEmpty = allowEmpty;
        return std::make_unique<TParametriAzienda>(company(), conn(), o);
    }
};

TEST_F(ParametriAziendaTest, LoadsCompanyRegistryAndBothLists)
{
    conn().executeImmediate(QStringLiteral(
        "UPDATE AZIENDE SET RAGSOC = 'Hotel d''Oro', CODAPT = 12, PARTITAIVA = '01234567890' WHERE NOME = 'AZIENDA'"));
    putCompany(QStringLiteral("H_Company"), QStringLiteral("c"));
    putCompany(QStringLiteral("H_NullValue"), Variant::null());
    putParam(Variant::null(), host(), QStringLiteral("p_key"), QStringLiteral("shared row"));
    putWorkstation(QStringLiteral("P_Key"), QStringLiteral("company row"));
    putParam(Variant::null(), host(), QStringLiteral("P_Shared"), QStringLiteral("all companies"));
    // Rows of other scopes stay out of both lists.
    putParam(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("H_Other"), QStringLiteral("x"));
    putParam(company(), QStringLiteral("ALTRAPOST"), QStringLiteral("P_Other"), QStringLiteral("x"));
    putParam(Variant::null(), Variant::null(), QStringLiteral("G_Global"), QStringLiteral("x"));

    const auto store = load();
    EXPECT_EQ(store->ConfigAzienda().p_Nome, company());
    EXPECT_EQ(store->ConfigAzienda().p_RagioneSociale, QStringLiteral("Hotel d'Oro"));
    EXPECT_EQ(store->ConfigAzienda().p_CodApt, 12);
    EXPECT_EQ(store->ConfigAzienda().p_CodCom, 0);
    EXPECT_EQ(store->ConfigAzienda().p_PartitaIva, QStringLiteral("01234567890"));
    EXPECT_EQ(store->p_ListaParametri.Count(), 2);
    EXPECT_EQ(store->GetStringParam(QStringLiteral("H_NullValue"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(store->GetStringParam(QStringLiteral("H_Other"), QStringLiteral("-")), QStringLiteral("-"));
    // The company's own workstation row wins over the row for every company.
    EXPECT_EQ(store->Postazione().GetStringParam(QStringLiteral("P_KEY"), {}), QStringLiteral("company row"));
    EXPECT_EQ(store->Postazione().GetStringParam(QStringLiteral("P_Shared"), {}), QStringLiteral("all companies"));
    EXPECT_EQ(store->Postazione().GetStringParam(QStringLiteral("P_Other"), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(store->Postazione().p_PostazioneParamList.Count(), 3);
}

TEST_F(ParametriAziendaTest, RefusesMissingCompanyOrRows)
{
    struct Case
    {
        bool companyRow, workstationRow, allowEmpty;
        const char* error; // nullptr: loads
    };
    const Case cases[] = {
        {false, true, false, "L'Azienda specificata non possiede parametri validi."},
        {true, false, false, "La postazione corrente non possiede parametri validi"},
        {false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        conn().executeImmediate(QStringLiteral("DELETE FROM PARAMETRI"));
        if (c.companyRow)
            putCompany(QStringLiteral("H_A"), QStringLiteral("1"));
        if (c.workstationRow)
            putWorkstation(QStringLiteral("P_A"), QStringLiteral("1"));
        if (c.error) {
            try {
                load(c.allowEmpty);
                ADD_FAILURE() << "loaded";
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.error));
            }
        } else {
            EXPECT_NO_THROW(load(c.allowEmpty));
        }
    }
    seedMinimal();
    TParametriAzienda::Options o;
    o.postazione = host();
    try {
        TParametriAzienda store(QStringLiteral("NESSUNA"), conn(), o);
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("L'Azienda specificata è inesistente"));
    }
}

TEST_F(ParametriAziendaTest, WritersUpdateOrInsertTheirRows)
{
    seedMinimal();
    auto store = load();

    // Workstation row: inserted, then updated; an empty value stays an empty text.
    store->WriteParamPostazione(QStringLiteral("P_New"), QStringLiteral("uno"));
    EXPECT_EQ(value(company(), host(), QStringLiteral("P_New")).toString(), QStringLiteral("uno"));
    store->WriteParamPostazione(QStringLiteral("p_new"), QStringLiteral("l'apostrofo"));
    EXPECT_EQ(value(company(), host(), QStringLiteral("P_New")).toString(), QStringLiteral("l'apostrofo"));
    EXPECT_EQ(countKey(QStringLiteral("P_New")), 1);
    store->WriteParamPostazione(QStringLiteral("P_New"), QString());
    const Variant emptied = value(company(), host(), QStringLiteral("P_New"));
    EXPECT_FALSE(emptied.isNull());
    EXPECT_EQ(emptied.toString(), QString());

    // Company row: the same, with a null workstation.
    store->WriteParamAzienda(QStringLiteral("H_New"), QStringLiteral("x"));
    store->WriteParamAzienda(QStringLiteral("H_New"), QStringLiteral("y"));
    EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("H_New")).toString(), QStringLiteral("y"));
    EXPECT_EQ(countKey(QStringLiteral("H_New")), 1);

    // WriteParameter only updates; an empty value stores null.
    store->WriteParameter(QStringLiteral("P_Missing"), QStringLiteral("v"));
    EXPECT_EQ(countKey(QStringLiteral("P_Missing")), 0);
    store->WriteParameter(QStringLiteral("P_Base"), QString());
    EXPECT_TRUE(value(company(), host(), QStringLiteral("P_Base")).isNull());

    // Writers never touch memory, and an empty key does nothing.
    EXPECT_EQ(store->GetStringParam(QStringLiteral("H_New"), QStringLiteral("-")), QStringLiteral("-"));
    const int before = conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM PARAMETRI")).toInt();
    store->WriteParamAzienda(QString(), QStringLiteral("v"));
    store->WriteParamPostazione(QString(), QStringLiteral("v"));
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM PARAMETRI")).toInt(), before);

    // A fresh load sees the written values.
    store = load();
    EXPECT_EQ(store->GetStringParam(QStringLiteral("H_New"), {}), QStringLiteral("y"));
}

TEST_F(ParametriAziendaTest, GenericRowAccess)
{
    seedMinimal();
    putParam(Variant::null(), Variant::null(), QStringLiteral("G_Key"), QStringLiteral("global"));
    putParam(QStringLiteral("ALTRA"), QStringLiteral("WS2"), QStringLiteral("G_Key"), QStringLiteral("other"));
    auto store = load();

    EXPECT_EQ(store->GetGenericParam(QStringLiteral("G_Key"), Variant::null(), Variant::null()), QStringLiteral("global"));
    EXPECT_EQ(store->GetGenericParam(QStringLiteral("G_Key"), QStringLiteral("ALTRA"), QStringLiteral("WS2")),
              QStringLiteral("other"));
    EXPECT_TRUE(store->ParamExists(QStringLiteral("G_Key"), QStringLiteral("ALTRA"), QStringLiteral("WS2")));
    EXPECT_FALSE(store->ParamExists(QStringLiteral("G_Key"), QStringLiteral("ALTRA"), Variant::null()));
    try {
        store->GetGenericParam(QStringLiteral("G_Key"), company(), Variant::null());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Non esiste alcun valore per il parametro specificato.[G_Key]"));
    }
    // Outside text reaches the statement as a value only.
    EXPECT_FALSE(store->ParamExists(QStringLiteral("G_Key"), QStringLiteral("x' OR '1'='1"), Variant::null()));

    EXPECT_TRUE(store->WriteGenericParam(QStringLiteral("G_Key"), QStringLiteral("nuovo"), Variant::null(), Variant::null()));
    EXPECT_EQ(value(Variant::null(), Variant::null(), QStringLiteral("G_Key")).toString(), QStringLiteral("nuovo"));
    EXPECT_EQ(value(QStringLiteral("ALTRA"), QStringLiteral("WS2"), QStringLiteral("G_Key")).toString(), QStringLiteral("other"));
    // A row that does not exist: true, nothing written.
    EXPECT_TRUE(store->WriteGenericParam(QStringLiteral("G_None"), QStringLiteral("v"), company(), Variant::null()));
    EXPECT_EQ(countKey(QStringLiteral("G_None")), 0);
    // A database error turns into false.
    const QString tooLong(5000, u'x');
    EXPECT_FALSE(store->WriteGenericParam(QStringLiteral("G_Key"), tooLong, Variant::null(), Variant::null()));

    putParam(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("HR_MagScarico"), QStringLiteral("4"));
    EXPECT_TRUE(store->isAnUsedMag(4));
    EXPECT_FALSE(store->isAnUsedMag(5));
    EXPECT_EQ(store->getNumeroPostazioni(), 1);
}

TEST_F(ParametriAziendaTest, SmallUtilities)
{
    const struct { int index; const char* prefix; } prefixes[] = {
        {0, "0Ext_Cen"}, {1, "1Ext_Pen"}, {2, "9Ext_BuildAut"}, {3, "2Ext_Palm"}, {4, "3Ext_Ba"},
        {5, "4Ext_Pos"}, {6, "5Ext_Kube"}, {7, "6Ext_Ip"}, {8, "7Ext_Rc"}, {9, "8Ext_Card"},
        {10, "10Ext_CAcc"}, {11, "12Ext_Get"}, {12, "13Ext_Tot"}, {13, ""}, {-1, ""},
    };
    for (const auto& p : prefixes)
        EXPECT_EQ(TParametriAzienda::GetPrefix(p.index), QString::fromLatin1(p.prefix)) << p.index;
    const char* const boards[] = {"", "PC", "MP", "BB", "PN", "AP", ""};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TParametriAzienda::GetPrefixTrattamenti(i), QString::fromLatin1(boards[i])) << i;

    const struct { const char* text; int result; } tri[] = {
        {"si", 1}, {"no", 0}, {"grayed", 2}, {"Si", 9}, {"", 9},
    };
    for (const auto& t : tri)
        EXPECT_EQ(TParametriAzienda::TranslateTriStateVar(QString::fromLatin1(t.text), 9), t.result) << t.text;

    for (int i = 0; i < 200; ++i) {
        const int id = TParametriAzienda::GeneraIdTavolo();
        ASSERT_GE(id, -32767);
        ASSERT_LE(id, -1);
    }
    const int rete = TParametriAzienda::GetIdRete();
    EXPECT_GE(rete, 0);
    EXPECT_LE(rete, 255);
}

TEST_F(ParametriAziendaTest, TranslateStringaColonna)
{
    const QChar chars[] = {QChar(3), QChar(0), QChar(255), QChar(7), QChar(0)};
    ArrayOfString expected(15);
    expected[0] = QStringLiteral("3");
    expected[2] = QStringLiteral("7");
    EXPECT_EQ(TParametriAzienda::TranslateStringaColonna(QString(chars, 5)), expected);
    // A last lone character still gives its entry; more than fifteen entries are ignored.
    EXPECT_EQ(TParametriAzienda::TranslateStringaColonna(QString(QChar(9))).at(0), QStringLiteral("9"));
    const ArrayOfString full = TParametriAzienda::TranslateStringaColonna(QString(40, QChar(255)) + QChar(5));
    EXPECT_EQ(full.size(), 15);
    EXPECT_EQ(full.join(QString()), QString());

    TParamList company;
    company.Append(QStringLiteral("Stampe_Fattura2_Colonna"), QString(chars, 5));
    TParametriAzienda store(QStringLiteral("AZ"), company, TParamList(), QStringLiteral("WS"));
    EXPECT_EQ(store.TranslateStringaColonna(), expected);
}

TEST_F(ParametriAziendaTest, HiddenCategoriesAndTablesOfTheWorkstation)
{
    seedMinimal();
    Statement st(conn(), QStringLiteral(
        "INSERT INTO DBFILESYSTEM (ID_AZIENDA, ID_POSTAZIONE, NOME, TIPO, CONTENUTO) VALUES (:A, :P, :N, 0, :C)"));
    st.setParam(QStringLiteral("A"), company());
    st.setParam(QStringLiteral("P"), host());
    st.setParam(QStringLiteral("N"), QStringLiteral("NascondiCat.txt"));
    st.setParam(QStringLiteral("C"), Variant::fromBytes(QByteArray("12\r\n15\r\nCaffè\r\n")));
    st.execute();
    // A shared file without workstation is not taken.
    st.setParam(QStringLiteral("P"), Variant::null());
    st.setParam(QStringLiteral("N"), QStringLiteral("NascondiTav.txt"));
    st.setParam(QStringLiteral("C"), Variant::fromBytes(QByteArray("1\n")));
    st.execute();

    const auto store = load();
    EXPECT_EQ(store->GetNascondiCat(), (QStringList{QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("Caffè")}));
    EXPECT_EQ(store->GetNascondiTav(), QStringList{QString()});
}

TEST_F(ParametriAziendaTest, ProgressiveNumbers)
{
    seedMinimal();
    putCompany(QStringLiteral("H_ProssimaFT"), QStringLiteral("41"));
    putCompany(QStringLiteral("H_ProssimoDT"), QString());
    putCompany(QStringLiteral("H_ProssimoPS"), QStringLiteral("7"));
    putCompany(QStringLiteral("R_ProssimaComanda"), QStringLiteral("100"));
    putCompany(QStringLiteral("S_ProssimaFT"), QStringLiteral("3"));
    putParam(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("H_ProssimaRF"), QStringLiteral("9"));
    auto store = load();

    EXPECT_EQ(store->GetProgrParam(TProgrParams::ppHotelFatture), 41);
    EXPECT_EQ(store->GetProgrParam(TProgrParams::ppHotelDDT), -1);
    for (const TProgrParams p : {TProgrParams::ppAll, TProgrParams::ppHotelRicevute}) {
        try {
            store->GetProgrParam(p);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Il parametro cercato non è presente nel DB."));
        }
    }
    store->SetProgrParam(TProgrParams::ppHotelFatture, 42);
    EXPECT_EQ(store->GetProgrParam(TProgrParams::ppHotelFatture), 42);
    store->SetProgrParam(TProgrParams::ppHotelRicevute, 5);  // no row: nothing is created
    EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("H_ProssimaRF")).isUnassigned(), true);

    // Number sets: the edition's keys, with the beach keys when the beach is enabled.
    const TParamList hotel = store->GetProgressivi(1);
    EXPECT_EQ(hotel.Count(), 3);
    EXPECT_EQ(hotel.Value(QStringLiteral("H_ProssimoPS")), QStringLiteral("7"));
    EXPECT_EQ(store->GetProgressivi(1, false, true).Value(QStringLiteral("S_ProssimaFT")), QStringLiteral("3"));
    EXPECT_EQ(store->GetProgressivi(1, false, false).IndexOfName(QStringLiteral("S_ProssimaFT")), -1);
    EXPECT_THROW(store->GetProgressivi(4), Exception);
    EXPECT_EQ(TParametriAzienda::ProgressiviKeys(3, false, false).size(), 16);
    EXPECT_EQ(TParametriAzienda::ProgressiviKeys(5, true, true).size(), 4);
    EXPECT_EQ(TParametriAzienda::ProgressiviKeys(2, true, false).size(), 9);

    // The editor's write: edition 2 writes only the order counter.
    TParamList values;
    values.Append(QStringLiteral("R_ProssimaComanda"), QStringLiteral("200"));
    values.Append(QStringLiteral("H_ProssimoPS"), QStringLiteral("99"));
    store->SetProgressivi(2, values);
    EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("R_ProssimaComanda")).toString(), QStringLiteral("200"));
    EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("H_ProssimoPS")).toString(), QStringLiteral("7"));
    store->SetProgressivi(1, values);
    EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("H_ProssimoPS")).toString(), QStringLiteral("99"));
}

TEST_F(ParametriAziendaTest, FailedProgressivesWriteRollsBack)
{
    seedMinimal();
    putCompany(QStringLiteral("R_ProssimaComanda"), QStringLiteral("100"));
    putCompany(QStringLiteral("H_ProssimoDT"), QStringLiteral("5"));
    auto store = load();
    TParamList values;
    values.Append(QStringLiteral("R_ProssimaComanda"), QStringLiteral("101"));
    values.Append(QStringLiteral("H_ProssimoDT"), QString(5000, u'9'));  // too long for the column
    try {
        store->SetProgressivi(3, values);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Non è stato possibile aggiornare i progressivi dell'azienda.")));
    }
    EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("R_ProssimaComanda")).toString(), QStringLiteral("100"));
}

} // namespace
