#include "common/text/crc32.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace variz;

TEST(Crc32, CheckValues)
{
    EXPECT_EQ(CalcCRC32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(CalcCRC32(QByteArray("123456789")), 0xCBF43926u);
    EXPECT_EQ(CalcCRC32("", 0), 0u);
    EXPECT_EQ(CalcCRC32("abc", -1), 0u);
    EXPECT_EQ(CalcCRC32(QByteArray("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(Crc32, RawFormStartsAtZeroWithoutInversion)
{
    // One zero byte through a zero register stays zero; the table entry of index 1 is 0x77073096.
    EXPECT_EQ(CalcCRC32Raw("\0", 1), 0u);
    EXPECT_EQ(CalcCRC32Raw("\x01", 1), 0x77073096u);
    EXPECT_EQ(CalcCRC32Raw("123456789", 9), Crc32Update(0, "123456789", 9));
    EXPECT_EQ(CalcCRC32Raw("", 0), 0u);
}

TEST(Crc32, AgreesWithZlibOnAMegabyteInPieces)
{
    QByteArray data(1 << 20, Qt::Uninitialized);
    QRandomGenerator rng(20260307);
    for (auto& b : data)
        b = char(rng.bounded(256));
    const auto* bytes = reinterpret_cast<const Bytef*>(data.constData());
    const uint32_t expected = uint32_t(crc32(crc32(0L, Z_NULL, 0), bytes, uInt(data.size())));
    EXPECT_EQ(CalcCRC32(data), expected);
    uint32_t reg = 0xFFFFFFFFu;
    for (qsizetype at = 0; at < data.size(); at += 7919)
        reg = Crc32Update(reg, data.constData() + at, qMin<qsizetype>(7919, data.size() - at));
    EXPECT_EQ(~reg, expected);
    for (int len : {1, 2, 3, 100, 4097})
        EXPECT_EQ(CalcCRC32(data.constData(), len), uint32_t(crc32(0L, bytes, uInt(len)))) << len;
}
