#pragma once
// The coupon codes a receipt prints, read from the document's coupon list.
#include <QStringList>

namespace variz {

// elencoCoupon holds entries separated by "@", each of fields separated by ";" whose third
// is the code. An entry without a third field is printed whole (a bare code), never as an
// empty code.
QStringList CodiciCouponECR(const QString& elencoCoupon);

} // namespace variz
