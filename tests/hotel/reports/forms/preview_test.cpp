// The report preview window: page moves and their buttons, zoom steps and modes, the page
// file saved and loaded again, and a missing file.
#include "common/core/prompt.h"
#include "hotel/reports/forms/previewpagefile.h"
#include "hotel/reports/forms/ui/tfrmreportpreview.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace variz;

namespace {

void App()
{
    static int argc = 1;
    static char nome[] = "test";
    static char* argv[] = {nome, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

// n A4 pages, each with a heading line and its number.
ReportDocument Pagine(int n)
{
    ReportDocument d;
    for (int i = 1; i <= n; ++i) {
        ReportPage p(QSizeF(210, 297));
        ReportElement e;
        e.rect = QRectF(20, 20, 170, 10);
        e.text = QStringLiteral("Elenco arrivi - pagina %1").arg(i);
        e.font = TextFont(QStringLiteral("Arial"), 14, true, false);
        p.add(e);
        ReportElement riga;
        riga.kind = ReportElement::Kind::Line;
        riga.rect = QRectF(20, 32, 170, 0);
        p.add(riga);
        d.push_back(p);
    }
    return d;
}

class PreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        SetPromptService(&prompts);
    }
    void TearDown() override { SetPromptService(nullptr); }

    static std::vector<bool> pageButtons(const TfrmReportPreview& w)
    {
        return {w.btnFirstPage->isEnabled(), w.btnPrevPage->isEnabled(), w.btnNextPage->isEnabled(),
                w.btnLastPage->isEnabled()};
    }
    static std::vector<bool> zoomModes(const TfrmReportPreview& w)
    {
        return {w.btnActualSize->isChecked(), w.btnPageWidth->isChecked(), w.btnFitToPage->isChecked()};
    }

    ScriptedPromptService prompts;
};

TEST_F(PreviewTest, PagesMoveWithinTheStoreAndTheButtonsFollow)
{
    TfrmReportPreview w(Pagine(3));
    EXPECT_EQ(w.Page(), 1);
    EXPECT_EQ(w.Zoom(), 100);
    EXPECT_EQ(w.lblMaxPages->text(), QStringLiteral("di 3"));
    EXPECT_EQ(pageButtons(w), (std::vector<bool>{false, false, true, true}));
    w.btnLastPage->click();
    EXPECT_EQ(w.Page(), 3);
    EXPECT_EQ(pageButtons(w), (std::vector<bool>{true, true, false, false}));
    w.SetPage(9);   // beyond the store: ignored, the box shows the page again
    EXPECT_EQ(w.Page(), 3);
    EXPECT_EQ(w.txtPag->text(), QStringLiteral("3"));
    w.btnPrevPage->click();
    EXPECT_EQ(w.txtPag->text(), QStringLiteral("2"));

    TfrmReportPreview una(Pagine(1));
    EXPECT_EQ(pageButtons(una), (std::vector<bool>{false, false, false, false}));
}

TEST_F(PreviewTest, ZoomStepsStopAboveZeroAndTheModeButtonsFollowTheZoom)
{
    TfrmReportPreview w(Pagine(2));
    EXPECT_EQ(zoomModes(w), (std::vector<bool>{true, false, false}));
    w.SetZoom(20);
    w.btnZoomOut->click();
    EXPECT_EQ(w.Zoom(), 10);
    w.btnZoomOut->click();
    EXPECT_EQ(w.Zoom(), 10);
    EXPECT_EQ(w.txtZoom->text(), QStringLiteral("10%"));
    EXPECT_EQ(zoomModes(w), (std::vector<bool>{false, false, false}));

    w.txtZoom->setText(QStringLiteral("100%"));
    emit w.txtZoom->editingFinished();
    EXPECT_EQ(w.Zoom(), 100);
    EXPECT_EQ(zoomModes(w), (std::vector<bool>{true, false, false}));

    w.resize(1000, 700);
    w.btnFitToPage->click();
    EXPECT_EQ(zoomModes(w), (std::vector<bool>{false, false, true}));
    const int adattato = w.Zoom();
    w.btnZoomIn->click();
    EXPECT_EQ(w.Zoom(), adattato + 10);
    EXPECT_EQ(zoomModes(w), (std::vector<bool>{false, false, false}));
}

TEST_F(PreviewTest, SavedPagesLoadBackAndAMissingFileIsToldAndKeepsThePages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("arrivi.vpg"));
    SalvaPagineReport(Pagine(2), file);

    TfrmReportPreview w(Pagine(1));
    EXPECT_FALSE(w.CaricaFile(dir.filePath(QStringLiteral("manca.vpg"))));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("File non trovato"));
    EXPECT_EQ(w.PageCount(), 1);

    ASSERT_TRUE(w.CaricaFile(file));
    EXPECT_EQ(w.PageCount(), 2);
    EXPECT_EQ(w.Page(), 1);
    EXPECT_EQ(w.Pages()[1].texts(), Pagine(2)[1].texts());
    EXPECT_EQ(w.lblMaxPages->text(), QStringLiteral("di 2"));

    QFile rotto(dir.filePath(QStringLiteral("rotto.vpg")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("non sono pagine");
    rotto.close();
    EXPECT_FALSE(w.CaricaFile(rotto.fileName()));
    EXPECT_EQ(w.PageCount(), 2);
}

TEST_F(PreviewTest, TheWindowIsCapturedForReview)
{
    TfrmReportPreview w(Pagine(2));
    w.resize(1100, 800);
    w.show();
    w.SetZoom(70);
    QApplication::processEvents();
    const QString cartella = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(cartella);
    EXPECT_TRUE(w.grab().save(cartella + QStringLiteral("/tfrmreportpreview.png")));
}

} // namespace
