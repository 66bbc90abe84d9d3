// The layout of kitchen tickets, cancellation tickets and messages on ESC/POS printers, read
// from the job the layout leaves in the spooler (no printer needed).
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::comande;

namespace {

const QString kSep(41, u'_');

class TicketLayoutTest : public ::testing::Test
{
protected:
    std::unique_ptr<TGestoreComandeESCPOS> gestore(TImpostazioniComandeESCPOS s = {},
                                                   TGestoreComandeESCPOS::MixedDishLookup mix = {})
    {
        auto g = std::make_unique<TGestoreComandeESCPOS>(3600 * 1000, s, std::move(mix));
        g->SospendiThreadDiStampa();
        return g;
    }

    TOrder order(int referenceId = 0)
    {
        TOrder o(1, referenceId, 5, QStringLiteral("T5"), QStringLiteral("Mario"),
                 TDateTimeValue(EncodeDate(2026, 3, 14) + EncodeTime(12, 30, 0)), TDateTimeValue(), TDateTimeValue(), 0,
                 0, 0, 0, QString(), 1, QString(), 0, QString());
        return o;
    }

    static TOrderLine line(int id, int item, int qty, const QString& text, int seq = 0, int dest = 1)
    {
        return TOrderLine(id, 1, item, TDecimalValue(qty * 10000), text, 0, seq, dest, false, 0, 0, 0, QString(), 0);
    }

    // Each command as one text: "text|style|L/C/R|R" for a line, "FEED", "CUT".
    static QStringList rendered(const TGestoreComandeESCPOS& g, int key)
    {
        QStringList out;
        for (const TESCPOSCommand& c : g.Queue(key).Commands) {
            if (c.kind == TESCPOSCommand::PaperFeed)
                out << QStringLiteral("FEED");
            else if (c.kind == TESCPOSCommand::PaperCut)
                out << QStringLiteral("CUT");
            else
                out << QStringLiteral("%1|%2|%3%4").arg(c.LineContent).arg(int(c.FontStyle))
                           .arg(QChar("LCR"[c.FontJustification])).arg(c.Reverse ? QStringLiteral("|R") : QString());
        }
        return out;
    }

    // Only the print lines, text alone.
    static QStringList lines(const TGestoreComandeESCPOS& g, int key)
    {
        QStringList out;
        for (const TESCPOSCommand& c : g.Queue(key).Commands)
            if (c.kind == TESCPOSCommand::PrintLine)
                out << c.LineContent;
        return out;
    }

    static TDestinazioneComande destinazione(int id, const QString& nome, bool globale = false)
    {
        TDestinazioneComande d;
        d.Id = id;
        d.Descrizione = nome;
        d.Globale = globale;
        return d;
    }

    TDestinazioneComande cucina = destinazione(1, QStringLiteral("Cucina"));
    TESCPOSPrinterInfo printer{QStringLiteral("Stampante cucina"), QStringLiteral("127.0.0.1"), 9100};
};

struct QuantityCase
{
    int tenThousandths;
    const char* text;
};

class QuantityTextTest : public ::testing::TestWithParam<QuantityCase>
{
};

TEST_P(QuantityTextTest, PadsTheQuantityToThreeAndABlank)
{
    EXPECT_EQ(FormatQuantityText(TDecimalValue(GetParam().tenThousandths), QStringLiteral("Pasta")),
              QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Quantities, QuantityTextTest,
                         ::testing::Values(QuantityCase{20000, "  2 Pasta"}, QuantityCase{120000, " 12 Pasta"},
                                           QuantityCase{0, "Pasta"}, QuantityCase{-10000, " -1 Pasta"},
                                           QuantityCase{5000, "0,5 Pasta"}, QuantityCase{1234500, "123,45 Pasta"}));

TEST_F(TicketLayoutTest, ATicketHasHeaderSectionDishesAndFooterWithNumber)
{
    auto g = gestore();
    TOrder o = order(12);
    o.CustomersCount = 4;
    o.ResourceNotes = QStringLiteral("compleanno");
    o.OrderLines.push_back(line(10, 100, 2, QStringLiteral("Carbonara\\r\\nsenza pepe\\r\\npoco sale"), 1));
    o.OrderLines.push_back(line(11, 101, -1, QStringLiteral("Amatriciana"), 1));
    g->StampaComande(7, cucina, printer, o);
    const QStringList expected = {
        QStringLiteral("Cucina              14/03/2026 12:30|0|C"),
        kSep + "|0|C",
        QStringLiteral("Tavolo T5\ncompleanno|48|C"),
        kSep + "|0|C",
        QStringLiteral("Mario              Coperti: 4|0|C"),
        "FEED", "FEED",
        QStringLiteral(">>SEQUENZA 1|56|L"),
        kSep + "|0|L",
        QStringLiteral("  2 Carbonara|48|L"),
        QStringLiteral("  senza pepe|32|L"),
        QStringLiteral("  poco sale|32|L"),
        QStringLiteral(" -1 Amatriciana|48|L|R"),
        "FEED",
        kSep + "|0|L",
        QStringLiteral("N. comanda: 12|48|L"),
        "FEED", "FEED", "FEED", "FEED", "FEED", "CUT"};
    EXPECT_EQ(rendered(*g, 7), expected);
    EXPECT_TRUE(g->Queue(7).Ready);
    EXPECT_EQ(o.OrderLines[0].Description, QStringLiteral("Carbonara\nsenza pepe\npoco sale"));
}

TEST_F(TicketLayoutTest, NoReferenceLeavesOutTheNumberButKeepsTheCut)
{
    auto g = gestore();
    TOrder o = order(0);
    g->StampaComande(1, cucina, printer, o);
    EXPECT_EQ(rendered(*g, 1), (QStringList{"FEED", "FEED", "FEED", "FEED", "FEED", "CUT"}))
        << "an order without lines yields only the footer";
}

TEST_F(TicketLayoutTest, CutPerSequenceMakesOneTicketPerCourse)
{
    TImpostazioniComandeESCPOS s;
    s.TagliaSequenza = true;
    auto g = gestore(s);
    TOrder o = order(3);
    o.OrderLines.push_back(line(1, 100, 1, QStringLiteral("Bruschetta"), 0));
    o.OrderLines.push_back(line(2, 101, 1, QStringLiteral("Bistecca"), 2));
    o.OrderLines.push_back(line(3, 102, 1, QStringLiteral("Pizza"), 3, 9)); // another destination
    g->StampaComande(1, cucina, printer, o);
    const QStringList l = lines(*g, 1);
    EXPECT_EQ(l.count(QStringLiteral("N. comanda: 3")), 3);
    EXPECT_EQ(l.filter(QStringLiteral("Tavolo T5")).size(), 3);
    EXPECT_EQ(l.filter(QStringLiteral(">>")),
              (QStringList{QStringLiteral(">>IMMEDIATO"), QStringLiteral(">>SEQUENZA 2")}))
        << "a course with no line for the destination gets a ticket without section";
    EXPECT_EQ(rendered(*g, 1).count(QStringLiteral("CUT")), 3);
}

TEST_F(TicketLayoutTest, GlobalDestinationListsOtherDishesWithoutVariations)
{
    const TDestinazioneComande globale = destinazione(1, QStringLiteral("Pass"), true);
    TImpostazioniComandeESCPOS s;
    s.FontStyleLineaGlobale = epfsBold;
    auto g = gestore(s);
    TOrder o = order();
    o.OrderLines.push_back(line(1, 100, 1, QStringLiteral("Risotto\\r\\nbianco"), 1, 1));
    o.OrderLines.push_back(line(2, 101, 2, QStringLiteral("Pizza\\r\\nbassa"), 1, 2));
    TOrderLine escluso = line(3, 102, 1, QStringLiteral("Vino"), 1, 3);
    escluso.NoDestination = true;
    o.OrderLines.push_back(escluso);
    g->StampaComande(1, globale, printer, o);
    const QStringList r = rendered(*g, 1);
    EXPECT_TRUE(r.contains(QStringLiteral("  bianco|32|L")));
    EXPECT_TRUE(r.contains(QStringLiteral("  2 Pizza|8|L")));
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("bassa")));
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("Vino")));
}

TEST_F(TicketLayoutTest, MenuLinesPrintTheirComponentsAndTheMenuName)
{
    auto g = gestore();
    TOrder o = order();
    o.OrderLines.push_back(line(1, 100, 1, QStringLiteral("Primo (M)"), 1));
    o.OrderLines.push_back(line(2, 101, 1, QStringLiteral("Lasagna-->Menu pranzo"), 1));
    g->StampaComande(1, cucina, printer, o);
    const QStringList r = rendered(*g, 1);
    EXPECT_TRUE(r.contains(QStringLiteral("    Primo|48|L")));
    EXPECT_TRUE(r.contains(QStringLiteral("  1 Lasagna|48|L")));
    EXPECT_TRUE(r.contains(QStringLiteral("  -->MENU PRANZO|0|L")));
}

TEST_F(TicketLayoutTest, CutPerDishSeparatesDishesButNotMenuComponents)
{
    TImpostazioniComandeESCPOS s;
    s.TagliaPiatto = true;
    auto g = gestore(s);
    TOrder o = order();
    o.OrderLines.push_back(line(1, 100, 1, QStringLiteral("Menu"), 1));
    o.OrderLines.push_back(line(2, 101, 1, QStringLiteral("Primo (M)"), 1));
    o.OrderLines.push_back(line(3, 102, 1, QStringLiteral("Tiramisu"), 1));
    g->StampaComande(1, cucina, printer, o);
    const QStringList r = rendered(*g, 1);
    const qsizetype primo = r.indexOf(QStringLiteral("    Primo|48|L"));
    const qsizetype tiramisu = r.indexOf(QStringLiteral("  1 Tiramisu|48|L"));
    ASSERT_GT(primo, 0);
    ASSERT_GT(tiramisu, primo);
    EXPECT_EQ(r.mid(primo - 1, 1), QStringList{QStringLiteral("  1 Menu|48|L")}) << "no cut inside the menu";
    EXPECT_EQ(r.mid(primo + 1, tiramisu - primo - 1),
              (QStringList{"FEED", "FEED", "FEED", "FEED", "FEED", "CUT"}));
    EXPECT_EQ(r.filter(QStringLiteral("Tavolo")).size(), 1) << "a plain cut, no second header";
}

TEST_F(TicketLayoutTest, MixedDishPrintsItsPartsWithoutCuts)
{
    TImpostazioniComandeESCPOS s;
    s.AbilitaPiattiMix = true;
    auto g = gestore(s, [](int dish) { return dish == 200 ? std::optional<int>(2) : std::nullopt; });
    TOrder o = order();
    o.OrderLines.push_back(line(1, 200, 1, QStringLiteral("Pizza mista\\r\\nnon stampata"), 1));
    o.OrderLines.push_back(line(2, 201, 1, QStringLiteral("1/2 Margherita\\r\\nbufala"), 1));
    o.OrderLines.push_back(line(3, 202, 1, QStringLiteral("1/2 Diavola"), 1));
    g->StampaComande(1, cucina, printer, o);
    const QStringList l = lines(*g, 1);
    EXPECT_TRUE(l.contains(QStringLiteral("  1 Pizza mista")));
    EXPECT_FALSE(l.contains(QStringLiteral("  non stampata")));
    EXPECT_TRUE(l.contains(QStringLiteral("  bufala")));
    EXPECT_TRUE(l.contains(QStringLiteral("  1 1/2 Diavola")));
}

TEST_F(TicketLayoutTest, CancellationPrintsEveryLineNegativeAndReversedByCourse)
{
    auto g = gestore();
    TOrder o = order(4);
    o.OrderLines.push_back(line(1, 100, 1, QStringLiteral("Bistecca"), 2, 7));
    o.OrderLines.push_back(line(2, 101, -1, QStringLiteral("Pasta\\r\\nsenza glutine"), 1));
    g->StampaComandeStorno(3, QStringLiteral("Cucina"), printer, o);
    const QStringList r = rendered(*g, 3);
    const qsizetype pasta = r.indexOf(QStringLiteral(" -1 Pasta|48|L|R"));
    const qsizetype bistecca = r.indexOf(QStringLiteral(" -1 Bistecca|48|L|R"));
    ASSERT_GT(pasta, 0);
    EXPECT_GT(bistecca, pasta);
    EXPECT_EQ(r.at(pasta + 1), QStringLiteral("  senza glutine|32|L"));
    EXPECT_EQ(o.OrderLines[1].Quantity.Value, -10000);
    EXPECT_EQ(r.filter(QStringLiteral(">>SEQUENZA")).size(), 2);
}

TEST_F(TicketLayoutTest, MessageTicket)
{
    auto g = gestore();
    g->StampaMessaggio(9, printer, QStringLiteral("Sala"), QStringLiteral("Tavolo 5 pronto"));
    const QStringList r = rendered(*g, 9);
    ASSERT_EQ(r.size(), 8);
    EXPECT_TRUE(r[0].endsWith(QStringLiteral(" Messaggio da Sala|8|L")));
    EXPECT_EQ(r.mid(1), (QStringList{"FEED", QStringLiteral("Tavolo 5 pronto|48|L"), "FEED", "FEED", "FEED", "FEED", "CUT"}));
    EXPECT_THROW(g->StampaMessaggio(9, printer, QString(), QString()), ESCPOSException);
    EXPECT_TRUE(g->CodeDiStampaPresenti());
    g->EliminaCodaDiStampa(9);
    EXPECT_FALSE(g->CodeDiStampaPresenti());
}

} // namespace
