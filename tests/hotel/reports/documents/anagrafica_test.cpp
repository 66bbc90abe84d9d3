// The master data the document issue corrects: a company stored with its accounting export
// record in one transaction (or not at all, with the reason), the duplicate check of VAT
// numbers and tax codes, a nation's ISO code, and the public-administration invoice data.
#include "common/core/errors.h"
#include "emissionefixture.h"
#include "hotel/reports/documents/anagraficaditta.h"
#include "hotel/reports/documents/datifattelettpa.h"
#include "hotel/reports/documents/nazioneiso.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class AnagraficaTest : public EmissioneFixture {};

TEST_F(AnagraficaTest, NewCompanyIsStoredWithItsExportRecordOrNotAtAll)
{
    TAnagraficaDitta d(conn(), TAnagraficaDitta::Ditta);
    d.Nuova();
    d.Imposta(QStringLiteral("RAGSOC"), Variant(QStringLiteral("Beta Spa")));
    d.Imposta(QStringLiteral("PARTIVA"), Variant(QStringLiteral("09999999999")));
    d.Imposta(QStringLiteral("NAZIONE"), Variant(QStringLiteral("I")));
    const int codice = d.Salva(*azienda);
    EXPECT_EQ(count(QStringLiteral("AGENZIE"), QStringLiteral("CODICE = %1 AND RAGSOC = 'Beta Spa'").arg(codice)), 1);
    EXPECT_EQ(exportRecords(), QStringList{QStringLiteral("3~%1~Beta Spa~~~~~09999999999~~~I~").arg(codice)});

    TAnagraficaDitta guasta(conn(), TAnagraficaDitta::Ditta);
    guasta.Nuova();
    guasta.Imposta(QStringLiteral("RAGSOC"), Variant(QString(200, u'x'))); // longer than the column
    EXPECT_THROW(guasta.Salva(*azienda), Exception);
    EXPECT_EQ(guasta.chiave(), 0);
    EXPECT_EQ(exportRecords().size(), 1) << "the failed company left no export record";
    EXPECT_EQ(count(QStringLiteral("AGENZIE")), 3);
}

TEST_F(AnagraficaTest, VatNumberOrTaxCodeOfAnotherCompanyIsRefused)
{
    exec(QStringLiteral("UPDATE AGENZIE SET PARTIVA = NULL, CODFISC = NULL WHERE CODICE = 5"));
    TAnagraficaDitta nuova(conn(), TAnagraficaDitta::Ditta);
    nuova.Nuova();
    nuova.Imposta(QStringLiteral("RAGSOC"), Variant(QStringLiteral("Copia")));
    nuova.Imposta(QStringLiteral("PARTIVA"), Variant(QStringLiteral("01234567890")));
    EXPECT_TRUE(nuova.Duplicati().endsWith(QStringLiteral("Impossibile salvare l'anagrafica!")));
    EXPECT_TRUE(nuova.Duplicati().contains(QStringLiteral("7 - Alfa Srl")));
    EXPECT_THROW(nuova.Salva(*azienda), Exception);

    TAnagraficaDitta stessa(conn(), TAnagraficaDitta::Ditta);
    ASSERT_TRUE(stessa.Carica(7));
    EXPECT_EQ(stessa.Duplicati(), QString()) << "a company is no duplicate of itself";
    exec(QStringLiteral("UPDATE AGENZIE SET OBSOLETO = 'S' WHERE CODICE = 7"));
    EXPECT_EQ(nuova.Duplicati(), QString()) << "an obsolete company holds nothing";
}

TEST_F(AnagraficaTest, ExemptionNatureOnlyForAZeroRateAndItalyByTrimmedCode)
{
    TAnagraficaDitta d(conn(), TAnagraficaDitta::Ditta);
    d.Nuova();
    for (const auto& [aliquota, abilitata] : std::vector<std::pair<Variant, bool>>{
             {Variant::null(), false}, {Variant(1), false}, {Variant(3), true}}) {
        d.Imposta(QStringLiteral("IDALIQUOTAIVA"), aliquota);
        EXPECT_EQ(d.NaturaEsenzioneAbilitata(), abilitata);
    }
    for (const auto& [nazione, italiana] : std::vector<std::pair<QString, bool>>{
             {QString(), true}, {QStringLiteral(" ita "), true}, {QStringLiteral("it"), true}, {QStringLiteral("D"), false}}) {
        d.Imposta(QStringLiteral("NAZIONE"), Variant(nazione));
        EXPECT_EQ(d.Italiana(), italiana) << nazione.toStdString();
    }
}

TEST_F(AnagraficaTest, NationIsoCodeIsStoredByItsBoundCode)
{
    exec(QStringLiteral("INSERT INTO NAZ (ID, NAZIONE, SIGLA) VALUES (901, 'Costa d''Avorio', 'C''I')"));
    TNazioneISO n(conn(), QStringLiteral("C'I"));
    ASSERT_TRUE(n.trovata());
    EXPECT_FALSE(n.Salva(QStringLiteral("  ")));
    EXPECT_TRUE(n.Salva(QStringLiteral(" ci")));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT ISO FROM NAZ WHERE ID = 901")).toString(), QStringLiteral("CI"));
    EXPECT_FALSE(TNazioneISO(conn(), QStringLiteral("ZZ")).Salva(QStringLiteral("ZZ")));
}

TEST(DatiFattElettPA, CodesNeedSectionDocumentAndCig)
{
    TDatiFattElettPA d;
    EXPECT_EQ(d.Errore(false), QString());
    EXPECT_EQ(d.Errore(true), QStringLiteral("Sezione non valorizzata!"));
    d.Sezione = 1;
    EXPECT_EQ(d.Errore(true), QStringLiteral("Id Documento non valorizzato!"));
    d.IdDocumento = QStringLiteral("ORD-1");
    EXPECT_EQ(d.Errore(true), QStringLiteral("Codice CIG non valorizzato!"));
    d.CodiceCIG = QStringLiteral("Z123");
    EXPECT_EQ(d.Errore(true), QString()) << "the CUP may stay empty";
}

} // namespace
