#pragma once
// The tile start screen's rules, without windows: the favourite codes with their texts and
// the main window command each runs, the user's default layout of table PREFMODERN, the
// module, function and sub-item entries of the functions page, the footer and page
// navigation and the navigation pictures of each application style.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace variz {

class Connection;

struct TModernPreferito
{
    QString FCaption, FTitle, FSubTitle;
};

// The texts of a code ("?" in the three fields for a code outside 0 to 27).
TModernPreferito CreaModernPreferito(int codice);
// The main window command of a code, empty for 0 and codes outside 1 to 27.
QString ComandoPreferito(int codice);

// The user's default layout: six group titles (nullopt = no title) and twelve codes (0 none).
struct TLayoutPreferiti
{
    std::array<std::optional<QString>, 6> titoli;
    std::array<int, 12> codici{};
};
// Tile position of group i (1..6), tile j (1..2).
inline int PosizioneTile(int gruppo, int tile) { return (gruppo - 1) * 2 + tile; }
// The layout marked default ('S') of the user; nullopt when there is none.
std::optional<TLayoutPreferiti> CaricaPreferitiModern(Connection& azienda, const QString& utente);

struct TVoceMenu
{
    int nTagMenu = 0, nTagFunz = 0, nTagSub = 0;
    QString sOnClick;  // the command to run (empty: the default click)
    QString sCaption, sHint;
    int nImgIndex = -1;
};
using TVociMenu = QList<TVoceMenu>;

constexpr int kTileModuli = 11, kTileFunzioni = 40, kTileSottoVoci = 15;
// The entries shown, in order, cut to the number of tiles (entries beyond them are not shown).
TVociMenu VociModuli(const TVociMenu& moduli);
TVociMenu VociFunzioni(const TVociMenu& funzioni, int modulo);
TVociMenu VociSottoVoci(const TVociMenu& sottoVoci, int modulo, int funzione);

// Footer and pages. FMode: -1 toggle the footer, 0 page bar, 1 program bar, 3 favourites
// page, 4 functions page.
class TNavigazioneModern
{
public:
    enum class Swipe { Sinistra, Destra, Su, Giu };

    void FormShow();
    void ActionFooterBar();
    void ActionChangePage();
    void ImgLeftClick();
    void ImgRightClick();
    void Gesture(Swipe s);
    void Tasto(bool escape);
    // A tile or module click shows the page bar.
    void Click();

    int FMode() const { return m_mode; }
    bool SliderBar() const { return m_slider; }
    bool AppBar() const { return m_app; }
    bool PaginaPreferiti() const { return m_preferiti; }
    bool ImgLeft() const { return !m_preferiti; }
    bool ImgRight() const { return m_preferiti; }

private:
    int m_mode = 0;
    bool m_slider = true, m_app = false, m_preferiti = true;
};

// The picture indexes (left, right, end) of the navigation list for an application style.
std::array<int, 3> ImmaginiNavigazione(const QString& stile);

} // namespace variz
