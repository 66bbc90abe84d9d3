#include "hotel/frontoffice/dialogs/ui/tfrmdisponibilitacamere.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "hotel/frontoffice/dialogs/ui/availparole.h"
#include "hotel/frontoffice/dialogs/ui/tfrmquadrofiltraperiodo.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace variz {

namespace {

bool chiediConDialogo(QWidget* owner, TDateTime& dal, TDateTime& al)
{
    TfrmQuadroFiltraPeriodo f(owner);
    f.ImpostaPeriodo(dal, al);
    const bool ok = f.exec() == QDialog::Accepted;
    dal = f.Dal();
    al = f.Al();
    return ok;
}

} // namespace

TfrmDisponibilitaCamere::TfrmDisponibilitaCamere(TdmHotel& dm, TDateTime start, TDateTime end, QWidget* owner,
                                                 TChiediPeriodo chiedi)
    : TfrmBaseDialogs(owner), startDate(start), endDate(end), m_dm(dm)
{
    setObjectName(QStringLiteral("frmDisponibilitaCamere"));
    setWindowTitle(QStringLiteral("Disponibilità Camere"));
    if (startDate == 0 || endDate == 0)
        startDate = endDate = Now();
    cbxTipiCamera = new QComboBox;
    cbxTipiCamera->installEventFilter(this);
    grdDispCamere = new QTableWidget(0, 5);
    grdDispCamere->setHorizontalHeaderLabels({QStringLiteral("Giorni Prima"), QStringLiteral("Numero Camera"),
                                              QStringLiteral("Sigla"), QStringLiteral("Descrizione"),
                                              QStringLiteral("Giorni Dopo")});
    grdDispCamere->verticalHeader()->hide();
    grdDispCamere->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDispCamere->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDispCamere->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDispCamere->horizontalHeader()->setStretchLastSection(true);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtro Tipologia Camera")));
    filtro->addWidget(cbxTipiCamera, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtro);
    layout->addWidget(grdDispCamere, 1);
    resize(560, 420);

    connect(grdDispCamere->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int colonna) {
        TElencoDisponibilita::Ordina(m_righe, TElencoDisponibilita::Colonna(colonna));
        mostra();
    });
    connect(grdDispCamere, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) {
        if (!NuovaPrenotazione || riga < 0 || riga >= int(m_righe.size()))
            return;
        if (NuovaPrenotazione(m_righe[size_t(riga)].numero, startDate, endDate))
            accept();
    });

    if (RequestDateRange(chiedi ? chiedi : TChiediPeriodo(chiediConDialogo))) {
        grdDispCamere->setColumnHidden(3, !UsaDescrCamera());
        cbxTipiCamera->addItem(QString(), 0);
        for (const TTipoCamera& t : TDisponibilita(m_dm).TipiCamera())
            if (!t.fittizia)
                cbxTipiCamera->addItem(t.descrizione, t.codice);
        connect(cbxTipiCamera, &QComboBox::activated, this, [this] { AggiornaElenco(); });
        AggiornaElenco();
    } else {
        QTimer::singleShot(250, this, &QDialog::reject);
    }
}

bool TfrmDisponibilitaCamere::RequestDateRange(const TChiediPeriodo& chiedi)
{
    const bool ok = chiedi(this, startDate, endDate);
    const TFormatSettings& fs = TFormatSettings::Italian();
    setWindowTitle(windowTitle() + QStringLiteral(" DAL ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), startDate, fs)
                   + QStringLiteral(" AL ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), endDate, fs));
    return ok;
}

void TfrmDisponibilitaCamere::AggiornaElenco()
{
    m_righe = TElencoDisponibilita::Carica(m_dm, startDate, endDate, cbxTipiCamera->currentData().toInt());
    mostra();
}

void TfrmDisponibilitaCamere::mostra()
{
    grdDispCamere->setRowCount(int(m_righe.size()));
    int r = 0;
    for (const TRigaDispCamera& d : m_righe) {
        const QStringList testi{d.TestoPrec(), QString::number(d.numero), d.sigla, d.descrizione, d.TestoProx()};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(testi[c]);
            if (c == 0 || c == 1 || c == 4)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdDispCamere->setItem(r, c, it);
        }
        ++r;
    }
}

bool TfrmDisponibilitaCamere::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cbxTipiCamera && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Period || key == Qt::Key_Backspace) {
            cbxTipiCamera->setCurrentIndex(0);
            AggiornaElenco();
            return true;
        }
    }
    return TfrmBaseDialogs::eventFilter(watched, event);
}

} // namespace variz
