// Datasets on a company database made by the updater: what a window and the rules of a
// data module see and write, the transaction of a post, and the refusals.
#include "common/core/errors.h"
#include "common/db/dataset.h"
#include "common/core/formatsettings.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/memorydataset.h"
#include "common/db/querydataset.h"
#include "common/db/tabledataset.h"
#include "common/db/transactionbinding.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

Variant day(int d)
{
    return Variant::fromDateTime(EncodeDate(2026, 7, d));
}

class DatasetTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        for (const char* sql : {"INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (1, 'Singola')",
                                "INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (2, 'Doppia')",
                                "INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (3, 'Tripla')",
                                "INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (10, 1, '2026-07-01', '2026-07-05')",
                                "INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (20, 2, '2026-07-02', '2026-07-04')",
                                "INSERT INTO CAMPRE (CODPRE, ARRIVO, CODCAM, PARTENZA, TIPOCAM) VALUES (10, '2026-07-01', 101, '2026-07-05', 2)",
                                "INSERT INTO CAMPRE (CODPRE, ARRIVO, CODCAM, PARTENZA, TIPOCAM) VALUES (10, '2026-07-01', 102, '2026-07-05', 1)",
                                "INSERT INTO CAMPRE (CODPRE, ARRIVO, CODCAM, PARTENZA, TIPOCAM) VALUES (20, '2026-07-02', 201, '2026-07-04', 3)"})
            conn().executeImmediate(QString::fromUtf8(sql));
    }

    int count(const QString& sql) { return SQLValueConn(conn(), sql).toInt(); }

    // The room types as a window declares them.
    std::unique_ptr<TableDataSet> roomTypes()
    {
        auto tb = std::make_unique<TableDataSet>(QStringLiteral("tbTip"), conn());
        tb->setTableName(QStringLiteral("TIP"));
        tb->setIndexFieldNames(QStringLiteral("CODICE"));
        tb->addField(QStringLiteral("CODICE"), FieldType::SmallInt).setRequired().setDisplayLabel(QStringLiteral("Codice"));
        tb->addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 20).setDisplayLabel(QStringLiteral("Descrizione"));
        tb->addField(QStringLiteral("NLETTI"), FieldType::SmallInt).setRange(Variant(1), Variant(9));
        return tb;
    }

    std::unique_ptr<TableDataSet> reservations()
    {
        auto tb = std::make_unique<TableDataSet>(QStringLiteral("tbPrenotaz"), conn());
        tb->setTableName(QStringLiteral("PRENOTAZ"));
        tb->setIndexFieldNames(QStringLiteral("CODICE"));
        return tb;
    }

    std::unique_ptr<TableDataSet> rooms(DataSet* master, DataSet* types)
    {
        auto tb = std::make_unique<TableDataSet>(QStringLiteral("tbCampre"), conn());
        tb->setTableName(QStringLiteral("CAMPRE"));
        tb->setIndexFieldNames(QStringLiteral("CODPRE;ARRIVO;CODCAM"));
        tb->setMasterLink(master, QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
        tb->addField(QStringLiteral("CODPRE"), FieldType::Integer);
        tb->addField(QStringLiteral("ARRIVO"), FieldType::Date).setEditMask(QStringLiteral("99/99/0099"));
        tb->addField(QStringLiteral("CODCAM"), FieldType::SmallInt);
        tb->addField(QStringLiteral("PARTENZA"), FieldType::Date);
        tb->addField(QStringLiteral("TIPOCAM"), FieldType::SmallInt);
        tb->addLookupField(QStringLiteral("TIPO"), FieldType::String, 20, types, QStringLiteral("TIPOCAM"),
                           QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"));
        tb->addCalcField(QStringLiteral("DESCRCAMERA"), FieldType::String, 20);
        tb->onCalcFields = [](DataSet& ds) {
            ds[QStringLiteral("DESCRCAMERA")].setValue(QStringLiteral("Camera %1").arg(ds[QStringLiteral("CODCAM")].asInteger()));
        };
        return tb;
    }

    std::vector<int> column(DataSet& ds, const QString& name)
    {
        std::vector<int> values;
        for (ds.first(); !ds.eof(); ds.next())
            values.push_back(ds[name].asInteger());
        return values;
    }
};

// ---- transactions --------------------------------------------------------------------

enum class Step { Insert, Edit, Delete };

struct FailingRuleCase
{
    const char* name;
    Step step;
};

class AfterRuleFailure : public DatasetTest, public ::testing::WithParamInterface<FailingRuleCase>
{
};

TEST_P(AfterRuleFailure, LeavesNothingWrittenAndTheBufferAsBefore)
{
    auto tip = roomTypes();
    tip->open();
    // The rule writes a row of its own, then fails (a duplicate key).
    auto rule = [](DataSet& ds) {
        Statement(ds.transaction().connection(), QStringLiteral("INSERT INTO SISTCAM (CODICE, DESCRIZIONE) VALUES (7, 'Regola')"),
                  &ds.transaction())
            .execute();
        Statement(ds.transaction().connection(), QStringLiteral("INSERT INTO TIP (CODICE) VALUES (1)"), &ds.transaction()).execute();
    };
    ASSERT_TRUE(tip->locate(QStringLiteral("CODICE"), {Variant(2)}));
    switch (GetParam().step) {
    case Step::Insert:
        tip->afterPost = rule;
        tip->append();
        (*tip)[QStringLiteral("CODICE")].setValue(Variant(9));
        (*tip)[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Suite"));
        EXPECT_THROW(tip->post(), EDatabaseError);
        EXPECT_EQ(tip->state(), DataSet::State::Insert) << "the new row stays in insert";
        EXPECT_EQ((*tip)[QStringLiteral("DESCRIZIONE")].asString(), QStringLiteral("Suite"));
        EXPECT_EQ(tip->recordCount(), 3);
        break;
    case Step::Edit:
        tip->afterPost = rule;
        tip->edit();
        (*tip)[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Matrimoniale"));
        EXPECT_THROW(tip->post(), EDatabaseError);
        EXPECT_EQ(tip->state(), DataSet::State::Edit);
        EXPECT_EQ((*tip)[QStringLiteral("DESCRIZIONE")].asString(), QStringLiteral("Matrimoniale"));
        EXPECT_EQ((*tip)[QStringLiteral("DESCRIZIONE")].oldValue().toString(), QStringLiteral("Doppia"));
        tip->cancel();
        EXPECT_EQ((*tip)[QStringLiteral("DESCRIZIONE")].asString(), QStringLiteral("Doppia")) << "the buffer was put back";
        break;
    case Step::Delete:
        tip->afterDelete = rule;
        EXPECT_THROW(tip->deleteRecord(), EDatabaseError);
        EXPECT_EQ(tip->recordCount(), 3);
        EXPECT_EQ((*tip)[QStringLiteral("CODICE")].asInteger(), 2) << "the deleted row is back and current";
        break;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SISTCAM WHERE CODICE = 7")), 0) << "the rule's row rolled back";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TIP")), 3);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT DESCRIZIONE FROM TIP WHERE CODICE = 2")).toString(),
              QStringLiteral("Doppia"));
    EXPECT_FALSE(tip->transaction().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Steps, AfterRuleFailure,
                         ::testing::Values(FailingRuleCase{"Insert", Step::Insert}, FailingRuleCase{"Edit", Step::Edit},
                                           FailingRuleCase{"Delete", Step::Delete}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatasetTest, APostCommitsTheRowTogetherWithTheRowsItsRulesWrite)
{
    auto tip = roomTypes();
    Variant seenInside;
    tip->afterPost = [&](DataSet& ds) {
        Statement(ds.transaction().connection(), QStringLiteral("INSERT INTO SISTCAM (CODICE, DESCRIZIONE) VALUES (8, 'Regola')"),
                  &ds.transaction())
            .execute();
        // A rule reading in the dataset's transaction sees the row not yet committed.
        Statement st(ds.transaction().connection(), QStringLiteral("SELECT COUNT(*) FROM TIP WHERE CODICE = 9"), &ds.transaction());
        st.execute();
        seenInside = st.field(0);
    };
    tip->open();
    tip->append();
    (*tip)[QStringLiteral("CODICE")].setValue(Variant(9));
    tip->post();
    EXPECT_EQ(seenInside.toInt(), 1);
    auto other = newConnection();
    EXPECT_EQ(SQLValueConn(*other, QStringLiteral("SELECT COUNT(*) FROM TIP WHERE CODICE = 9")).toInt(), 1);
    EXPECT_EQ(SQLValueConn(*other, QStringLiteral("SELECT COUNT(*) FROM SISTCAM WHERE CODICE = 8")).toInt(), 1);
    EXPECT_FALSE(tip->transaction().inTransaction()) << "committed, not left open";
}

TEST_F(DatasetTest, ARulePostingAnotherDatasetOfTheModuleIsUndoneWithTheOuterPost)
{
    Transaction module(conn());
    auto tip = roomTypes();
    auto pren = reservations();
    auto cam = rooms(pren.get(), tip.get());
    for (DataSet* ds : {static_cast<DataSet*>(tip.get()), static_cast<DataSet*>(pren.get()), static_cast<DataSet*>(cam.get())})
        ds->setTransaction(&module);
    pren->open();
    cam->open();
    tip->open();
    bool failRule = true;
    tip->afterPost = [&](DataSet&) {
        cam->append();
        (*cam)[QStringLiteral("ARRIVO")].setValue(day(1));
        (*cam)[QStringLiteral("CODCAM")].setValue(Variant(150));
        cam->post();
        EXPECT_TRUE(module.inTransaction()) << "the inner post leaves the end to the outer one";
        if (failRule)
            throw EDatabaseError(QStringLiteral("Regola fallita"));
    };
    tip->append();
    (*tip)[QStringLiteral("CODICE")].setValue(Variant(9));
    EXPECT_THROW(tip->post(), EDatabaseError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODCAM = 150")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TIP WHERE CODICE = 9")), 0);

    tip->cancel();
    cam->refresh();
    failRule = false;
    tip->append();
    (*tip)[QStringLiteral("CODICE")].setValue(Variant(9));
    tip->post();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODCAM = 150 AND CODPRE = 10")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TIP WHERE CODICE = 9")), 1);
}

TEST_F(DatasetTest, ABoundDatasetWritesInTheCallersTransactionAndNeverEndsIt)
{
    auto tip = roomTypes();
    tip->open();
    for (const bool commit : {false, true}) {
        Transaction caller(conn());
        caller.start();
        {
            TransactionBinding bound({tip.get()}, caller);
            EXPECT_EQ(&tip->transaction(), &caller);
            for (int code : {7, 8}) {
                tip->append();
                (*tip)[QStringLiteral("CODICE")].setValue(Variant(code));
                tip->post();
            }
            EXPECT_TRUE(caller.inTransaction());
            auto other = newConnection();
            EXPECT_EQ(SQLValueConn(*other, QStringLiteral("SELECT COUNT(*) FROM TIP WHERE CODICE IN (7, 8)")).toInt(), 0)
                << "nothing visible before the caller commits";
            commit ? caller.commit() : caller.rollback();
        }
        EXPECT_NE(&tip->transaction(), &caller) << "unbound when the scope ends";
        tip->refresh();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TIP WHERE CODICE IN (7, 8)")), commit ? 2 : 0);
        EXPECT_EQ(tip->recordCount(), commit ? 5 : 3);
    }
}

TEST_F(DatasetTest, AClosedDatasetMovesToAnotherConnectionWithItsOwnTransaction)
{
    auto archive = newConnection();
    Transaction module(conn());
    auto tip = roomTypes();
    tip->setTransaction(&module);
    tip->open();
    EXPECT_THROW(tip->setConnection(*archive), EDatabaseError) << "refused while open";
    tip->close();
    tip->setConnection(*archive);
    EXPECT_EQ(&tip->transaction().connection(), archive.get());
    tip->open();
    tip->edit();
    (*tip)[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Archivio"));
    tip->post();
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT DESCRIZIONE FROM TIP WHERE CODICE = 1")).toString(),
              QStringLiteral("Archivio"));
}

// ---- states, values and refusals -------------------------------------------------------

TEST_F(DatasetTest, EditKeepsTheValueAtEditStartAsOldValue)
{
    auto tip = roomTypes();
    tip->open();
    ASSERT_TRUE(tip->locate(QStringLiteral("CODICE"), {Variant(3)}));
    Field& desc = (*tip)[QStringLiteral("DESCRIZIONE")];
    tip->edit();
    desc.setValue(QStringLiteral("Tripla vista mare"));
    desc.setValue(QStringLiteral("Tripla grande"));
    EXPECT_EQ(desc.oldValue().toString(), QStringLiteral("Tripla")) << "the value at edit start, not the previous assignment";
    EXPECT_EQ(desc.asString(), QStringLiteral("Tripla grande"));
    EXPECT_TRUE(tip->isModified());
    tip->post();
    EXPECT_EQ(desc.oldValue().toString(), QStringLiteral("Tripla grande"));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT DESCRIZIONE FROM TIP WHERE CODICE = 3")).toString(),
              QStringLiteral("Tripla grande"));

    tip->append();
    EXPECT_TRUE(desc.oldValue().isNull()) << "a new row has no old value";
    tip->cancel();
    EXPECT_EQ(tip->recordCount(), 3);
}

struct RefusalCase
{
    const char* name;
    const char* field;
    Variant value;
    const char* message;
};

class FieldRefusal : public DatasetTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(FieldRefusal, KeepsTheRowAndNamesTheField)
{
    auto tip = roomTypes();
    tip->open();
    tip->edit();
    Field& f = (*tip)[QString::fromUtf8(GetParam().field)];
    const Variant before = f.value();
    try {
        f.setValue(GetParam().value);
        tip->post();
        FAIL() << "accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().message));
    }
    EXPECT_EQ(tip->state(), DataSet::State::Edit);
    if (GetParam().value.isNull())
        return;
    EXPECT_EQ(f.value(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRefusal,
    ::testing::Values(
        RefusalCase{"Required", "CODICE", Variant::null(), "Il campo 'Codice' deve avere un valore"},
        RefusalCase{"TooLong", "DESCRIZIONE", Variant("Camera doppia uso singola"),
                    "Il campo 'Descrizione' ammette al massimo 20 caratteri: \"Camera doppia uso singola\" ne ha 25"},
        RefusalCase{"NotANumber", "NLETTI", Variant("due"), "'due' non è un valore valido per il campo 'NLETTI'"},
        RefusalCase{"OutOfRange", "NLETTI", Variant(12), "Il valore 12 del campo 'NLETTI' non è compreso tra 1 e 9"},
        RefusalCase{"SmallIntOverflow", "CODICE", Variant(70000), "Il valore 70000 è fuori dall'intervallo del campo 'Codice'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatasetTest, AnAbortIsSilentAndLeavesTheRowInEdit)
{
    auto tip = roomTypes();
    tip->beforePost = [](DataSet&) { throw EAbort(QString()); };
    tip->open();
    tip->edit();
    (*tip)[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Nuova"));
    EXPECT_THROW(tip->post(), EAbort);
    EXPECT_EQ(tip->state(), DataSet::State::Edit);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT DESCRIZIONE FROM TIP WHERE CODICE = 1")).toString(),
              QStringLiteral("Singola"));

    tip->cancel();
    tip->onNewRecord = [](DataSet&) { throw EAbort(QString()); };
    EXPECT_THROW(tip->append(), EAbort);
    EXPECT_EQ(tip->state(), DataSet::State::Browse) << "an aborted insert is dropped";
    EXPECT_EQ(tip->recordCount(), 3);
}

TEST_F(DatasetTest, ACancelledPostDropsTheRowsChanges)
{
    auto tip = roomTypes();
    tip->beforePost = [](DataSet& ds) {
        if (ds[QStringLiteral("DESCRIZIONE")].asString() == u"Vuota")
            throw ECancelPost(QString());
    };
    tip->open();
    tip->edit();
    (*tip)[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Vuota"));
    EXPECT_THROW(tip->post(), EAbort);
    EXPECT_EQ(tip->state(), DataSet::State::Browse);
    EXPECT_EQ((*tip)[QStringLiteral("DESCRIZIONE")].asString(), QStringLiteral("Singola"));

    tip->append();
    (*tip)[QStringLiteral("CODICE")].setValue(Variant(9));
    (*tip)[QStringLiteral("DESCRIZIONE")].setValue(QStringLiteral("Vuota"));
    EXPECT_THROW(tip->post(), ECancelPost);
    EXPECT_EQ(tip->state(), DataSet::State::Browse);
    EXPECT_EQ(tip->recordCount(), 3) << "the new row is dropped";
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM TIP")).toInt(), 3);
}

TEST_F(DatasetTest, ValidateRefusesBeforeTheChangeAndChangeRunsAfter)
{
    auto tip = roomTypes();
    tip->open();
    Field& desc = (*tip)[QStringLiteral("DESCRIZIONE")];
    std::vector<QString> changes;
    desc.onValidate = [](Field& f) {
        if (f.asString().startsWith(u'X'))
            throw EDatabaseError(QStringLiteral("Descrizione non valida"));
    };
    // A rule that normalises its own field assigns it with its handler detached.
    desc.onChange = [&](Field& f) {
        changes.push_back(f.asString());
        Field::ChangeHandlerOff off(f);
        f.setValue(f.asString().trimmed());
    };
    tip->edit();
    EXPECT_THROW(desc.setValue(QStringLiteral("Xyz")), EDatabaseError);
    EXPECT_EQ(desc.asString(), QStringLiteral("Singola"));
    desc.setValue(QStringLiteral("  Singola  "));
    EXPECT_EQ(changes, std::vector<QString>{QStringLiteral("  Singola  ")}) << "once: the rule's own assignment is silent";
    EXPECT_EQ(desc.asString(), QStringLiteral("Singola"));
    desc.setValue(QStringLiteral("Singola uso"));
    EXPECT_EQ(changes.size(), 2u) << "the handler is back after the guard";
}

TEST_F(DatasetTest, TextsGoThroughFormatsAndTheTextEvents)
{
    auto pren = reservations();
    pren->open();
    Field& arrivo = (*pren)[QStringLiteral("ARRIVO")];
    EXPECT_EQ(arrivo.displayText(), QStringLiteral("01/07/2026"));
    arrivo.onGetText = [](Field& f, QString& text, bool display) {
        if (display)
            text = QStringLiteral("dal ") + text;
        else
            text = FormatDateTime(QStringLiteral("ddmmyyyy"), f.value().toDateTime(), TFormatSettings::Italian());
    };
    EXPECT_EQ(arrivo.displayText(), QStringLiteral("dal 01/07/2026"));
    EXPECT_EQ(arrivo.editText(), QStringLiteral("01072026"));
    pren->edit();
    arrivo.setText(QStringLiteral("03/07/2026"));
    EXPECT_EQ(arrivo.value(), day(3));
    EXPECT_THROW(arrivo.setText(QStringLiteral("31/02/2026")), EDatabaseError);
    arrivo.onSetText = [](Field& f, const QString& text) { f.setValue(day(text.toInt())); };
    arrivo.setText(QStringLiteral("4"));
    EXPECT_EQ(arrivo.value(), day(4));
}

TEST_F(DatasetTest, NewRowsGetDefaultsGeneratorIdsAndThenTheNewRecordRule)
{
    auto pren = std::make_unique<TableDataSet>(QStringLiteral("tbPrenotaz"), conn());
    pren->setTableName(QStringLiteral("PRENOTAZ"));
    pren->setIndexFieldNames(QStringLiteral("CODICE"));
    pren->addField(QStringLiteral("CODICE"), FieldType::Integer).setGenerator(QStringLiteral("PRENOTAZ_CODICE_GEN"));
    pren->addField(QStringLiteral("ARRIVO"), FieldType::Date).setRequired();
    pren->addField(QStringLiteral("PARTENZA"), FieldType::Date).setRequired();
    pren->addField(QStringLiteral("PRES"), FieldType::String, 1).setDefaultValue(Variant(" "));
    pren->addField(QStringLiteral("NOTE"), FieldType::String, 180);
    Variant presSeen;
    pren->onNewRecord = [&](DataSet& ds) {
        presSeen = ds[QStringLiteral("PRES")].value();
        ds[QStringLiteral("ARRIVO")].setValue(day(10));
    };
    pren->open();
    pren->append();
    const int code = (*pren)[QStringLiteral("CODICE")].asInteger();
    EXPECT_GT(code, 0) << "known before the post, for detail rows";
    EXPECT_EQ(presSeen.toString(), QStringLiteral(" "));
    (*pren)[QStringLiteral("PARTENZA")].setValue(day(12));
    pren->post();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRENOTAZ WHERE CODICE = %1 AND PRES = ' '").arg(code)), 1);
    EXPECT_EQ(pren->recordCount(), 3);
}

// ---- reading -------------------------------------------------------------------------

TEST_F(DatasetTest, CalculatedAndLookupFieldsFollowTheRow)
{
    auto tip = roomTypes();
    auto pren = reservations();
    auto cam = rooms(pren.get(), tip.get());
    pren->open();
    cam->open();
    EXPECT_TRUE((*cam)[QStringLiteral("TIPO")].isNull()) << "lookup dataset closed";
    tip->open();
    EXPECT_EQ((*cam)[QStringLiteral("TIPO")].asString(), QStringLiteral("Doppia"));
    EXPECT_EQ((*cam)[QStringLiteral("DESCRCAMERA")].asString(), QStringLiteral("Camera 101"));
    cam->next();
    EXPECT_EQ((*cam)[QStringLiteral("TIPO")].asString(), QStringLiteral("Singola"));
    EXPECT_EQ((*cam)[QStringLiteral("DESCRCAMERA")].asString(), QStringLiteral("Camera 102"));
    cam->edit();
    (*cam)[QStringLiteral("TIPOCAM")].setValue(Variant(3));
    EXPECT_EQ((*cam)[QStringLiteral("TIPO")].asString(), QStringLiteral("Tripla")) << "recomputed while editing";
    EXPECT_THROW((*cam)[QStringLiteral("DESCRCAMERA")].setValue(QStringLiteral("x")), EDatabaseError);
    cam->cancel();
    EXPECT_EQ(cam->valueAt(1, (*cam)[QStringLiteral("DESCRCAMERA")]).toString(), QStringLiteral("Camera 101"));
    EXPECT_EQ(cam->recNo(), 2) << "valueAt does not move";
    tip.reset();
    EXPECT_TRUE((*cam)[QStringLiteral("TIPO")].isNull()) << "a lookup whose source is gone is empty";
}

TEST_F(DatasetTest, ADetailFollowsItsMaster)
{
    auto tip = roomTypes();
    auto pren = reservations();
    auto cam = rooms(pren.get(), tip.get());
    pren->open();
    cam->open();
    EXPECT_EQ(column(*cam, QStringLiteral("CODCAM")), (std::vector<int>{101, 102}));
    pren->next();
    EXPECT_EQ(column(*cam, QStringLiteral("CODCAM")), (std::vector<int>{201}));

    cam->append();
    EXPECT_EQ((*cam)[QStringLiteral("CODPRE")].asInteger(), 20) << "the link field comes from the master";
    (*cam)[QStringLiteral("ARRIVO")].setValue(day(2));
    (*cam)[QStringLiteral("CODCAM")].setValue(Variant(202));
    cam->post();
    pren->first();
    EXPECT_EQ(cam->recordCount(), 2);
    pren->last();
    EXPECT_EQ(column(*cam, QStringLiteral("CODCAM")), (std::vector<int>{201, 202}));
    pren->close();
    EXPECT_TRUE(cam->isOpen());
    EXPECT_EQ(cam->recordCount(), 0) << "no master row, no details";
}

TEST_F(DatasetTest, TheRoomKeyRefusesASecondSegmentOfTheSameRoomAndDay)
{
    auto tip = roomTypes();
    auto pren = reservations();
    auto cam = rooms(pren.get(), tip.get());
    pren->open();
    cam->open();
    cam->append();
    (*cam)[QStringLiteral("ARRIVO")].setValue(day(1));
    (*cam)[QStringLiteral("CODCAM")].setValue(Variant(101));
    try {
        cam->post();
        FAIL() << "duplicate accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    EXPECT_EQ(cam->state(), DataSet::State::Insert);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 10")), 2);
}

struct LocateCase
{
    const char* name;
    const char* text;
    bool caseInsensitive;
    bool partialKey;
    int found; // CODICE, 0 when not found
};

class Locate : public DatasetTest, public ::testing::WithParamInterface<LocateCase>
{
};

TEST_P(Locate, FindsByTextAsAsked)
{
    auto tip = roomTypes();
    tip->open();
    tip->last();
    const LocateCase& c = GetParam();
    const bool found = tip->locate(QStringLiteral("DESCRIZIONE"), {Variant(c.text)}, {c.caseInsensitive, c.partialKey});
    EXPECT_EQ(found, c.found != 0);
    EXPECT_EQ((*tip)[QStringLiteral("CODICE")].asInteger(), c.found ? c.found : 3) << "no move when not found";
}

INSTANTIATE_TEST_SUITE_P(Cases, Locate,
                         ::testing::Values(LocateCase{"Exact", "Doppia", false, false, 2},
                                           LocateCase{"OtherCaseRefused", "doppia", false, false, 0},
                                           LocateCase{"OtherCaseIgnored", "DOPPIA", true, false, 2},
                                           LocateCase{"Prefix", "sing", true, true, 1},
                                           LocateCase{"PrefixWithoutPartial", "sing", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatasetTest, AFilterGivesExactCountsAndNewRowsStayVisibleUntilRefiltered)
{
    auto tip = roomTypes();
    int wanted = 2;
    tip->onFilterRecord = [&](DataSet& ds) { return ds[QStringLiteral("CODICE")].asInteger() >= wanted; };
    tip->setFiltered(true);
    tip->open();
    EXPECT_EQ(tip->recordCount(), 2);
    EXPECT_EQ(column(*tip, QStringLiteral("CODICE")), (std::vector<int>{2, 3}));
    wanted = 3;
    tip->refilter();
    EXPECT_EQ(tip->recordCount(), 1);
    tip->append();
    (*tip)[QStringLiteral("CODICE")].setValue(Variant(0));
    tip->post();
    EXPECT_EQ(tip->recordCount(), 2);
    tip->refilter();
    EXPECT_EQ(tip->recordCount(), 1);
    tip->setFiltered(false);
    EXPECT_EQ(tip->recordCount(), 4);
}

TEST_F(DatasetTest, UseCountsOpenOnceAndCloseWithTheLastUser)
{
    auto tip = roomTypes();
    int opens = 0;
    tip->afterOpen = [&](DataSet&) { ++opens; };
    OpenDataSet(*tip);
    OpenDataSet(*tip);
    EXPECT_EQ(opens, 1);
    CloseDataSet(*tip);
    EXPECT_TRUE(tip->isOpen());
    CloseDataSet(*tip);
    EXPECT_FALSE(tip->isOpen());
    CloseDataSet(*tip);
    EXPECT_EQ(tip->useCount(), 0);

    tip->open();
    CloseDataSet(*tip);
    EXPECT_TRUE(tip->isOpen()) << "opened directly, not counted";
}

TEST_F(DatasetTest, AQueryDatasetTakesItsParameterFromAnotherDataset)
{
    auto pren = reservations();
    QueryDataSet q(QStringLiteral("qryCamere"), conn());
    q.setSql(QStringList{QStringLiteral("SELECT CODCAM FROM CAMPRE"), QStringLiteral("WHERE CODPRE = :CODPRE"),
                         QStringLiteral("ORDER BY CODCAM")});
    q.setMasterLink(pren.get(), QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
    pren->open();
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("CODCAM")), (std::vector<int>{101, 102}));
    pren->next();
    EXPECT_EQ(column(q, QStringLiteral("CODCAM")), (std::vector<int>{201}));

    QueryDataSet join(QStringLiteral("qrJoin"), conn());
    join.setSql(QStringLiteral("SELECT C.CODCAM, P.CODCLI FROM CAMPRE C JOIN PRENOTAZ P ON P.CODICE = C.CODPRE"));
    join.open();
    EXPECT_EQ(join.recordCount(), 3);
    EXPECT_THROW(join.edit(), EDatabaseError) << "a join is read-only";
}

TEST_F(DatasetTest, AMemoryTableServesAsALookupSource)
{
    MemoryDataSet natura(QStringLiteral("cdsNaturaPag"));
    natura.addField(QStringLiteral("ID"), FieldType::Integer);
    natura.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 50);
    natura.appendRow({Variant(0), Variant("Altro")});
    natura.appendRow({Variant(1), Variant("Contanti")});
    natura.appendRow({Variant(2), Variant("Carta di credito")});
    EXPECT_EQ(natura.recordCount(), 3);
    EXPECT_EQ(natura.lookup(QStringLiteral("ID"), {Variant(1)}, QStringLiteral("DESCRIZIONE")).toString(),
              QStringLiteral("Contanti"));

    MemoryDataSet tipi(QStringLiteral("tbTipiPagamento"));
    tipi.addField(QStringLiteral("NATURA"), FieldType::Integer);
    tipi.addLookupField(QStringLiteral("NATURA_DESC"), FieldType::String, 50, &natura, QStringLiteral("NATURA"),
                        QStringLiteral("ID"), QStringLiteral("DESCRIZIONE"));
    tipi.appendRow({Variant(2)});
    EXPECT_EQ(tipi[QStringLiteral("NATURA_DESC")].asString(), QStringLiteral("Carta di credito"));
    tipi.deleteRecord();
    EXPECT_TRUE(tipi.isEmpty());
    EXPECT_THROW(tipi.transaction(), EDatabaseError);
}

TEST_F(DatasetTest, AMemoryDetailKeepsTheRowsOfTheCurrentMaster)
{
    auto pren = reservations();
    MemoryDataSet cache(QStringLiteral("tbAllot"));
    cache.addField(QStringLiteral("CODPRE"), FieldType::Integer);
    cache.addField(QStringLiteral("NOTTI"), FieldType::Integer);
    for (const auto& [codpre, notti] : std::vector<std::pair<int, int>>{{10, 4}, {20, 2}, {10, 1}})
        cache.appendRow({Variant(codpre), Variant(notti)});
    cache.close();
    cache.setMasterLink(pren.get(), QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
    pren->open();
    cache.open();
    cache.append();
    EXPECT_EQ(cache[QStringLiteral("CODPRE")].asInteger(), 10);
    cache[QStringLiteral("NOTTI")].setValue(Variant(4));
    cache.post();
    EXPECT_EQ(column(cache, QStringLiteral("NOTTI")), (std::vector<int>{4})) << "closing emptied the memory";
    pren->next();
    EXPECT_TRUE(cache.isEmpty());
}

} // namespace
