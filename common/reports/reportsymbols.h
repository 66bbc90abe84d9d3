#pragma once
// Pictures, Code 128 barcodes and QR codes turned into page elements. Codes are drawn as
// filled rectangles (vector), with quiet zones inside the given box, so they stay sharp at
// any resolution and readers find them.
#include "common/reports/reportpage.h"
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace variz {

// The picture scaled into box keeping its proportions, centred; raises Exception
// ("Immagine non valida nel report") when the bytes are not a picture. Empty bytes draw nothing.
void AddPicture(std::vector<ReportElement>& out, const QRectF& box, const QByteArray& bytes);
// Raises Exception with the barcode library's message when the text cannot be encoded.
void AddCode128(std::vector<ReportElement>& out, const QRectF& box, const QString& text);
void AddQrCode(std::vector<ReportElement>& out, const QRectF& box, const QString& text);

} // namespace variz
