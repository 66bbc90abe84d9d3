#pragma once
// TfrmMainModern: the full-screen "Start screen" for touch use. Its first page shows the
// user's favourite commands as tiles in six groups of two; its second page shows modules,
// their functions and sub-items; the footer switches between the pages (the page bar) and
// holds the button that ends the program (the program bar). Swipes and keys move between
// them. Every tile only asks the main window to run a command (eseguiComando).
#include "common/ui/tfrmbasemdichild.h"
#include "hotel/shell/look/startscreen.h"
#include <QList>
#include <QPixmap>
#include <functional>

class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace variz::shell {

class TfrmMainModern : public TfrmBaseMDIChild
{
public:
    explicit TfrmMainModern(QWidget* owner = nullptr);

    // The command a tile runs (a main window action's name).
    std::function<void(const QString&)> eseguiComando;

    void ImpostaTitolo(const QString& titolo);
    // The favourites page from the user's layout (nothing shown without one); immagini: the
    // favourite pictures by code - 1.
    void CaricaPreferiti(const std::optional<TLayoutPreferiti>& layout, const QList<QPixmap>& immagini);
    // The navigation pictures of an application style.
    void ChangeImgMainModern(const QString& stile);
    void ImpostaMenu(const TVociMenu& moduli, const TVociMenu& funzioni, const TVociMenu& sottoVoci);
    void ValorizzaMenu();
    void MostraFunzioni(int modulo);
    void MostraSottoVoci(int modulo, int funzione);

    const TNavigazioneModern& Navigazione() const { return m_nav; }
    TNavigazioneModern& Navigazione() { return m_nav; }
    // Shows the bars and page of the navigation state.
    void AggiornaNavigazione();
    std::array<int, 3> ImmaginiCorrenti() const { return m_immaginiNav; }
    QToolButton* Tile(int gruppo, int tile) const { return m_tile[PosizioneTile(gruppo, tile) - 1]; }
    QLabel* TitoloGruppo(int gruppo) const { return m_titoliGruppo[gruppo - 1]; }
    int FunzioniMostrate() const;
    int ModuliMostrati() const;

protected:
    void FormCreate() override;
    bool GestisciTasto(QWidget* focus, QKeyEvent* key) override;
    bool event(QEvent* e) override;

private:
    QToolButton* creaTile(QWidget* parent, const QString& nome, QSize dimensione);
    void riempiTile(QToolButton* t, const TVoceMenu& v);
    void svuota(QList<QToolButton*>& tiles);

    TNavigazioneModern m_nav;
    QLabel* m_lblTitle = nullptr;
    QStackedWidget* m_pagine = nullptr;
    QWidget* m_sliderBar = nullptr;
    QWidget* m_appBar = nullptr;
    QToolButton* m_imgLeft = nullptr;
    QToolButton* m_imgRight = nullptr;
    QToolButton* m_imgTerminate = nullptr;
    QToolButton* m_tile[12] = {};
    QLabel* m_titoliGruppo[6] = {};
    QList<QToolButton*> m_moduli, m_funzioni, m_sottoVoci;
    TVociMenu m_vociMenu, m_vociItem, m_vociSubItem;
    int m_tagModul = 0, m_tagFunz = 0;
    std::array<int, 3> m_immaginiNav{12, 13, 14};
};

} // namespace variz::shell
