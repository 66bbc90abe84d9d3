#include "hotel/reports/documents/ui/tfrmstampadocumento.h"
#include "common/core/formatsettings.h"
#include "common/core/errors.h"
#include "common/core/variant.h"
#include "hotel/reports/documents/ui/tfrmdlgaggiornanazione.h"
#include "hotel/reports/documents/ui/tfrmdlgconfigfattelettpa.h"
#include "hotel/reports/documents/ui/tfrmdlgnuovasede.h"
#include "hotel/reports/documents/ui/tfrmnuovaditta.h"
#include "hotel/reports/documents/ui/tfrmnuovocliente.h"
#include "hotel/settings/params/parametri.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

namespace {
QString importo(Currency v) { return Format(QStringLiteral("%m"), {Variant(v)}, TFormatSettings::Italian()); }
Currency daDouble(double v) { return Currency::fromDouble(v); }
} // namespace

TfrmStampaDocumento::TfrmStampaDocumento(TEmissioneDocumento& e, QWidget* parent) : QDialog(parent), m_e(e)
{
    setWindowTitle(QStringLiteral("Stampa documento"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    cboTipoDoc = new QComboBox(this);
    cboTipoDoc->addItems(m_e.VociTipoDoc());
    chkNotaCredito = new QCheckBox(QStringLiteral("Nota credito"), this);
    chkSplitPayment = new QCheckBox(QStringLiteral("Split Payment"), this);
    chkRistorante = new QCheckBox(QStringLiteral("Ristorante"), this);
    chkBeauty = new QCheckBox(QStringLiteral("Dirodo"), this);
    txtCodiceLotteria = new QLineEdit(this);
    txtCodiceLotteria->setMaxLength(8);
    m_lblLotteria = new QLabel(QStringLiteral("Codice lotteria"), this);
    cbxSezionale = new QComboBox(this);
    m_lblSezionale = new QLabel(QStringLiteral("Sezionale"), this);
    lblNumDoc = new QLabel(this);
    auto* sinistra = new QFormLayout;
    sinistra->addRow(QStringLiteral("Tipo documento"), cboTipoDoc);
    sinistra->addRow(QString(), chkNotaCredito);
    sinistra->addRow(m_lblSezionale, cbxSezionale);
    sinistra->addRow(QStringLiteral("Numero doc."), lblNumDoc);
    sinistra->addRow(m_lblLotteria, txtCodiceLotteria);
    cboVoce = new QComboBox(this);
    for (const auto& [codice, voce] : m_e.Voci())
        cboVoce->addItem(voce, codice);
    m_lblVoce = new QLabel(QStringLiteral("Voce"), this);
    sinistra->addRow(m_lblVoce, cboVoce);
    sinistra->addRow(QString(), chkSplitPayment);
    sinistra->addRow(QString(), chkRistorante);
    sinistra->addRow(QString(), chkBeauty);

    m_intestazione = new QWidget(this);
    txtIntestaz = new QPlainTextEdit(m_intestazione);
    txtIntestaz->setLineWrapMode(QPlainTextEdit::NoWrap);
    cboAgenzia = new QComboBox(m_intestazione);
    cboSede = new QComboBox(m_intestazione);
    btnNuovaDitta = new QPushButton(QStringLiteral("Nuova..."), m_intestazione);
    btnModificaDitta = new QPushButton(QStringLiteral("Modifica..."), m_intestazione);
    btnNuovaSede = new QPushButton(QStringLiteral("Nuova..."), m_intestazione);
    btnModificaSede = new QPushButton(QStringLiteral("Modifica..."), m_intestazione);
    btnFatturaElettronica = new QPushButton(QStringLiteral("Dati aggiuntivi Fattura elettronica"), m_intestazione);
    auto riga = [this](QWidget* combo, QPushButton* nuova, QPushButton* modifica) {
        auto* h = new QHBoxLayout;
        h->addWidget(combo, 1);
        h->addWidget(nuova);
        h->addWidget(modifica);
        return h;
    };
    auto* intest = new QFormLayout(m_intestazione);
    intest->setContentsMargins(0, 0, 0, 0);
    intest->addRow(QStringLiteral("&Intestato a"), txtIntestaz);
    auto* lblDitta = new QLabel(QStringLiteral("&Ag/ditta"), m_intestazione);
    lblDitta->setBuddy(cboAgenzia);
    intest->addRow(lblDitta, riga(cboAgenzia, btnNuovaDitta, btnModificaDitta));
    intest->addRow(QStringLiteral("Altra sede"), riga(cboSede, btnNuovaSede, btnModificaSede));
    intest->addRow(QString(), btnFatturaElettronica);
    memoNote = new QPlainTextEdit(this);
    memoNote->setMaximumHeight(60);
    auto* destra = new QVBoxLayout;
    destra->addWidget(m_intestazione);
    auto* lblNote = new QLabel(QStringLiteral("&Note"), this);
    lblNote->setBuddy(memoNote);
    destra->addWidget(lblNote);
    destra->addWidget(memoNote);

    auto* grp = new QGroupBox(QStringLiteral(" I&mporti "), this);
    m_importi = grp;
    lblTotaleConto = new QLabel(grp);
    lblCaparra = new QLabel(grp);
    txtSconto = new QDoubleSpinBox(grp);
    txtSconto->setDecimals(2);
    txtSconto->setSingleStep(0.1);
    txtSconto->setRange(-1e9, 1e9);
    txtSconto->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    btnScontoValorePercentuale = new QPushButton(QStringLiteral("€"), grp);
    lblTotaleSaldo = new QLabel(grp);
    grdPagamenti = new QTableWidget(0, 2, grp);
    grdPagamenti->horizontalHeader()->setVisible(false);
    grdPagamenti->verticalHeader()->setVisible(false);
    grdPagamenti->setColumnWidth(0, 179);
    grdPagamenti->setColumnWidth(1, 90);
    grdPagamenti->horizontalHeader()->setStretchLastSection(true);
    grdPagamenti->setMinimumWidth(290);
    btnAddPagamento = new QPushButton(QStringLiteral("+"), grp);
    btnDelPagamento = new QPushButton(QStringLiteral("-"), grp);
    lblTotalePagamenti = new QLabel(grp);
    lblCorrispettivoPagato = new QLabel(grp);
    lblCorrispettivoNonPagato = new QLabel(grp);
    auto* g = new QGridLayout(grp);
    g->addWidget(new QLabel(QStringLiteral("Totale conto:"), grp), 0, 0);
    g->addWidget(lblTotaleConto, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("- Caparra contab.:"), grp), 1, 0);
    g->addWidget(lblCaparra, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("- Sconto:"), grp), 2, 0);
    auto* sconto = new QHBoxLayout;
    sconto->addWidget(txtSconto);
    sconto->addWidget(btnScontoValorePercentuale);
    g->addLayout(sconto, 2, 1);
    cbxVoceAddSconto = new QComboBox(grp);
    cbxVoceAddSconto->addItem(QString(), 0);
    for (const auto& [codice, voce] : m_e.Voci())
        cbxVoceAddSconto->addItem(voce, codice);
    auto* voce = new QHBoxLayout;
    voce->addWidget(new QLabel(QStringLiteral("Voce di addebito"), grp));
    voce->addWidget(cbxVoceAddSconto, 1);
    g->addLayout(voce, 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Totale a saldo:"), grp), 4, 0);
    g->addWidget(lblTotaleSaldo, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Modalità di pagamento:"), grp), 0, 2);
    g->addWidget(grdPagamenti, 1, 2, 6, 1);
    auto* pm = new QVBoxLayout;
    pm->addWidget(btnAddPagamento);
    pm->addWidget(btnDelPagamento);
    pm->addStretch();
    g->addLayout(pm, 1, 3, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Totale pagamenti:"), grp), 5, 0);
    g->addWidget(lblTotalePagamenti, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Corrispettivo pagato:"), grp), 6, 0);
    g->addWidget(lblCorrispettivoPagato, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Corrispettivo non pagato:"), grp), 7, 0);
    g->addWidget(lblCorrispettivoNonPagato, 7, 1);

    btnContoStampa = new QPushButton(this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnContoStampa);
    pulsanti->addWidget(btnAnnulla);

    auto* alto = new QHBoxLayout;
    alto->addLayout(sinistra, 1);
    alto->addLayout(destra, 1);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(alto);
    tutto->addWidget(grp);
    tutto->addLayout(pulsanti);
    resize(615, 526);

    connect(cboTipoDoc, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_aggiornando) {
            m_e.SetTipoDocIndex(i);
            Aggiorna();
        }
    });
    connect(chkNotaCredito, &QCheckBox::toggled, this, [this](bool on) { m_e.notaCredito = on; });
    connect(chkSplitPayment, &QCheckBox::clicked, this, [this](bool on) {
        m_e.chkSplitPaymentClick(on);
        Aggiorna();
    });
    connect(chkRistorante, &QCheckBox::clicked, this, [this](bool on) {
        m_e.SetRistorante(on);
        Aggiorna();
    });
    connect(chkBeauty, &QCheckBox::clicked, this, [this](bool on) {
        m_e.SetBeauty(on);
        Aggiorna();
    });
    connect(cboVoce, &QComboBox::activated, this, [this](int i) {
        m_e.cboVoceClick(cboVoce->itemData(i).toInt());
        Aggiorna();
    });
    connect(txtCodiceLotteria, &QLineEdit::textEdited, this, [this](const QString& t) { m_e.codiceLotteria = t; });
    connect(cbxVoceAddSconto, &QComboBox::activated, this, [this](int i) {
        m_e.cbxVoceAddScontoClick(cbxVoceAddSconto->itemData(i).toInt());
        Aggiorna();
    });
    connect(cbxSezionale, &QComboBox::activated, this, [this](int i) {
        m_e.cbxSezionaleClick(cbxSezionale->itemData(i).toInt());
        Aggiorna();
    });
    connect(cboAgenzia, &QComboBox::activated, this, [this](int i) {
        m_e.cboAgenziaClick(cboAgenzia->itemData(i).toInt());
        Aggiorna();
    });
    connect(cboSede, &QComboBox::activated, this, [this](int i) {
        m_e.cboSedeClick(cboSede->itemData(i).toInt());
        Aggiorna();
    });
    connect(txtIntestaz, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_aggiornando)
            m_e.intestazione = txtIntestaz->toPlainText().split(u'\n');
    });
    connect(memoNote, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_aggiornando)
            m_e.note = memoNote->toPlainText().left(255);
    });
    connect(txtSconto, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!m_aggiornando) {
            m_e.SetSconto(daDouble(v));
            Aggiorna();
        }
    });
    connect(btnScontoValorePercentuale, &QPushButton::clicked, this, [this] {
        m_e.SetScontoPercentuale(!m_e.scontoPercentuale());
        Aggiorna();
    });
    connect(btnAddPagamento, &QPushButton::clicked, this, [this] {
        m_e.btnAddPagamentoClick();
        Aggiorna();
    });
    connect(btnDelPagamento, &QPushButton::clicked, this, [this] {
        m_e.btnDelPagamentoClick(grdPagamenti->currentRow());
        Aggiorna();
    });
    connect(grdPagamenti, &QTableWidget::cellChanged, this, &TfrmStampaDocumento::leggiGriglia);
    connect(btnContoStampa, &QPushButton::clicked, this, &TfrmStampaDocumento::btnContoStampaClick);
    connect(btnNuovaDitta, &QPushButton::clicked, this, &TfrmStampaDocumento::btnNuovaDittaClick);
    connect(btnNuovaSede, &QPushButton::clicked, this, &TfrmStampaDocumento::btnNuovaSedeClick);
    connect(btnModificaDitta, &QPushButton::clicked, this, [this] {
        if (m_e.agenziaScelta() <= 0)
            QApplication::beep();
        else
            ModificaDitta(m_e.agenziaScelta());
    });
    connect(btnModificaSede, &QPushButton::clicked, this, [this] {
        if (m_e.sedeScelta() <= 0)
            QApplication::beep();
        else
            ModificaSede(m_e.sedeScelta());
    });
    btnModificaCliente = new QPushButton(QStringLiteral("Mod.Cliente"), this);
    btnRiportaCliente = new QPushButton(QStringLiteral("Cli"), this);
    btnRiportaNoteCliente = new QPushButton(QStringLiteral("Note C."), this);
    btnRiportaNoteMC = new QPushButton(QStringLiteral("MC"), this);
    auto* note = new QHBoxLayout;
    for (QPushButton* b : {btnModificaCliente, btnRiportaCliente, btnRiportaNoteCliente, btnRiportaNoteMC})
        note->addWidget(b);
    note->addStretch();
    destra->addLayout(note);
    connect(btnModificaCliente, &QPushButton::clicked, this, [this] { ModificaCliente(m_e.codCliente); });
    connect(btnRiportaCliente, &QPushButton::clicked, this, [this] { m_e.RiportaCliente(); Aggiorna(); });
    connect(btnRiportaNoteCliente, &QPushButton::clicked, this, [this] { m_e.RiportaNoteCliente(); Aggiorna(); });
    connect(btnRiportaNoteMC, &QPushButton::clicked, this, [this] { m_e.RiportaNoteMC(); Aggiorna(); });
    connect(btnFatturaElettronica, &QPushButton::clicked, this, [this] {
        TfrmDlgConfigFattElettPA dlg(m_e.datiPA, this);
        if (dlg.exec() == QDialog::Accepted)
            m_e.datiPA = dlg.Dati();
    });
    m_e.SetEditori(this);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    Aggiorna();
}

void TfrmStampaDocumento::Aggiorna()
{
    m_aggiornando = true;
    cboTipoDoc->setCurrentIndex(m_e.tipoDocIndex());
    chkNotaCredito->setVisible(m_e.notaCreditoVisibile);
    chkNotaCredito->setChecked(m_e.notaCredito);
    chkNotaCredito->setEnabled(m_e.GetTipoDoc() == 1);
    chkSplitPayment->setVisible(m_e.splitPaymentVisibile);
    chkSplitPayment->setEnabled(m_e.GetTipoDoc() == 1);
    chkSplitPayment->setChecked(m_e.splitPayment);
    chkRistorante->setVisible(m_e.ristoranteVisibile);
    chkRistorante->setChecked(m_e.ristorante);
    chkBeauty->setVisible(m_e.beautyVisibile);
    chkBeauty->setChecked(m_e.beauty);
    txtCodiceLotteria->setVisible(m_e.lotteriaVisibile);
    m_lblLotteria->setVisible(m_e.lotteriaVisibile);
    txtCodiceLotteria->setText(m_e.codiceLotteria);
    cboVoce->setVisible(m_e.voceVisibile);
    m_lblVoce->setVisible(m_e.voceVisibile);
    cboVoce->setCurrentIndex(cboVoce->findData(m_e.voceProforma));
    cbxSezionale->clear();
    cbxSezionale->addItem(QString(), 0);
    for (const auto& [id, descrizione] : m_e.Sezionali())
        cbxSezionale->addItem(descrizione, id);
    cbxSezionale->setCurrentIndex(std::max(0, cbxSezionale->findData(m_e.Sezionale)));
    cbxSezionale->setVisible(m_e.sezionaleVisibile);
    m_lblSezionale->setVisible(m_e.sezionaleVisibile);
    lblNumDoc->setText(m_e.lblNumDoc());
    m_intestazione->setVisible(m_e.intestazioneVisibile);
    txtIntestaz->setPlainText(m_e.intestazione.join(u'\n'));
    txtIntestaz->setReadOnly(!m_e.intestazioneModificabile);
    cboAgenzia->clear();
    cboAgenzia->addItem(QString(), 0);
    for (const auto& [codice, ragsoc] : m_e.Agenzie())
        cboAgenzia->addItem(QStringLiteral("%1 (%2)").arg(ragsoc).arg(codice), codice);
    cboAgenzia->setCurrentIndex(std::max(0, cboAgenzia->findData(m_e.agenziaScelta())));
    cboSede->clear();
    cboSede->addItem(QString(), 0);
    for (const auto& [id, ragsoc] : m_e.Sedi())
        cboSede->addItem(QStringLiteral("%1 (%2)").arg(ragsoc).arg(id), id);
    cboSede->setCurrentIndex(std::max(0, cboSede->findData(m_e.sedeScelta())));
    const bool ditta = m_e.agenziaScelta() > 0;
    btnModificaDitta->setVisible(ditta);
    btnModificaSede->setVisible(ditta);
    btnNuovaSede->setEnabled(ditta);
    btnFatturaElettronica->setVisible(ditta && m_e.impostazioni().fattElettAttiva && m_e.GetTipoDoc() == 1);
    if (memoNote->toPlainText() != m_e.note)
        memoNote->setPlainText(m_e.note);
    memoNote->setVisible(m_e.notePulsantiVisibili);
    for (QPushButton* b : {btnModificaCliente, btnRiportaCliente, btnRiportaNoteCliente})
        b->setVisible(m_e.notePulsantiVisibili && !m_e.no_cliente);
    btnRiportaNoteMC->setVisible(m_e.notePulsantiVisibili && m_e.codPrenotazione > 0);
    btnContoStampa->setText(m_e.captionStampa);
    btnContoStampa->setEnabled(m_e.tipoDocIndex() >= 0);
    m_importi->setVisible(m_e.importiVisibili);
    mostraImporti();
    mostraPagamenti();
    m_aggiornando = false;
}

void TfrmStampaDocumento::mostraImporti()
{
    lblTotaleConto->setText(importo(m_e.totaleDocumento));
    lblCaparra->setText(importo(m_e.importoCaparra));
    txtSconto->setValue(m_e.sconto().toDouble());
    cbxVoceAddSconto->setEnabled(m_e.sconto() != Currency());
    cbxVoceAddSconto->setCurrentIndex(std::max(0, cbxVoceAddSconto->findData(m_e.voceSconto)));
    btnScontoValorePercentuale->setText(m_e.scontoPercentuale() ? QStringLiteral("%") : QStringLiteral("€"));
    lblTotaleSaldo->setText(importo(m_e.totaleSaldo));
    lblTotalePagamenti->setText(importo(m_e.corrispettivoPagato + m_e.corrispettivoNonPagato));
    lblCorrispettivoPagato->setText(importo(m_e.corrispettivoPagato));
    lblCorrispettivoNonPagato->setText(importo(m_e.corrispettivoNonPagato));
}

void TfrmStampaDocumento::mostraPagamenti()
{
    QSignalBlocker blocco(grdPagamenti);
    const auto& righe = m_e.Righe();
    grdPagamenti->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        auto* tipo = new QComboBox(grdPagamenti);
        tipo->addItem(QString(), -1);
        for (const auto& t : m_e.TipiPagamento())
            tipo->addItem(t->FDescrizione, t->FId);
        tipo->setCurrentIndex(righe[size_t(r)].tipo ? tipo->findData(righe[size_t(r)].tipo->FId) : 0);
        connect(tipo, &QComboBox::activated, this, [this, r, tipo](int i) {
            m_e.ImpostaTipoRiga(r, m_e.TrovaTipoPagamento(tipo->itemData(i).toInt()));
            Aggiorna();
        });
        grdPagamenti->setCellWidget(r, 0, tipo);
        auto* cella = new QTableWidgetItem(righe[size_t(r)].importo ? importo(*righe[size_t(r)].importo) : QString());
        cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPagamenti->setItem(r, 1, cella);
    }
}

void TfrmStampaDocumento::leggiGriglia(int riga, int colonna)
{
    if (m_aggiornando || colonna != 1)
        return;
    QString testo = grdPagamenti->item(riga, 1)->text();
    testo.remove(u'€').remove(u'.').replace(u',', u'.');
    if (const auto v = Currency::parse(testo.trimmed()))
        m_e.ImpostaImportoRiga(riga, *v);
    Aggiorna();
}

bool TfrmStampaDocumento::modificaAnagrafica(TAnagraficaDitta& riga, const QString& titolo)
{
    const bool ditta = riga.valore(QStringLiteral("CODICEAGENZIA")).isNullOrUnassigned();
    std::unique_ptr<TfrmAnagraficaDitta> dlg;
    if (ditta)
        dlg = std::make_unique<TfrmNuovaDitta>(riga, Parametri() && Parametri()->creditSafe_Attivo, m_e.connessione(), this);
    else
        dlg = std::make_unique<TfrmDlgNuovaSede>(riga, this);
    if (!titolo.isEmpty())
        dlg->setWindowTitle(titolo);
    while (dlg->exec() == QDialog::Accepted) {
        try {
            riga.Salva(m_e.azienda());
            return true;
        } catch (const Exception& e) {
            Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        }
    }
    return false;
}

bool TfrmStampaDocumento::ModificaDitta(int codice)
{
    TAnagraficaDitta riga(m_e.connessione(), TAnagraficaDitta::Ditta);
    if (!riga.Carica(codice) || !modificaAnagrafica(riga, QStringLiteral("Modifica ditta")))
        return false;
    const int sede = m_e.sedeScelta();
    m_e.cboAgenziaClick(codice);
    if (sede > 0)
        m_e.cboSedeClick(sede);
    Aggiorna();
    return true;
}

bool TfrmStampaDocumento::ModificaSede(int id)
{
    TAnagraficaDitta riga(m_e.connessione(), TAnagraficaDitta::Sede);
    if (!riga.Carica(id) || !modificaAnagrafica(riga, QStringLiteral("Modifica sede")))
        return false;
    m_e.cboSedeClick(id);
    Aggiorna();
    return true;
}

bool TfrmStampaDocumento::ModificaCliente(int codice)
{
    TAnagraficaDitta riga(m_e.connessione(), TAnagraficaDitta::Cliente);
    TfrmNuovoCliente dlg(riga, m_e.azienda(), m_e.connessione(), this);
    if (!dlg.TrovaCliente(codice))
        return false;
    dlg.setWindowTitle(QStringLiteral("Modifica Cliente"));
    const bool salvato = dlg.exec() == QDialog::Accepted;
    // The heading shows the customer's data as they are now.
    const int sede = m_e.sedeScelta();
    m_e.cboAgenziaClick(m_e.agenziaScelta());
    if (sede > 0)
        m_e.cboSedeClick(sede);
    Aggiorna();
    return salvato;
}

bool TfrmStampaDocumento::ModificaNazione(const QString& sigla)
{
    TfrmDlgAggiornaNazione dlg(m_e.connessione(), sigla, this);
    return dlg.exec() == QDialog::Accepted;
}

void TfrmStampaDocumento::btnNuovaDittaClick()
{
    TAnagraficaDitta riga(m_e.connessione(), TAnagraficaDitta::Ditta);
    riga.Nuova();
    if (!modificaAnagrafica(riga, {}))
        return;
    m_e.cboAgenziaClick(riga.chiave());
    Aggiorna();
}

void TfrmStampaDocumento::btnNuovaSedeClick()
{
    if (m_e.agenziaScelta() <= 0)
        return;
    TAnagraficaDitta ditta(m_e.connessione(), TAnagraficaDitta::Ditta);
    ditta.Carica(m_e.agenziaScelta());
    TAnagraficaDitta riga(m_e.connessione(), TAnagraficaDitta::Sede);
    riga.Nuova(m_e.agenziaScelta(), ditta.testo(QStringLiteral("PARTIVA")));
    if (!modificaAnagrafica(riga, {}))
        return;
    m_e.cboSedeClick(riga.chiave());
    Aggiorna();
}

void TfrmStampaDocumento::btnContoStampaClick()
{
    const ModalResult r = m_e.btnContoStampaClick();
    Aggiorna();
    if (r == mrOk)
        accept();
    else if (r == mrCancel)
        reject();
    else {
        QApplication::beep();
        if (m_e.fuoco == u"cboTipoDoc")
            cboTipoDoc->setFocus();
        else if (m_e.fuoco == u"cbxSezionale")
            cbxSezionale->setFocus();
        else if (m_e.fuoco == u"grdPagamenti")
            grdPagamenti->setFocus();
    }
}

} // namespace variz
