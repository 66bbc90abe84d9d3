#pragma once
// TQRCodeGenerator draws the QR code of a text as a picture, optionally pasted onto a
// background bitmap, and hands it over as an image, a bitmap stream or file, or the
// hexadecimal monochrome form that cash registers load as a logo.
#include <QImage>
#include <QString>
#include <cstdint>

class QIODevice;

namespace variz {

// The QR error-correction levels L, M, Q and H.
enum class TQRCode_EccLevel { elLowest, elMedium, elQuality, elHighest };

class TQRCodeGenerator
{
public:
    TQRCodeGenerator();

    TQRCode_EccLevel EccLevel() const { return m_eccLevel; }
    void SetEccLevel(TQRCode_EccLevel value) { m_eccLevel = value; }
    // Pixels per module; 0 is refused.
    uint8_t Module() const { return m_module; }
    void SetModule(uint8_t value);
    // Margin in modules on the four sides: 0 hides it, 1 to 3 are refused (a reader needs at
    // least 4), 4 or more sets all four sides. Reads 0 when hidden, else the top margin.
    uint8_t QuietZone() const;
    void SetQuietZone(uint8_t value);

    // forceSize 0 gives the symbol's natural size (modules x Module pixels, margins included);
    // otherwise the symbol is stretched into a forceSize x forceSize square. With a background
    // bitmap the picture has the background's size and the symbol is drawn at
    // (qrCodeLeft, qrCodeTop) over it.
    void GenerateQRCode(const QString& qrCodeData, QImage& image, int forceSize = 0,
                        const QString& backgroundImage = QString(), int qrCodeTop = 0, int qrCodeLeft = 0) const;
    // The picture written to the stream in the bitmap (BMP) file format.
    void GenerateQRCode(const QString& qrCodeData, QIODevice& stream, int forceSize = 0,
                        const QString& backgroundImage = QString(), int qrCodeTop = 0, int qrCodeLeft = 0) const;
    // The picture saved as a bitmap (BMP) file.
    void GenerateQRCode(const QString& qrCodeData, const QString& filePath, int forceSize = 0,
                        const QString& backgroundImage = QString(), int qrCodeTop = 0, int qrCodeLeft = 0) const;
    // The picture's size and its pixels as hexadecimal monochrome rows (see MonochromeHex).
    void GenerateQRCode(const QString& qrCodeData, QString& elaLogo, int& width, int& height, int forceSize = 0,
                        const QString& backgroundImage = QString(), int qrCodeTop = 0, int qrCodeLeft = 0) const;

    // Rows top to bottom, pixels left to right; every pixel that is not pure white sets a bit,
    // most significant bit first; each row ends its last byte (low bits 0); two upper-case
    // hexadecimal digits per byte.
    static QString MonochromeHex(const QImage& image);

private:
    QImage drawSymbol(const QString& qrCodeData, int forceSize) const;

    TQRCode_EccLevel m_eccLevel = TQRCode_EccLevel::elLowest;
    uint8_t m_module = 3;
    bool m_showQuietZone = true;
    uint8_t m_quietTop = 4;
    uint8_t m_quietLeft = 4;
    uint8_t m_quietRight = 4;
    uint8_t m_quietBottom = 4;
};

} // namespace variz
