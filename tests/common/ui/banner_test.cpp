#include "common/ui/bannerpage.h"
#include "common/ui/tbanner.h"
#include "common/ui/testigriglia.h"
#include "modaldriver.h"
#include "support/fakehttpserver.h"
#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(BannerRules, EditionFoldersAddressesAndLinksKeptInTheBanner)
{
    const QString folders[] = {QString(), QStringLiteral("voRoviv"), QStringLiteral("pvOrlevo"), QStringLiteral("doViri"),
                               QStringLiteral("diDeruve"), QStringLiteral("zeRizer"), QString()};
    for (int version = 0; version <= 6; ++version)
        EXPECT_EQ(BannerFolder(version), folders[version]) << version;

    EXPECT_EQ(BannerAddress(QStringLiteral("http://banner.example/news"), QStringLiteral("doViri")),
              QStringLiteral("http://banner.example/news/doViri/"));
    EXPECT_EQ(BannerAddress(QStringLiteral("http://banner.example/"), QStringLiteral("doViri")),
              QStringLiteral("http://banner.example/doViri/"));

    const QString page = QStringLiteral("http://banner.example/doViri/");
    const struct
    {
        const char* address;
        bool kept;
    } links[] = {{"http://banner.example/doViri/", true}, {"about:blank", true}, {"res://logo.png", true},
                 {"http://altro.example/offerta", false}, {"http://banner.example/doViri/altro", false}};
    for (const auto& l : links)
        EXPECT_EQ(BannerKeepsLink(QString::fromUtf8(l.address), page), l.kept) << l.address;
}

class BannerWindow : public ::testing::Test
{
protected:
    void SetUp() override { test::ensureApplication(); } // before the fake server's own application
};

TEST_F(BannerWindow, ShowsTheCurrentPageAndOpensForeignLinksOutside)
{
    test::FakeHttpServer server;
    server.reply("/doViri/", 200, "text/html; charset=utf-8",
                 "<p>Novità <a href=\"http://altro.example/offerta\">offerta</a></p>");
    TBanner banner(server.url(QStringLiteral("/")));
    QList<QUrl> opened;
    banner.OpenExternal = [&opened](const QUrl& url) { opened << url; };

    banner.LoadPage(QStringLiteral("doViri"), true);
    EXPECT_EQ(banner.FUrlBanner, server.url(QStringLiteral("/doViri/")));
    EXPECT_TRUE(banner.Webview->toPlainText().startsWith(QStringLiteral("Novità")));
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().header("user-agent"), QByteArray("Mozilla/4.0, Indy Library (Windows; en-US)"));

    // The page changed on the service: the next load shows the new one, never a kept copy.
    server.reply("/doViri/", 200, "text/html", "<p>Nuova offerta</p>");
    emit banner.Webview->anchorClicked(QUrl(QStringLiteral("http://altro.example/offerta")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://altro.example/offerta"))});
    EXPECT_TRUE(banner.Webview->toPlainText().startsWith(QStringLiteral("Novità")));
    emit banner.Webview->anchorClicked(QUrl(banner.FUrlBanner));
    EXPECT_EQ(banner.Webview->toPlainText(), QStringLiteral("Nuova offerta"));

    // Losing the connection keeps the page shown.
    banner.LoadPage(QStringLiteral("doViri"), false);
    EXPECT_EQ(banner.Webview->toPlainText(), QStringLiteral("Nuova offerta"));

    banner.resize(300, 420);
    banner.show();
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(banner.grab().save(folder + QStringLiteral("/banner.png")));
}

TEST_F(BannerWindow, WithoutConnectionOrWithAFailedDownloadShowsNoErrors)
{
    TBanner offline(QStringLiteral("http://127.0.0.1:1/"));
    offline.LoadPage(QStringLiteral("doViri"), false);
    EXPECT_EQ(offline.Webview->toPlainText(), QStringLiteral("Not connected"));
    EXPECT_TRUE(offline.FUrlBanner.isEmpty());

    test::FakeHttpServer server; // 404 for every page
    EXPECT_EQ(DownloadBannerPage(server.url(QStringLiteral("/voRoviv/"))), QString());
    EXPECT_EQ(DownloadBannerPage(QStringLiteral("http://127.0.0.1:1/voRoviv/")), QString());
}

TEST(TestiGriglia, ItalianOnlyInLanguageOneAndByPlace)
{
    RipristinaTestiGriglia();
    TraduciFiltriGriglia(2);
    EXPECT_EQ(TestoGriglia(ContestoGriglia::Filtro, QStringLiteral("Equals")), QStringLiteral("Equals"));

    TraduciFiltriGriglia(1);
    TraduciFiltriGriglia(1); // again, from another window: nothing changes
    const struct
    {
        ContestoGriglia contesto;
        const char* inglese;
        const char* mostrato;
    } cases[] = {
        {ContestoGriglia::Filtro, "Equals", "uguale"},
        {ContestoGriglia::Filtro, "And", "and"},
        {ContestoGriglia::OperatoreLogico, "And", "AND"},
        {ContestoGriglia::MenuColonne, "Full Expand", "Espansione Completa"},
        {ContestoGriglia::MenuColonne, "Full Collapse", "Comprimi Tutto"},
        {ContestoGriglia::MenuColonne, "Alignment", " Allineamento"},
        {ContestoGriglia::Grafico, "Alignment", "Alignamento"},
        {ContestoGriglia::Date, "Next 7 days", "Prossimi 7 giotni"},
        {ContestoGriglia::Vista, "Missing an intermediary component!\nPlease add a %s component to the form.",
         "Manca un componente intermedio!\nPerfavore aggiungi un %s componente alla form."},
        // Texts without an Italian one keep the platform's text.
        {ContestoGriglia::MenuColonne, "Show Find Panel", "Show Find Panel"},
        {ContestoGriglia::Date, "Equals", "Equals"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestoGriglia(c.contesto, QString::fromUtf8(c.inglese)), QString::fromUtf8(c.mostrato)) << c.inglese;
    RipristinaTestiGriglia();
}

} // namespace
