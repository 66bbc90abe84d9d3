// Painting the plan on any painter, printing on one page, and the picture exports (BMP,
// JPEG and PNG through Qt, GIF through giflib, SVG in place of the Windows metafile).
#include "common/plan/plancontrol.h"
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <gif_lib.h>

namespace variz {

void TPlanControl::PaintToCanvas(QPainter& p, int cw, int ch)
{
    if (FDestroying || FDisableRepaintCount > 0)
        return;
    p.save();
    if (!FPrinting)
        p.fillRect(QRect(0, 0, cw, ch), ToQColor(FColor));
    if (!FBackgroundPicture.IsEmpty())
        FBackgroundPicture.Draw(p, QRect(0, 0, Width(), Height()));
    for (int l = 0; l < Layers.Count(); ++l)
        if (Layers[l] != FCurLayer)
            Layers[l]->Draw(p, cw, ch);
    if (FCurLayer)
        FCurLayer->Draw(p, cw, ch);
    p.restore();
}

QImage TPlanControl::GetBitmap()
{
    QImage image(std::max(1, Width()), std::max(1, Height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintToCanvas(p, Width(), Height());
    return image;
}

QRect TPlanControl::PrintTargetRect(int pageWidth, int pageHeight) const
{
    int left = FPrintMargins.pmLeft, top = FPrintMargins.pmTop;
    int right = pageWidth - FPrintMargins.pmRight, bottom = pageHeight - FPrintMargins.pmBottom;
    if (HasOption(poPrintProportional) && Width() > 0 && Height() > 0 && right > left && bottom > top) {
        // The edges the one-unit steps would reach, computed, then checked with the steps' own
        // comparisons so that rounding cannot leave them one unit off.
        const double ratio = double(Width()) / Height();
        auto wide = [&] { return double(right - left) / (bottom - top) > ratio; };
        if (wide())
            right = std::max(left, left + int(std::floor(ratio * (bottom - top))) + 1);
        while (right > left && wide())
            --right;
        auto tall = [&] { return ratio > double(right - left) / (bottom - top); };
        if (tall() && right > left)
            bottom = std::max(top + 1, top + int(std::floor((right - left) / ratio)) + 1);
        while (bottom > top + 1 && tall())
            --bottom;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TPlanControl::Print(QPagedPaintDevice& printer)
{
    struct PrintingFlag
    {
        TPlanControl& c;
        explicit PrintingFlag(TPlanControl& control) : c(control) { c.FPrinting = true; }
        ~PrintingFlag() { c.FPrinting = false; }
    } flag(*this);
    QPainter p;
    if (!p.begin(&printer))
        throw EDadoduPlanException(QStringLiteral("Cannot start the print job"));
    const QRect page(0, 0, printer.width(), printer.height());
    const QRect margins(QPoint(FPrintMargins.pmLeft, FPrintMargins.pmTop),
                        QPoint(page.width() - FPrintMargins.pmRight, page.height() - FPrintMargins.pmBottom));
    const QRect target = PrintTargetRect(page.width(), page.height());
    if (PlanPrintMethod == ppBitmap) {
        p.drawImage(target, GetBitmap());
    } else if (Width() > 0 && Height() > 0) {
        // Vector output, as a metafile would give: the plan drawn at the control's size and
        // scaled onto the target rectangle.
        p.save();
        p.translate(target.topLeft());
        p.scale(double(target.width()) / Width(), double(target.height()) / Height());
        p.setClipRect(QRect(0, 0, Width(), Height()));
        PaintToCanvas(p, Width(), Height());
        p.restore();
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(margins);
    p.end();
}

void TPlanControl::ExportToBitmap(const QString& fileName)
{
    if (!GetBitmap().save(fileName, "BMP"))
        throw EDadoduPlanException(QStringLiteral("Cannot write file %1").arg(fileName));
}

void TPlanControl::ExportToJpeg(const QString& fileName)
{
    if (!GetBitmap().save(fileName, "JPEG"))
        throw EDadoduPlanException(QStringLiteral("Cannot write file %1").arg(fileName));
}

void TPlanControl::ExportToPng(const QString& fileName)
{
    if (!GetBitmap().save(fileName, "PNG"))
        throw EDadoduPlanException(QStringLiteral("Cannot write file %1").arg(fileName));
}

void TPlanControl::ExportToGif(const QString& fileName)
{
    const QImage indexed = GetBitmap().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> table = indexed.colorTable();
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    std::vector<GifColorType> colors(size_t(1) << bits);
    for (int i = 0; i < table.size(); ++i)
        colors[size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
    int error = 0;
    GifFileType* gif = EGifOpenFileName(fileName.toLocal8Bit().constData(), false, &error);
    if (!gif)
        throw EDadoduPlanException(QStringLiteral("Cannot create file %1").arg(fileName));
    ColorMapObject* map = GifMakeMapObject(1 << bits, colors.data());
    bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), indexed.width()) != GIF_ERROR;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR || !ok)
        throw EDadoduPlanException(QStringLiteral("Cannot write file %1").arg(fileName));
}

void TPlanControl::ExportToSvg(const QString& fileName)
{
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(QSize(Width(), Height()));
    svg.setViewBox(QRect(0, 0, Width(), Height()));
    QPainter p;
    if (!p.begin(&svg))
        throw EDadoduPlanException(QStringLiteral("Cannot create file %1").arg(fileName));
    PaintToCanvas(p, Width(), Height());
    p.end();
}

} // namespace variz
