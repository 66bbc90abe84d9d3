#include "hotel/frontoffice/dialogs/ui/tfrmcercaprenotazcliente.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

TfrmCercaPrenotazCliente::TfrmCercaPrenotazCliente(QWidget* owner, TdmHotel& dm)
    : TfrmBaseDialogs(owner), m_cerca(dm.DBAzienda())
{
    lblCognome = new QLabel(QStringLiteral("Cognome"), this);
    txtCognome = new QLineEdit(this);
    txtCognome->installEventFilter(this);
    btnCerca = new QPushButton(QStringLiteral("Cerca"), this);
    btnCerca->setAutoDefault(false);
    chkSoloAssegnate = new QCheckBox(QStringLiteral("Solo clienti con camera assegnata"), this);
    chkVecchieSchedine = new QCheckBox(QStringLiteral("Cerca anche nelle vecchie schedine"), this);
    grd = NuovaGrigliaTesti(this, QStringList(7, QString()));
    grd->horizontalHeader()->setStretchLastSection(false);
    grd->verticalHeader()->setDefaultSectionSize(16);
    grd->setRowCount(1);
    const int larghezze[] = {44, 243, 84, 84, 40, 46, 0};
    for (int c = 0; c < 7; ++c)
        grd->setColumnWidth(c, larghezze[c]);
    grd->setColumnHidden(6, true);

    auto* riga = new QHBoxLayout;
    riga->addWidget(lblCognome);
    riga->addWidget(txtCognome, 1);
    riga->addWidget(btnCerca);
    riga->addWidget(chkSoloAssegnate);
    riga->addWidget(chkVecchieSchedine);
    auto* l = new QVBoxLayout(this);
    l->addLayout(riga);
    l->addWidget(grd, 1);

    connect(btnCerca, &QPushButton::clicked, this, [this] { Cerca(); });
    connect(grd, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { scegli(r); });
    applicaLayout();
    resize(620, AltezzaChiusa);
    Reimposta();
}

void TfrmCercaPrenotazCliente::SetLayoutCliente(bool value)
{
    if (value == m_cerca.LayoutCliente())
        return;
    m_cerca.SetLayoutCliente(value);
    applicaLayout();
    Reimposta();
}

void TfrmCercaPrenotazCliente::applicaLayout()
{
    setWindowTitle(m_cerca.Titolo());
    QStringList titoli = m_cerca.Intestazioni();
    titoli << QString();
    grd->setHorizontalHeaderLabels(titoli);
    chkSoloAssegnate->setVisible(m_cerca.LayoutCliente());
    chkVecchieSchedine->setVisible(!m_cerca.LayoutCliente());
}

void TfrmCercaPrenotazCliente::Reimposta()
{
    m_cerca.Reimposta();
    grd->clearContents();
    grd->setRowCount(1);
    txtCognome->clear();
    grd->hide();
    setFixedHeight(AltezzaChiusa);
    if (isVisible())
        txtCognome->setFocus();
}

bool TfrmCercaPrenotazCliente::Cerca()
{
    m_cerca.soloAssegnate = chkSoloAssegnate->isChecked();
    m_cerca.vecchieSchedine = chkVecchieSchedine->isChecked();
    if (!m_cerca.Cerca(txtCognome->text())) {
        txtCognome->setFocus();
        return false;
    }
    const auto& righe = m_cerca.Risultati();
    grd->clearContents();
    grd->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r)
        for (int c = 0; c < 7; ++c)
            grd->setItem(r, c, new QTableWidgetItem(righe[size_t(r)].value(c)));
    grd->show();
    setFixedHeight(AltezzaAperta);
    grd->setFocus();
    grd->selectRow(0);
    return true;
}

void TfrmCercaPrenotazCliente::scegli(int riga)
{
    const int codice = m_cerca.CodiceRiga(riga);
    if (codice < 0)
        return;
    FCodice = codice;
    accept();
}

void TfrmCercaPrenotazCliente::showEvent(QShowEvent* event)
{
    TfrmBaseDialogs::showEvent(event);
    Reimposta();
}

bool TfrmCercaPrenotazCliente::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the surname searches (before the base window moves the focus on).
    if (watched == txtCognome && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Cerca();
            return true;
        }
    }
    // Entering the surname again starts a new search.
    if (watched == txtCognome && event->type() == QEvent::FocusIn && !m_cerca.Risultati().empty())
        Reimposta();
    return TfrmBaseDialogs::eventFilter(watched, event);
}

} // namespace variz
