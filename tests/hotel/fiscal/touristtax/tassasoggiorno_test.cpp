#include "common/core/errors.h"
#include "hotel/fiscal/touristtax/tassasoggiorno.h"
#include "hotel/settings/params/parametriazienda.h"
#include <gtest/gtest.h>
#include <QMap>

using namespace variz;

namespace {

Currency eur(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// Bands of a night's price per person: up to 50, 50,01 to 100, 100,01 to 200.
TTassaSoggiornoSettings banded()
{
    TTassaSoggiornoSettings s;
    s.Modo = 2;
    s.LimitiImporti[0] = {eur("0"), eur("50"), eur("1")};
    s.LimitiImporti[1] = {eur("50.01"), eur("100"), eur("2")};
    s.LimitiImporti[2] = {eur("100.01"), eur("200"), eur("3.5")};
    return s;
}

struct Case
{
    const char* name;
    const char* tratt;
    const char* pacchetto;
    int quantita;
    const char* prezzo;
    const char* retta;
    int giorni;
    const char* expected; // nullptr: no band
};

} // namespace

TEST(TassaSoggiorno, CalcolaImportoTassaOverTheBands)
{
    const Case cases[] = {
        {"first band", "BB", "", 2, "30", "0", 1, "2"},
        {"upper bound included", "BB", "", 1, "50", "0", 1, "1"},
        {"lower bound included", "BB", "", 1, "50.01", "0", 1, "2"},
        {"between bands", "BB", "", 1, "50.005", "0", 1, nullptr},
        {"third band", "MP", "", 3, "150", "0", 1, "10.5"},
        {"above every band", "PC", "", 1, "250", "0", 1, nullptr},
        {"AP: rate per person", "AP", "", 4, "999", "240", 1, "8"},       // 240 / 4 = 60
        {"package: price per day", "BB", "S", 2, "420", "0", 7, "4"},     // 420 / 7 = 60
        {"AP package", "AP", "S", 2, "0", "700", 7, "2"},                 // 700 / 2 / 7 = 50
        {"division keeps four decimals", "BB", "S", 1, "150.0001", "0", 3, "1"}, // 50.0000333 -> 50
        {"no persons", "AP", "", 0, "0", "100", 1, "0"},
    };
    TTassaSoggiornoBase tax(banded());
    const TDateTime dal = EncodeDate(2024, 7, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&] {
            return tax.CalcolaImportoTassa(QLatin1String(c.tratt), QLatin1String(c.pacchetto), c.quantita,
                                           eur(c.prezzo), eur(c.retta), dal, dal + c.giorni);
        };
        if (!c.expected) {
            try {
                run();
                ADD_FAILURE() << "a price in no band passed";
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Importo non riconducibile a nessuno scaglione impostato "
                                                      "nella configurazione corrente."));
            }
        } else {
            EXPECT_EQ(run(), eur(c.expected));
        }
    }
}

TEST(TassaSoggiorno, PackageWithoutDaysIsRefused)
{
    TTassaSoggiornoBase tax(banded());
    const TDateTime d = EncodeDate(2024, 7, 1);
    EXPECT_THROW(tax.CalcolaImportoTassa(QStringLiteral("BB"), QStringLiteral("S"), 1, eur("10"), eur("0"), d, d),
                 Exception);
}

TEST(TassaSoggiorno, LimitsAsWrittenInTheSettings)
{
    struct L
    {
        const char* text;
        const char* lo;
        const char* hi;
    } cases[] = {
        {"1.000,00;2.000,00", "1000", "2000"},
        {"0;50,5", "0", "50.5"},
        {" 10 ; 20 ", "10", "20"},
        {"10", "0", "0"},
        {"dieci;20", "0", "0"},
        {"", "0", "0"},
    };
    for (const L& c : cases) {
        Currency lo, hi;
        TTassaSoggiornoSettings::LeggiLimite(QString::fromUtf8(c.text), lo, hi);
        EXPECT_EQ(lo, eur(c.lo)) << c.text;
        EXPECT_EQ(hi, eur(c.hi)) << c.text;
    }
}

TEST(TassaSoggiorno, SettingsAreReadFromCompanyAndWorkstation)
{
    TParamList company, workstation;
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_MODO"), QStringLiteral("2"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_EXTRA"), QStringLiteral("17"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_LIMITEGG"), QStringLiteral("5"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_GESTIONE"), QStringLiteral("1"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_VALE_DAL"), QStringLiteral("01/04/2024"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_VALE_AL"), QStringLiteral("non una data"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_LIMITE2"), QStringLiteral("1.000,00;2.000,00"));
    company.Append(QStringLiteral("H_TASSA_SOGGIORNO_IMPORTO2"), QStringLiteral("2,50"));
    company.Append(QStringLiteral("H_Pagamenti_TassaSoggiornoAgenzia"), QStringLiteral("3"));
    workstation.Append(QStringLiteral("H_StampaTassaSoggiornoSeparata"), QStringLiteral("Stampante 2"));
    TParametriAzienda params(QStringLiteral("AZ"), company, workstation, QStringLiteral("PC1"));

    TTassaSoggiornoBase tax(params);
    EXPECT_EQ(tax.Modo(), 2);
    EXPECT_EQ(tax.CodiceExtra(), 17);
    EXPECT_EQ(tax.LimiteGiorni(), 5);
    EXPECT_EQ(tax.GetGestione(), tsgSeparata);
    EXPECT_EQ(tax.DestinazioneStampaGestSep, QStringLiteral("Stampante 2"));
    EXPECT_EQ(tax.TipoPagamentoCaricoAgenzia, 3);
    EXPECT_EQ(tax.FValidaDal, EncodeDate(2024, 4, 1));
    EXPECT_EQ(tax.FValidaAl, TTassaSoggiornoSettings::DataNonImpostata);
    EXPECT_EQ(tax.LimitiImporti[1].ImportoMin, eur("1000"));
    EXPECT_EQ(tax.LimitiImporti[1].ImportoMax, eur("2000"));
    EXPECT_EQ(tax.LimitiImporti[1].Importo, eur("2.5"));
    EXPECT_EQ(tax.LimitiImporti[0].Importo, eur("0"));

    TParametriAzienda empty(QStringLiteral("AZ"), TParamList(), TParamList(), QStringLiteral("PC1"));
    TTassaSoggiornoBase defaults(empty);
    EXPECT_EQ(defaults.Modo(), -1);
    EXPECT_EQ(defaults.CodiceExtra(), -1);
    EXPECT_EQ(defaults.GetGestione(), tsgAddebiti);
}

TEST(TassaSoggiorno, ValidityPeriod)
{
    TTassaSoggiornoSettings s;
    s.ValidaDal = EncodeDate(2024, 4, 1);
    s.ValidaAl = EncodeDate(2024, 10, 31);
    TTassaSoggiornoBase tax(s);
    EXPECT_FALSE(tax.PeriodoTassaSoggiornoValido(EncodeDate(2024, 3, 31)));
    EXPECT_TRUE(tax.PeriodoTassaSoggiornoValido(EncodeDate(2024, 4, 1)));
    EXPECT_TRUE(tax.PeriodoTassaSoggiornoValido(EncodeDate(2024, 10, 31) + 0.75));
    EXPECT_FALSE(tax.PeriodoTassaSoggiornoValido(EncodeDate(2024, 11, 1)));

    for (int unset = 0; unset < 2; ++unset) {
        TTassaSoggiornoSettings open = s;
        (unset == 0 ? open.ValidaDal : open.ValidaAl) = TTassaSoggiornoSettings::DataNonImpostata;
        EXPECT_TRUE(TTassaSoggiornoBase(open).PeriodoTassaSoggiornoValido(EncodeDate(2030, 1, 1)));
    }
}

namespace {

class FakeFonte : public TTassaSoggiornoFonte
{
public:
    QMap<int, TRigaRettaTassa> righe;
    TRigaRettaTassa RigaRetta(int idDettPren) override { return righe.value(idDettPren); }
    Currency ImportoPeriodico(int idTipoPax, TDateTime giorno) override
    {
        return idTipoPax == 3 && giorno >= EncodeDate(2024, 7, 2) ? eur("0.5") : eur("0.25");
    }
};

// Two adults (type 1, price 60) and an exempt child (type 2) on line 10; type 3 periodic.
FakeFonte fonte()
{
    FakeFonte f;
    TRigaRettaTassa riga;
    riga.tratt = QStringLiteral("BB");
    riga.linee = {TLineaOccupanti{1, 2, eur("60"), false, eur("1.5"), false},
                  TLineaOccupanti{2, 1, eur("30"), true, eur("1"), false},
                  TLineaOccupanti{3, 1, eur("60"), false, eur("9"), true}};
    f.righe.insert(10, riga);
    return f;
}

} // namespace

TEST(TassaSoggiorno, DetailsOfANightByMode)
{
    FakeFonte f = fonte();
    const TDateTime d1 = EncodeDate(2024, 7, 1);

    TTassaSoggiornoSettings fixed;
    fixed.Modo = 1;
    TTassaSoggiorno fissa(fixed);
    fissa.SetFonte(&f);
    TDettTassaSoggiornoArray dett;
    fissa.AggiungiDettaglio(10, dett, d1 + 1, 1, d1, d1 + 3, d1 + 3, false);
    ASSERT_EQ(dett.size(), 1);
    const auto& pax = dett[0].tipiPax;
    ASSERT_EQ(pax.size(), 4);
    EXPECT_EQ(pax[0].id, 1);
    EXPECT_EQ(pax[1].id, 2);
    EXPECT_EQ(pax[0].importoTassa, eur("1.5"));
    EXPECT_EQ(pax[2].importoTassa, eur("0")) << "exempt";
    EXPECT_EQ(pax[3].importoTassa, eur("0.5")) << "periodic amount of the night";

    fissa.AggiungiDettaglio(10, dett, d1 + 1, 1, d1, d1 + 3, d1 + 3, true);
    ASSERT_EQ(dett.size(), 1) << "the entry of the same night and line is reused";
    EXPECT_EQ(dett[0].tipiPax.size(), 3) << "exempt types left out";

    TTassaSoggiorno scaglioni(banded());
    scaglioni.SetFonte(&f);
    TDettTassaSoggiornoArray dett2;
    scaglioni.AggiungiDettaglio(10, dett2, d1, 1, d1, d1 + 3, d1 + 3, true);
    ASSERT_EQ(dett2[0].tipiPax.size(), 3);
    EXPECT_EQ(dett2[0].tipiPax[0].importoTassa, eur("2")) << "band 2 per person";
    EXPECT_EQ(dett2[0].tipiPax[0].prezzoPrenotazione, eur("60"));

    TTassaSoggiorno senzaFonte(banded());
    EXPECT_THROW(senzaFonte.AggiungiDettaglio(10, dett2, d1, 1, d1, d1 + 3, d1 + 3, true), Exception);
}

TEST(TassaSoggiorno, SummariesCountAtMostTheDayLimit)
{
    FakeFonte f = fonte();
    TTassaSoggiornoSettings s = banded();
    s.LimiteGiorni = 2;
    TTassaSoggiorno tax(s);
    tax.SetFonte(&f);
    const TDateTime d1 = EncodeDate(2024, 7, 1);
    TDettTassaSoggiornoArray dett;
    for (int n = 0; n < 3; ++n)
        tax.AggiungiDettaglio(10, dett, d1 + n, 1, d1, d1 + 3, d1 + 3, true);

    TRiepTassaSoggiornoArray riep;
    TRiepDataTassaSoggiornoArray perData;
    TRiepDettTassaSoggiornoArray perRiga;
    tax.creaRiepiloghi(dett, riep, perData, perRiga);

    ASSERT_EQ(riep.size(), 3); // adult 1, adult 2, the periodic type
    for (const auto& r : riep) {
        EXPECT_EQ(r.numPax, 2);
        EXPECT_EQ(r.Importo, eur("4"));
    }
    ASSERT_EQ(perData.size(), 2) << "the third night is beyond the limit";
    EXPECT_EQ(perData[0].totale, eur("6"));
    ASSERT_EQ(perRiga.size(), 2);
    EXPECT_EQ(perRiga[0].idTipoPax, 1);
    EXPECT_EQ(perRiga[0].totaleTassa, eur("8"));
    ASSERT_EQ(perRiga[0].dettGiorn.size(), 2);
    EXPECT_EQ(perRiga[0].dettGiorn[0].numPax, 2);
    EXPECT_EQ(perRiga[0].dettGiorn[0].importo, eur("2"));

    s.LimiteGiorni = 0;
    TTassaSoggiorno unlimited(s);
    unlimited.creaRiepiloghi(dett, riep, perData, perRiga);
    EXPECT_EQ(riep[0].numPax, 3);
    EXPECT_EQ(perData.size(), 3);
}
