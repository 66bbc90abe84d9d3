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
