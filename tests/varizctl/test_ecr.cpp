// ecr-render and ecr-print: bad usage, and a print refused while the register link is off.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class EcrCtl : public CtlFixture
{
};

TEST_F(EcrCtl, RenderRefusesBadUsageAndUnknownFiles)
{
    EXPECT_EQ(ctl({QStringLiteral("ecr-render"), QStringLiteral("--protocol"), QStringLiteral("22"), QStringLiteral("--kind"),
                   QStringLiteral("receipt"), QStringLiteral("x.json")}).code, 2);
    EXPECT_EQ(ctl({QStringLiteral("ecr-render"), QStringLiteral("--protocol"), QStringLiteral("13"), QStringLiteral("--kind"),
                   QStringLiteral("ricevuta"), QStringLiteral("x.json")}).code, 2);
    const CtlRun r = ctl({QStringLiteral("ecr-render"), QStringLiteral("--protocol"), QStringLiteral("13"),
                          QStringLiteral("--kind"), QStringLiteral("receipt"), path(QStringLiteral("manca.json"))});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("Impossibile leggere il file"))) << r;
}

// The Micrelec (file and host) and Epson XML protocols render through the same table as
// the others: the command lines, or the one XML request.
TEST_F(EcrCtl, RenderShowsMicrelecAndEpsonXmlDocuments)
{
    const QString doc = path(QStringLiteral("doc.json"));
    {
        QFile f(doc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"tipo": 4, "linee": [{"descrizione": "Acqua/Frizzante", "importo": "1", "reparto": 1}], "scrittura": {}})");
    }
    struct Case
    {
        const char* protocollo;
        const char* tipo;
        const char* atteso;
    };
    for (const Case& c : {Case{"11", "receipt", "-Frizzante/"}, Case{"20", "prebill", "7/1/1/"},
                          Case{"18", "receipt", "<printerFiscalReceipt>"}, Case{"18", "invoice", "<beginNonFiscal"}}) {
        const CtlRun r = ctl({QStringLiteral("ecr-render"), QStringLiteral("--protocol"), QString::fromLatin1(c.protocollo),
                              QStringLiteral("--kind"), QString::fromLatin1(c.tipo), doc});
        EXPECT_EQ(r.code, 0) << c.protocollo << " " << c.tipo << r;
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(c.atteso))) << c.protocollo << " " << c.tipo << r;
    }
}

TEST_F(EcrCtl, PrintIsRefusedWhileTheRegisterLinkIsOff)
{
    ASSERT_EQ(ctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}).code, 0);
    const QString doc = path(QStringLiteral("doc.json"));
    {
        QFile f(doc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"tipo": 4, "linee": [{"descrizione": "Acqua", "importo": "1", "reparto": 1}], "scrittura": {}})");
    }
    const CtlRun r = ctl({QStringLiteral("ecr-print"), QStringLiteral("--kind"), QStringLiteral("receipt"), doc});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("non è attivo"))) << r;
}

} // namespace
} // namespace variz::test
