#include "common/core/codepage.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(CodePage, EveryByteRoundTripsOnBothPages)
{
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    for (CodePage page : {CodePage::Windows1252, CodePage::CP850}) {
        const QString text = DecodeCodePage(all, page);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(EncodeCodePage(text, page), all);
        for (int b = 0; b < 256; ++b)
            EXPECT_EQ(CodePageByte(text[b].unicode(), page), b);
    }
}

TEST(CodePage, Windows1252)
{
    const QString euroS = QStringLiteral("€Š");
    EXPECT_EQ(EncodeCodePage(euroS, CodePage::Windows1252), QByteArray("\x80\x8A"));
    EXPECT_EQ(DecodeCodePage(QByteArray("\x80\x8A\x9F\xE0"), CodePage::Windows1252), QStringLiteral("€ŠŸà"));
    // The bytes the page leaves undefined travel as the C1 control of the same value.
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(DecodeCodePage(QByteArray(1, char(b)), CodePage::Windows1252), QString(QChar(b)));
        EXPECT_EQ(CodePageByte(b, CodePage::Windows1252), b);
    }
    // Other C1 controls have no byte: 0x80 is the euro sign.
    EXPECT_EQ(CodePageByte(0x80, CodePage::Windows1252), -1);
    EXPECT_EQ(EncodeCodePage(QString(QChar(0x80)), CodePage::Windows1252), QByteArray("?"));
}

TEST(CodePage, CP850)
{
    struct Case { unsigned char byte; char16_t ch; };
    for (const Case& c : {Case{0x80, u'Ç'}, Case{0x81, u'ü'}, Case{0xD5, u'ı'}, Case{0xE1, u'ß'},
                          Case{0xF0, u'\u00AD'}, Case{0x9C, u'£'}, Case{0xC4, u'─'}, Case{0xFF, u'\u00A0'},
                          Case{0x41, u'A'}}) {
        EXPECT_EQ(DecodeCodePage(QByteArray(1, char(c.byte)), CodePage::CP850), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(CodePageByte(c.ch, CodePage::CP850), c.byte);
    }
    EXPECT_EQ(CodePageByte(U'€', CodePage::CP850), -1);
}

TEST(CodePage, UnmappableCharactersBecomeTheReplacementByte)
{
    const QString text = QStringLiteral("a€b") + QString::fromUcs4(U"\U0001F600") + QChar(0xD800) + u'c';
    EXPECT_EQ(EncodeCodePage(text, CodePage::CP850), QByteArray("a?b??c"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("Ωx"), CodePage::Windows1252, '_'), QByteArray("_x"));
    EXPECT_EQ(EncodeCodePage(QString(), CodePage::Windows1252), QByteArray());
}
