#include "common/services/qrcode.h"

#include "common/core/errors.h"

#include <QFile>
#include <QIODevice>
#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace variz {

namespace {

const QLatin1String ClassName("TQRCodeGenerator");
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

QRecLevel qrLevel(TQRCode_EccLevel level)
{
    switch (level) {
    case TQRCode_EccLevel::elLowest:
        return QR_ECLEVEL_L;
    case TQRCode_EccLevel::elMedium:
        return QR_ECLEVEL_M;
    case TQRCode_EccLevel::elQuality:
        return QR_ECLEVEL_Q;
    case TQRCode_EccLevel::elHighest:
        return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_L;
}

struct QRcodeDeleter
{
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// Pixel edges of n cells spread evenly over size pixels.
int edge(int cell, int cells, int size)
{
    return int(qint64(cell) * size / cells);
}

} // namespace

TQRCodeGenerator::TQRCodeGenerator() = default;

void TQRCodeGenerator::SetModule(uint8_t value)
{
    if (value == 0)
        throw Exception(QStringLiteral("[%1] Invalid Module value (%2)!").arg(ClassName).arg(value));
    m_module = value;
}

uint8_t TQRCodeGenerator::QuietZone() const
{
    return m_showQuietZone ? m_quietTop : 0;
}

void TQRCodeGenerator::SetQuietZone(uint8_t value)
{
    if (value == 0) {
        m_showQuietZone = false;
        return;
    }
    if (value < 4)
        throw Exception(QStringLiteral("[%1] Invalid QuietZone value (%2)!").arg(ClassName).arg(value));
    m_quietTop = m_quietLeft = m_quietRight = m_quietBottom = value;
    m_showQuietZone = true;
}

QImage TQRCodeGenerator::drawSymbol(const QString& qrCodeData, int forceSize) const
{
    const QByteArray utf8 = qrCodeData.toUtf8();
    if (utf8.isEmpty() || utf8.contains('\0'))
        throw Exception(QStringLiteral("[%1] Impossibile generare il codice QR di un testo vuoto o con caratteri nulli!")
                            .arg(ClassName));
    std::unique_ptr<QRcode, QRcodeDeleter> code(
        QRcode_encodeString(utf8.constData(), 0, qrLevel(m_eccLevel), QR_MODE_8, 1));
    if (!code) {
        const int error = errno;
        throw Exception(QStringLiteral("[%1] Impossibile generare il codice QR: %2")
                            .arg(ClassName,
                                 error == ERANGE ? QStringLiteral("testo troppo lungo")
                                                 : QString::fromLocal8Bit(std::strerror(error))));
    }

    const int symbol = code->width;
    const int top = m_showQuietZone ? m_quietTop : 0;
    const int left = m_showQuietZone ? m_quietLeft : 0;
    const int cellsX = symbol + left + (m_showQuietZone ? m_quietRight : 0);
    const int cellsY = symbol + top + (m_showQuietZone ? m_quietBottom : 0);
    const int width = forceSize != 0 ? forceSize : cellsX * m_module;
    const int height = forceSize != 0 ? forceSize : cellsY * m_module;
    if (width <= 0 || height <= 0)
        throw Exception(QStringLiteral("[%1] Dimensione del codice QR non valida (%2)!").arg(ClassName).arg(forceSize));

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception(QStringLiteral("[%1] Immagine del codice QR troppo grande (%2 x %3)!")
                            .arg(ClassName)
                            .arg(width)
                            .arg(height));
    image.fill(White);
    for (int row = 0; row < symbol; ++row) {
        const int y0 = edge(row + top, cellsY, height);
        const int y1 = edge(row + top + 1, cellsY, height);
        for (int col = 0; col < symbol; ++col) {
            if (!(code->data[row * symbol + col] & 1))
                continue;
            const int x0 = edge(col + left, cellsX, width);
            const int x1 = edge(col + left + 1, cellsX, width);
            for (int y = y0; y < y1; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = x0; x < x1; ++x)
                    line[x] = Black;
            }
        }
    }
    return image;
}

void TQRCodeGenerator::GenerateQRCode(const QString& qrCodeData, QImage& image, int forceSize,
                                      const QString& backgroundImage, int qrCodeTop, int qrCodeLeft) const
{
    const QImage symbol = drawSymbol(qrCodeData, forceSize);
    if (backgroundImage.isEmpty()) {
        image = symbol;
        return;
    }
    QImage background;
    if (!background.load(backgroundImage))
        throw Exception(QStringLiteral("[%1] Impossibile caricare l'immagine \"%2\"!").arg(ClassName, backgroundImage));
    QImage result = background.convertToFormat(QImage::Format_RGB32);
    // The symbol over the background, clipped to it.
    for (int y = 0; y < symbol.height(); ++y) {
        const int ty = qrCodeTop + y;
        if (ty < 0 || ty >= result.height())
            continue;
        const QRgb* from = reinterpret_cast<const QRgb*>(symbol.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(result.scanLine(ty));
        for (int x = 0; x < symbol.width(); ++x) {
            const int tx = qrCodeLeft + x;
            if (tx >= 0 && tx < result.width())
                to[tx] = from[x];
        }
    }
    image = result;
}

void TQRCodeGenerator::GenerateQRCode(const QString& qrCodeData, QIODevice& stream, int forceSize,
                                      const QString& backgroundImage, int qrCodeTop, int qrCodeLeft) const
{
    QImage image;
    GenerateQRCode(qrCodeData, image, forceSize, backgroundImage, qrCodeTop, qrCodeLeft);
    if (!image.save(&stream, "BMP"))
        throw Exception(QStringLiteral("[%1] Impossibile scrivere l'immagine: %2").arg(ClassName, stream.errorString()));
}

void TQRCodeGenerator::GenerateQRCode(const QString& qrCodeData, const QString& filePath, int forceSize,
                                      const QString& backgroundImage, int qrCodeTop, int qrCodeLeft) const
{
    QImage image;
    GenerateQRCode(qrCodeData, image, forceSize, backgroundImage, qrCodeTop, qrCodeLeft);
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.flush())
        throw Exception(QStringLiteral("[%1] Impossibile salvare il file \"%2\": %3")
                            .arg(ClassName, filePath, file.errorString()));
}

void TQRCodeGenerator::GenerateQRCode(const QString& qrCodeData, QString& elaLogo, int& width, int& height,
                                      int forceSize, const QString& backgroundImage, int qrCodeTop,
                                      int qrCodeLeft) const
{
    QImage image;
    GenerateQRCode(qrCodeData, image, forceSize, backgroundImage, qrCodeTop, qrCodeLeft);
    width = image.width();
    height = image.height();
    elaLogo = MonochromeHex(image);
}

QString TQRCodeGenerator::MonochromeHex(const QImage& image)
{
    static const char digits[] = "0123456789ABCDEF";
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QString hex;
    hex.reserve(rgb.height() * ((rgb.width() + 7) / 8) * 2);
    auto append = [&hex](unsigned byte) {
        hex += QLatin1Char(digits[byte >> 4]);
        hex += QLatin1Char(digits[byte & 0xF]);
    };
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned byte = 0;
        int bits = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            byte <<= 1;
            if (qRed(p) != 255 || qGreen(p) != 255 || qBlue(p) != 255)
                byte |= 1;
            if (++bits == 8) {
                append(byte);
                byte = 0;
                bits = 0;
            }
        }
        if (bits > 0)
            append(byte << (8 - bits));
    }
    return hex;
}

} // namespace variz
