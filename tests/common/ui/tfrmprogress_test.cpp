#include "common/ui/tfrmprogress.h"
#include "hotel/settings/schema/newdatabase.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;

namespace {

// The one QApplication of the run; windows are drawn off screen unless a platform was chosen.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "variz-test";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv); // lives for the whole test run
}

class ProgressWindow : public ::testing::Test
{
protected:
    void pressEscape()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }

    struct Application
    {
        Application() { ensureApplication(); }
    } app; // before any widget
    TfrmProgress w;
};

} // namespace

TEST_F(ProgressWindow, StartStepAndFinishDriveTheBarAndTheText)
{
    EXPECT_FALSE(w.isVisible());
    w.start(QStringLiteral("Copia archivi"), 10);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Copia archivi"));
    EXPECT_EQ(w.lbl->text(), QStringLiteral("Copia archivi"));
    EXPECT_EQ(w.progbar->minimum(), 0);
    EXPECT_EQ(w.progbar->maximum(), 10);
    EXPECT_EQ(w.progbar->value(), 0);

    const struct
    {
        int position;
        const char* text;
        int value;
        const char* label;
    } steps[] = {
        {3, "Tabella CLIENTI", 3, "Tabella CLIENTI"},
        {4, "", 4, "Tabella CLIENTI"},        // an empty text keeps the last one
        {99, "Tabella CONTI", 10, "Tabella CONTI"}, // beyond the maximum: full bar
        {-5, "Tabella ARTICOLI", 0, "Tabella ARTICOLI"},
    };
    for (const auto& s : steps) {
        w.step(s.position, QString::fromUtf8(s.text));
        EXPECT_EQ(w.progbar->value(), s.value) << s.position;
        EXPECT_EQ(w.lbl->text(), QString::fromUtf8(s.label)) << s.position;
    }

    w.step(10, QString());
    w.finish();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.progbar->value(), 10);
    w.finish(); // a second finish is harmless
    EXPECT_FALSE(w.isVisible());

    // A step after finish shows the window again, and a new start begins from zero.
    w.step(2, QString());
    EXPECT_TRUE(w.isVisible());
    w.start(QStringLiteral("Seconda"), 4);
    EXPECT_EQ(w.progbar->value(), 0);
    EXPECT_EQ(w.progbar->maximum(), 4);
}

TEST_F(ProgressWindow, ZeroMaximumIsABusyIndicator)
{
    w.start(QStringLiteral("Attendere"), 0);
    EXPECT_EQ(w.progbar->minimum(), 0);
    EXPECT_EQ(w.progbar->maximum(), 0);
    w.step(7, QStringLiteral("Ancora un momento"));
    w.doStep();
    EXPECT_EQ(w.progbar->maximum(), 0);
    EXPECT_EQ(w.lbl->text(), QStringLiteral("Ancora un momento"));
}

TEST_F(ProgressWindow, TheAbortButtonIsOfferedOnlyWhenAskedFor)
{
    w.start(QStringLiteral("Azzeramento"), 5);
    EXPECT_FALSE(w.btnAbort->isVisible());
    EXPECT_EQ(w.height(), 49);
    pressEscape(); // nothing to abort: the window stays and the work goes on
    EXPECT_FALSE(w.cancelled());
    EXPECT_TRUE(w.isVisible());

    w.addAbortButton();
    EXPECT_TRUE(w.btnAbort->isVisible());
    EXPECT_EQ(w.btnAbort->text(), QStringLiteral("Termina"));
    EXPECT_EQ(w.height(), 102);
    EXPECT_FALSE(w.cancelled());

    // The press waits in the event queue, as a user's click does while the work runs:
    // the next step processes it.
    QMetaObject::invokeMethod(w.btnAbort, &QPushButton::click, Qt::QueuedConnection);
    EXPECT_FALSE(w.cancelled());
    w.step(1, QStringLiteral("Anno 2023"));
    EXPECT_TRUE(w.cancelled());
    EXPECT_TRUE(w.aborted());

    // A new operation starts not aborted; Escape then aborts it like the button.
    w.start(QStringLiteral("Azzeramento"), 5);
    EXPECT_FALSE(w.cancelled());
    pressEscape();
    EXPECT_TRUE(w.cancelled());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ProgressWindow, NextStepShowsTheWindowAndAdvancesOneStepUpToTheMaximum)
{
    w.progbar->setRange(0, 2);
    w.progbar->setValue(0);
    w.nextStep(QStringLiteral("Primo"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.progbar->value(), 1);
    EXPECT_EQ(w.lbl->text(), QStringLiteral("Primo"));
    w.nextStep(QString());
    w.doStep();
    EXPECT_EQ(w.progbar->value(), 2);
    EXPECT_EQ(w.lbl->text(), QStringLiteral("Primo"));
}

TEST_F(ProgressWindow, SchemaUpdateOfANewDatabaseFillsTheBar)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Records what the window showed, step by step.
    class Watching : public TfrmProgress
    {
    public:
        void step(int position, const QString& text) override
        {
            TfrmProgress::step(position, text);
            values.push_back(progbar->value());
            visibleThroughout = visibleThroughout && isVisible();
        }
        std::vector<int> values;
        bool visibleThroughout = true;
    } window;

    NewDatabaseOptions options;
    options.update.reconnectDelayMs = 0;
    options.update.progress = &window;
    CreateNewDatabase(dir.filePath(QStringLiteral("azienda.fdb")), DatabaseKind::Azienda, options);

    ASSERT_FALSE(window.values.empty());
    EXPECT_EQ(window.progbar->maximum(), 100);
    EXPECT_EQ(window.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(window.values.begin(), window.values.end()));
    EXPECT_TRUE(window.visibleThroughout);
    EXPECT_TRUE(window.lbl->text().startsWith(QStringLiteral("Aggiornamento del "))) << window.lbl->text().toStdString();
    EXPECT_FALSE(window.isVisible());
}
