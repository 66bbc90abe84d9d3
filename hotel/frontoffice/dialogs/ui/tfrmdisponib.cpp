#include "hotel/frontoffice/dialogs/ui/tfrmdisponib.h"
#include "hotel/frontoffice/dialogs/ui/availparole.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace variz {

namespace {

// One small picture per room state (CAMERE.STATO): ready, occupied, to clean, checked,
// blocked, unknown.
QIcon iconaStato(int stato)
{
    static const QColor colori[] = {QColor(0, 170, 0), QColor(200, 0, 0), QColor(230, 160, 0),
                                    QColor(0, 120, 220), QColor(120, 120, 120), QColor(210, 210, 210)};
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colori[stato >= 0 && stato < 6 ? stato : 5]);
    g.setPen(Qt::black);
    g.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

QTableWidget* griglia()
{
    auto* g = new QTableWidget(0, 6);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setShowGrid(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setColumnWidth(0, 34);
    g->setColumnWidth(1, 115);
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 3; c < 6; ++c)
        g->setColumnHidden(c, true);
    return g;
}

QLabel* contatore()
{
    auto* l = new QLabel(QStringLiteral("0"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(28);
    return l;
}

} // namespace

TfrmDisponib::TfrmDisponib(TdmHotel& dm, TDateTime giorno, QWidget* owner) : TfrmBaseDialogs(owner), m_dm(dm)
{
    setObjectName(QStringLiteral("frmDisponib"));
    setWindowTitle(ParolaCamere());

    lv = new QTreeWidget;
    lv->setRootIsDecorated(false);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setHeaderLabels({QStringLiteral("Tipologia"), QStringLiteral("Sigla"), QStringLiteral("Totali"),
                         QStringLiteral("Libere"), QStringLiteral("Allot."), QStringLiteral("Rich."), QStringLiteral("Disp."),
                         QString()});
    lv->header()->setSectionsClickable(false);
    lv->setColumnWidth(0, 120);
    for (int c = 1; c < 8; ++c)
        lv->setColumnWidth(c, 48);

    txtData = new QDateEdit(ToQDate(giorno));
    txtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtData->setCalendarPopup(true);
    auto* data = new QHBoxLayout;
    data->addWidget(new QLabel(QStringLiteral("Riepilogo Situazione camere del ")));
    data->addWidget(txtData);
    data->addStretch();

    grdArrivi = griglia();
    grdPresenze = griglia();
    grdPartenze = griglia();
    auto* pannelli = new QHBoxLayout;
    for (auto [titolo, g] : {std::pair{"Arrivi", grdArrivi}, std::pair{"In Fermata", grdPresenze},
                             std::pair{"Partenze", grdPartenze}}) {
        auto* box = new QGroupBox(QString::fromUtf8(titolo));
        auto* l = new QVBoxLayout(box);
        l->addWidget(g);
        pannelli->addWidget(box);
    }

    lblCamereArrivo = contatore();
    lblCamereOccupate = contatore();
    lblCamerePartenza = contatore();
    lblCamereTotali = contatore();
    lblNumCambiCam = contatore();
    lblPaxArrivo = contatore();
    lblPaxPresenti = contatore();
    lblPaxPartenza = contatore();
    lblPaxTotali = contatore();
    lblNumCambiPax = contatore();
    auto* contatori = new QGridLayout;
    const char* didascalie[] = {"Arr.:", "Fermate:", "Part.:", "T.Cam.:", "Cambi:"};
    QLabel* camere[] = {lblCamereArrivo, lblCamereOccupate, lblCamerePartenza, lblCamereTotali, lblNumCambiCam};
    QLabel* pax[] = {lblPaxArrivo, lblPaxPresenti, lblPaxPartenza, lblPaxTotali, lblNumCambiPax};
    contatori->addWidget(new QLabel(ParolaCamere()), 1, 0);
    contatori->addWidget(new QLabel(QStringLiteral("Ospiti")), 2, 0);
    for (int i = 0; i < 5; ++i) {
        contatori->addWidget(new QLabel(QString::fromUtf8(didascalie[i])), 0, i + 1, Qt::AlignRight);
        contatori->addWidget(camere[i], 1, i + 1);
        contatori->addWidget(pax[i], 2, i + 1);
    }
    contatori->setColumnStretch(6, 1);

    auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* basso = new QHBoxLayout;
    basso->addLayout(contatori, 1);
    basso->addWidget(btnChiudi, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lv, 2);
    layout->addLayout(data);
    layout->addLayout(pannelli, 3);
    layout->addLayout(basso);
    resize(980, 560);

    connect(txtData, &QDateEdit::dateChanged, this, [this] { AggiornaRiepilogo(); });
    AggiornaRiepilogo();
}

void TfrmDisponib::AggiungiRiga(const TRigaDisponibilita& riga, int secondaLibere)
{
    auto* it = new QTreeWidgetItem(lv);
    const QStringList testi{riga.descrizione,
                            riga.sigla,
                            QString::number(riga.totali),
                            QString::number(riga.libere),
                            QString::number(riga.allotment),
                            QString::number(riga.richieste),
                            QString::number(riga.disponibili()),
                            secondaLibere >= 0 && secondaLibere != riga.libere ? QStringLiteral("(%1)").arg(secondaLibere)
                                                                                : QString()};
    for (int c = 0; c < testi.size(); ++c) {
        it->setText(c, testi[c]);
        if (c >= 2)
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfrmDisponib::carica(QTableWidget* g, const std::vector<TRigaSituazione>& righe)
{
    g->setUpdatesEnabled(false);
    g->setEnabled(false);
    g->setRowCount(std::max<int>(1, int(righe.size())));
    g->clearContents();
    int r = 0;
    for (const TRigaSituazione& s : righe) {
        auto* icona = new QTableWidgetItem;
        icona->setIcon(iconaStato(s.stato));
        g->setItem(r, 0, icona);
        auto* camera = new QTableWidgetItem((s.presente ? QStringLiteral("*") : QString()) + s.camera);
        QFont f = camera->font();
        f.setBold(true);
        camera->setFont(f);
        g->setItem(r, 1, camera);
        g->setItem(r, 2, new QTableWidgetItem(s.ospite));
        g->setItem(r, 3, new QTableWidgetItem(QString::number(s.codcli)));
        g->setItem(r, 4, new QTableWidgetItem(QString::number(s.codpre)));
        g->setItem(r, 5, new QTableWidgetItem(QString::number(s.codcam)));
        ++r;
    }
    g->setEnabled(true);
    g->setUpdatesEnabled(true);
    g->setCurrentCell(0, 0);
}

void TfrmDisponib::AggiornaRiepilogo()
{
    m_situazione = TSituazioneGiorno::Calcola(m_dm, ToDateTime(txtData->date()));
    carica(grdPresenze, m_situazione.fermate);
    carica(grdPartenze, m_situazione.partenze);
    carica(grdArrivi, m_situazione.arrivi);
    const TSituazioneGiorno& s = m_situazione;
    lblNumCambiCam->setNum(s.camereCambio);
    lblNumCambiPax->setNum(s.paxCambio);
    lblPaxPresenti->setNum(s.paxFermata);
    lblPaxArrivo->setNum(s.paxArrivo);
    lblPaxPartenza->setNum(s.paxPartenza);
    lblPaxTotali->setNum(s.paxTotali);
    lblCamereTotali->setNum(s.camereTotali);
    lblCamereOccupate->setNum(s.camereFermata);
    lblCamerePartenza->setNum(s.camerePartenza);
    lblCamereArrivo->setNum(s.camereArrivo);
}

} // namespace variz
