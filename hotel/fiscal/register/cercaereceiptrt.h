#pragma once
// CercaEReceiptRT: finds and downloads the e-receipt PDF of one receipt from a telematic
// register's web folder "http://<address>/www/dati-rt/e-receipt/<yyyymmdd>/". The file is
// the first of the listing whose name starts with the register's serial number and holds
// the date (characters 13-20), "Z%4.4d" (29-33) and "N%4.4d" (35-39) and ends with
// "E_RECEIPT.pdf" (letter case ignored in name checks).
#include "common/core/datetime.h"
#include "hotel/fiscal/register/rtfile.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace variz {

// The link targets (href values) of an HTML listing, in order.
QStringList ListingLinks(const QByteArray& html);
// Whether a file name is the e-receipt of that receipt.
bool IsEReceiptName(const QString& fileName, const QString& serial, int zNumber, int receiptNumber,
                    TDateTime date);

// Nothing when no file matches. Raises Exception for a failed request (HTTP errors, time
// out after timeoutMs per request). Needs a running Qt application object.
std::unique_ptr<TRTFile> CercaEReceiptRT(const QString& address, const QString& serial, int zNumber,
                                         int receiptNumber, TDateTime date, int timeoutMs = 15000);

} // namespace variz
