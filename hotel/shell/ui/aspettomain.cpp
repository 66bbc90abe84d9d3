#include "hotel/shell/ui/aspettomain.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbfilesystem.h"
#include "common/db/programcontext.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/look/servizimain.h"
#include "hotel/shell/ui/tfrmribbonoptions.h"
#include "hotel/shell/ui/tribbon.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleFactory>

namespace variz::shell {

namespace {

// The ribbon's colours of a scheme: background of the tabs and their text.
QPalette tavolozza(const QString& schema, int accento, const QPalette& base)
{
    static const struct
    {
        const char* nome;
        QColor sfondo, testo;
    } schemi[] = {
        {"Blue", QColor(0xdf, 0xe9, 0xf5), Qt::black},    {"Black", QColor(0x3a, 0x3a, 0x3a), Qt::white},
        {"Silver", QColor(0xe8, 0xea, 0xee), Qt::black},  {"White", QColor(0xff, 0xff, 0xff), Qt::black},
        {"LightGray", QColor(0xf0, 0xf0, 0xf0), Qt::black}, {"DarkGray", QColor(0x5c, 0x5c, 0x5c), Qt::white},
        {"Colorful", QColor(0xf3, 0xf3, 0xf3), Qt::black},
    };
    static const QColor accenti[] = {QColor(0xf2, 0xc8, 0x11), QColor(0x2b, 0x57, 0x9a), QColor(0x21, 0x73, 0x46),
                                     QColor(0xd2, 0x47, 0x26), QColor(0x80, 0x39, 0x7b)};
    QPalette p = base;
    for (const auto& s : schemi)
        if (schema == QLatin1String(s.nome)) {
            p.setColor(QPalette::Window, s.sfondo);
            p.setColor(QPalette::WindowText, s.testo);
            // Dark schemes darken the buttons and lists too, so their text stays readable.
            if (s.testo == QColor(Qt::white)) {
                p.setColor(QPalette::Button, s.sfondo.lighter(150));
                p.setColor(QPalette::ButtonText, s.testo);
            }
        }
    p.setColor(QPalette::Highlight, accenti[accento >= 0 && accento <= 4 ? accento : 0]);
    return p;
}

// The style the program started with: the one "Windows" (the system's own style) stands for.
QString stileSistema()
{
    static const QString nome = QApplication::style() ? QApplication::style()->name() : QString();
    return nome;
}

bool applicaStile(const QString& stile)
{
    const QString reale = stile.compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0 ? stileSistema() : stile;
    if (reale.isEmpty() || !QStyleFactory::keys().contains(reale, Qt::CaseInsensitive))
        return false;
    QApplication::setStyle(reale);
    return true;
}

} // namespace

TAspettoMain::TAspettoMain(QMainWindow& finestra, TRibbon& ribbon, QLabel& pannello, const TAvvioVariz& avvio)
    : QObject(&finestra), m_finestra(finestra), m_ribbon(ribbon), m_pannello(pannello), m_avvio(avvio)
{
    m_look = std::make_unique<TRibbonLook>([this](const QString& k, const QString& v) { scrivi(k, v); });
    if (QAction* sv = m_ribbon.Comando(QStringLiteral("actClientiStampeVarie")))
        m_testoStampeVarie = sv->text();
    m_ribbon.ImpostaPaginaFissa(QStringLiteral("Opzioni"), creaPagina());
    CaricaConfigurazioneRibbon();
    CaricaLingua();
    popolaListe();
    connect(&m_ribbon, &TRibbon::layoutModificato, this, [this] {
        try {
            SalvaLayout();
        } catch (const std::exception& e) {
            MessageDlgBeep(QString::fromUtf8(e.what()), MsgDlgType::Error, mbOK);
        }
    });
    m_finestra.installEventFilter(this);
    // Windows opened later are translated from the kept table when first shown.
    qApp->installEventFilter(this);
}

TAspettoMain::~TAspettoMain() = default;

void TAspettoMain::scrivi(const QString& chiave, const QString& valore)
{
    if (m_riempiendo)
        return;
    if (TParametriAzienda* p = m_avvio.Parametri()) {
        p->WriteParamPostazione(chiave, valore);
        p->Postazione().SetValues(chiave, valore);
    }
}

void TAspettoMain::CaricaConfigurazioneRibbon()
{
    TParametriAzienda* p = m_avvio.Parametri();
    m_look->CaricaImpostazioni([p](const QString& k, const QString& def) {
        return p ? p->Postazione().GetStringParam(k, def) : def;
    });
    if (m_avvio.Config()) {
        try {
            TDBFileSystem store(*m_avvio.Config());
            if (auto layout = CaricaLayoutRibbon(store, m_avvio.NomeAzienda(), m_avvio.NomePostazione()))
                m_ribbon.ApplicaLayout(layout->schede, layout->nascosti);
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Configurazione del menu non caricata: ") + QString::fromUtf8(e.what()), true);
        }
    }
    m_touch = p ? p->Postazione().GetBoolParam(QStringLiteral("HR_TouchMode"), true) : true;
    m_ribbon.ImpostaTouch(m_touch);
    applicaAlRibbon();
    stileSistema();
    if (p) {
        p->LoadAppStyleParametri();
        applicaStile(p->p_AppStyle);
    }
}

void TAspettoMain::CaricaLingua()
{
    TParametriAzienda* p = m_avvio.Parametri();
    if (m_avvio.Config()) {
        try {
            TDBFileSystem store(*m_avvio.Config());
            CaricaTabellaLingue(store, m_avvio.NomeAzienda(), m_lingue);
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Traduzioni non caricate: ") + QString::fromUtf8(e.what()), true);
        }
    }
    if (p)
        p->LoadLinguaParametri();
    m_lingue.Attiva(p ? p->p_Lingua : 1);
    Traduci(&m_finestra);
}

void TAspettoMain::Traduci(QObject* radice) const
{
    if (!m_lingue.Caricata())
        return;
    auto traduci = [this](QObject* o) {
        const QString nome = o->objectName();
        if (nome.isEmpty())
            return;
        const QString id = nome + QStringLiteral(".Caption");
        if (auto* a = qobject_cast<QAction*>(o))
            a->setText(m_lingue.Testo(id, a->text()));
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(m_lingue.Testo(id, b->text()));
        else if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(m_lingue.Testo(id, l->text()));
        else if (auto* w = qobject_cast<QWidget*>(o); w && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())))
            w->setWindowTitle(m_lingue.Testo(id, w->windowTitle()));
    };
    traduci(radice);
    for (QObject* o : radice->findChildren<QObject*>())
        traduci(o);
    // Without the hotel part the reports command reads as the table's text for it.
    const int edizione = m_avvio.PrgVersion();
    if (edizione != 1 && edizione != 3)
        if (QAction* sv = m_ribbon.Comando(QStringLiteral("actClientiStampeVarie")))
            sv->setText(m_lingue.Testo(QStringLiteral("IDS_156"), sv->text()));
}

QWidget* TAspettoMain::creaPagina()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("bvtsSistema"));
    auto* riga = new QHBoxLayout(pagina);
    bvtsOptions = new QWidget(pagina);
    bvtsOptions->setObjectName(QStringLiteral("bvtsOptions"));
    auto* look = new QFormLayout(bvtsOptions);
    look->setContentsMargins(0, 0, 0, 0);
    auto* lingua = new QFormLayout;
    btnOptions = new QPushButton(QStringLiteral("Options"), pagina);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    connect(btnOptions, &QPushButton::clicked, this, [this] { btnOptionsClick(); });
    riga->addWidget(bvtsOptions);
    riga->addWidget(btnOptions, 0, Qt::AlignTop);
    riga->addSpacing(24);
    riga->addLayout(lingua);
    riga->addStretch(1);
    auto combo = [](QWidget* parent, const char* nome) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumWidth(220);
        return c;
    };
    cbRibbonStyle = combo(bvtsOptions, "cbRibbonStyle");
    cbColorScheme = combo(bvtsOptions, "cbColorScheme");
    cbColorSchemeAccent = combo(bvtsOptions, "cbColorSchemeAccent");
    cbScreenTipStyle = combo(bvtsOptions, "cbScreenTipStyle");
    cbxLingua = combo(pagina, "cbxLingua");
    cbxStileApplicazione = combo(pagina, "cbxStileApplicazione");
    lbColorSchemeAccent = new QLabel(QStringLiteral("Color scheme accent:"), bvtsOptions);
    lbColorSchemeAccent->setObjectName(QStringLiteral("lbColorSchemeAccent"));
    look->addRow(QStringLiteral("Ribbon style:"), cbRibbonStyle);
    look->addRow(QStringLiteral("Color scheme:"), cbColorScheme);
    look->addRow(lbColorSchemeAccent, cbColorSchemeAccent);
    look->addRow(QStringLiteral("ScreenTip style:"), cbScreenTipStyle);
    lingua->addRow(QStringLiteral("Lingua"), cbxLingua);
    lingua->addRow(QStringLiteral("Stile applicazione"), cbxStileApplicazione);
    btnTouchMode = new QCheckBox(QStringLiteral("Touch Mode"), pagina);
    btnTouchMode->setObjectName(QStringLiteral("btnTouchMode"));
    lingua->addRow(QString(), btnTouchMode);

    connect(cbRibbonStyle, &QComboBox::activated, this, [this](int i) {
        m_look->StileCambiato(i);
        popolaListe();
        applicaAlRibbon();
    });
    connect(cbColorScheme, &QComboBox::activated, this, [this](int) {
        m_look->SchemaCambiato(cbColorScheme->currentText());
        popolaListe();
        applicaAlRibbon();
    });
    connect(cbColorSchemeAccent, &QComboBox::activated, this, [this](int i) {
        m_look->AccentoCambiato(i);
        applicaAlRibbon();
    });
    connect(cbScreenTipStyle, &QComboBox::activated, this, [this](int i) {
        m_look->ScreenTipCambiato(i);
        applicaAlRibbon();
    });
    connect(cbxLingua, &QComboBox::activated, this, [this](int i) { CambiaLingua(i + 1); });
    connect(cbxStileApplicazione, &QComboBox::activated, this, [this](int) { CambiaStileApplicazione(cbxStileApplicazione->currentText()); });
    connect(btnTouchMode, &QCheckBox::clicked, this, [this](bool on) { ImpostaTouchMode(on); });
    return pagina;
}

void TAspettoMain::popolaListe()
{
    // Filling the lists writes no setting: the change signals used are user-only (activated).
    auto riempi = [](QComboBox* c, const TListaLook& l) {
        c->clear();
        c->addItems(l.voci);
        c->setCurrentIndex(l.indice);
        c->setEnabled(l.abilitata);
    };
    riempi(cbRibbonStyle, m_look->ListaStili());
    riempi(cbColorScheme, m_look->ListaSchemi());
    riempi(cbColorSchemeAccent, m_look->ListaAccenti());
    lbColorSchemeAccent->setEnabled(m_look->ListaAccenti().abilitata);
    riempi(cbScreenTipStyle, m_look->ListaScreenTip());
    cbxLingua->clear();
    cbxLingua->addItems(m_lingue.Lingue());
    cbxLingua->setCurrentIndex(m_lingue.Attiva() - 1);
    QStringList stili = QStyleFactory::keys();
    if (!stili.contains(QStringLiteral("Windows")))
        stili << QStringLiteral("Windows");
    stili.sort(Qt::CaseInsensitive);
    cbxStileApplicazione->clear();
    cbxStileApplicazione->addItems(stili);
    const QString attuale = m_avvio.Parametri() ? m_avvio.Parametri()->p_AppStyle : QString();
    cbxStileApplicazione->setCurrentIndex(int(stili.indexOf(attuale)));
    btnTouchMode->setChecked(m_touch);
}

void TAspettoMain::btnOptionsClick()
{
    TRibbonLook::Opzioni o = m_look->OpzioniCorrenti();
    if (!ExecuteRibbonOptions(&m_finestra, o))
        return;
    m_look->ApplicaOpzioni(o);
    popolaListe();
    applicaAlRibbon();
}

void TAspettoMain::applicaAlRibbon()
{
    const TRibbonLookState& s = m_look->Stato();
    bvtsOptions->setVisible(s.schedaOpzioni);
    btnOptions->setVisible(!s.schedaOpzioni);
    m_ribbon.setDocumentMode(s.stile != TRibbonStile::rs2007);
    m_ribbon.setAutoFillBackground(true);
    m_ribbon.setPalette(tavolozza(s.schema, s.accento, QApplication::palette()));
    for (QAction* a : m_ribbon.findChildren<QAction*>()) {
        // ScreenTips: off, the caption only, or the caption with its description.
        const QString descrizione = a->statusTip();
        a->setToolTip(!s.suggerimenti ? QString() : s.descrizioni && !descrizione.isEmpty() ? a->text() + u'\n' + descrizione : a->text());
    }
}

void TAspettoMain::ImpostaTouchMode(bool touch)
{
    m_touch = touch;
    scrivi(QStringLiteral("HR_TouchMode"), touch ? QStringLiteral("si") : QStringLiteral("no"));
    m_ribbon.ImpostaTouch(touch);
    if (btnTouchMode)
        btnTouchMode->setChecked(touch);
}

void TAspettoMain::CambiaLingua(int lingua)
{
    m_lingue.Attiva(lingua);
    Traduci(&m_finestra);
    if (TParametriAzienda* p = m_avvio.Parametri()) {
        p->p_Lingua = lingua;
        p->SaveLinguaParametri();
    }
    // Reports follow the language through their folder (GetReportsDir).
    ScriviLinguaMacchina(m_avvio.PrgVersion(), lingua);
}

void TAspettoMain::CambiaStileApplicazione(const QString& stile)
{
    // A style that cannot be set leaves the current one; its name is stored all the same.
    if (!applicaStile(stile))
        WriteLog(QStringLiteral("Stile applicazione non disponibile: ") + stile, true);
    if (TParametriAzienda* p = m_avvio.Parametri()) {
        p->p_AppStyle = stile;
        p->SaveAppStyleParametri();
    }
}

void TAspettoMain::SalvaLayout()
{
    if (!m_avvio.Config())
        return;
    TDBFileSystem store(*m_avvio.Config());
    SalvaLayoutRibbon(store, m_avvio.NomeAzienda(), m_avvio.NomePostazione(), TRibbonLayout{m_ribbon.OrdineSchede(), m_ribbon.Nascosti()});
}

void TAspettoMain::ShowTrayIconInfo(const QString& titolo, const QString& messaggio, QSystemTrayIcon::MessageIcon tipo)
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(m_finestra.windowIcon(), this);
            m_tray->show();
        }
        m_tray->showMessage(titolo, messaggio, tipo, 5000);
        return;
    }
    m_finestra.statusBar()->showMessage(titolo + QStringLiteral(": ") + messaggio, 5000);
}

bool TAspettoMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched != &m_finestra) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) && !w->property("variz_tradotta").toBool()) {
            w->setProperty("variz_tradotta", true);
            Traduci(w);
        }
    }
    if (watched == &m_finestra && event->type() == QEvent::StatusTip) {
        m_pannello.setText(TestoSuggerimento(static_cast<QStatusTipEvent*>(event)->tip()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace variz::shell
