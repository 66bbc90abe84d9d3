// ecr-render and ecr-print: bad usage, a print refused while the register link is off, and
// the company tables read by a print.
#include "ctlfixture.h"
#include "hotel/fiscal/register/fakeregisterhost.h"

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

// The invoice of an agency that receives electronic invoices carries the courtesy lines;
// that needs the agency row of the company database.
TEST_F(EcrCtl, PrintReadsTheAgencyOfAnInvoice)
{
    ASSERT_EQ(ctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}).code, 0);
    FakeRegisterHost host(QList<FakeRegisterHost::Reply>(40, {{"[0]", 0}}));
    const auto setting = [&](const char* key, const QString& value, const char* level) {
        const CtlRun r = ctl({QStringLiteral("setting-set"), QLatin1String(key), value, QStringLiteral("--level"),
                              QLatin1String(level)});
        ASSERT_EQ(r.code, 0) << key << r;
    };
    setting("HR_Ext7Attivo", QStringLiteral("si"), "workstation");
    setting("7Ext_Rc_Tipo", QStringLiteral("13"), "workstation");
    setting("7Ext_Rc_HostPort", QString::number(host.port), "workstation");
    setting("HR_FattElett_Attivo", QStringLiteral("si"), "company");
    for (const char* sql : {"INSERT INTO AGENZIE (CODICE, RAGSOC, NAZIONE, CODDESTPA, OBSOLETO) VALUES (5, 'Ag', 'IT', "
                            "'ABC1234', ' ')",
                            "INSERT INTO AGENZIE (CODICE, RAGSOC, NAZIONE, CODDESTPA, OBSOLETO) VALUES (6, 'Ag', 'IT', "
                            "'0000000', ' ')"})
        ASSERT_EQ(ctl({QStringLiteral("sql"), QLatin1String(sql)}).code, 0) << sql;
    struct Case
    {
        int agenzia;
        bool cortesia;
    };
    for (const Case& c : {Case{5, true}, Case{6, false}, Case{9, false}}) {
        const QString doc = path(QStringLiteral("fattura%1.json").arg(c.agenzia));
        {
            QFile f(doc);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral(R"({"tipo": 1, "num": 3, "tipocliente": 2, "cod_agenzia": %1, "totale": "10",
                    "linee": [{"descrizione": "Pernottamento", "importo": "10", "reparto": 1}], "scrittura": {}})")
                        .arg(c.agenzia)
                        .toUtf8());
        }
        const CtlRun r = ctl({QStringLiteral("ecr-print"), QStringLiteral("--kind"), QStringLiteral("invoice"), doc});
        EXPECT_EQ(r.code, 0) << c.agenzia << r;
        EXPECT_EQ(r.out.contains(QStringLiteral("Stampa priva di")), c.cortesia) << c.agenzia << r;
    }
}

} // namespace
} // namespace variz::test
