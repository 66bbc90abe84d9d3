#include "hotel/reports/documents/ui/tfrmcercacap.h"
#include "common/core/prompt.h"
#include "common/ui/grigliatesti.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace variz {

namespace {
void riga(QTableWidget* t, int r, const QStringList& celle)
{
    for (int c = 0; c < celle.size(); ++c)
        t->setItem(r, c, new QTableWidgetItem(celle[c]));
}
} // namespace

TfrmCercaCAP::TfrmCercaCAP(Connection& conn, QWidget* parent) : QDialog(parent), m_cerca(conn)
{
    setWindowTitle(QStringLiteral("Ricerca CAP"));
    txtComune = new QLineEdit(this);
    lstComuni = NuovaGrigliaTesti(this, {QStringLiteral("Comune"), QStringLiteral("CAP"), QStringLiteral("Pr."), QStringLiteral("Pref."),
                               QStringLiteral("Naz.")});
    lstComuni->setColumnWidth(0, 220);
    pnlVie = new QWidget(this);
    txtVia = new QLineEdit(pnlVie);
    lstVie = NuovaGrigliaTesti(pnlVie, {QStringLiteral("Via"), QStringLiteral("CAP")});
    lstVie->setColumnWidth(0, 300);
    txtNote = new QPlainTextEdit(pnlVie);
    txtNote->setReadOnly(true);
    txtNote->setMaximumHeight(40);
    auto* vie = new QFormLayout(pnlVie);
    vie->setContentsMargins(0, 0, 0, 0);
    vie->addRow(QStringLiteral("Via"), txtVia);
    vie->addRow(lstVie);
    vie->addRow(txtNote);
    pnlVie->hide();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setAutoDefault(false);
    btnOk->setEnabled(false);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btnOk);
    p->addWidget(btnAnnulla);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Comune"), txtComune);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(lstComuni);
    l->addWidget(pnlVie);
    l->addLayout(p);
    resize(520, 460);

    tmrComuni = new QTimer(this);
    tmrVie = new QTimer(this);
    for (QTimer* t : {tmrComuni, tmrVie}) {
        t->setSingleShot(true);
        t->setInterval(500);
    }
    connect(txtComune, &QLineEdit::textEdited, this, [this] {
        m_comuneCambiato = true;
        m_digitati = int(txtComune->cursorPosition());
        tmrComuni->start();
    });
    connect(txtVia, &QLineEdit::textEdited, this, [this] {
        m_viaCambiata = true;
        tmrVie->start();
    });
    connect(tmrComuni, &QTimer::timeout, this, &TfrmCercaCAP::tmrComuniTimer);
    connect(tmrVie, &QTimer::timeout, this, &TfrmCercaCAP::tmrVieTimer);
    connect(lstComuni, &QTableWidget::currentCellChanged, this, [this] { comuneCorrente(); });
    connect(lstVie, &QTableWidget::currentCellChanged, this, [this] { viaCorrente(); });
    connect(lstComuni, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnOk->isEnabled())
            btnOk->click();
    });
    connect(lstVie, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnOk->isEnabled())
            btnOk->click();
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCercaCAP::tmrComuniTimer()
{
    if (!m_comuneCambiato)
        return;
    MostraAttesa(true);
    btnOk->setEnabled(false);
    m_comuni = m_cerca.CercaComuni(txtComune->text().left(m_digitati > 0 ? m_digitati : txtComune->text().size()));
    {
        QSignalBlocker b(lstComuni);
        lstComuni->setRowCount(int(m_comuni.size()));
        for (int r = 0; r < m_comuni.size(); ++r) {
            const auto& c = m_comuni[r];
            riga(lstComuni, r, {c.comune, c.cap, c.provincia, c.prefisso ? u'0' + QString::number(c.prefisso) : QString(), c.nazione});
        }
    }
    MostraAttesa(false);
    m_comuneCambiato = false;
    if (!m_comuni.isEmpty()) {
        // The first town is current after every search, as after opening the list.
        QSignalBlocker b(lstComuni);
        lstComuni->setCurrentCell(0, 0);
        b.unblock();
        comuneCorrente();
    } else {
        pnlVie->hide();
        m_vie.clear();
    }
}

void TfrmCercaCAP::comuneCorrente()
{
    const int r = lstComuni->currentRow();
    if (r < 0 || r >= m_comuni.size())
        return;
    const auto& c = m_comuni[r];
    // Typing completes the name: the letters after the typed ones are selected.
    const int digitati = m_digitati > 0 ? m_digitati : int(txtComune->text().size());
    txtComune->setText(c.comune);
    txtComune->setSelection(digitati, int(c.comune.size()) - digitati);
    m_vie.clear();
    lstVie->setRowCount(0);
    btnOk->setEnabled(false);
    if (TCercaCAP::GrandeCitta(c.comune))
        pnlVie->show();
    else {
        pnlVie->hide();
        btnOk->setEnabled(true);
    }
}

void TfrmCercaCAP::tmrVieTimer()
{
    if (!m_viaCambiata)
        return;
    const int r = lstComuni->currentRow();
    if (r < 0 || r >= m_comuni.size())
        return;
    MostraAttesa(true);
    btnOk->setEnabled(false);
    m_vie = m_cerca.CercaVie(m_comuni[r].provincia, txtVia->text());
    {
        QSignalBlocker b(lstVie);
        lstVie->setRowCount(int(m_vie.size()));
        for (int i = 0; i < m_vie.size(); ++i)
            riga(lstVie, i, {m_vie[i].via, m_vie[i].cap});
    }
    MostraAttesa(false);
    m_viaCambiata = false;
    if (!m_vie.isEmpty()) {
        QSignalBlocker b(lstVie);
        lstVie->setCurrentCell(0, 0);
        b.unblock();
        viaCorrente();
    }
}

void TfrmCercaCAP::viaCorrente()
{
    const int r = lstVie->currentRow();
    if (r < 0 || r >= m_vie.size())
        return;
    txtNote->setPlainText(m_vie[r].note);
    btnOk->setEnabled(true);
}

std::optional<TCercaCAP::Comune> TfrmCercaCAP::Comune() const
{
    const int r = lstComuni->currentRow();
    if (r < 0 || r >= m_comuni.size())
        return std::nullopt;
    return m_comuni[r];
}

std::optional<TCercaCAP::Via> TfrmCercaCAP::Via() const
{
    const int r = lstVie->currentRow();
    if (pnlVie->isHidden() || r < 0 || r >= m_vie.size())
        return std::nullopt;
    return m_vie[r];
}

void TfrmCercaCAP::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (lstComuni->hasFocus() && !pnlVie->isHidden()) {
            txtVia->setFocus();
            return;
        }
        if ((lstComuni->hasFocus() || lstVie->hasFocus()) && btnOk->isEnabled()) {
            btnOk->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace variz
