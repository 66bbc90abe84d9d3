// The grid model over a dataset: texts through the field rules, edits reaching the
// database through edit and post, and the silent abort kept apart from errors.
#include "common/core/errors.h"
#include "common/db/datasetitemmodel.h"
#include "common/db/dbhelpers.h"
#include "common/db/tabledataset.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class DataSetItemModelTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        conn().executeImmediate(QStringLiteral("INSERT INTO TIP (CODICE, DESCRIZIONE, NLETTI) VALUES (1, 'Singola', 1)"));
        conn().executeImmediate(QStringLiteral("INSERT INTO TIP (CODICE, DESCRIZIONE, NLETTI) VALUES (2, 'Doppia', 2)"));
        tip = std::make_unique<TableDataSet>(QStringLiteral("tbTip"), conn());
        tip->setTableName(QStringLiteral("TIP"));
        tip->setIndexFieldNames(QStringLiteral("CODICE"));
        tip->addField(QStringLiteral("CODICE"), FieldType::SmallInt).setReadOnly();
        tip->addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 20).setDisplayLabel(QStringLiteral("Descrizione"));
        tip->addField(QStringLiteral("NLETTI"), FieldType::SmallInt).setDisplayLabel(QStringLiteral("Letti"));
        tip->addCalcField(QStringLiteral("POSTI"), FieldType::String, 20);
        tip->onCalcFields = [](DataSet& ds) {
            ds[QStringLiteral("POSTI")].setValue(QStringLiteral("%1 posti").arg(ds[QStringLiteral("NLETTI")].asInteger()));
        };
        (*tip)[QStringLiteral("DESCRIZIONE")].onGetText = [](Field& f, QString& text, bool display) {
            if (display)
                text = text.toUpper();
            (void)f;
        };
        tip->open();
    }

    QString stored(int code)
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT DESCRIZIONE FROM TIP WHERE CODICE = %1").arg(code)).toString();
    }

    std::unique_ptr<TableDataSet> tip;
};

TEST_F(DataSetItemModelTest, ShowsEveryRowThroughTheFieldTexts)
{
    DataSetItemModel model(*tip);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrizione"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CODICE"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("DOPPIA")) << "display text through onGetText";
    EXPECT_EQ(model.data(model.index(1, 1), Qt::EditRole).toString(), QStringLiteral("Doppia"));
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), QStringLiteral("2 posti")) << "calculated for a row not current";
    EXPECT_EQ(tip->recNo(), 1) << "reading does not move the dataset";
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(DataSetItemModelTest, AnEditReachesTheDatabaseAndTheView)
{
    DataSetItemModel model(*tip);
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Matrimoniale")));
    EXPECT_EQ(stored(2), QStringLiteral("Matrimoniale"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("MATRIMONIALE"));
    EXPECT_GT(changed, 0);
    EXPECT_EQ(tip->state(), DataSet::State::Browse);

    tip->first();
    tip->insert();
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("Singola"))
        << "a row being inserted does not hide the row it goes before";
    tip->cancel();

    EXPECT_TRUE(model.setData(model.index(0, 2), QStringLiteral("3")));
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), QStringLiteral("3 posti"));
}

struct RejectedCase
{
    const char* name;
    bool abort;          // the rule aborts silently
    const char* message; // the error reported, empty for none
};

class RejectedEdit : public DataSetItemModelTest, public ::testing::WithParamInterface<RejectedCase>
{
};

TEST_P(RejectedEdit, LeavesTheRowAndReportsOnlyErrors)
{
    const RejectedCase& c = GetParam();
    tip->beforePost = [&](DataSet&) {
        if (c.abort)
            throw EAbort(QString());
        throw EDatabaseError(QString::fromUtf8(c.message));
    };
    DataSetItemModel model(*tip);
    QStringList errors;
    QObject::connect(&model, &DataSetItemModel::errorOccurred, [&](const QString& m) { errors << m; });
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("Tripla")));
    EXPECT_EQ(stored(1), QStringLiteral("Singola"));
    EXPECT_EQ(tip->state(), DataSet::State::Browse);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("Singola"));
    if (c.abort) {
        EXPECT_TRUE(errors.isEmpty()) << "a silent abort is not an error";
    } else {
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first(), QString::fromUtf8(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedEdit,
                         ::testing::Values(RejectedCase{"SilentAbort", true, ""},
                                           RejectedCase{"Error", false, "Tipo camera in uso"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataSetItemModelTest, FollowsTheDatasetAndOutlivesIt)
{
    DataSetItemModel model(*tip);
    int reset = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++reset; });
    (*tip)[QStringLiteral("CODICE")].setReadOnly(false);
    tip->append();
    (*tip)[QStringLiteral("CODICE")].setValue(Variant(3));
    tip->post();
    EXPECT_EQ(model.rowCount(), 3);
    tip->close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_GE(reset, 2);
    tip.reset();
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.dataSet(), nullptr);
}

} // namespace
