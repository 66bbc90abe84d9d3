// The document objects without a database: kind letters, lines, detail texts, the text of
// the register, due dates.
#include "common/core/errors.h"
#include "hotel/fiscal/documents/documenttypes.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/fattura2.h"
#include "hotel/fiscal/documents/scadenzapagamento.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

Currency Eur(double v) { return Currency::fromDouble(v); }

TEST(DocumentTypes, KindLettersConfirmedAndNot)
{
    struct Caso { TTipoDocumento tipo; const char* lettera; const char* confermato; const char* nonConfermato; };
    const Caso casi[] = {{tdRicevuta, "R", "R", "T"},   {tdFattura, "F", "F", "G"},
                         {tdDdt, "D", "D", "E"},        {tdProforma, "P", "Q", "P"},
                         {tdScontrino, "S", "S", "U"},  {tdScaricoMagazzino, "C", "C", "B"},
                         {tdScaricoMagazzinoNBR, "W", "W", "Y"}, {tdRimborsoCard, "S", "J", "K"}};
    for (const Caso& c : casi) {
        EXPECT_EQ(LetteraTipoDocumento(c.tipo), QString::fromLatin1(c.lettera)) << c.tipo;
        EXPECT_EQ(LetteraMovFisc(c.tipo, true), QString::fromLatin1(c.confermato)) << c.tipo;
        EXPECT_EQ(LetteraMovFisc(c.tipo, false), QString::fromLatin1(c.nonConfermato)) << c.tipo;
    }
    EXPECT_EQ(LetteraMovFisc(tdScontrino, true, false), QStringLiteral("I"));
    EXPECT_EQ(LetteraMovFisc(tdScontrino, false, false), QStringLiteral("U"));
}

TEST(DocumentTypes, VatSlotsAreOneToFour)
{
    TFattura1 d;
    d.iva[1] = Eur(1);
    d.iva[4] = Eur(4);
    EXPECT_EQ(d.iva.Somma(), Eur(5));
    EXPECT_THROW(d.iva[0], Exception);
    EXPECT_THROW(d.iva[5], Exception);
}

TEST(Fattura1, LinesOfEachShape)
{
    TFattura1 d;
    d.AggiungiLineaEx(QStringLiteral("Acqua"), 3, Eur(0.333), false, 2, Eur(10), Eur(10), 0, 44, false, false, 7);
    d.AggiungiLineaEx(QStringLiteral("senza ghiaccio"), 1, Eur(-0.5), true, 2, Eur(10), Eur(10), 0, 45, false, false, 7);
    d.AggiungiLinea(QStringLiteral("Caparra"), Eur(-50), Eur(22), Eur(22), false, 1, QStringLiteral("S12"), {}, tlCaparra);
    d.AggiungiLineaDescrittiva(QStringLiteral("Nota"));
    d.AggiungiLineaFatturaCortesia(QStringLiteral("Copia di cortesia"));
    ASSERT_EQ(d.NumLinee(), 5);
    EXPECT_EQ(d.Get(0).descrizione, QStringLiteral("     3 Acqua"));
    EXPECT_EQ(d.Get(0).articolo, QStringLiteral("Acqua"));
    EXPECT_EQ(d.Get(0).importo, Eur(1)) << "quantity x price rounded to the cents";
    EXPECT_EQ(d.Get(1).descrizione, QStringLiteral("       -senza ghiaccio"));
    EXPECT_EQ(d.Get(2).tipobase, tlCaparra);
    EXPECT_EQ(d.Get(2).rifSospeso, QStringLiteral("S12"));
    EXPECT_EQ(d.Get(3).tipobase, tlDescrittiva);
    EXPECT_EQ(d.Get(3).importo, Currency());
    EXPECT_EQ(d.Get(4).tipobase, tlFatturaCortesia);
    EXPECT_THROW(d.Get(5), Exception);
    d.FNonAggiungere = true;
    d.AggiungiLinea(QStringLiteral("x"), Eur(1), {}, {}, false, 0, {}, {});
    d.AggiungiLineaDescrittiva(QStringLiteral("y"));
    EXPECT_EQ(d.NumLinee(), 5);
}

TEST(Fattura1, RegisterText)
{
    struct Caso { const char* in; const char* out; };
    const Caso casi[] = {{"caffè & brioche", "CAFFE E BRIOCHE"},
                         {"\"Ñandú\" £5 ©", "'NANDU' L5 C"},
                         {"Straße Škoda Žiga", "STRABE SKODA ZIGA"},
                         {"Åsa Þór ×", " SA  OR  "},
                         {"€ 10,00\t", "E 10,00 "}};
    for (const Caso& c : casi) {
        const QString in = QString::fromUtf8(c.in);
        const QString out = TFattura1::NormalizzaTestoECR(in);
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(out.size(), in.size());
    }
}

TEST(Fattura1, DetailTexts)
{
    TFattura1 d;
    d.setDettaglioRettaHotelArray(QStringLiteral("  Camera doppia uso singola con trattamento di mezza pensione € 80  "));
    EXPECT_EQ(d.FDettaglioRettaHotel, (QStringList{QStringLiteral("CAMERA DOPPIA USO SINGOLA CON"),
                                                   QStringLiteral("TRATTAMENTO DI MEZZA PENSIONE 80")}));
    d.setDettaglioCaparraHotelArray(QString(45, u'x'));
    EXPECT_EQ(d.FDettaglioCaparraHotel, (QStringList{QString(40, u'X'), QString(5, u'X')}));
    d.setDettaglioPagamentiHotelArray(QStringLiteral("Contanti: 10,00 / / Carta: 5,00"));
    EXPECT_EQ(d.FPagamentiScontrinoHotel, (QStringList{QStringLiteral("CONTANTI: 10,00"), QStringLiteral("CARTA: 5,00")}));
    d.setDettaglioPagamentiHotelArray(QStringLiteral("Bonifico"));
    EXPECT_EQ(d.FPagamentiScontrinoHotel, QStringList{QStringLiteral("BONIFICO")}) << "replaced, not appended";
    d.aggiungiDettaglioPagamentiHotelArray(QStringLiteral("Resto"));
    EXPECT_EQ(d.FPagamentiScontrinoHotel.size(), 2);
}

TEST(Fattura1, CustomerCodes)
{
    TFattura1 d;
    d.SetPartitaIVA(QStringLiteral(" 1234567 "));
    EXPECT_EQ(d.PartitaIVA(), QStringLiteral("00001234567"));
    d.SetCodiceFiscale(QStringLiteral("  RSSMRA80A01L219XEXTRA "));
    EXPECT_EQ(d.CodiceFiscale(), QStringLiteral("RSSMRA80A01L219X"));
}

TEST(Fattura1, VouchersAddUpOnlyWithAQuantity)
{
    TFattura1 d;
    d.AggiungiBuoni({{1, 0, QStringLiteral("Ticket"), 3, Eur(5.29), false},
                     {2, 0, QStringLiteral("Vuoto"), 0, Eur(8), false},
                     {3, 0, QStringLiteral("QR"), 1, Eur(7), true}});
    EXPECT_EQ(d.FBuoni.size(), 2u);
    EXPECT_EQ(d.totbuoni, Eur(22.87));
    EXPECT_EQ(d.totbuoniQodeUp, Eur(7));
    EXPECT_EQ(d.qtabuoni, 4);
}

TEST(Fattura2, DayLines)
{
    TFattura2 d;
    const int i = d.AggiungiLinea();
    d.Get(i).Data = EncodeDate(2024, 3, 5);
    d.Get(i).Importo(14) = Eur(12);
    EXPECT_EQ(d.Getnlinee(), 1);
    EXPECT_EQ(d.Get(0).Importo(14), Eur(12));
    EXPECT_THROW(d.Get(0).Importo(16), Exception);
    EXPECT_THROW(d.Get(1), Exception);
}

TEST(ScadenzaPagamento, Rules)
{
    struct Caso { int y, m, d, giorni; bool fineMese; int ey, em, ed; };
    const Caso casi[] = {{2024, 3, 15, 30, false, 2024, 4, 15}, {2024, 3, 15, 45, false, 2024, 4, 29},
                         {2024, 3, 15, 60, true, 2024, 5, 31},  {2024, 3, 15, 0, true, 2024, 3, 31},
                         {2024, 3, 15, -1, true, 2024, 3, 15},  {2023, 1, 31, 30, false, 2023, 2, 28},
                         {2023, 1, 31, 31, false, 2023, 3, 3},  {2024, 1, 31, 31, false, 2024, 3, 2}};
    for (const Caso& c : casi)
        EXPECT_EQ(ScadenzaPagamento(EncodeDate(c.y, c.m, c.d), c.giorni, c.fineMese), EncodeDate(c.ey, c.em, c.ed))
            << c.y << "-" << c.m << "-" << c.d << " +" << c.giorni;
}

} // namespace
