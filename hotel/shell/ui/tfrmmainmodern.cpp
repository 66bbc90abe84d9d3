#include "hotel/shell/ui/tfrmmainmodern.h"
#include <QGestureEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSwipeGesture>
#include <QToolButton>
#include <QVBoxLayout>

namespace variz::shell {

namespace {

// The navigation pictures (left, right, end) of the five style sets, 40 by 40, drawn here.
QPixmap immagineNavigazione(int indice)
{
    static const QColor colori[] = {QColor(0x1b, 0xa1, 0xb5), QColor(0x5b, 0x8d, 0xb8), QColor(0x3f, 0x6f, 0xb5),
                                    QColor(0x00, 0x78, 0xd7), QColor(0x44, 0x44, 0x44)};
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colori[qBound(0, indice / 3, 4)]);
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 38, 38);
    g.setBrush(Qt::white);
    switch (indice % 3) {
    case 0: g.drawPolygon(QPolygon({QPoint(25, 10), QPoint(25, 30), QPoint(12, 20)})); break;
    case 1: g.drawPolygon(QPolygon({QPoint(15, 10), QPoint(15, 30), QPoint(28, 20)})); break;
    default:
        g.setPen(QPen(Qt::white, 3));
        g.setBrush(Qt::NoBrush);
        g.drawArc(11, 11, 18, 18, 120 * 16, 300 * 16);
        g.drawLine(20, 8, 20, 19);
        break;
    }
    return p;
}

QToolButton* bottoneNav(QWidget* parent, const QString& nome)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setIconSize(QSize(40, 40));
    return b;
}

} // namespace

TfrmMainModern::TfrmMainModern(QWidget* owner) : TfrmBaseMDIChild(QStringLiteral("TfrmMainModern"), false, owner)
{
    setObjectName(QStringLiteral("frmMainModern"));
    setWindowTitle(QStringLiteral("Start screen"));
    setMinimumSize(1024, 670);
    setStyleSheet(QStringLiteral("QDialog#frmMainModern, QWidget#pnlSliderPagePreferiti, QWidget#pnlSliderPageFunzioni { background: #1f3b5a; }"
                                 "QLabel { color: white; }"
                                 "QToolButton[tile=\"true\"] { background: #2d6ca2; color: white; border: none; text-align: left; padding: 8px; }"
                                 "QToolButton[tile=\"true\"]:hover { background: #3a82c0; }"
                                 "QWidget#pnlFooter { background: #132539; }"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 0);
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = m_lblTitle->font();
    f.setPointSize(20);
    m_lblTitle->setFont(f);
    layout->addWidget(m_lblTitle);

    m_pagine = new QStackedWidget(this);
    layout->addWidget(m_pagine, 1);

    // Favourites: six groups of two tiles.
    auto* scroll = new QScrollArea(m_pagine);
    scroll->setObjectName(QStringLiteral("ScrollBox2"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* preferiti = new QWidget(scroll);
    preferiti->setObjectName(QStringLiteral("pnlSliderPagePreferiti"));
    preferiti->setAttribute(Qt::WA_StyledBackground);
    auto* griglia = new QGridLayout(preferiti);
    griglia->setSpacing(18);
    for (int g = 1; g <= 6; ++g) {
        auto* gruppo = new QWidget(preferiti);
        gruppo->setObjectName(QStringLiteral("GroupPanel%1").arg(g));
        auto* v = new QVBoxLayout(gruppo);
        v->setContentsMargins(0, 0, 0, 0);
        m_titoliGruppo[g - 1] = new QLabel(gruppo);
        m_titoliGruppo[g - 1]->setObjectName(QStringLiteral("lblGroupPanel%1").arg(g));
        m_titoliGruppo[g - 1]->hide();
        v->addWidget(m_titoliGruppo[g - 1]);
        auto* h = new QHBoxLayout;
        for (int t = 1; t <= 2; ++t) {
            QToolButton* tile = creaTile(gruppo, QStringLiteral("GroupPanel%1_%2").arg(g).arg(t), QSize(300, 120));
            tile->hide();
            m_tile[PosizioneTile(g, t) - 1] = tile;
            h->addWidget(tile);
        }
        h->addStretch(1);
        v->addLayout(h);
        v->addStretch(1);
        griglia->addWidget(gruppo, (g - 1) / 3, (g - 1) % 3);
    }
    scroll->setWidget(preferiti);
    m_pagine->addWidget(scroll);

    // Functions: modules, their functions, the sub-items.
    auto* funzioni = new QWidget(m_pagine);
    funzioni->setObjectName(QStringLiteral("pnlSliderPageFunzioni"));
    funzioni->setAttribute(Qt::WA_StyledBackground);
    auto* fv = new QVBoxLayout(funzioni);
    auto* righeModuli = new QHBoxLayout;
    for (int n = 1; n <= kTileModuli; ++n) {
        QToolButton* t = creaTile(funzioni, QStringLiteral("GroupModulPanel%1").arg(n), QSize(120, 80));
        t->hide();
        m_moduli << t;
        righeModuli->addWidget(t);
        connect(t, &QToolButton::clicked, this, [this, t] {
            m_nav.Click();
            AggiornaNavigazione();
            m_tagModul = t->property("tag").toInt();
            m_tagFunz = 0;
            MostraFunzioni(m_tagModul);
        });
    }
    righeModuli->addStretch(1);
    fv->addLayout(righeModuli);
    auto* flow = new QGridLayout;
    for (int n = 1; n <= kTileFunzioni; ++n) {
        QToolButton* t = creaTile(funzioni, QStringLiteral("GroupFunzPanel%1").arg(n), QSize(170, 60));
        t->hide();
        m_funzioni << t;
        flow->addWidget(t, (n - 1) / 8, (n - 1) % 8);
    }
    fv->addLayout(flow);
    auto* righeSub = new QHBoxLayout;
    for (int n = 1; n <= kTileSottoVoci; ++n) {
        QToolButton* t = creaTile(funzioni, QStringLiteral("GroupSubItemPanel%1").arg(n), QSize(120, 50));
        t->hide();
        m_sottoVoci << t;
        righeSub->addWidget(t);
    }
    righeSub->addStretch(1);
    fv->addLayout(righeSub);
    fv->addStretch(1);
    m_pagine->addWidget(funzioni);

    // Footer: the page bar and the program bar, 75 high.
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("pnlFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(75);
    auto* fh = new QHBoxLayout(footer);
    m_sliderBar = new QWidget(footer);
    m_sliderBar->setObjectName(QStringLiteral("SliderBar"));
    auto* sh = new QHBoxLayout(m_sliderBar);
    m_imgLeft = bottoneNav(m_sliderBar, QStringLiteral("ImgLeft"));
    m_imgRight = bottoneNav(m_sliderBar, QStringLiteral("ImgRight"));
    sh->addWidget(m_imgLeft);
    sh->addStretch(1);
    sh->addWidget(m_imgRight);
    m_appBar = new QWidget(footer);
    m_appBar->setObjectName(QStringLiteral("AppBar"));
    auto* ah = new QHBoxLayout(m_appBar);
    m_imgTerminate = bottoneNav(m_appBar, QStringLiteral("ImgTerminate"));
    m_imgTerminate->setToolTip(QStringLiteral("Esci"));
    ah->addStretch(1);
    ah->addWidget(m_imgTerminate);
    fh->addWidget(m_sliderBar);
    fh->addWidget(m_appBar);
    layout->addWidget(footer);
    connect(m_imgLeft, &QToolButton::clicked, this, [this] {
        m_nav.ImgLeftClick();
        AggiornaNavigazione();
    });
    connect(m_imgRight, &QToolButton::clicked, this, [this] {
        m_nav.ImgRightClick();
        AggiornaNavigazione();
    });
    connect(m_imgTerminate, &QToolButton::clicked, this, [this] {
        if (eseguiComando)
            eseguiComando(QStringLiteral("actSistemaEsci"));
    });
    grabGesture(Qt::SwipeGesture);
    ChangeImgMainModern(QString());
    AggiornaNavigazione();
}

QToolButton* TfrmMainModern::creaTile(QWidget* parent, const QString& nome, QSize dimensione)
{
    auto* t = new QToolButton(parent);
    t->setObjectName(nome);
    t->setProperty("tile", true);
    t->setFixedSize(dimensione);
    t->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    t->setIconSize(QSize(48, 48));
    return t;
}

void TfrmMainModern::FormCreate()
{
    TfrmBaseMDIChild::FormCreate();
    m_nav.FormShow();
    AggiornaNavigazione();
}

void TfrmMainModern::ImpostaTitolo(const QString& titolo)
{
    m_lblTitle->setText(titolo);
}

void TfrmMainModern::CaricaPreferiti(const std::optional<TLayoutPreferiti>& layout, const QList<QPixmap>& immagini)
{
    if (!layout)
        return;
    for (int g = 1; g <= 6; ++g) {
        QLabel* titolo = m_titoliGruppo[g - 1];
        titolo->setVisible(layout->titoli[g - 1].has_value());
        titolo->setText(layout->titoli[g - 1].value_or(QString()));
        for (int t = 1; t <= 2; ++t) {
            QToolButton* tile = Tile(g, t);
            const int codice = layout->codici[PosizioneTile(g, t) - 1];
            disconnect(tile, &QToolButton::clicked, this, nullptr);
            if (codice == 0) {
                tile->setIcon(QIcon());
                tile->hide();
                continue;
            }
            const TModernPreferito p = CreaModernPreferito(codice);
            tile->setText(p.FTitle + u'\n' + p.FSubTitle);
            tile->setIcon(codice - 1 < immagini.size() ? QIcon(immagini[codice - 1]) : QIcon());
            tile->show();
            connect(tile, &QToolButton::clicked, this, [this, codice] {
                m_nav.Click();
                AggiornaNavigazione();
                if (eseguiComando && !ComandoPreferito(codice).isEmpty())
                    eseguiComando(ComandoPreferito(codice));
            });
        }
    }
}

void TfrmMainModern::ChangeImgMainModern(const QString& stile)
{
    m_immaginiNav = ImmaginiNavigazione(stile);
    m_imgLeft->setIcon(immagineNavigazione(m_immaginiNav[0]));
    m_imgRight->setIcon(immagineNavigazione(m_immaginiNav[1]));
    m_imgTerminate->setIcon(immagineNavigazione(m_immaginiNav[2]));
}

void TfrmMainModern::ImpostaMenu(const TVociMenu& moduli, const TVociMenu& funzioni, const TVociMenu& sottoVoci)
{
    m_vociMenu = moduli;
    m_vociItem = funzioni;
    m_vociSubItem = sottoVoci;
}

void TfrmMainModern::riempiTile(QToolButton* t, const TVoceMenu& v)
{
    t->setText(v.sCaption);
    t->setToolTip(v.sHint);
    t->show();
}

void TfrmMainModern::svuota(QList<QToolButton*>& tiles)
{
    for (QToolButton* t : tiles) {
        t->hide();
        t->setText(QString());
        t->setToolTip(QString());
        t->setProperty("tag", 0);
        disconnect(t, &QToolButton::clicked, this, nullptr);
    }
}

void TfrmMainModern::ValorizzaMenu()
{
    const TVociMenu voci = VociModuli(m_vociMenu);
    for (int i = 0; i < m_moduli.size(); ++i) {
        if (i >= voci.size()) {
            m_moduli[i]->hide();
            continue;
        }
        riempiTile(m_moduli[i], voci[i]);
        m_moduli[i]->setProperty("tag", voci[i].nTagMenu);
    }
}

void TfrmMainModern::MostraFunzioni(int modulo)
{
    svuota(m_funzioni);
    svuota(m_sottoVoci);
    const TVociMenu voci = VociFunzioni(m_vociItem, modulo);
    for (int i = 0; i < voci.size(); ++i) {
        QToolButton* t = m_funzioni[i];
        riempiTile(t, voci[i]);
        t->setProperty("tag", voci[i].nTagFunz);
        const TVoceMenu v = voci[i];
        connect(t, &QToolButton::clicked, this, [this, v] {
            m_nav.Click();
            AggiornaNavigazione();
            if (!v.sOnClick.isEmpty()) {
                if (eseguiComando)
                    eseguiComando(v.sOnClick);
                return;
            }
            m_tagFunz = v.nTagFunz;
            MostraSottoVoci(m_tagModul, m_tagFunz);
        });
    }
}

void TfrmMainModern::MostraSottoVoci(int modulo, int funzione)
{
    svuota(m_sottoVoci);
    const TVociMenu voci = VociSottoVoci(m_vociSubItem, modulo, funzione);
    for (int i = 0; i < voci.size(); ++i) {
        riempiTile(m_sottoVoci[i], voci[i]);
        m_sottoVoci[i]->setProperty("tag", voci[i].nTagSub);
        const QString comando = voci[i].sOnClick;
        if (!comando.isEmpty())
            connect(m_sottoVoci[i], &QToolButton::clicked, this, [this, comando] {
                if (eseguiComando)
                    eseguiComando(comando);
            });
    }
}

int TfrmMainModern::FunzioniMostrate() const
{
    int n = 0;
    for (QToolButton* t : m_funzioni)
        n += t->isHidden() ? 0 : 1;
    return n;
}

int TfrmMainModern::ModuliMostrati() const
{
    int n = 0;
    for (QToolButton* t : m_moduli)
        n += t->isHidden() ? 0 : 1;
    return n;
}

void TfrmMainModern::AggiornaNavigazione()
{
    m_sliderBar->setVisible(m_nav.SliderBar());
    m_appBar->setVisible(m_nav.AppBar());
    m_pagine->setCurrentIndex(m_nav.PaginaPreferiti() ? 0 : 1);
    m_imgLeft->setVisible(m_nav.ImgLeft());
    m_imgRight->setVisible(m_nav.ImgRight());
}

bool TfrmMainModern::GestisciTasto(QWidget*, QKeyEvent* key)
{
    m_nav.Tasto(key->key() == Qt::Key_Escape);
    AggiornaNavigazione();
    // Escape toggles the bars here instead of closing the window.
    return key->key() == Qt::Key_Escape;
}

bool TfrmMainModern::event(QEvent* e)
{
    if (e->type() == QEvent::Gesture) {
        if (auto* swipe = static_cast<QSwipeGesture*>(static_cast<QGestureEvent*>(e)->gesture(Qt::SwipeGesture));
            swipe && swipe->state() == Qt::GestureFinished) {
            if (swipe->horizontalDirection() == QSwipeGesture::Left)
                m_nav.Gesture(TNavigazioneModern::Swipe::Sinistra);
            else if (swipe->horizontalDirection() == QSwipeGesture::Right)
                m_nav.Gesture(TNavigazioneModern::Swipe::Destra);
            else if (swipe->verticalDirection() == QSwipeGesture::Up)
                m_nav.Gesture(TNavigazioneModern::Swipe::Su);
            else if (swipe->verticalDirection() == QSwipeGesture::Down)
                m_nav.Gesture(TNavigazioneModern::Swipe::Giu);
            AggiornaNavigazione();
        }
        return true;
    }
    return TfrmBaseMDIChild::event(e);
}

} // namespace variz::shell
