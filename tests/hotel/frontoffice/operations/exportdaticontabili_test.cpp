// The accounting export: the year's file against one written by hand, the leap-year rows,
// amounts and counts in the Italian format, the file name and a file that cannot be written.
#include "common/core/errors.h"
#include "common/db/statement.h"
#include "hotel/frontoffice/operations/exportdaticontabili.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class ExportDatiContabiliTest : public CompanyDbFixture
{
protected:
    void exec(const QString& sql)
    {
        Statement st(conn(), sql);
        st.execute();
    }
    static QByteArray leggi(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    QTemporaryDir dir;
};

TEST_F(ExportDatiContabiliTest, ACommonYearMatchesTheFileWrittenByHand)
{
    const QStringList sql{
        // Heading 2's name has a semicolon and an accent; heading 7 has no VOC row; 20 is outside.
        "INSERT INTO VOC (CODICE, VOCE) VALUES (1, 'Pernottamento')",
        "INSERT INTO VOC (CODICE, VOCE) VALUES (2, 'Bar;Caffè')",
        "INSERT INTO VOC (CODICE, VOCE) VALUES (20, 'Fuori')",
        // Two boards of one day and heading add up; other years and headings are left out.
        "INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, SCONTO, DIVERSI, TRATTAMENTO) VALUES ('2025-01-01', 1, 100, 10, 5, 'PC')",
        "INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, SCONTO, DIVERSI, TRATTAMENTO) VALUES ('2025-01-01', 1, 50, 0, 0, 'MP')",
        "INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, SCONTO, DIVERSI, TRATTAMENTO) VALUES ('2024-12-31', 1, 999, 0, 0, 'PC')",
        "INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, SCONTO, DIVERSI) VALUES ('2025-03-01', 2, 1234.5, 0, 0)",
        "INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, SCONTO, DIVERSI) VALUES ('2025-03-01', 20, 7, 0, 0)",
        "INSERT INTO TOTGIORN (DATA, DEFINITIVA, RICEVUTE, FATTURE, SCONTRINI, CASSAFATRIC, SOSPCAPARRE, SCONTI, "
        "CAPARREDETRATTE, COMMISSIONICCR, ALTREENTRATE, TOTALEAP, TOTALEPC, TOTALEMP, TOTALEBB, TOTALEPN, SCONTOAP, "
        "SCONTOPC, SCONTOMP, SCONTOBB, SCONTOPN, PRESENZEAP, ARRIVI, PARTENZE, CAMEREOCC, COLAZIONI, PASTI, RICEMESSE, "
        "EXSOSP) VALUES ('2025-12-31', 'S', 10, 20, 30, 40, 5, 1, 2, 3, 4, 1, 2, 3, 4, 5, 0.5, 0.5, 0.5, 0.5, 0.5, 2, "
        "2, 1, 1, 2, 4, 1, -7.25)",
        // 28 February: card, voucher, agency and open private documents; a kind "N" is left out.
        "INSERT INTO MOVFISC (CODICE, TIPO, DATA, TIPOCLI, TIPOPAG, TOTALE, SOSPESO, IMPO1, IVA1) "
        "VALUES (1, 'R', '2025-02-28', 'C', 'C', 100, 0, 81.97, 18.03)",
        "INSERT INTO MOVFISC (CODICE, TIPO, DATA, TIPOCLI, TIPOPAG, TOTALE, SOSPESO) VALUES (2, 'R', '2025-02-28', 'C', 'B', 30, 30)",
        "INSERT INTO MOVFISC (CODICE, TIPO, DATA, TIPOCLI, TIPOPAG, TOTALE, SOSPESO) VALUES (3, 'F', '2025-02-28', 'A', ' ', 200, 200)",
        "INSERT INTO MOVFISC (CODICE, TIPO, DATA, TIPOCLI, TIPOPAG, TOTALE, SOSPESO) VALUES (4, 'S', '2025-02-28', 'C', ' ', 10, 4)",
        "INSERT INTO MOVFISC (CODICE, TIPO, DATA, TIPOCLI, TIPOPAG, TOTALE, SOSPESO) VALUES (5, 'N', '2025-02-28', 'C', 'C', 999, 9)",
    };
    for (const QString& s : sql)
        exec(s);
    const QString file = dir.filePath(NomeFileDatiContabili(2025, false));

    esporta_dati_contabili(conn(), file, 2025, TFormatSettings::Italian());

    const QByteArray atteso = leggi(QStringLiteral(VARIZ_TEST_DATA_DIR "/operations/contab2025.csv"));
    const QByteArray scritto = leggi(file);
    EXPECT_EQ(scritto, atteso);
    const QList<QByteArray> righe = scritto.split('\n');
    EXPECT_EQ(righe.value(0).count(';') + 1, 107);
    for (const char* colonna : {";TotVoce7;", ";ScVoce7;", ";DivVoce7;", ";NettoVoce7;", ";TotBar,Caff\xe8;"})
        EXPECT_TRUE(righe.value(0).contains(colonna)) << colonna;
}

TEST_F(ExportDatiContabiliTest, TheFileNameCarriesTheYearAndTheAlternativeArchives)
{
    EXPECT_EQ(NomeFileDatiContabili(2025, false), QStringLiteral("contab2025.csv"));
    EXPECT_EQ(NomeFileDatiContabili(2024, true), QStringLiteral("contab2024a.csv"));
}

TEST_F(ExportDatiContabiliTest, AFileThatCannotBeWrittenRaises)
{
    EXPECT_THROW(esporta_dati_contabili(conn(), dir.filePath(QStringLiteral("manca/contab2025.csv")), 2025,
                                        TFormatSettings::Italian()),
                 Exception);
}

struct CasoIndice
{
    int mm, dd, indice;
};
class IndiceTest : public ::testing::TestWithParam<CasoIndice> {};

TEST_P(IndiceTest, DaysFollowTheLeapYearCalendar)
{
    EXPECT_EQ(TExportDati::Indice(GetParam().mm, GetParam().dd), GetParam().indice);
}
INSTANTIATE_TEST_SUITE_P(Giorni, IndiceTest,
                         ::testing::Values(CasoIndice{1, 1, 1}, CasoIndice{2, 28, 59}, CasoIndice{2, 29, 60},
                                           CasoIndice{3, 1, 61}, CasoIndice{12, 31, 366}));

TEST(ExportDati, DaysOutsideTheCalendarAreRefused)
{
    EXPECT_THROW(TExportDati::Indice(2, 30), EConvertError);
    EXPECT_THROW(TExportDati::Indice(13, 1), EConvertError);
}

TEST(ExportDati, AmountsAreRoundedToTwoDecimalsWithTheCommaAndCountsAreWholeNumbers)
{
    TExportDati dati(2023);
    TExportDati::TRiga& r = dati.Riga(TExportDati::Indice(1, 2));
    r.voc_totale[0] = Currency::fromRaw(123456);      // 12.3456
    r.voc_sconto[0] = Currency::fromRaw(12345000);    // 1234.5
    r.conteggi[0] = 2;
    r.mf_iva = Currency::fromRaw(-125);               // -0.0125
    const QList<QByteArray> campi = dati.Testo(TFormatSettings::Italian()).split('\n').value(2).trimmed().split(';');
    ASSERT_EQ(campi.size(), 107);
    EXPECT_EQ(campi[0], "02/01/2023");
    EXPECT_EQ(campi[1], "12,35");
    EXPECT_EQ(campi[15], "1234,50");
    EXPECT_EQ(campi[1 + 56 + 9 + 10], "2");
    EXPECT_EQ(campi[106], "-0,01");
}

} // namespace
