#pragma once
// Reads the payload of a mobile-card QR code: the card model's JSON, either as it is or
// gzip-compressed and Base64-encoded.
#include "common/json/mobilecardmodel.h"
#include <QByteArray>
#include <memory>

namespace variz {

// A blank text raises "The string is empty!"; a text that is not gzip-Base64 is read as JSON.
std::unique_ptr<TMainComponentMobileCardModel> MobileCardFromQRCode(const QString& qrText);
// Every text property from the string (or number, or boolean) of the same key; the party
// from the array under Components.
std::unique_ptr<TMainComponentMobileCardModel> MobileCardFromJson(const QString& jsonText);

// The bytes of a gzip stream (zlib, window bits 31); raises on a damaged or truncated stream.
QByteArray GzipInflate(const QByteArray& compressed);

} // namespace variz
