#include "hotel/frontoffice/dialogs/ui/tfrmprevaddauto.h"
#include "common/core/formatsettings.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

namespace {

const TFormatSettings& Fs()
{
    static const TFormatSettings fs = TFormatSettings::Italian();
    return fs;
}

QString Giorno(TDateTime d)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, Fs());
}

} // namespace

TfrmPrevAddAuto::TfrmPrevAddAuto(QWidget* owner, Connection& conn)
    : TfrmBaseDialogs(owner), m_modello(conn)
{
    setWindowTitle(QStringLiteral("Preventivo - Addebiti automatici"));
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnAggiungi = new QPushButton(QStringLiteral("Aggiungi"), this);
    btnModifica = new QPushButton(QStringLiteral("Modifica"), this);
    btnElimina = new QPushButton(QStringLiteral("Elimina"), this);
    for (QPushButton* b : {btnAggiungi, btnModifica, btnElimina}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch();
    layout->addLayout(barra);

    grdAddAuto = new QTableWidget(0, 6, this);
    grdAddAuto->setHorizontalHeaderLabels({QStringLiteral("Dal"), QStringLiteral("Al"), QStringLiteral("Extra"),
                                           QStringLiteral("Quantità"), QStringLiteral("Prezzo"),
                                           QStringLiteral("Codice Exrta")});
    grdAddAuto->setColumnHidden(5, true);
    grdAddAuto->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAddAuto->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAddAuto->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAddAuto->verticalHeader()->hide();
    grdAddAuto->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    ColoraRigheSelezionate(grdAddAuto);
    layout->addWidget(grdAddAuto);

    grpModifica = new QGroupBox(QStringLiteral("Inserimento/Modifica Extra"), this);
    auto* form = new QFormLayout(grpModifica);
    txtDal = new QDateEdit(grpModifica);
    txtAl = new QDateEdit(grpModifica);
    for (QDateEdit* e : {txtDal, txtAl}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    btnAddUnico = new QPushButton(QStringLiteral("1"), grpModifica);
    btnAddUnico->setAutoDefault(false);
    btnAddUnico->setFixedWidth(32);
    auto* date = new QHBoxLayout;
    date->addWidget(txtDal);
    date->addWidget(new QLabel(QStringLiteral("Al"), grpModifica));
    date->addWidget(txtAl);
    date->addWidget(btnAddUnico);
    date->addStretch();
    form->addRow(QStringLiteral("Dal"), date);
    cboLseVoc = new QComboBox(grpModifica);
    form->addRow(QStringLiteral("Filtro Voce di addebito"), cboLseVoc);
    cbxExtra = new QComboBox(grpModifica);
    form->addRow(QStringLiteral("Extra"), cbxExtra);
    txtQuantita = new QLineEdit(grpModifica);
    txtPrezzo = new QLineEdit(grpModifica);
    form->addRow(QStringLiteral("Quantità"), txtQuantita);
    form->addRow(QStringLiteral("Prezzo"), txtPrezzo);
    auto* conferma = new QHBoxLayout;
    conferma->addStretch();
    btnConferma = new QPushButton(QStringLiteral("Conferma"), grpModifica);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), grpModifica);
    btnAnnulla->setAutoDefault(false);
    conferma->addWidget(btnConferma);
    conferma->addWidget(btnAnnulla);
    form->addRow(conferma);
    layout->addWidget(grpModifica);
    resize(620, 480);

    m_modello.Beep = [this] {
        if (Beep)
            Beep();
        else
            QApplication::beep();
    };
    m_modello.Cambiato = [this] { Mostra(); };
    InModifica = [this] { return m_modello.InModifica(); };

    connect(btnAggiungi, &QPushButton::clicked, this, [this] {
        m_modello.Aggiungi();
        txtDal->setFocus();
    });
    connect(btnModifica, &QPushButton::clicked, this, [this] {
        m_modello.SetRigaCorrente(grdAddAuto->currentRow());
        m_modello.Modifica();
        txtDal->setFocus();
    });
    connect(btnElimina, &QPushButton::clicked, this, [this] {
        m_modello.SetRigaCorrente(grdAddAuto->currentRow());
        m_modello.Elimina();
    });
    connect(btnConferma, &QPushButton::clicked, this, [this] {
        LeggiCampi();
        m_modello.Conferma();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { m_modello.Annulla(); });
    connect(btnAddUnico, &QPushButton::clicked, this, [this] {
        LeggiCampi();
        m_modello.AddUnico();
    });
    connect(cboLseVoc, &QComboBox::activated, this, [this](int i) {
        LeggiCampi();
        m_modello.SelezionaVoce(i);
    });
    connect(cbxExtra, &QComboBox::activated, this, [this](int i) {
        LeggiCampi();
        m_modello.SceltoExtra(cbxExtra->itemData(i).toInt());
    });
    Mostra();
}

void TfrmPrevAddAuto::showEvent(QShowEvent* event)
{
    m_modello.FormShow();
    TfrmBaseDialogs::showEvent(event);
}

void TfrmPrevAddAuto::closeEvent(QCloseEvent* event)
{
    if (!m_modello.PuoChiudere()) {
        event->ignore();
        return;
    }
    m_modello.Chiudi();
    TfrmBaseDialogs::closeEvent(event);
}

void TfrmPrevAddAuto::done(int r)
{
    // Esc and the window's close button: the same rule as closing.
    if (!m_modello.PuoChiudere())
        return;
    m_modello.Chiudi();
    TfrmBaseDialogs::done(r);
}

void TfrmPrevAddAuto::LeggiCampi()
{
    TPrevAddAuto::TCampi& c = m_modello.Campi;
    c.Dal = ToDateTime(txtDal->date());
    c.Al = ToDateTime(txtAl->date());
    c.Extra = cbxExtra->currentIndex() < 0 ? 0 : cbxExtra->currentData().toInt();
    double q = 0;
    c.Quantita = TryStrToFloat(txtQuantita->text().trimmed(), q, Fs()) ? std::optional<double>(q) : std::nullopt;
    Currency p;
    c.Prezzo = TryStrToCurr(txtPrezzo->text().trimmed().remove(Fs().CurrencyString).trimmed(), p, Fs())
                   ? std::optional<Currency>(p)
                   : std::nullopt;
}

void TfrmPrevAddAuto::Mostra()
{
    if (m_mostra)
        return;
    m_mostra = true;
    const auto& righe = m_modello.Righe();
    grdAddAuto->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        const auto& x = righe[size_t(r)];
        const QStringList testi{x.Dal ? Giorno(x.Dal) : QString(),
                                x.Al ? Giorno(x.Al) : QString(),
                                x.Extra,
                                x.Codice ? FloatToStrF(x.Quantita, FloatFormat::Fixed, 15, 2, Fs()) : QString(),
                                x.Codice ? Format(QStringLiteral("%m"), {Variant(x.Prezzo)}, Fs()) : QString(),
                                QString::number(x.Codice)};
        for (int c = 0; c < testi.size(); ++c)
            grdAddAuto->setItem(r, c, new QTableWidgetItem(testi[c]));
    }
    if (m_modello.RigaCorrente() >= 0)
        grdAddAuto->selectRow(m_modello.RigaCorrente());

    const bool edita = m_modello.InModifica();
    btnAggiungi->setEnabled(!edita);
    grdAddAuto->setEnabled(!edita);
    btnModifica->setEnabled(m_modello.ModificaAbilitata());
    btnElimina->setEnabled(m_modello.ModificaAbilitata());
    grpModifica->setEnabled(edita);
    btnConferma->setEnabled(edita);
    btnAnnulla->setEnabled(edita);
    btnConferma->setDefault(edita);

    cboLseVoc->clear();
    for (const auto& v : m_modello.Voci())
        cboLseVoc->addItem(v.Voce, v.Codice);
    cboLseVoc->setCurrentIndex(m_modello.VoceSelezionata());
    cbxExtra->clear();
    for (const auto& e : m_modello.Extra())
        cbxExtra->addItem(e.Descrizione, e.Codice);
    const TPrevAddAuto::TCampi& c = m_modello.Campi;
    cbxExtra->setCurrentIndex(c.Extra ? cbxExtra->findData(c.Extra) : -1);
    txtDal->setDate(c.Dal ? ToQDate(c.Dal) : ToQDate(m_modello.Arrivo));
    txtAl->setDate(c.Al ? ToQDate(c.Al) : ToQDate(m_modello.Partenza));
    txtQuantita->setText(c.Quantita ? FloatToStrF(*c.Quantita, FloatFormat::Fixed, 15, 2, Fs()) : QString());
    txtPrezzo->setText(c.Prezzo ? CurrToStrF(*c.Prezzo, FloatFormat::Fixed, 2, Fs()) : QString());
    m_mostra = false;
}

} // namespace variz
