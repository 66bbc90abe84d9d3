// The PDF archive of printed fiscal documents: where each kind lands, replacing a copy, the
// page files joined in page order, and failures that write nothing, warn once and log.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/log/filelogger.h"
#include "common/pdf/archiviopdf.h"
#include "common/pdf/tpdfdocumentmanager.h"
#include "pdftools.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class ArchivioPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
        radice = dir.filePath(QStringLiteral("archivio"));
        ASSERT_TRUE(QDir().mkpath(radice));
        TFileLogger::SetLogRoot(dir.filePath(QStringLiteral("log")));
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        TFileLogger::SetLogRoot(QString());
    }

    // Every file below the folder, relative to it, sorted.
    static QStringList files(const QString& folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    QString logText()
    {
        QString all;
        for (const QString& f : files(dir.filePath(QStringLiteral("log")))) {
            QFile file(dir.filePath(QStringLiteral("log/") + f));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromLatin1(file.readAll());
        }
        return all;
    }

    const TDateTime quattordiciMarzo = EncodeDate(2025, 3, 14);
    QTemporaryDir dir;
    QString radice;
    ScriptedPromptService prompts;
};

struct KindCase
{
    const char* name;
    TDocumentType tipo;
    const char* percorso;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ArchivioKindTest : public ArchivioPdfTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ArchivioKindTest, DocumentLandsInTheFolderOfItsKindAndDate)
{
    PagineNumerate report(1);
    ASSERT_TRUE(ArchiviaDocumentoPdf(radice, QStringLiteral("X"), GetParam().tipo, report, quattordiciMarzo));
    EXPECT_EQ(files(radice), QStringList{QString::fromUtf8(GetParam().percorso)});
    EXPECT_TRUE(PdfText(QDir(radice).filePath(QString::fromUtf8(GetParam().percorso))).contains(u"Pagina 1 di 1"));
    EXPECT_TRUE(prompts.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchivioKindTest,
                         ::testing::Values(KindCase{"Invoice", dtFattura, "DOCFISC/F/2025/marzo/X.pdf"},
                                           KindCase{"Receipt", dtRicevuta, "DOCFISC/R/2025/marzo/X.pdf"},
                                           KindCase{"ProForma", dtProforma, "DOCFISC/TrasfCam/X.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchivioPdfTest, ThreePagesBecomeOnePdfInPageOrderWithNoPageFilesLeft)
{
    PagineNumerate report(3);
    ASSERT_TRUE(ArchiviaDocumentoPdf(radice, QStringLiteral("X"), dtFattura, report, quattordiciMarzo));
    const QString pdf = QDir(radice).filePath(QStringLiteral("DOCFISC/F/2025/marzo/X.pdf"));
    EXPECT_EQ(files(radice), QStringList{QStringLiteral("DOCFISC/F/2025/marzo/X.pdf")});
    ASSERT_EQ(PdfPages(pdf), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(PdfText(pdf, p).contains(QStringLiteral("Pagina %1 di 3").arg(p))) << p;
}

// Page 10 follows page 9, not page 1.
TEST_F(ArchivioPdfTest, PageFilesJoinInNumericOrder)
{
    PagineNumerate report(11);
    ASSERT_TRUE(ArchiviaDocumentoPdf(radice, QStringLiteral("X"), dtRicevuta, report, quattordiciMarzo));
    const QString pdf = QDir(radice).filePath(QStringLiteral("DOCFISC/R/2025/marzo/X.pdf"));
    ASSERT_EQ(PdfPages(pdf), 11);
    EXPECT_TRUE(PdfText(pdf, 10).contains(u"Pagina 10 di 11"));
    EXPECT_TRUE(PdfText(pdf, 2).contains(u"Pagina 2 di 11"));
}

TEST_F(ArchivioPdfTest, ArchivingTheSameCodeAgainReplacesItsCopyAndOtherCodesStay)
{
    PagineNumerate treProva(3, QStringLiteral("Prima")), unaProva(1, QStringLiteral("Seconda")),
        altro(1, QStringLiteral("Altro"));
    ASSERT_TRUE(ArchiviaDocumentoPdf(radice, QStringLiteral("X"), dtFattura, treProva, quattordiciMarzo));
    ASSERT_TRUE(ArchiviaDocumentoPdf(radice, QStringLiteral("Y"), dtFattura, altro, quattordiciMarzo));
    ASSERT_TRUE(ArchiviaDocumentoPdf(radice, QStringLiteral("X"), dtFattura, unaProva, quattordiciMarzo));

    const QDir mese(QDir(radice).filePath(QStringLiteral("DOCFISC/F/2025/marzo")));
    EXPECT_EQ(files(mese.path()), (QStringList{QStringLiteral("X.pdf"), QStringLiteral("Y.pdf")}));
    EXPECT_EQ(PdfPages(mese.filePath(QStringLiteral("X.pdf"))), 1);
    EXPECT_TRUE(PdfText(mese.filePath(QStringLiteral("X.pdf"))).contains(u"Seconda 1 di 1"));
    EXPECT_TRUE(PdfText(mese.filePath(QStringLiteral("Y.pdf"))).contains(u"Altro 1 di 1"));
}

// A failed copy writes nothing, shows one warning and leaves one log line naming the code.
struct FailureCase
{
    const char* name;
    std::function<QString(const QString& radice)> prepara;   // returns the root to use
    const char* codice;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ArchivioFailureTest : public ArchivioPdfTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ArchivioFailureTest, FailureWritesNothingWarnsOnceAndLogs)
{
    const FailureCase& c = GetParam();
    const QString usata = c.prepara(radice);
    const QStringList prima = files(radice);
    PagineNumerate report(3);
    EXPECT_FALSE(ArchiviaDocumentoPdf(usata, QString::fromUtf8(c.codice), dtFattura, report, quattordiciMarzo));
    EXPECT_EQ(files(radice), prima);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].type, MsgDlgType::Warning);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(QStringLiteral("Archiviazione pdf del documento %1 non riuscita: ")
                                                       .arg(QString::fromUtf8(c.codice))))
        << prompts.asked()[0].text.toStdString();
    const QString log = logText();
    EXPECT_EQ(log.count(u"Archiviazione pdf del documento"), 1) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ArchivioFailureTest,
    ::testing::Values(
        FailureCase{"EmptyRoot", [](const QString&) { return QString(); }, "X"},
        FailureCase{"BlankRoot", [](const QString&) { return QStringLiteral("  "); }, "X"},
        FailureCase{"MissingRoot", [](const QString& r) { return r + QStringLiteral("/manca"); }, "X"},
        // A file where a folder of the path should be: the folder cannot be made.
        FailureCase{"FolderCannotBeMade",
                    [](const QString& r) {
                        QFile f(r + QStringLiteral("/DOCFISC"));
                        f.open(QIODevice::WriteOnly);
                        return r;
                    },
                    "X"},
        // A folder where the document's file should be: nothing can be written there.
        FailureCase{"FileCannotBeWritten",
                    [](const QString& r) {
                        QDir().mkpath(r + QStringLiteral("/DOCFISC/F/2025/marzo/X.pdf"));
                        return r;
                    },
                    "X"},
        FailureCase{"CodeLeavingTheFolder", [](const QString& r) { return r; }, "../X"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchivioPdfTest, ExportReplacesTheNamedFileAndRefusesAMissingReport)
{
    const QString file = dir.filePath(QStringLiteral("uscita.pdf"));
    PagineNumerate prima(2, QStringLiteral("Prima")), seconda(1, QStringLiteral("Seconda"));
    EsportaReportPdf(file, &prima);
    EsportaReportPdf(file, &seconda);
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_TRUE(PdfText(file).contains(u"Seconda 1 di 1"));
    try {
        EsportaReportPdf(file, nullptr);
        ADD_FAILURE() << "a missing report was exported";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Impossibile esportare in pdf un report non definito."));
    }
    EXPECT_EQ(PdfPages(file), 1) << "a failed export keeps the earlier file";
}

} // namespace
