// The tourist tax inside the nightly posting, as a table of stays against the tax rows written.
#include "postingfixture.h"
#include <gtest/gtest.h>
#include <vector>

using namespace variz;
using variz::test::Marzo;

namespace {

struct TassaCase
{
    const char* name;
    std::vector<const char*> setup;
    void (*impostazioni)(TTassaSoggiornoSettings&);
    int oggi;
    QStringList attesi; // DATA|NOTE|IMPORTO|QUANT|CODAG of the tax charges from the 1st of March
};

void fissa(TTassaSoggiornoSettings& s)
{
    s.Modo = 1;
}

class PostingTassaTest : public test::PostingFixture, public ::testing::WithParamInterface<TassaCase>
{
};

TEST_P(PostingTassaTest, PostsTheTaxRowsOfTheDays)
{
    const TassaCase& c = GetParam();
    exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, IMPORTOTASSA) VALUES (1, 'Adulto', 'A', 'S', 2)");
    exec("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, IMPORTOTASSA) VALUES (2, 'Bambino', 'B', ' ', 1)");
    for (const char* sql : c.setup)
        exec(sql);
    TTassaSoggiornoSettings tassa;
    tassa.CodiceExtra = 50;
    c.impostazioni(tassa);
    imp.tassa = tassa;
    imp.voceTassa = TTassaPosting::VoceTassa{6, -1, -1};
    posta(Marzo(c.oggi));
    EXPECT_EQ(rows(QStringLiteral("SELECT DATA, NOTE, IMPORTO, QUANT, CODAG FROM ADDEBITI "
                                  "WHERE CODEXTRA = 50 AND CODVOCE = 6 AND DATA >= '2026-03-01' ORDER BY DATA, ID")),
              c.attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PostingTassaTest,
    ::testing::Values(
        TassaCase{"ADayWithoutTaxPostsNoRow", {"UPDATE TIPIPAX SET IMPORTOTASSA = 0"}, fissa, 1, {}},
        TassaCase{"TwoPersonTypesOnADayPostTwoRows",
                  {"INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO) VALUES (1000, 2, 1, 20)"},
                  fissa, 1, {"01/03/2026|Tassa S. 2 Adulto|4|2|0", "01/03/2026|Tassa S. 1 Bambino|1|1|0"}},
        TassaCase{"ATypeMissingFromThePersonTypesIsNamedPax",
                  {"UPDATE DETTPAXRETTA SET IDTIPOPAX = 9"},
                  [](TTassaSoggiornoSettings& s) {
                      s.Modo = 2;
                      s.LimitiImporti[0] = {Currency::fromUnits(0), Currency::fromUnits(1000), Currency::fromRaw(15000)};
                  },
                  1, {"01/03/2026|Tassa S. 2 pax|3|2|0"}},
        TassaCase{"AnExcludedReservationIsNotTaxedOnTheFolio",
                  {"UPDATE PRENOTAZ SET ESCLUDITASSASOGGIORNO = 'S'"}, fissa, 1, {}},
        TassaCase{"SeparateTaxChargesAnAgencyStayWithoutCredit",
                  {"UPDATE PRENOTAZ SET AGENZIA = 7, TIPOCREDITO = 0, TIPOCREDITOTASSA = 1"},
                  [](TTassaSoggiornoSettings& s) {
                      s.Modo = 1;
                      s.Gestione = 1;
                  },
                  1, {"01/03/2026|Tassa S. 2 Adulto|4|2|7"}},
        TassaCase{"SeparateTaxLeavesAGuestStayAlone", {},
                  [](TTassaSoggiornoSettings& s) {
                      s.Modo = 1;
                      s.Gestione = 1;
                  },
                  1, {}},
        TassaCase{"ADayOutsideTheValidityIsNotTaxed", {},
                  [](TTassaSoggiornoSettings& s) {
                      s.Modo = 1;
                      s.ValidaDal = Marzo(2);
                      s.ValidaAl = Marzo(2);
                  },
                  3, {"02/03/2026|Tassa S. 2 Adulto|4|2|0"}},
        TassaCase{"APackageIsTaxedForTheDaysLeftUnderTheLimit",
                  {"UPDATE PRENOTAZ SET ARRIVO = '2026-02-25', PARTENZA = '2026-03-06'",
                   "UPDATE DETTPREN SET PACCHETTO = 'S', AL = '2026-03-06'",
                   "INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, RETTA, PACCHETTO) "
                   "VALUES (999, 100, '2026-02-25', '2026-03-01', 'MP', 2, 80, ' ')",
                   "INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO) VALUES (999, 1, 2, 40)"},
                  [](TTassaSoggiornoSettings& s) {
                      s.Modo = 1;
                      s.LimiteGiorni = 7;
                  },
                  1, {"01/03/2026|Tassa S. 2 Adulto|12|2|0"}},
        TassaCase{"APackageAfterTheLimitIsUsedUpIsNotTaxed",
                  {"UPDATE PRENOTAZ SET ARRIVO = '2026-02-25', PARTENZA = '2026-03-06'",
                   "UPDATE DETTPREN SET PACCHETTO = 'S', AL = '2026-03-06'",
                   "INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, RETTA, PACCHETTO) "
                   "VALUES (999, 100, '2026-02-25', '2026-03-01', 'MP', 2, 80, ' ')",
                   "INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO) VALUES (999, 1, 2, 40)"},
                  [](TTassaSoggiornoSettings& s) {
                      s.Modo = 1;
                      s.LimiteGiorni = 4;
                  },
                  1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
