#pragma once
// TBanner: the news banner beside the login, a text browser showing the edition's page of
// the maker's banner service. Every load downloads the page afresh (nothing is cached), and
// links to other pages open in the desktop's browser.
#include <QFrame>
#include <functional>

class QTextBrowser;
class QUrl;

namespace variz {

class TBanner : public QFrame
{
public:
    explicit TBanner(const QString& serviceAddress, QWidget* parent = nullptr);

    // The banner of an edition for the login: nothing when no service address is set
    // (BannerURL) or the computer is not connected; else the frame with its page loaded.
    static TBanner* Crea(int prgVersion, QWidget* parent = nullptr);
    // Whether the computer reports an internet connection.
    static bool IsConnected();
    // Loads the page of the edition's folder; without connection shows "Not connected"
    // unless a page is already shown.
    void LoadPage(const QString& folder, bool connected);
    void LoadPage(const QString& folder) { LoadPage(folder, IsConnected()); }
    QString DocumentHtml() const;
    QString FUrlBanner;

    // How a foreign link is opened (the desktop's browser unless replaced).
    std::function<void(const QUrl&)> OpenExternal;
    QTextBrowser* Webview = nullptr;

private:
    void Navigate(const QUrl& url);
    QString m_service;
    bool m_hasDocument = false;
};

} // namespace variz
