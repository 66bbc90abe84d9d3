#include "common/ui/bannerpage.h"
#include "common/db/dbaccess.h"
#include "common/db/namevaluefile.h"
#include "common/json/servicehttp.h"
#include <QUrl>

namespace variz {

QString BannerFolder(int prgVersion)
{
    static const char* const folders[] = {"voRoviv", "pvOrlevo", "doViri", "diDeruve", "zeRizer"};
    if (prgVersion < 1 || prgVersion > 5)
        return {};
    return QString::fromLatin1(folders[prgVersion - 1]);
}

QString BannerAddress(const QString& serviceAddress, const QString& folder)
{
    QString base = serviceAddress.trimmed();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + folder + QLatin1Char('/');
}

QString BannerServiceAddress()
{
    return ReadNameValue(TDBAccess::SettingsFile(), QStringLiteral("BannerURL")).trimmed();
}

bool BannerKeepsLink(const QString& address, const QString& bannerAddress)
{
    return address.startsWith(QLatin1String("res")) || address == bannerAddress
        || address == QLatin1String("about:blank");
}

QString DownloadBannerPage(const QString& address, int timeoutMs)
{
    const TServiceHttp::Headers headers = {
        {QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/4.0, Indy Library (Windows; en-US)")}};
    try {
        const TServiceHttp::Reply reply = TServiceHttp::Exchange(QUrl(address), headers, nullptr, timeoutMs);
        return reply.status == 200 ? TServiceHttp::BodyText(reply) : QString();
    } catch (...) {
        return {}; // no error leaves the banner: a failed download reads as no page
    }
}

} // namespace variz
