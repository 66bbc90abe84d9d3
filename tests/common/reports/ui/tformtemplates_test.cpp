// The load and save dialogs of the templates: their handlers' rules and their answers.
#include "common/core/prompt.h"
#include "common/reports/ui/tformload.h"
#include "common/reports/ui/tformsave.h"
#include "common/ui/modaldriver.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace variz {
namespace {

class TemplateDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureApplication();
        SetPromptService(&prompts);
    }
    void TearDown() override { SetPromptService(nullptr); }

    ScriptedPromptService prompts;
};

TEST_F(TemplateDialogsTest, LoadNeedsALineOrAFileAndTellsTheType)
{
    TformLoad dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Carica report..."));
    EXPECT_EQ(dlg.cbxTipoReport->count(), 11);
    dlg.btnLoadDBReportClick();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Nessun report selezionato!")});
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    dlg.cbxDBReport->addItems({QStringLiteral("(A) Ricevuta"), QStringLiteral("(P) Ricevuta")});
    dlg.cbxDBReport->setCurrentIndex(1);
    dlg.p_ExtReport = QStringLiteral("vecchio");
    dlg.btnLoadDBReportClick();
    EXPECT_EQ(dlg.dbReport(), QStringLiteral("(P) Ricevuta"));
    EXPECT_TRUE(dlg.extReport().isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // A file chosen with enclosing quotes.
    TformLoad ext;
    ext.p_DBReport = QStringLiteral("(A) x");
    ext.dlgExtReport = [] { return QStringLiteral("\"/tmp/modello.vrp\""); };
    ext.btnLoadExtReportClick();
    EXPECT_EQ(ext.extReport(), QStringLiteral("/tmp/modello.vrp"));
    EXPECT_TRUE(ext.dbReport().isEmpty());
    EXPECT_EQ(ext.result(), QDialog::Accepted);
}

TEST_F(TemplateDialogsTest, SaveCleansTheNameAndAppendsTheExtension)
{
    struct Case
    {
        QString typed, shown, message;
    };
    const Case cases[] = {
        {QStringLiteral("a/b:c"), QStringLiteral("abc"), QString()},
        {QStringLiteral("<*?>"), QString(), QStringLiteral("Nome del report non specificato o non valido!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TformSave dlg;
        EXPECT_FALSE(dlg.chkLocalDBReport->isVisibleTo(&dlg));
        dlg.txtDBReport->setText(c.typed);
        dlg.btnSaveDBReportClick();
        EXPECT_EQ(dlg.txtDBReport->text(), c.shown);
        EXPECT_EQ(dlg.dbReport(), c.shown);
        EXPECT_EQ(dlg.result(), c.shown.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        prompts = ScriptedPromptService();
    }

    const std::pair<QString, QString> files[] = {
        {QStringLiteral("/tmp/nuovo"), QStringLiteral("/tmp/nuovo.vrp")},
        {QStringLiteral("\"/tmp/NUOVO.VRP\""), QStringLiteral("/tmp/NUOVO.VRP")},
    };
    for (const auto& [chosen, expected] : files) {
        TformSave dlg;
        QString folder;
        dlg.initialFolder = QStringLiteral("/tmp");
        dlg.dlgExtReport = [&, chosen = chosen](const QString& f) {
            folder = f;
            return chosen;
        };
        dlg.btnSaveExtReportClick();
        EXPECT_EQ(folder, QStringLiteral("/tmp"));
        EXPECT_EQ(dlg.extReport(), expected);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

} // namespace
} // namespace variz
