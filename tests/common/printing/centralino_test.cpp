// The switchboard helpers: masks, the room-to-extension map of the file store, the per-room
// exchange files and the Windows-only Capto32 delivery.
#include "common/core/errors.h"
#include "common/db/dbfilesystem.h"
#include "common/printing/centralino.h"
#include "hotel/settings/schema/schemafixture.h"
#include "printingfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

struct MaskCase
{
    const char* name;
    QString mask;
    QList<Variant> args;
    QString expected;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatMascheraCases : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(FormatMascheraCases, FillTheMask)
{
    EXPECT_EQ(FormatMaschera(GetParam().mask, GetParam().args), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatMascheraCases,
    ::testing::Values(
        MaskCase{"RoomRightAlignedWithZerosBetweenStxAndEtx", "sccccet", {"c", 12}, QStringLiteral("\x02" "0012\x03\x08")},
        MaskCase{"ANameIsPaddedWithBlanks", "nnnnnnnnnn", {"n", "Rossi"}, "Rossi     "},
        MaskCase{"ALongNameIsCut", "nnnnnnnnnn", {"n", "Bartolomeucci"}, "Bartolomeu"},
        MaskCase{"ANumberLongerThanItsRunIsWrittenInFull", "cc", {"c", 2101}, "2101"},
        MaskCase{"ALetterWithoutPairIsCopied", "xcc", {"c", 7}, "x07"},
        MaskCase{"EveryPlaceholderOfAWakeUpCall", "Wccc hh:mm", {"c", 5, "h", 7, "m", 30}, "W005 07:30"},
        MaskCase{"TheControlLettersCanNeverBePlaceholders", "s", {"s", 1}, QStringLiteral("\x02")},
        MaskCase{"AValueOfAnotherKindWritesNothing", "[ccc]", {"c", 1.5}, "[]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatMaschera, AnOddArgumentListIsAnInternalError)
{
    try {
        FormatMaschera(QStringLiteral("ccc"), {Variant("c")});
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Internal error"));
    }
}

class MappaInterno : public ConfigurationDbFixture
{
protected:
    void store(const QByteArray& content)
    {
        TDBFileSystem(conn()).SaveDBFile(QStringLiteral("MapCentr.txt"), Variant("AZIENDA"), Variant::null(), 0, content,
                                         true);
    }
};

TEST_F(MappaInterno, TheRoomMapsThroughTheFileOrStaysItself)
{
    EXPECT_EQ(MappaInternoCentralino(conn(), QStringLiteral("AZIENDA"), 101), 101) << "no file";
    store("100=2100\r\n101=2101\r\n101=9999\r\n");
    const struct
    {
        int room;
        int extension;
    } cases[] = {{101, 2101}, {100, 2100}, {102, 102}};
    for (const auto& c : cases)
        EXPECT_EQ(MappaInternoCentralino(conn(), QStringLiteral("AZIENDA"), c.room), c.extension) << c.room;
    EXPECT_EQ(MappaInternoCentralino(conn(), QStringLiteral("ALTRA"), 101), 101) << "another company's map";
    store("101=abc\r\n");
    EXPECT_EQ(MappaInternoCentralino(conn(), QStringLiteral("AZIENDA"), 101), 101);
}

TEST(AccodaFileCentralino, CommandsAppendInCallOrderAsWholeWindows1252Lines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AccodaFileCentralino(dir.path(), QStringLiteral("\x02" "0012Rossi\x03"), QStringLiteral("12"));
    AccodaFileCentralino(dir.path(), QStringLiteral("Nicolò"), QStringLiteral("12"));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("12.OUT"))), QByteArray("\x02" "0012Rossi\x03\r\nNicol\xf2\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("12.OUT")})
        << "nothing left aside";
    EXPECT_THROW(AccodaFileCentralino(dir.filePath(QStringLiteral("manca")), QStringLiteral("x"), QStringLiteral("12")),
                 Exception);
}

TEST(InviaCapto32, AlwaysSaysCapto32IsNotRunning)
{
    try {
        InviaCapto32(QStringLiteral("0012"));
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Capto32 non è in esecuzione"));
    }
}

} // namespace
