#pragma once
// The rules of the news banner beside the login: which page of the maker's banner service an
// edition shows, which links stay in the banner, and the download of the page. The window
// (TBanner) only shows what these give.
#include <QString>

namespace variz {

// "voRoviv", "pvOrlevo", "doViri", "diDeruve", "zeRizer" for program versions 1 to 5;
// empty otherwise.
QString BannerFolder(int prgVersion);
// The service's base address (a trailing "/" added when missing) + folder + "/".
QString BannerAddress(const QString& serviceAddress, const QString& folder);
// The service's base address: BannerURL of the machine-wide settings file; empty (no
// banner) when not set.
QString BannerServiceAddress();
// True for the addresses shown in the banner itself (the banner page, blank and resource
// pages); any other link is opened in the desktop's browser.
bool BannerKeepsLink(const QString& address, const QString& bannerAddress);
// The page's text by HTTP GET (3000 ms without data), empty on any failure. Redirects are
// not followed, as by every web-service exchange of the program: the configured address
// must name the page itself.
QString DownloadBannerPage(const QString& address, int timeoutMs = 3000);

// What the banner shows when the computer is not connected.
inline const QString kBannerNotConnected = QStringLiteral("<h1>Not connected</h1>");

} // namespace variz
