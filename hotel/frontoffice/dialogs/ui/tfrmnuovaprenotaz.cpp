#include "hotel/frontoffice/dialogs/ui/tfrmnuovaprenotaz.h"
#include "hotel/reports/documents/ui/tfrmcercacap.h"
#include "hotel/reports/documents/ui/tfrmlista.h"
#include "hotel/reports/documents/ui/tfrmnuovaditta.h"
#include "hotel/frontoffice/operations/storico.h"
#include "hotel/settings/params/parametri.h"
#include <QKeyEvent>
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

namespace {

constexpr int Nessuno = -1;

QColor daTColor(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int aTColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

std::optional<int> scelta(const QComboBox* c)
{
    const int v = c->currentData().isValid() ? c->currentData().toInt() : Nessuno;
    return v == Nessuno ? std::nullopt : std::optional<int>(v);
}

void seleziona(QComboBox* c, std::optional<int> v)
{
    const int i = c->findData(v ? *v : Nessuno);
    c->setCurrentIndex(i >= 0 ? i : (v ? -1 : 0));
}

QLineEdit* edit(int massimo)
{
    auto* e = new QLineEdit;
    e->setMaxLength(massimo);
    return e;
}

// Labelled controls on a grid: the label (when given) at (riga, colonna), the control or
// layout right of it over larghezza columns; without a label the control takes the cell.
struct Posto
{
    const char* etichetta;
    QWidget* controllo;
    QLayout* gruppo;
    int riga, colonna, larghezza;
    Qt::Alignment allineamentoEtichetta = {};
};

void disponi(QGridLayout* g, std::initializer_list<Posto> posti)
{
    for (const Posto& p : posti) {
        int colonna = p.colonna;
        if (p.etichetta)
            g->addWidget(new QLabel(QString::fromUtf8(p.etichetta)), p.riga, colonna++, p.allineamentoEtichetta);
        if (p.controllo)
            g->addWidget(p.controllo, p.riga, colonna, 1, p.larghezza);
        else
            g->addLayout(p.gruppo, p.riga, colonna, 1, p.larghezza);
    }
}

// Stored integer dates: the day number, or minus a year.
QString testoData(int v)
{
    if (v > 0)
        return ToQDate(v).toString(QStringLiteral("dd/MM/yyyy"));
    return v < 0 ? QString::number(-v) : QString();
}

int valoreData(const QString& t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return int(ToDateTime(d));
    bool ok = false;
    const int anno = t.trimmed().toInt(&ok);
    return ok && anno > 0 ? -anno : 0;
}

// The guest choice as a list of the guests found (Esc cancels).
std::optional<int> scegliCliente(QWidget* owner, const std::vector<QStringList>& righe, int preselezionata)
{
    TfrmLista dlg(owner);
    QTableWidget* lista = dlg.grd;
    lista->setColumnCount(6);
    lista->setRowCount(int(righe.size()) - 1);
    lista->setHorizontalHeaderLabels(righe.front());
    for (size_t r = 1; r < righe.size(); ++r)
        for (int c = 0; c < 6; ++c)
            lista->setItem(int(r) - 1, c, new QTableWidgetItem(righe[r].value(c)));
    const int larghezze[] = {50, 300, 80, 80, 80, 20};
    for (int c = 0; c < 6; ++c)
        lista->setColumnWidth(c, larghezze[c]);
    lista->selectRow(preselezionata - 1);
    TfrmBaseForm::ColoraRigheSelezionate(lista);
    dlg.resize(660, 320);
    if (dlg.exec() != QDialog::Accepted || lista->currentRow() < 0)
        return std::nullopt;
    return lista->item(lista->currentRow(), 0)->text().toInt();
}

} // namespace

TfrmNuovaPrenotaz::TfrmNuovaPrenotaz(std::unique_ptr<TNuovaPrenotazModel> modello, QWidget* owner)
    : TfrmBaseDialogs(owner), m_modello(std::move(modello))
{
    setWindowTitle(QStringLiteral("Nuova prenotazione"));
    SceltaCliente = [this](const std::vector<QStringList>& righe, int pre) { return scegliCliente(this, righe, pre); };
    StoricoCliente = [](int codiceCliente) {
        if (Parametri() && Parametri()->Context().azienda)
            TStoricoPrenotazioni(*Parametri()->Context().azienda).OpenStoricoPrenotaz(codiceCliente, 0);
    };

    // Guest.
    auto* cliente = new QGroupBox(QStringLiteral("Cliente"));
    auto* g = new QGridLayout(cliente);
    txtCodCorr = new QComboBox;
    txtCodCorr2 = new QComboBox;
    txtCodCorr3 = new QComboBox;
    txtCognome = edit(25);
    txtNome = edit(25);
    txtTitolo = edit(12);
    txtIndirizzo = edit(60);
    txtCitta = edit(30);
    txtCAP = edit(9);
    btnCerca = new QPushButton(QStringLiteral("..."));
    btnCerca->setToolTip(QStringLiteral("Cerca CAP"));
    txtProvincia = edit(2);
    cboNazione = new QComboBox;
    txtTelefono = edit(15);
    txtFax = edit(15);
    txtEMail = edit(255);
    txtNote = edit(80);
    txtDatanascita = edit(10);
    const auto etichetta = [](const char* t) { return new QLabel(QString::fromUtf8(t)); };
    auto* codici = new QHBoxLayout;
    for (QComboBox* c : {txtCodCorr, txtCodCorr2, txtCodCorr3})
        codici->addWidget(c);
    auto* cap = new QHBoxLayout;
    cap->addWidget(txtCAP);
    cap->addWidget(btnCerca);
    disponi(g, {{"Codici corrispondenza", nullptr, codici, 0, 0, 5},
                {"Cognome", txtCognome, nullptr, 1, 0, 1}, {"Nome", txtNome, nullptr, 1, 2, 1}, {"Titolo", txtTitolo, nullptr, 1, 4, 1},
                {"Indirizzo", txtIndirizzo, nullptr, 2, 0, 3}, {"Città", txtCitta, nullptr, 2, 4, 1},
                {"CAP", nullptr, cap, 3, 0, 1}, {"Prov.", txtProvincia, nullptr, 3, 2, 1}, {"Naz.", cboNazione, nullptr, 3, 4, 1},
                {"Telefono", txtTelefono, nullptr, 4, 0, 1}, {"Cellulare", txtFax, nullptr, 4, 2, 1},
                {"E-Mail", txtEMail, nullptr, 4, 4, 1},
                {"Note cliente", txtNote, nullptr, 5, 0, 3}, {"Data di nascita", txtDatanascita, nullptr, 5, 4, 1}});
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    for (QWidget* w : {static_cast<QWidget*>(txtNome), static_cast<QWidget*>(txtTitolo), static_cast<QWidget*>(txtCitta),
                       static_cast<QWidget*>(txtProvincia), static_cast<QWidget*>(cboNazione), static_cast<QWidget*>(txtTelefono),
                       static_cast<QWidget*>(txtFax), static_cast<QWidget*>(txtEMail), static_cast<QWidget*>(txtDatanascita),
                       static_cast<QWidget*>(txtCAP)})
        w->setMinimumWidth(90);

    // Notes.
    auto* note = new QGroupBox(QStringLiteral("Note"));
    auto* n = new QGridLayout(note);
    txtNotePrenotaz = edit(180);
    txtNoteMC = edit(180);
    txtNoteRs = edit(180);
    disponi(n, {{"Note Prenotazione", txtNotePrenotaz, nullptr, 0, 0, 1}, {"Note Main Courante", txtNoteMC, nullptr, 1, 0, 1},
                {"Note Ristorante", txtNoteRs, nullptr, 2, 0, 1}});

    // Reservation.
    auto* pren = new QGroupBox(QStringLiteral("Prenotazione"));
    auto* p = new QGridLayout(pren);
    cboAgenzia = new QComboBox;
    cboIntermediario = new QComboBox;
    btnInsertAgenzia = new QPushButton(QStringLiteral("+"));
    btnInsertAgenzia->setToolTip(QStringLiteral("Aggiungi una nuova agenzia"));
    btnInsertAgenzia->setEnabled(false);
    btnInsertAgenzia->setFixedWidth(28);
    cboTipoCredito = new QComboBox;
    cboTipoCredito->addItem(QString(), Nessuno);
    cboTipoCredito->addItem(QStringLiteral("No credit"), 0);
    cboTipoCredito->addItem(QStringLiteral("Half credit"), 1);
    cboTipoCredito->addItem(QStringLiteral("Full credit"), 2);
    txtVoucher = edit(15);
    txtNomeGruppo = edit(64);
    chkTassaSoggiornoCaricoAgenzia = new QCheckBox(QStringLiteral("Tassa sog. Carico Agenzia"));
    cbxStatoPrenotazione = new QComboBox;
    cbxCanaleVendita = new QComboBox;
    cbxSegmentoMercato = new QComboBox;
    cbxEsitoPrenotazione = new QComboBox;
    lblEsito = etichetta("Esito");
    btnColore = new QPushButton(QStringLiteral("Colore"));
    txtScadOpz = edit(10);
    txtScadOpz->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* agenzia = new QHBoxLayout;
    agenzia->addWidget(cboAgenzia, 1);
    agenzia->addWidget(btnInsertAgenzia);
    disponi(p, {{"Agenzia", nullptr, agenzia, 0, 0, 1}, {"Tipo Addebito", cboTipoCredito, nullptr, 0, 2, 1},
                {"Voucher", txtVoucher, nullptr, 1, 0, 1}, {nullptr, chkTassaSoggiornoCaricoAgenzia, nullptr, 1, 2, 2},
                {"Intermediario", cboIntermediario, nullptr, 2, 0, 1}, {"Nome Gruppo", txtNomeGruppo, nullptr, 2, 2, 1},
                {"Stato prenotazione", cbxStatoPrenotazione, nullptr, 3, 0, 1},
                {"Canale Vendita", cbxCanaleVendita, nullptr, 3, 2, 1},
                {"Segmento Mercato", cbxSegmentoMercato, nullptr, 4, 0, 1}, {nullptr, lblEsito, nullptr, 4, 2, 1},
                {nullptr, cbxEsitoPrenotazione, nullptr, 4, 3, 1}, {nullptr, btnColore, nullptr, 5, 0, 1},
                {"Scadenza Opzione", txtScadOpz, nullptr, 5, 2, 1}});

    // Price list and occupants.
    auto* listino = new QGroupBox(QStringLiteral("Listino"));
    auto* l = new QGridLayout(listino);
    txtListinoPrenotaz = new QComboBox;
    lblDescListino = new QLabel;
    cbxListProdotto = new QComboBox;
    cbxListPacchetto = new QComboBox;
    cbxSistemazione = new QComboBox;
    grdPax = new QTableWidget(0, 2);
    grdPax->horizontalHeader()->hide();
    grdPax->verticalHeader()->hide();
    grdPax->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdPax->setColumnWidth(1, 60);
    disponi(l, {{"Cod. listino", txtListinoPrenotaz, nullptr, 0, 0, 1}, {nullptr, lblDescListino, nullptr, 0, 2, 1},
                {"Prodotto", cbxListProdotto, nullptr, 1, 0, 2}, {"Pacchetto", cbxListPacchetto, nullptr, 2, 0, 2},
                {"Sistemazione", cbxSistemazione, nullptr, 3, 0, 2}, {"Pax", grdPax, nullptr, 4, 0, 2, Qt::AlignTop}});

    btnOk = new QPushButton(QStringLiteral("OK"));
    btnOkApri = new QPushButton(QStringLiteral("OK + Apri"));
    btnOkApri->setProperty("tag", 1);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"));
    for (QPushButton* b : {btnOk, btnOkApri, btnAnnulla}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btnOk);
    bottoni->addWidget(btnOkApri);
    bottoni->addWidget(btnAnnulla);

    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(cliente);
    sinistra->addWidget(note);
    sinistra->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addWidget(pren);
    destra->addWidget(listino);
    colonne->addLayout(sinistra, 1);
    colonne->addLayout(destra, 1);
    m_corpo = new QVBoxLayout(this);
    m_corpo->addLayout(colonne);
    m_corpo->addLayout(bottoni);

    // Lookups.
    QStringList codici2 = m_modello->CodiciCorrispondenza();
    codici2.prepend(QString());
    for (QComboBox* c : {txtCodCorr, txtCodCorr2, txtCodCorr3})
        c->addItems(codici2);
    QStringList nazioni = m_modello->Nazioni();
    nazioni.prepend(QString());
    cboNazione->addItems(nazioni);
    const auto agenzie = m_modello->Agenzie();
    riempiCombo(cboAgenzia, agenzie, true);
    riempiCombo(cboIntermediario, agenzie, true);
    riempiCombo(cbxStatoPrenotazione, m_modello->StatiPrenotazione(), true);
    riempiCombo(cbxCanaleVendita, m_modello->CanaliVendita(), true);
    riempiCombo(cbxSegmentoMercato, m_modello->SegmentiMercato(), true);
    riempiCombo(cbxEsitoPrenotazione, m_modello->Esiti(), true);
    riempiCombo(cbxSistemazione, m_modello->Sistemazioni(), true);
    txtListinoPrenotaz->addItem(QString(), 0);
    for (const TVoceElenco& v : m_modello->Listini())
        txtListinoPrenotaz->addItem(QString::number(v.Codice), v.Codice);
    cbxEsitoPrenotazione->setVisible(m_modello->EsitoVisibile());
    lblEsito->setVisible(m_modello->EsitoVisibile());
    const auto& pax = m_modello->Dati().Pax;
    grdPax->setRowCount(int(pax.size()));
    for (int r = 0; r < int(pax.size()); ++r) {
        auto* d = new QTableWidgetItem(pax[size_t(r)].Tipo.Descrizione);
        d->setFlags(Qt::ItemIsEnabled);
        grdPax->setItem(r, 0, d);
        grdPax->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
    }
    grdPax->setMinimumHeight(grdPax->verticalHeader()->defaultSectionSize() * std::max(3, int(pax.size())) + 4);

    // Reactions.
    connect(txtCognome, &QLineEdit::editingFinished, this, [this] {
        Raccogli();
        m_modello->CercaCliente(txtCognome->text(), SceltaCliente);
        Mostra();
    });
    // A choice in a combo: what was typed goes to the model first, the model's answer is shown.
    const auto suScelta = [this](QComboBox* combo, std::function<void(std::optional<int>)> applica) {
        connect(combo, &QComboBox::activated, this, [this, combo, applica] {
            Raccogli();
            applica(scelta(combo));
            Mostra();
        });
    };
    suScelta(txtListinoPrenotaz, [this](std::optional<int> v) { m_modello->ScegliListino(v.value_or(0)); });
    suScelta(cbxListProdotto, [this](std::optional<int> v) { m_modello->SetProdotto(v.value_or(0)); });
    suScelta(cbxListPacchetto, [this](std::optional<int> v) {
        m_modello->SetPacchetto(v.value_or(0));
        m_modello->EsciPacchetto();
    });
    suScelta(cboAgenzia, [this](std::optional<int> v) { m_modello->SetAgenzia(v); });
    suScelta(cboIntermediario, [this](std::optional<int> v) { m_modello->SetIntermediario(v); });
    suScelta(cboTipoCredito, [this](std::optional<int> v) { m_modello->SetTipoCredito(v); });
    suScelta(cbxStatoPrenotazione, [this](std::optional<int> v) { m_modello->SetStato(v); });
    connect(grdPax, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (m_aggiorno || c != 1)
            return;
        m_modello->SetNumPax(r, grdPax->item(r, 1)->text().trimmed().toInt());
        Raccogli();
        Mostra();
    });
    connect(btnColore, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(daTColor(m_modello->Dati().Prenotazione.Colore), this);
        if (c.isValid()) {
            Raccogli();
            m_modello->Dati().Prenotazione.Colore = aTColor(c);
            Mostra();
        }
    });
    connect(txtCitta, &QLineEdit::editingFinished, this, [this] {
        if (m_modello->ChiediCercaCap(txtCitta->text(), m_modello->Dati().Ospite.Citta))
            btnCerca->click();
        Raccogli();
    });
    connect(btnCerca, &QPushButton::clicked, this, [this] {
        txtCAP->setFocus();
        TfrmCercaCAP cerca(m_modello->Conn(), this);
        if (cerca.exec() != QDialog::Accepted)
            return;
        if (const auto via = cerca.Via())
            txtCAP->setText(via->cap);
        else if (const auto comune = cerca.Comune())
            txtCAP->setText(comune->cap);
        Raccogli();
    });
    connect(btnInsertAgenzia, &QPushButton::clicked, this, [this] { btnInsertAgenziaClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(false); });
    connect(btnOkApri, &QPushButton::clicked, this, [this] { btnOkClick(true); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    Mostra();
}

TfrmNuovaPrenotaz::~TfrmNuovaPrenotaz() = default;

void TfrmNuovaPrenotaz::SetDataInizio(TDateTime d)
{
    m_modello->SetPeriodo(d, m_modello->Dati().Partenza);
}

void TfrmNuovaPrenotaz::SetDataFine(TDateTime d)
{
    m_modello->SetPeriodo(m_modello->Dati().Arrivo, d);
}

bool TfrmNuovaPrenotaz::eventFilter(QObject* watched, QEvent* event)
{
    const bool gestito = TfrmBaseDialogs::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && w && w->window() == this && w == QApplication::focusWidget() && StoricoCliente
        && m_modello->Dati().Ospite.Codice > 0)
        StoricoCliente(m_modello->Dati().Ospite.Codice);
    return gestito;
}

void TfrmNuovaPrenotaz::SetAzienda(TAzienda* azienda)
{
    m_azienda = azienda;
    btnInsertAgenzia->setEnabled(azienda != nullptr);
}

// The company editor of the documents stores the agency and its accounting export record in
// one transaction, refusing a VAT number or tax code another agency holds; the new agency is
// then chosen as if picked from the list.
void TfrmNuovaPrenotaz::btnInsertAgenziaClick()
{
    if (!m_azienda)
        return;
    Raccogli();
    TAnagraficaDitta riga(m_modello->Conn(), TAnagraficaDitta::Ditta);
    riga.Nuova();
    TfrmNuovaDitta dlg(riga, Parametri() && Parametri()->creditSafe_Attivo, m_modello->Conn(), this);
    while (dlg.exec() == QDialog::Accepted) {
        try {
            const int codice = riga.Salva(*m_azienda);
            const auto agenzie = m_modello->Agenzie();
            riempiCombo(cboAgenzia, agenzie, true);
            riempiCombo(cboIntermediario, agenzie, true);
            m_modello->SetAgenzia(codice);
            Mostra();
            return;
        } catch (const Exception& e) {
            Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        }
    }
}

void TfrmNuovaPrenotaz::riempiCombo(QComboBox* c, const std::vector<TVoceElenco>& voci, bool vuota)
{
    c->clear();
    if (vuota)
        c->addItem(QString(), Nessuno);
    for (const TVoceElenco& v : voci)
        c->addItem(v.Testo, v.Codice);
}

void TfrmNuovaPrenotaz::mostraProdotti()
{
    riempiCombo(cbxListProdotto, m_modello->Prodotti(), true);
    riempiCombo(cbxListPacchetto, m_modello->Pacchetti(), true);
}

void TfrmNuovaPrenotaz::Mostra()
{
    m_aggiorno = true;
    const TNuovaPrenotazione& d = m_modello->Dati();
    const TOspiteNuovaPrenotazione& o = d.Ospite;
    const bool ospite = m_modello->StatoOspite() != TStatoOspite::Ricerca;
    if (ospite)
        txtCognome->setText(o.Cognome);
    const std::pair<QLineEdit*, QString> testi[] = {
        {txtNome, o.Nome},          {txtTitolo, o.Titolo},     {txtIndirizzo, o.Indirizzo}, {txtCitta, o.Citta},
        {txtCAP, o.Cap},            {txtProvincia, o.Provincia}, {txtTelefono, o.Telefono},  {txtFax, o.Cellulare},
        {txtEMail, o.Email},        {txtNote, o.Note},         {txtDatanascita, testoData(o.DataNascita)}};
    for (const auto& [e, t] : testi) {
        e->setText(t);
        e->setEnabled(ospite);
    }
    const std::pair<QComboBox*, QString> codici[] = {{txtCodCorr, o.CodCorr}, {txtCodCorr2, o.CodCorr2}, {txtCodCorr3, o.CodCorr3},
                                                     {cboNazione, o.Nazione}};
    for (const auto& [c, t] : codici) {
        c->setCurrentIndex(std::max(0, c->findText(t)));
        c->setEnabled(ospite);
    }
    const TColonnePrenotazione& p = d.Prenotazione;
    txtListinoPrenotaz->setCurrentIndex(std::max(0, txtListinoPrenotaz->findData(p.Listino)));
    lblDescListino->setText(m_modello->DescrizioneListino());
    mostraProdotti();
    seleziona(cbxListProdotto, d.IdProdotto > 0 ? std::optional<int>(d.IdProdotto) : std::nullopt);
    seleziona(cbxListPacchetto, d.IdPacchetto > 0 ? std::optional<int>(d.IdPacchetto) : std::nullopt);
    seleziona(cboAgenzia, p.Agenzia);
    seleziona(cboIntermediario, p.CodIntermediario);
    seleziona(cboTipoCredito, p.TipoCredito);
    cboTipoCredito->setEnabled(m_modello->TipoCreditoAbilitato());
    txtVoucher->setText(p.Voucher);
    txtVoucher->setEnabled(m_modello->VoucherAbilitato());
    chkTassaSoggiornoCaricoAgenzia->setChecked(p.TassaCaricoAgenzia);
    chkTassaSoggiornoCaricoAgenzia->setEnabled(m_modello->TassaAgenziaAbilitata());
    seleziona(cbxStatoPrenotazione, p.Stato);
    seleziona(cbxCanaleVendita, p.IdCanaleVendita);
    seleziona(cbxSegmentoMercato, p.IdSegMercato);
    seleziona(cbxEsitoPrenotazione, p.EsitoPrenotazCodice);
    seleziona(cbxSistemazione, d.Sistemazione);
    txtScadOpz->setText(p.ScadOpz ? ToQDate(*p.ScadOpz).toString(QStringLiteral("dd/MM/yyyy")) : QString());
    txtNomeGruppo->setText(p.NomeGruppo);
    txtNotePrenotaz->setText(p.Note);
    txtNoteMC->setText(p.NoteMC);
    txtNoteRs->setText(p.NoteRS);
    const QColor colore = daTColor(p.Colore);
    btnColore->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                                 .arg(colore.name(), colore.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
    for (int r = 0; r < grdPax->rowCount() && r < int(d.Pax.size()); ++r) {
        QTableWidgetItem* it = grdPax->item(r, 1);
        it->setText(QString::number(d.Pax[size_t(r)].Numero));
        it->setFlags(m_modello->PaxModificabili() ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
    }
    m_aggiorno = false;
}

void TfrmNuovaPrenotaz::Raccogli()
{
    TNuovaPrenotazione& d = m_modello->Dati();
    if (m_modello->StatoOspite() != TStatoOspite::Ricerca) {
        TOspiteNuovaPrenotazione& o = d.Ospite;
        o.Cognome = txtCognome->text().trimmed();
        o.Nome = txtNome->text().trimmed();
        o.Titolo = txtTitolo->text().trimmed();
        o.Indirizzo = txtIndirizzo->text().trimmed();
        o.Citta = txtCitta->text().trimmed();
        o.Cap = txtCAP->text().trimmed();
        o.Provincia = txtProvincia->text().trimmed();
        o.Nazione = cboNazione->currentText();
        o.Telefono = txtTelefono->text().trimmed();
        o.Cellulare = txtFax->text().trimmed();
        o.Email = txtEMail->text().trimmed();
        o.Note = txtNote->text().trimmed();
        o.DataNascita = valoreData(txtDatanascita->text());
        o.CodCorr = txtCodCorr->currentText();
        o.CodCorr2 = txtCodCorr2->currentText();
        o.CodCorr3 = txtCodCorr3->currentText();
    }
    TColonnePrenotazione& p = d.Prenotazione;
    p.Voucher = txtVoucher->text().trimmed();
    p.TassaCaricoAgenzia = chkTassaSoggiornoCaricoAgenzia->isEnabled() && chkTassaSoggiornoCaricoAgenzia->isChecked();
    p.IdCanaleVendita = scelta(cbxCanaleVendita);
    p.IdSegMercato = scelta(cbxSegmentoMercato);
    p.EsitoPrenotazCodice = m_modello->EsitoVisibile() ? scelta(cbxEsitoPrenotazione) : std::nullopt;
    const QDate scad = QDate::fromString(txtScadOpz->text(), QStringLiteral("dd/MM/yyyy"));
    p.ScadOpz = scad.isValid() ? std::optional<TDateTime>(ToDateTime(scad)) : std::nullopt;
    p.NomeGruppo = txtNomeGruppo->text().trimmed();
    p.Note = txtNotePrenotaz->text().trimmed();
    p.NoteMC = txtNoteMC->text().trimmed();
    p.NoteRS = txtNoteRs->text().trimmed();
    d.Sistemazione = scelta(cbxSistemazione);
}

void TfrmNuovaPrenotaz::Fuoco(TFuocoNuovaPrenotaz fuoco)
{
    QWidget* w = nullptr;
    switch (fuoco) {
    case TFuocoNuovaPrenotaz::Cognome: w = txtCognome; break;
    case TFuocoNuovaPrenotaz::Prodotto: w = cbxListProdotto; break;
    case TFuocoNuovaPrenotaz::Pacchetto: w = cbxListPacchetto; break;
    case TFuocoNuovaPrenotaz::CanaleVendita: w = cbxCanaleVendita; break;
    case TFuocoNuovaPrenotaz::SegmentoMercato: w = cbxSegmentoMercato; break;
    case TFuocoNuovaPrenotaz::StatoPrenotazione: w = cbxStatoPrenotazione; break;
    case TFuocoNuovaPrenotaz::CodCorr: w = txtCodCorr; break;
    case TFuocoNuovaPrenotaz::Nessuno: break;
    }
    if (w)
        w->setFocus();
}

void TfrmNuovaPrenotaz::btnOkClick(bool apri)
{
    Raccogli();
    const TEsitoConferma e = m_modello->Conferma(apri);
    Mostra();
    if (e.Beep && Beep)
        Beep();
    Fuoco(e.Fuoco);
    if (e.Accettata)
        accept();
}

} // namespace variz
