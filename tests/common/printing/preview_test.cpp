// The preview of a printer stream: what TRawTextRender reads back and what the windows show.
#include "../ui/modaldriver.h"
#include "common/printing/rawtextrender.h"
#include "common/printing/ui/tfrmmotivstorni.h"
#include "common/printing/ui/tfrmtxt.h"
#include "printingfixture.h"
#include <QDir>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

using namespace variz;
using namespace variz::test;

namespace {

void saveScreenshot(QWidget& w, const QString& name)
{
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(w.grab().save(folder + u'/' + name));
}

TEST(RawTextRender, ReadsTheStreamAsThePrinterWouldPrintIt)
{
    const QList<TRawTextLine> lines =
        TRawTextRender::Render(QByteArray("\x1b@Caff\x8a \x1bGforte\x1bH\r\n\x1bW1largo\r\n\x0fpiccolo\x12\r\n\x0c" "coda", 45));
    EXPECT_EQ(TRawTextRender::PlainLines(lines),
              (QStringList{"Caffè forte", "1largo", "piccolo", "", "", "coda"}));
    ASSERT_EQ(lines[0].size(), 2);
    EXPECT_EQ(lines[0][0], (TRawTextRun{QStringLiteral("Caffè "), false, 10}));
    EXPECT_EQ(lines[0][1], (TRawTextRun{QStringLiteral("forte"), true, 10}));
    ASSERT_EQ(lines[2].size(), 1);
    EXPECT_EQ(lines[2][0].pointSize, 8);
}

TEST(TfrmTxt, ShowsTheDocumentOfThePrinterInBoldWhereTheStreamSaysSo)
{
    ensureApplication();
    QTemporaryDir dir;
    TUserPrinterSettings::SetFilePath(dir.filePath(QStringLiteral("user.ini")));
    TTextPrinter tp(QStringLiteral("file:/dev/null"));
    ComposeTwoPages(tp);
    tp.SetBold(true);
    tp.WriteLn(QStringLiteral("Totale € 12,50"));
    tp.SetBold(false);
    TfrmTxt* w = Preview(tp);
    TUserPrinterSettings::SetFilePath({});
    EXPECT_FALSE(tp.CreatingDocument());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Due pagine"));
    const QString shown = w->txt->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Pagina 1\nCaffè 1,50 E\npiccolo\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Pagina 2\nFine\nTotale E 12,50"))) << shown.toStdString();
    const QTextBlock total = w->txt->document()->lastBlock();
    EXPECT_TRUE(total.begin().fragment().charFormat().font().bold());
    EXPECT_TRUE(w->txt->isVisible());
    EXPECT_FALSE(w->pb->isVisible());
    saveScreenshot(*w, QStringLiteral("tfrmtxt.png"));
    w->close();

    TfrmTxt leadingBlank;
    leadingBlank.PrintRaw("\r\nsotto\r\n");
    EXPECT_EQ(leadingBlank.txt->toPlainText(), QStringLiteral("\nsotto")) << "an empty first line is kept";
}

TEST(TfrmMotivStorni, OkNeedsAChosenReason)
{
    ensureApplication();
    TMotivStorni logic;
    // The list as Carica leaves it (reserved codes already out).
    logic.SetMotivi({{1, QStringLiteral("Errore di battitura")}, {3, QStringLiteral("Cliente insoddisfatto")}});
    TfrmMotivStorni dialog(logic);
    dialog.show();
    dialog.btnOk->click();
    EXPECT_TRUE(dialog.isVisible()) << "OK without a reason keeps the dialog open";
    EXPECT_EQ(logic.FMotStornoSelezionata, -1);
    dialog.lstMotivi->setCurrentRow(1);
    saveScreenshot(dialog, QStringLiteral("tfrmmotivstorni.png"));
    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(logic.FMotStornoSelezionata, 3);
}

} // namespace
