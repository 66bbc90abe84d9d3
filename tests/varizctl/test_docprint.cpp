// doc-print: bad usage, a missing document and an output that cannot be written are refused
// with the reason on stderr and leave no file.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class DocPrintCtl : public CtlFixture {};

TEST_F(DocPrintCtl, BadUsageExitsTwo)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    const QString out = path(QStringLiteral("doc.pdf"));
    const QStringList cases[] = {
        {QStringLiteral("7")},                                                        // no output
        {QStringLiteral("7"), QStringLiteral("--pdf"), out, QStringLiteral("--text"), out}, // both
        {QStringLiteral("abc"), QStringLiteral("--pdf"), out},                        // code not a number
        {QStringLiteral("0"), QStringLiteral("--pdf"), out},
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("--pdf"), out},
        {QStringLiteral("7"), QStringLiteral("--pdf"), out, QStringLiteral("--printer"), QStringLiteral("x")},
    };
    for (const QStringList& args : cases) {
        const CtlRun r = ctl(QStringList{QStringLiteral("doc-print"), QStringLiteral("--db"), db} + args);
        EXPECT_EQ(r.code, 2) << args.join(u' ').toStdString() << r;
        EXPECT_TRUE(r.err.contains(QStringLiteral("uso: varizctl doc-print"))) << r;
    }
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(DocPrintCtl, MissingDocumentOrUnwritableOutputFailsWithTheReason)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    CtlRun r = ctl({QStringLiteral("doc-print"), QStringLiteral("--db"), db, QStringLiteral("99"), QStringLiteral("--text"),
                    path(QStringLiteral("doc.txt"))});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_EQ(r.err, QStringLiteral("Documento 99 inesistente\n"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("doc.txt"))));

    ASSERT_EQ(ctl({QStringLiteral("sql"), QStringLiteral("--db"), db,
                   QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TOTALE, SPLITPAYMENT, "
                                  "FLAG_EMESSOTAXFREE, ALLEGATI, INVIATONBR) VALUES (7, 'R', 1, DATE '2025-03-14', 0, "
                                  "' ', ' ', ' ', ' ')")})
                  .code,
              0);
    r = ctl({QStringLiteral("doc-print"), QStringLiteral("--db"), db, QStringLiteral("7"), QStringLiteral("--pdf"),
             path(QStringLiteral("manca/doc.pdf"))});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Impossibile scrivere il file pdf "))) << r;
}

} // namespace
} // namespace variz::test
