#include "common/ui/tbanner.h"
#include "common/net/networkaddress.h"
#include "common/ui/bannerpage.h"
#include <QDesktopServices>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace variz {

TBanner::TBanner(const QString& serviceAddress, QWidget* parent)
    : QFrame(parent)
    , OpenExternal([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , m_service(serviceAddress)
{
    setObjectName(QStringLiteral("Banner"));
    Webview = new QTextBrowser(this);
    Webview->setObjectName(QStringLiteral("Webview"));
    Webview->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Webview);
    connect(Webview, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Navigate(url); });
}

TBanner* TBanner::Crea(int prgVersion, QWidget* parent)
{
    const QString address = BannerServiceAddress();
    if (address.isEmpty() || BannerFolder(prgVersion).isEmpty() || !IsConnected())
        return nullptr;
    auto* banner = new TBanner(address, parent);
    banner->LoadPage(BannerFolder(prgVersion), true);
    return banner;
}

bool TBanner::IsConnected()
{
    return IsInternetConnected(QString());
}

void TBanner::LoadPage(const QString& folder, bool connected)
{
    if (connected) {
        FUrlBanner = BannerAddress(m_service, folder);
        Webview->setHtml(DownloadBannerPage(FUrlBanner));
        m_hasDocument = true;
    } else if (!m_hasDocument) {
        Webview->setHtml(kBannerNotConnected);
        m_hasDocument = true;
    }
}

QString TBanner::DocumentHtml() const
{
    return m_hasDocument ? Webview->toHtml() : QString();
}

void TBanner::Navigate(const QUrl& url)
{
    const QString address = url.toString();
    if (!BannerKeepsLink(address, FUrlBanner)) {
        if (OpenExternal)
            OpenExternal(url);
        return;
    }
    if (address == FUrlBanner)
        Webview->setHtml(DownloadBannerPage(FUrlBanner));
    else if (address == QLatin1String("about:blank"))
        Webview->clear();
}

} // namespace variz
