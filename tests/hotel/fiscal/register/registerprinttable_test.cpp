#include "hotel/fiscal/register/registerprinttable.h"
#include <gtest/gtest.h>
#include <QStringList>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;

namespace {

struct Job
{
    QStringList printed;
};

} // namespace

TEST(RegisterPrintTable, EachProtocolAndKindRunsItsOwnRenderer)
{
    TRegisterPrintTable<Job> table;
    table.Register(TECRDocumento::Scontrino, {4, 12}, [](Job& j) { j.printed << QStringLiteral("custom receipt"); });
    table.Register(TECRDocumento::FatturaFiscale, 17, [](Job& j) { j.printed << QStringLiteral("tm-t801fv invoice"); });

    Job job;
    table.Print(TECRDocumento::Scontrino, 12, job);
    table.Print(TECRDocumento::FatturaFiscale, 17, job);
    EXPECT_EQ(job.printed, (QStringList{QStringLiteral("custom receipt"), QStringLiteral("tm-t801fv invoice")}));
    EXPECT_TRUE(table.Supports(TECRDocumento::Scontrino, 4));
    EXPECT_FALSE(table.Supports(TECRDocumento::Proforma, 17));
    EXPECT_FALSE(table.Supports(TECRDocumento::Scontrino, 22));
}

TEST(RegisterPrintTable, AMissingRendererRaisesTheKindsTextAndPrintsNothing)
{
    TRegisterPrintTable<Job> table;
    table.Register(TECRDocumento::FatturaFiscale, 17, [](Job& j) { j.printed << QStringLiteral("x"); });
    struct Case
    {
        TECRDocumento kind;
        int protocol;
        QString text;
    } cases[] = {
        {TECRDocumento::Proforma, 17, QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle proforme.")},
        {TECRDocumento::Fattura, 17, QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle fatture.")},
        {TECRDocumento::FatturaFiscale, 2, QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle fatture.")},
        {TECRDocumento::Scontrino, 19, QStringLiteral("Il registratore di cassa specificato non supporta la stampa richiesta.")},
        {TECRDocumento::Scontrino, 22, QStringLiteral("Protocollo del registratore di cassa sconosciuto (22).")},
    };
    for (const Case& c : cases) {
        Job job;
        EXPECT_EQ(raised([&] { table.Print(c.kind, c.protocol, job); }), c.text) << c.protocol;
        EXPECT_TRUE(job.printed.isEmpty());
    }
}

TEST(RegisterPrintTable, AProtocolIsClaimedByOneRendererOnly)
{
    TRegisterPrintTable<Job> table;
    table.Register(TECRDocumento::Scontrino, 13, [](Job&) {});
    EXPECT_EQ(raised([&] { table.Register(TECRDocumento::Scontrino, 13, [](Job&) {}); }),
              QStringLiteral("Stampa del protocollo 13 già registrata."));
    EXPECT_EQ(raised([&] { table.Register(TECRDocumento::Scontrino, -1, [](Job&) {}); }),
              QStringLiteral("Protocollo del registratore di cassa sconosciuto (-1)."));
    EXPECT_NO_THROW(table.Register(TECRDocumento::Proforma, 13, [](Job&) {}));
    table.Clear();
    EXPECT_FALSE(table.Supports(TECRDocumento::Scontrino, 13));
}
