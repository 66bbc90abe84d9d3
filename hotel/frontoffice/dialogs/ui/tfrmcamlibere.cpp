#include "hotel/frontoffice/dialogs/ui/tfrmcamlibere.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "hotel/frontoffice/dialogs/ui/availparole.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

namespace {

const QColor Giallo(255, 255, 0), Acqua(0, 255, 255), Lime(0, 255, 0), Rosso(255, 0, 0), Bianco(255, 255, 255);

QLabel* legenda(const QString& testo, const QColor& colore)
{
    auto* l = new QLabel(testo);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; padding: 1px 4px; }").arg(colore.name()));
    return l;
}

QString testoData(TDateTime d)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, TFormatSettings::Italian());
}

} // namespace

TfrmCamlibere::TfrmCamlibere(TdmHotel& dm, Transaction& tr, QWidget* owner)
    : TfrmBaseDialogs(owner), m_modello(dm, tr, ParolaCamere())
{
    setObjectName(QStringLiteral("frmCamlibere"));
    setWindowTitle(QStringLiteral("Camere libere"));
    m_fisse = UsaDescrCamera() ? 5 : 4;

    m_pagine = new QTabWidget(this);
    m_paginaManuale = new QWidget;
    cboTipo = new QComboBox;
    chkSoloCamPronte = new QCheckBox(QStringLiteral("Solo camere pronte"));
    grd = new QTableWidget;
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setSelectionMode(QAbstractItemView::NoSelection);
    grd->verticalHeader()->hide();
    grd->verticalHeader()->setDefaultSectionSize(16);
    grd->horizontalHeader()->setMinimumSectionSize(10);
    grd->viewport()->installEventFilter(this);
    grd->installEventFilter(this);
    auto* filtri = new QHBoxLayout;
    filtri->addWidget(new QLabel(QStringLiteral("Tipo")));
    filtri->addWidget(cboTipo, 1);
    filtri->addWidget(chkSoloCamPronte);
    auto* colori = new QHBoxLayout;
    colori->addWidget(legenda(QStringLiteral("Selezione"), Giallo));
    colori->addWidget(legenda(QStringLiteral("Occ. da questa prenotaz."), Acqua));
    colori->addWidget(legenda(QStringLiteral("Occ. da altra prenotaz."), Lime));
    colori->addWidget(legenda(QStringLiteral("C. separati o overbooking"), Rosso));
    colori->addWidget(legenda(QStringLiteral("Libera"), Bianco));
    colori->addStretch();
    auto* manuale = new QVBoxLayout(m_paginaManuale);
    manuale->addLayout(filtri);
    manuale->addWidget(grd, 1);
    manuale->addLayout(colori);

    m_paginaAutomatica = new QWidget;
    pnlQuant = new QLabel;
    grdQuant = new QTableWidget(0, 8);
    grdQuant->verticalHeader()->hide();
    grdQuant->setSelectionMode(QAbstractItemView::SingleSelection);
    lblTotDisp = new QLabel;
    lblTotPren = new QLabel;
    lblTotRic = new QLabel;
    btnPrenota = new QPushButton(QStringLiteral("&Prenota"));
    auto* totali = new QHBoxLayout;
    totali->addWidget(lblTotDisp);
    totali->addWidget(lblTotPren);
    totali->addWidget(lblTotRic);
    totali->addStretch();
    totali->addWidget(btnPrenota);
    auto* automatica = new QVBoxLayout(m_paginaAutomatica);
    automatica->addWidget(pnlQuant);
    automatica->addWidget(grdQuant, 1);
    automatica->addLayout(totali);

    m_pagine->addTab(m_paginaManuale, QStringLiteral("Selezione manuale"));
    m_pagine->addTab(m_paginaAutomatica, QStringLiteral("Selezione automatica - controllo disponibilità"));

    lblModPre = new QLabel;
    btnOk = new QPushButton(QStringLiteral("&Ok"));
    btnOk->setAutoDefault(false);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"));
    btnAnnulla->setAutoDefault(false);
    auto* basso = new QHBoxLayout;
    basso->addWidget(lblModPre, 1);
    basso->addWidget(btnOk);
    basso->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pagine, 1);
    layout->addLayout(basso);
    resize(860, 480);

    connect(cboTipo, &QComboBox::activated, this, [this] { cboTipoChange(); });
    connect(chkSoloCamPronte, &QCheckBox::toggled, this, [this](bool on) {
        if (m_aggiornando)
            return;
        m_modello.ImpostaSoloPronte(on);
        mostra();
    });
    connect(btnPrenota, &QPushButton::clicked, this, [this] {
        m_modello.Prenota();
        mostra();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdQuant, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_aggiornando || item->column() != 5)
            return;
        const int tipo = grdQuant->item(item->row(), 7)->text().toInt();
        m_modello.ImpostaRichiesta(tipo, item->text().trimmed().left(3).toInt());
    });
}

void TfrmCamlibere::SetModalita(TCampreModalita modalita)
{
    m_modello.SetModalita(modalita);
    btnPrenota->setEnabled(modalita != cmRichiedi);
    lblModPre->setText(m_modello.TestoModalita());
    m_pagine->setTabVisible(0, modalita != cmRichiedi);
    m_pagine->setCurrentWidget(modalita == cmAssegna ? m_paginaManuale : m_paginaAutomatica);
}

bool TfrmCamlibere::inizializza()
{
    if (!m_modello.inizializza())
        return false;
    m_aggiornando = true;
    cboTipo->clear();
    cboTipo->addItem(QStringLiteral("Tutte le ") + ParolaCamere(), 0);
    for (const TTipoCamera& t : m_modello.TipiReali())
        cboTipo->addItem(t.descrizione, t.codice);
    chkSoloCamPronte->setChecked(false);
    m_aggiornando = false;
    mostra();
    return true;
}

void TfrmCamlibere::imposta_richieste(const TListaRichiesteCam& richieste)
{
    m_modello.imposta_richieste(richieste);
    mostraQuantita();
}

void TfrmCamlibere::mostra()
{
    mostraGriglia();
    mostraQuantita();
}

int TfrmCamlibere::colonnaGiorno(int colonna) const
{
    return colonna >= m_fisse && colonna - m_fisse < m_modello.Giorni() ? colonna - m_fisse : -1;
}

void TfrmCamlibere::mostraGriglia()
{
    const TCamlibere& m = m_modello;
    grd->setUpdatesEnabled(false);
    grd->clear();
    grd->setColumnCount(m_fisse + m.Giorni());
    grd->setRowCount(m.Righe());
    QStringList intestazioni{QStringLiteral("N."), QStringLiteral("Tipo"), QStringLiteral("Sist."), QStringLiteral("Stato")};
    if (m_fisse == 5)
        intestazioni << QStringLiteral("Descrizione");
    for (int g = 0; g < m.Giorni(); ++g)
        intestazioni << QString::number(ToQDate(m.GiornoColonna(g)).day());
    grd->setHorizontalHeaderLabels(intestazioni);
    const int larghezze[] = {36, 36, 40, 40, 200};
    for (int c = 0; c < m_fisse; ++c)
        grd->setColumnWidth(c, larghezze[c]);
    for (int g = 0; g < m.Giorni(); ++g) {
        grd->setColumnWidth(m_fisse + g, 22);
        grd->horizontalHeaderItem(m_fisse + g)->setBackground(m.ColonnaNelPeriodo(g) ? Giallo : palette().button().color());
    }
    const QColor fisso = palette().button().color();
    for (int r = 0; r < m.Righe(); ++r) {
        const TCamera& c = m.CameraRiga(r);
        QStringList testi{QString::number(c.numero), c.sigla, c.sistemaz,
                          (c.pronta ? QStringLiteral("(P)") : QStringLiteral("*R*")) + (c.guasta ? QStringLiteral(" G") : QString())};
        if (m_fisse == 5)
            testi << c.descrizione;
        for (int k = 0; k < m_fisse; ++k) {
            auto* it = new QTableWidgetItem(testi[k]);
            it->setBackground(fisso);
            grd->setItem(r, k, it);
        }
        for (int g = 0; g < m.Giorni(); ++g) {
            const int n = m.Cella(r, g);
            auto* it = new QTableWidgetItem(n ? QString::number(n) : QString());
            QColor sfondo = Bianco;
            if (m.Selezionata(r, g))
                sfondo = Giallo;
            else if (n == 1)
                sfondo = m.CellaPropria(r, g) ? Acqua : Lime;
            else if (n > 1)
                sfondo = Rosso;
            it->setBackground(sfondo);
            it->setForeground(n > 1 && sfondo == Rosso ? Qt::white : Qt::black);
            grd->setItem(r, m_fisse + g, it);
        }
    }
    grd->setUpdatesEnabled(true);
    const int sel = m.RigaSelezionata();
    if (sel >= 0)
        grd->scrollToItem(grd->item(sel, 0));
}

void TfrmCamlibere::mostraQuantita()
{
    const TCamlibere& m = m_modello;
    m_aggiornando = true;
    pnlQuant->setText(QStringLiteral("%1 da prenotare dal %2 al %3").arg(ParolaCamere(), testoData(m.MinDal()), testoData(m.MaxAl())));
    grdQuant->setHorizontalHeaderLabels({QStringLiteral("Tipo ") + ParolaCamera().toLower(), QStringLiteral("Libere"),
                                         QStringLiteral("All.Tot."), QStringLiteral("All.Ag."), QStringLiteral("Dispon."),
                                         QStringLiteral("Rich."), QStringLiteral("Pren."), QStringLiteral("Cod.Tip.")});
    grdQuant->setRowCount(int(m.Quantita().size()));
    grdQuant->setColumnWidth(0, 140);
    for (int c = 1; c < 7; ++c)
        grdQuant->setColumnWidth(c, 60);
    grdQuant->setColumnHidden(7, true);
    int r = 0;
    for (const TRigaQuantita& q : m.Quantita()) {
        const QStringList testi{q.descrizione,
                                QString::number(q.libere),
                                QString::number(q.allotTot),
                                QString::number(q.allotAg),
                                QString::number(q.disponibili()),
                                q.richieste ? QString::number(q.richieste) : QString(),
                                QString::number(q.prenotate),
                                QString::number(q.tipo)};
        for (int c = 0; c < 8; ++c) {
            auto* it = new QTableWidgetItem(testi[c]);
            if (c > 0)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c != 5)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdQuant->setItem(r, c, it);
        }
        ++r;
    }
    lblTotDisp->setText(m.TestoTotDisponibili());
    lblTotPren->setText(m.TestoTotPrenotate());
    lblTotRic->setText(m.TestoTotRichieste());
    m_aggiornando = false;
}

void TfrmCamlibere::cboTipoChange()
{
    m_modello.ImpostaTipo(cboTipo->currentData().toInt());
    if (m_modello.Tipo() == 0 && cboTipo->currentIndex() != 0)
        cboTipo->setCurrentIndex(0);
    mostra();
}

void TfrmCamlibere::btnOkClick()
{
    try {
        if (m_modello.Conferma())
            accept();
    } catch (const Exception& e) {
        MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
    }
}

bool TfrmCamlibere::eventFilter(QObject* watched, QEvent* event)
{
    if (!grd) // the base window sees every event of the application, also while building
        return TfrmBaseDialogs::eventFilter(watched, event);
    if (watched == grd->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint p = me->position().toPoint();
            const int riga = grd->rowAt(p.y());
            const int giorno = colonnaGiorno(grd->columnAt(p.x()));
            grd->setFocus();
            if (event->type() == QEvent::MouseButtonDblClick) {
                m_modello.DoppioClick(riga, giorno);
                mostra();
            } else if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
                if (riga >= 0 && giorno >= 0 && (me->modifiers() & Qt::ShiftModifier)) {
                    m_modello.ShiftClick(giorno);
                    mostraGriglia();
                } else {
                    m_inizioTrascina = giorno;
                }
            } else if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton) && m_inizioTrascina >= 0
                       && giorno >= 0 && (m_trascina || giorno != m_inizioTrascina)) {
                m_trascina = true;
                m_modello.Trascina(m_inizioTrascina, giorno);
                mostraGriglia();
            } else if (event->type() == QEvent::MouseButtonRelease) {
                m_inizioTrascina = -1;
                m_trascina = false;
                m_modello.Click(riga, giorno);
                mostraGriglia();
            }
            return true;
        }
        default:
            break;
        }
    } else if (watched == grd && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Space) {
            m_modello.DoppioClick(m_modello.RigaSelezionata(), colonnaGiorno(grd->currentColumn()));
            mostra();
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (m_modello.NumCamere() > 0)
                btnOk->setFocus();
            else if (Beep)
                Beep();
            return true;
        }
        if (ke->key() >= Qt::Key_0 && ke->key() <= Qt::Key_9 && ke->key() - Qt::Key_0 < cboTipo->count()) {
            cboTipo->setCurrentIndex(ke->key() - Qt::Key_0);
            cboTipoChange();
            return true;
        }
    }
    return TfrmBaseDialogs::eventFilter(watched, event);
}

} // namespace variz
