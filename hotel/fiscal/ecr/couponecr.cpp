#include "hotel/fiscal/ecr/couponecr.h"

namespace variz {

QStringList CodiciCouponECR(const QString& elencoCoupon)
{
    QStringList codici;
    for (const QString& voce : elencoCoupon.split(u'@')) {
        const QStringList campi = voce.split(u';');
        codici << (campi.size() > 2 ? campi[2] : voce);
    }
    return codici;
}

} // namespace variz
