#include "common/reports/reportsymbols.h"
#include "common/core/errors.h"
#include "common/services/qrcode.h"
#include <QImage>
#include <memory>
#include <zint.h>

namespace variz {

void AddPicture(std::vector<ReportElement>& out, const QRectF& box, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        throw Exception(QStringLiteral("Immagine non valida nel report"));
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    ReportElement e;
    e.kind = ReportElement::Kind::Image;
    e.rect = QRectF(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
                    size.width(), size.height());
    e.image = std::move(image);
    out.push_back(std::move(e));
}

void AddCode128(std::vector<ReportElement>& out, const QRectF& box, const QString& text)
{
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
    if (!sym)
        throw Exception(QStringLiteral("Codice a barre non disponibile"));
    sym->symbology = BARCODE_CODE128;
    sym->input_mode = UNICODE_MODE;
    sym->show_hrt = 0;
    const QByteArray data = text.toUtf8();
    if (ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.constData()), data.size()) >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(sym.get(), 0) >= ZINT_ERROR || !sym->vector)
        throw Exception(QStringLiteral("Codice a barre non valido (%1): %2")
                            .arg(text, QString::fromLatin1(sym->errtxt)));
    // Ten modules of quiet zone on each side inside the box.
    constexpr double Quiet = 10;
    const double modules = sym->vector->width + 2 * Quiet;
    const double sx = box.width() / modules;
    const double sy = box.height() / sym->vector->height;
    for (const zint_vector_rect* r = sym->vector->rectangles; r; r = r->next) {
        ReportElement e;
        e.kind = ReportElement::Kind::Fill;
        e.rect = QRectF(box.x() + (r->x + Quiet) * sx, box.y() + r->y * sy, r->width * sx, r->height * sy);
        out.push_back(std::move(e));
    }
}

void AddQrCode(std::vector<ReportElement>& out, const QRectF& box, const QString& text)
{
    TQRCodeGenerator gen;
    gen.SetModule(1);
    gen.SetEccLevel(TQRCode_EccLevel::elMedium);
    QImage image;
    gen.GenerateQRCode(text, image);
    const double side = std::min(box.width(), box.height());
    const double m = side / image.width();
    // One rectangle per horizontal run of dark modules.
    for (int row = 0; row < image.height(); ++row) {
        int col = 0;
        while (col < image.width()) {
            if (qGray(image.pixel(col, row)) >= 128) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < image.width() && qGray(image.pixel(col, row)) < 128)
                ++col;
            ReportElement e;
            e.kind = ReportElement::Kind::Fill;
            e.rect = QRectF(box.x() + start * m, box.y() + row * m, (col - start) * m, m);
            out.push_back(std::move(e));
        }
    }
}

} // namespace variz
