// The pure catalogue rules: yes/no flags, button previews and stock article codes.
#include "hotel/restaurant/regolecatalogo.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(RegoleCatalogo, AFlagStoresSForYesWordsAndABlankForEverythingElse)
{
    for (const char* yes : {"si", "True", "vero", "yes", "y", "S"})
        EXPECT_EQ(FlagSiNo(QString::fromUtf8(yes)), QStringLiteral("S")) << yes;
    for (const char* no : {"no", "1", "", " si", "ja"})
        EXPECT_EQ(FlagSiNo(QString::fromUtf8(no)), QStringLiteral(" ")) << no;
}

TEST(RegoleCatalogo, PreviewsSliceOneLineOrTakeTheTrimmedLines)
{
    struct Case { QString text; int width; std::array<QString, 4> expected; };
    const Case cases[] = {
        {QStringLiteral("Spaghetti alla carbonara con pancetta"), 22,
         {QStringLiteral("Spaghetti alla carbona"), QStringLiteral("ra con pancetta"), {}, {}}},
        {QStringLiteral("Pasta\r\nal pesto"), 9, {QStringLiteral("Pasta"), QStringLiteral("al pesto"), {}, {}}},
        {QStringLiteral(" a \n b\nlunghissima riga\nd\ne"), 9,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("lunghissi"), QStringLiteral("d")}},
        {QStringLiteral("Carbonara\rfine"), 9, {QStringLiteral("Carbonara"), QStringLiteral("\rfine"), {}, {}}},
        {QString(), 9, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnteprimaDescrizione(c.text, c.width), c.expected) << c.text.toStdString();
}

TEST(RegoleCatalogo, ArticleCodesPadTheNumberAndAdvanceTheLastLetter)
{
    EXPECT_EQ(CodiceArticoloBase(12, false), QStringLiteral("P-00012"));
    EXPECT_EQ(CodiceArticoloBase(7, true), QStringLiteral("AL-0007"));
    const std::pair<const char*, const char*> next[] = {
        {"P-00012", "P-00012a"}, {"P-00012a", "P-00012b"}, {"P-00012y", "P-00012z"}, {"P-00012z", "P-00012za"},
        {"P-00012A", "P-00012Aa"}};
    for (const auto& [from, to] : next)
        EXPECT_EQ(CodiceArticoloSuccessivo(QString::fromLatin1(from)), QString::fromLatin1(to)) << from;
}

} // namespace
