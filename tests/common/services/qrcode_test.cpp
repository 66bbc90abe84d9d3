#include "common/core/errors.h"
#include "common/services/qrcode.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;

namespace {

const QString Hello = QStringLiteral("HELLO");                  // version 1 at every level
const QString Seventeen = QStringLiteral("abcdefghijklmnopq");  // 17 bytes: version 1 only at level L

bool dark(const QImage& image, int x, int y)
{
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// A picture with one pixel per module and no margin.
QImage modules(const QString& data, TQRCode_EccLevel level = TQRCode_EccLevel::elLowest)
{
    TQRCodeGenerator generator;
    generator.SetModule(1);
    generator.SetQuietZone(0);
    generator.SetEccLevel(level);
    QImage image;
    generator.GenerateQRCode(data, image);
    return image;
}

// The 7 x 7 finder pattern with its top-left module at (x, y): dark ring, light ring, dark core.
bool finderAt(const QImage& m, int x, int y)
{
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx) {
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            if (dark(m, x + dx, y + dy) != (ring != 2))
                return false;
        }
    return true;
}

TEST(QRCode, SettingsAndTheirChecks)
{
    TQRCodeGenerator generator;
    EXPECT_EQ(generator.Module(), 3);
    EXPECT_EQ(generator.QuietZone(), 4);
    EXPECT_EQ(generator.EccLevel(), TQRCode_EccLevel::elLowest);
    try {
        generator.SetModule(0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("[TQRCodeGenerator] Invalid Module value (0)!"));
    }
    for (int value : {1, 2, 3}) {
        try {
            generator.SetQuietZone(uint8_t(value));
            ADD_FAILURE() << value;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("[TQRCodeGenerator] Invalid QuietZone value (%1)!").arg(value));
        }
    }
    EXPECT_EQ(generator.Module(), 3);
    generator.SetQuietZone(0);
    EXPECT_EQ(generator.QuietZone(), 0);
    generator.SetQuietZone(6);
    EXPECT_EQ(generator.QuietZone(), 6);
}

TEST(QRCode, NaturalSizeFollowsModuleAndQuietZone)
{
    struct Case
    {
        uint8_t module;
        uint8_t quietZone;
        int size;
    };
    for (const Case& c : {Case{3, 0, 21 * 3}, Case{1, 4, 29}, Case{5, 4, 29 * 5}, Case{2, 10, 41 * 2}}) {
        TQRCodeGenerator generator;
        generator.SetModule(c.module);
        generator.SetQuietZone(c.quietZone);
        QImage image;
        generator.GenerateQRCode(Hello, image);
        EXPECT_EQ(image.size(), QSize(c.size, c.size)) << int(c.module) << " " << int(c.quietZone);
    }
}

TEST(QRCode, QuietZoneIsBlankAndTheSymbolStartsInsideIt)
{
    TQRCodeGenerator generator;
    generator.SetModule(2);
    generator.SetQuietZone(4);
    QImage image;
    generator.GenerateQRCode(Hello, image);
    for (int i = 0; i < image.width(); ++i)
        for (int j = 0; j < 8; ++j) {
            ASSERT_FALSE(dark(image, i, j));
            ASSERT_FALSE(dark(image, j, i));
            ASSERT_FALSE(dark(image, i, image.height() - 1 - j));
            ASSERT_FALSE(dark(image, image.width() - 1 - j, i));
        }
    EXPECT_TRUE(dark(image, 8, 8));
    EXPECT_TRUE(dark(image, 9, 9));
}

TEST(QRCode, SymbolHasTheStandardStructure)
{
    const QImage m = modules(Hello);
    ASSERT_EQ(m.width(), 21);
    EXPECT_TRUE(finderAt(m, 0, 0));
    EXPECT_TRUE(finderAt(m, 14, 0));
    EXPECT_TRUE(finderAt(m, 0, 14));
    EXPECT_FALSE(finderAt(m, 14, 14));
    // Separators around the finders are light; the timing patterns alternate; the dark module.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(dark(m, 7, i));
        EXPECT_FALSE(dark(m, i, 7));
        EXPECT_FALSE(dark(m, 13, i));
        EXPECT_FALSE(dark(m, i, 13));
    }
    for (int i = 8; i <= 12; ++i) {
        EXPECT_EQ(dark(m, i, 6), i % 2 == 0);
        EXPECT_EQ(dark(m, 6, i), i % 2 == 0);
    }
    EXPECT_TRUE(dark(m, 8, 13));
}

TEST(QRCode, ErrorCorrectionLevelIsWrittenAndSizesTheSymbol)
{
    struct Case
    {
        TQRCode_EccLevel level;
        int bits; // the level's two format bits: L 01, M 00, Q 11, H 10
        int size; // modules for the 17-byte text
    };
    for (const Case& c : {Case{TQRCode_EccLevel::elLowest, 1, 21}, Case{TQRCode_EccLevel::elMedium, 0, 25},
                          Case{TQRCode_EccLevel::elQuality, 3, 25}, Case{TQRCode_EccLevel::elHighest, 2, 29}}) {
        const QImage m = modules(Seventeen, c.level);
        EXPECT_EQ(m.width(), c.size) << int(c.level);
        // The format information's top bits sit at (0, 8) and (1, 8), masked with 10.
        const int bits = ((dark(m, 0, 8) ? 2 : 0) | (dark(m, 1, 8) ? 1 : 0)) ^ 2;
        EXPECT_EQ(bits, c.bits) << int(c.level);
        // The second copy of the same bits, beside the bottom-left finder.
        const int copy = ((dark(m, 8, m.height() - 1) ? 2 : 0) | (dark(m, 8, m.height() - 2) ? 1 : 0)) ^ 2;
        EXPECT_EQ(copy, c.bits) << int(c.level);
    }
}

TEST(QRCode, ForcedSizeOnABackground)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString backgroundFile = dir.filePath(QStringLiteral("sfondo.bmp"));
    QImage background(600, 400, QImage::Format_RGB32);
    background.fill(qRgb(10, 20, 200));
    ASSERT_TRUE(background.save(backgroundFile, "BMP"));

    TQRCodeGenerator generator;
    generator.SetQuietZone(0);
    QImage image;
    generator.GenerateQRCode(Hello, image, 200, backgroundFile, 30, 50);
    ASSERT_EQ(image.size(), QSize(600, 400));
    EXPECT_EQ(image.pixel(49, 30), qRgb(10, 20, 200));
    EXPECT_EQ(image.pixel(250, 30), qRgb(10, 20, 200));
    EXPECT_EQ(image.pixel(50, 230), qRgb(10, 20, 200));
    EXPECT_EQ(image.pixel(50, 29), qRgb(10, 20, 200));
    // The finders at three corners of the 200 x 200 square.
    EXPECT_EQ(image.pixel(50, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(249, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 229), qRgb(0, 0, 0));
    // Inside the light ring of the top-left finder (module 1 of 21 spans pixels 9 to 19).
    EXPECT_EQ(image.pixel(50 + 14, 30 + 14), qRgb(255, 255, 255));

    QImage plain;
    generator.GenerateQRCode(Hello, plain, 200);
    EXPECT_EQ(plain.size(), QSize(200, 200));

    EXPECT_THROW(generator.GenerateQRCode(Hello, image, 0, dir.filePath(QStringLiteral("missing.bmp"))), Exception);
}

TEST(QRCode, StreamAndFileHoldTheSameBitmap)
{
    TQRCodeGenerator generator;
    QImage image;
    generator.GenerateQRCode(Hello, image);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    generator.GenerateQRCode(Hello, static_cast<QIODevice&>(buffer));
    ASSERT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), image);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr.bmp"));
    generator.GenerateQRCode(Hello, file);
    QImage loaded;
    ASSERT_TRUE(loaded.load(file, "BMP"));
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), image);

    EXPECT_THROW(generator.GenerateQRCode(Hello, dir.filePath(QStringLiteral("no/such/folder/qr.bmp"))), Exception);
}

TEST(QRCode, MonochromeHexRows)
{
    struct Case
    {
        int width;
        QList<int> darkInRow0;
        QList<int> darkInRow1;
        const char* hex;
    };
    const Case cases[] = {
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 9}, "FFC08040"},
        {10, {8, 9}, {}, "00C00000"},
        {16, {0, 15}, {7, 8}, "80010180"},
        {3, {2}, {0}, "2080"},
    };
    for (const Case& c : cases) {
        QImage image(c.width, 2, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        for (int x : c.darkInRow0)
            image.setPixel(x, 0, qRgb(0, 0, 0));
        for (int x : c.darkInRow1)
            image.setPixel(x, 1, qRgb(254, 255, 255)); // anything not pure white counts
        EXPECT_EQ(TQRCodeGenerator::MonochromeHex(image), QString::fromLatin1(c.hex)) << c.hex;
    }
}

TEST(QRCode, HexFormDescribesThePicture)
{
    TQRCodeGenerator generator;
    generator.SetModule(5);
    QString logo;
    int width = 0;
    int height = 0;
    generator.GenerateQRCode(Hello, logo, width, height);
    EXPECT_EQ(width, 29 * 5);
    EXPECT_EQ(height, 29 * 5);
    EXPECT_EQ(logo.size(), height * ((width + 7) / 8) * 2);
    QImage image;
    generator.GenerateQRCode(Hello, image);
    EXPECT_EQ(logo, TQRCodeGenerator::MonochromeHex(image));

    generator.GenerateQRCode(Hello, logo, width, height, 10);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(logo.size(), 10 * 4);
}

TEST(QRCode, TextThatCannotBeEncodedIsAnError)
{
    TQRCodeGenerator generator;
    QImage image;
    EXPECT_THROW(generator.GenerateQRCode(QString(), image), Exception);
    EXPECT_THROW(generator.GenerateQRCode(QString(8000, u'x'), image), Exception);
    EXPECT_THROW(generator.GenerateQRCode(Hello, image, -5), Exception);
    EXPECT_THROW(generator.GenerateQRCode(Hello, image, 1 << 20), Exception);
    // Non-ASCII text is encoded (as UTF-8) rather than refused.
    EXPECT_NO_THROW(generator.GenerateQRCode(QStringLiteral("Caffè €"), image));
}

} // namespace
