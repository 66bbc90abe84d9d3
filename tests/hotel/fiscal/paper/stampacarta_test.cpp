// The paper print: a kind with a registered form prints through it and keeps an archive copy
// when its setting asks; a kind without one goes to the text form; a failed copy never
// fails the print.
#include "common/core/prompt.h"
#include "common/log/filelogger.h"
#include "common/pdf/pdftools.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "hotel/fiscal/paper/registrolayoutdocumenti.h"
#include "hotel/fiscal/paper/stampadocumentocarta.h"
#include "testlayout.h"
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class StampaCartaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
        radice = dir.filePath(QStringLiteral("archivio"));
        QDir().mkpath(radice);
        imp.radice = radice;
        TFileLogger::SetLogRoot(dir.filePath(QStringLiteral("log")));
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        TFileLogger::SetLogRoot(QString());
    }

    // A written document of the kind with five lines (three sheets in the test form).
    static void prepara(TFattura1& d, TTipoDocumento tipo)
    {
        d.tipo = tipo;
        d.num = 42;
        d.data = EncodeDate(2025, 3, 14);
        d.FLastIdMovFisc = 17;
        for (int i = 1; i <= 5; ++i)
            d.AggiungiLinea(QStringLiteral("Voce %1").arg(i), Currency::fromDouble(10 * i), Currency::fromDouble(22),
                            Currency::fromDouble(22), false, 1, {}, {});
    }

    QStringList archivio() const
    {
        QStringList out;
        QDirIterator it(radice, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(radice).relativeFilePath(it.next());
        return out;
    }

    TStampaDocumentoCarta carta()
    {
        return TStampaDocumentoCarta(testo, [this] { return imp; }, &registro);
    }

    QTemporaryDir dir;
    QString radice;
    TImpostazioniArchivioPdf imp;
    TRegistroLayoutDocumenti registro;
    LayoutDiProva layout;
    TStampaDocumentoFile testo{QString(), nullptr};
    ScriptedPromptService prompts;
};

struct ArchiveCase
{
    const char* name;
    TTipoDocumento tipo;
    bool fatture, ricevute, proforme;
    const char* archiviato;   // "" none
};
void PrintTo(const ArchiveCase& c, std::ostream* os) { *os << c.name; }

class StampaCartaArchiveTest : public StampaCartaTest, public ::testing::WithParamInterface<ArchiveCase> {};

TEST_P(StampaCartaArchiveTest, PrintedDocumentIsArchivedOnlyWhenItsSettingAsks)
{
    const ArchiveCase& c = GetParam();
    imp.salvaFatturePdf = c.fatture;
    imp.salvaRicevutePdf = c.ricevute;
    imp.salvaProformeTrasfCamPdf = c.proforme;
    registro.Registra(c.tipo, &layout);
    TFattura1 d;
    prepara(d, c.tipo);
    d.exportPdfFileName = dir.filePath(QStringLiteral("stampa.pdf"));

    carta().Stampa(d);

    // The print itself went through the form: three sheets; the document is closed.
    EXPECT_TRUE(d.FNonAggiungere);
    ASSERT_EQ(PdfPages(d.exportPdfFileName), 3);
    EXPECT_TRUE(PdfText(d.exportPdfFileName, 3).contains(u"Voce 5"));
    const QString atteso = QString::fromUtf8(c.archiviato);
    if (atteso.isEmpty()) {
        EXPECT_TRUE(archivio().isEmpty()) << archivio().join(u' ').toStdString();
    } else {
        ASSERT_EQ(archivio(), QStringList{atteso});
        const QString copia = QDir(radice).filePath(atteso);
        ASSERT_EQ(PdfPages(copia), 3);
        for (int p = 1; p <= 3; ++p)
            EXPECT_TRUE(PdfText(copia, p).contains(QStringLiteral("foglio %1").arg(p))) << p;
    }
    EXPECT_TRUE(prompts.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StampaCartaArchiveTest,
    ::testing::Values(ArchiveCase{"InvoiceAsked", tdFattura, true, false, false, "DOCFISC/F/2025/marzo/17.pdf"},
                      ArchiveCase{"InvoiceNotAsked", tdFattura, false, true, true, ""},
                      ArchiveCase{"ReceiptAsked", tdRicevuta, false, true, false, "DOCFISC/R/2025/marzo/17.pdf"},
                      ArchiveCase{"ReceiptNotAsked", tdRicevuta, true, false, true, ""},
                      ArchiveCase{"ProFormaAsked", tdProforma, false, false, true, "DOCFISC/TrasfCam/17.pdf"},
                      ArchiveCase{"ProFormaNotAsked", tdProforma, true, true, false, ""},
                      ArchiveCase{"DeliveryNoteNeverArchived", tdDdt, true, true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArchiveFailureCase
{
    const char* name;
    bool radiceVuota;
    int codice;
    const char* motivo;
};
void PrintTo(const ArchiveFailureCase& c, std::ostream* os) { *os << c.name; }

class StampaCartaFailureTest : public StampaCartaTest, public ::testing::WithParamInterface<ArchiveFailureCase> {};

TEST_P(StampaCartaFailureTest, FailedArchiveCopyWarnsOnceAndThePrintCompletes)
{
    const ArchiveFailureCase& c = GetParam();
    imp.salvaFatturePdf = true;
    if (c.radiceVuota)
        imp.radice.clear();
    registro.Registra(tdFattura, &layout);
    TFattura1 d;
    prepara(d, tdFattura);
    d.FLastIdMovFisc = c.codice;
    d.exportPdfFileName = dir.filePath(QStringLiteral("stampa.pdf"));

    EXPECT_NO_THROW(carta().Stampa(d));

    EXPECT_EQ(PdfPages(d.exportPdfFileName), 3);
    EXPECT_TRUE(archivio().isEmpty());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.endsWith(QString::fromUtf8(c.motivo))) << prompts.asked()[0].text.toStdString();
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("log/ArchivioPdf"))).entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StampaCartaFailureTest,
    ::testing::Values(ArchiveFailureCase{"EmptyRoot", true, 17, "cartella dei documenti clienti non impostata."},
                      ArchiveFailureCase{"UnwrittenDocument", false, -1, "un documento senza codice."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StampaCartaTest, KindWithoutAFormPrintsTheTextFormAndArchivesItWhenAsked)
{
    imp.salvaRicevutePdf = true;
    registro.Registra(tdFattura, &layout);   // another kind's form does not apply
    TFattura1 d;
    prepara(d, tdRicevuta);
    d.exportPdfFileName = dir.filePath(QStringLiteral("ricevuta.txt"));

    carta().Stampa(d);

    QFile f(d.exportPdfFileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), TStampaDocumentoFile::TestoDocumento(d));
    ASSERT_EQ(archivio(), QStringList{QStringLiteral("DOCFISC/R/2025/marzo/17.pdf")});
    const QString copia = PdfText(QDir(radice).filePath(archivio().first()));
    EXPECT_TRUE(copia.contains(u"Voce 5")) << copia.toStdString();
}

TEST_F(StampaCartaTest, RemovedFormFallsBackToTheTextForm)
{
    registro.Registra(tdFattura, &layout);
    registro.Registra(tdFattura, nullptr);
    EXPECT_EQ(registro.Layout(tdFattura), nullptr);
    TFattura1 d;
    prepara(d, tdFattura);
    d.exportPdfFileName = dir.filePath(QStringLiteral("fattura.txt"));
    carta().Stampa(d);
    QFile f(d.exportPdfFileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("F 42 del 14/03/2025"));
}

} // namespace
