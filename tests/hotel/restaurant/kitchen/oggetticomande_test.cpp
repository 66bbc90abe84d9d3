// The kitchen order objects: the date and decimal forms, lookups and orderings of lines.
#include "common/core/errors.h"
#include "hotel/restaurant/kitchen/oggetticomande.h"
#include "hotel/restaurant/engine/kitchenordinamento.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::comande;

namespace {

TEST(OrderObjectsTest, DateTimeValueWritesSeventeenDigitsAndReadsThemBack)
{
    EXPECT_EQ(TDateTimeValue(TDateTime(0)).Value, QStringLiteral("18991230000000000"));
    EXPECT_EQ(TDateTimeValue(TDateTime(0)).ToDateTime(), 0);
    const TDateTime t = EncodeDate(2026, 12, 18) + EncodeTime(9, 5, 7, 45);
    EXPECT_EQ(TDateTimeValue(t).Value, QStringLiteral("20261218090507045"));
    EXPECT_DOUBLE_EQ(TDateTimeValue(TDateTimeValue(t).Value).ToDateTime(), t);
    for (const char* bad : {"", "2026121809", "2026x218090507045", "20261318090507045"})
        EXPECT_THROW(TDateTimeValue(QString::fromLatin1(bad)).ToDateTime(), EConvertError) << bad;
}

TEST(OrderObjectsTest, DecimalValueKeepsTenThousandths)
{
    EXPECT_EQ(TDecimalValue::FromText(QStringLiteral("2")).Value, 20000);
    EXPECT_EQ(TDecimalValue::FromDouble(0.99999).Value, 9999);
    EXPECT_EQ(TDecimalValue::FromDouble(-1.5).Value, -15000);
    EXPECT_EQ(TDecimalValue(9999).ToCurrency(), Currency::fromRaw(9999));
    EXPECT_THROW(TDecimalValue::FromText(QStringLiteral("1,5")), EConvertError);
}

TEST(OrderObjectsTest, ListsFindTheFirstMatchAndSortBySequence)
{
    TOrderList orders;
    EXPECT_EQ(orders.FindByDestination(1), nullptr);
    for (auto [id, dest, seq, km] : {std::array{1, 1, 2, 0}, std::array{2, 1, 1, 7}, std::array{3, 2, 1, 7}}) {
        auto o = std::make_shared<TOrder>();
        o->Id = id;
        o->DestinationId = dest;
        o->Sequence = seq;
        o->KmDeviceId = km;
        orders.push_back(o);
    }
    EXPECT_EQ(orders.FindByDestination(1)->Id, 1);
    EXPECT_EQ(orders.FindByDestinationSequence(1, 1)->Id, 2);
    EXPECT_EQ(orders.FindByKmDeviceId(7)->Id, 2);
    EXPECT_EQ(orders.FindByKmDeviceIdSequence(7, 1)->Id, 2);
    EXPECT_EQ(orders.FindBySequence(1)->Id, 2);
    EXPECT_EQ(orders.FindBySequence(9), nullptr);

    TOrderLineList lines;
    EXPECT_FALSE(lines.FindById(1));
    for (int seq : {2, 1, 0, 1})
        lines.push_back(TOrderLine(10 + seq, 0, 0, {}, QString(), 0, seq, 0, false, 0, 0, 0, QString(), 0));
    lines.SortBySequence();
    EXPECT_EQ(lines.front().Sequence, 0);
    EXPECT_EQ(lines.back().Sequence, 2);
    EXPECT_TRUE(lines.FindById(12));
}

TLineaComanda riga(int idMovTav, const QString& conto, int dest1, int seq, const QString& descr, bool mix = false,
                   int mainMix = 0)
{
    return TLineaComanda(descr, 1, false, 0, dest1, 0, 0, 0, 0, 0, seq, QString(), false, 1, idMovTav, QString(), conto,
                         0, 0, 0, mix, mainMix, 0, 0, 0, 0, 0, QString(), 0, 0, 0);
}

struct CompareCase
{
    const char* name;
    TLineaComanda a, b;
    int byConto;    // sign of CompareByRifConto(a, b)
    int bySequenza; // sign of CompareBySequenzaDescrizione(a, b)
};

int sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(TicketLineOrderTest, ComparesByBillDestinationLineAndBySequenceText)
{
    const CompareCase cases[] = {
        {"bill b after A", riga(1, "b", 1, 1, "x"), riga(2, "A", 1, 1, "x"), 1, 0},
        {"bills a and A fall to the destination", riga(9, "a", 2, 1, "x"), riga(1, "A", 3, 1, "x"), -1, 0},
        {"destination before line id", riga(1, "A", 3, 1, "x"), riga(9, "A", 2, 1, "x"), 1, 0},
        {"mixed compares by line id only", riga(5, "Z", 9, 9, "zz", true), riga(6, "A", 1, 1, "aa"), -1, -1},
        {"part of a mixed dish", riga(7, "A", 1, 1, "a", false, 3), riga(6, "Z", 9, 9, "z"), 1, 1},
        {"sequence before text", riga(1, "", 1, 2, "antipasto"), riga(2, "", 1, 1, "pasta"), -1, 1},
        {"text folded a-z only", riga(1, "", 1, 1, "pasta"), riga(2, "", 1, 1, "Antipasto"), -1, 1},
        {"prefix first", riga(1, "", 1, 1, "Pasta"), riga(2, "", 1, 1, "pasta e fagioli"), -1, -1},
        {"equal", riga(1, "", 1, 1, "Pasta"), riga(1, "", 1, 1, "PASTA"), 0, 0},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(sign(CompareByRifConto(c.a, c.b)), c.byConto) << c.name;
        EXPECT_EQ(sign(CompareBySequenzaDescrizione(c.a, c.b)), c.bySequenza) << c.name;
    }
    EXPECT_GT(CompareTextAsciiFold(QStringLiteral("\u00E8"), QStringLiteral("E")), 0) << "no folding beyond a-z";
}

TEST(TicketLineOrderTest, SortsEndOnMixedListsAndKeepEveryLine)
{
    std::vector<TLineaComanda> lines = {riga(4, "", 1, 2, "Tiramisu"), riga(3, "", 1, 1, "pasta", true),
                                        riga(2, "", 1, 1, "Antipasto"), riga(1, "", 1, 1, "Zuppa", false, 3)};
    SortBySequenzaDescrizione(lines);
    ASSERT_EQ(lines.size(), 4u);
    SortByRifConto(lines);
    std::vector<int> ids;
    for (const auto& l : lines)
        ids.push_back(l.FIdMovTav);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    std::vector<TLineaComanda> plain = {riga(4, "", 1, 2, "b"), riga(3, "", 1, 1, "B"), riga(2, "", 1, 1, "a")};
    SortBySequenzaDescrizione(plain);
    EXPECT_EQ(plain[0].FIdMovTav, 2);
    EXPECT_EQ(plain[1].FIdMovTav, 3);
    EXPECT_EQ(plain[2].FIdMovTav, 4);
}

} // namespace
