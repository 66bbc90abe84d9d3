#include "hotel/frontoffice/dialogs/ui/quotefrmpreventivo.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/ui/tfrmprogress.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/ui/tfrmprevaddauto.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <mutex>

namespace variz {

namespace {

std::mutex& fabbricaLock()
{
    static std::mutex m;
    return m;
}

TFabbricaEditorAddebiti& fabbrica()
{
    static TFabbricaEditorAddebiti f;
    return f;
}

// The quote's charges editor window; closing it always hands its rows back.
class EditorPrevAddAuto : public IEditorAddebitiPreventivo
{
public:
    EditorPrevAddAuto(QWidget* owner, Connection& db) : m_owner(owner), m_db(db) {}
    bool Modifica(TDateTime arrivo, TDateTime partenza, TArrAddebitiAuto& addebiti) override
    {
        TfrmPrevAddAuto f(m_owner, m_db);
        f.Modello().Arrivo = arrivo;
        f.Modello().Partenza = partenza;
        f.Modello().ArrAddebitiAuto = addebiti;
        f.exec();
        addebiti = f.Modello().ArrAddebitiAuto;
        return true;
    }

private:
    QWidget* m_owner;
    Connection& m_db;
};

TFabbricaEditorAddebiti Fabbrica()
{
    std::lock_guard lock(fabbricaLock());
    if (fabbrica())
        return fabbrica();
    return [](QWidget* owner, TdmHotel& dm) {
        return std::make_unique<EditorPrevAddAuto>(owner, dm.DBAzienda());
    };
}

QTableWidget* GrigliaQuantita(const QString& titolo)
{
    auto* g = new QTableWidget(0, 2);
    g->setHorizontalHeaderLabels({titolo, QStringLiteral("N.")});
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 150);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void RigaQuantita(QTableWidget* g, int riga, const QString& descrizione, int n)
{
    auto* d = new QTableWidgetItem(descrizione);
    d->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    g->setItem(riga, 0, d);
    g->setItem(riga, 1, new QTableWidgetItem(QString::number(n)));
}

} // namespace

void SetEditorAddebitiPreventivo(TFabbricaEditorAddebiti f)
{
    std::lock_guard lock(fabbricaLock());
    fabbrica() = std::move(f);
}

TfrmPreventivoPrenotaz::TfrmPreventivoPrenotaz(QWidget* owner, TdmHotel& dm)
    : TfrmBaseDialogs(owner), m_dm(dm), m_model(std::make_unique<TPreventivoPrenotaz>(dm))
{
    setWindowTitle(QStringLiteral("Preventivo prenotazione"));
    m_progress = new TfrmProgress(this);
    m_model->SetProgress(m_progress);

    m_filtri = new QGroupBox(QStringLiteral(" Filtri ricerca "));
    auto* tipoItem = new QGroupBox;
    rbnProdotti = new QRadioButton(QStringLiteral("Utilizza prodotti"));
    rbnPacchetti = new QRadioButton(QStringLiteral("Utilizza pacchetti"));
    rbnProdotti->setChecked(true);
    auto* tl = new QVBoxLayout(tipoItem);
    tl->addWidget(rbnProdotti);
    tl->addWidget(rbnPacchetti);

    txtArrivo = new QDateEdit;
    txtPartenza = new QDateEdit;
    for (QDateEdit* e : {txtArrivo, txtPartenza}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    txtArrivo->setDate(ToQDate(m_model->Arrivo));
    txtPartenza->setDate(ToQDate(m_model->Partenza));

    rbnPax = new QRadioButton(QStringLiteral("Pax"));
    rbnCam = new QRadioButton(QStringLiteral("Tipo camera"));
    rbnFissoaCam = new QRadioButton(QStringLiteral("Fisso a camera"));
    rbnPax->setChecked(true);
    rbnFissoaCam->hide();

    grdPax = GrigliaQuantita(QStringLiteral("Tipo occupante"));
    grdPax->setRowCount(int(m_model->Pax.size()));
    for (size_t i = 0; i < m_model->Pax.size(); ++i)
        RigaQuantita(grdPax, int(i), m_model->Pax[i].tipo.Descrizione, 0);
    cmbCam = new QComboBox;
    for (const auto& t : m_model->TipiCamera)
        cmbCam->addItem(t.descrizione, t.codice);
    lblSup = new QLabel(QStringLiteral("Supplementi"));
    grdSup = GrigliaQuantita(QStringLiteral("Supplemento"));
    grdSup->setRowCount(int(m_model->Supplementi.size()));
    for (size_t j = 0; j < m_model->Supplementi.size(); ++j)
        RigaQuantita(grdSup, int(j), m_model->Supplementi[j].descrizione, 0);

    txtSconto = new QLineEdit(QStringLiteral("0"));
    auto* validatore = new QDoubleValidator(0, 100, 2, txtSconto);
    validatore->setNotation(QDoubleValidator::StandardNotation);
    validatore->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    txtSconto->setValidator(validatore);
    txtCognome = new QLineEdit;
    txtNome = new QLineEdit;
    txtEmail = new QLineEdit;
    btnAddAuto = new QPushButton(QStringLiteral("Addebiti automatici"));
    btnCalcola = new QPushButton(QStringLiteral("Calcola"));

    auto* fl = new QGridLayout(m_filtri);
    fl->addWidget(tipoItem, 0, 0, 2, 2);
    fl->addWidget(new QLabel(QStringLiteral("Arrivo")), 0, 2);
    fl->addWidget(txtArrivo, 0, 3);
    fl->addWidget(new QLabel(QStringLiteral("Partenza")), 1, 2);
    fl->addWidget(txtPartenza, 1, 3);
    auto* riga = new QHBoxLayout;
    riga->addWidget(rbnPax);
    riga->addWidget(rbnCam);
    riga->addWidget(rbnFissoaCam);
    riga->addWidget(cmbCam, 1);
    fl->addLayout(riga, 2, 0, 1, 4);
    fl->addWidget(grdPax, 3, 0, 1, 2);
    auto* sup = new QVBoxLayout;
    sup->addWidget(lblSup);
    sup->addWidget(grdSup);
    fl->addLayout(sup, 3, 2, 1, 2);
    auto* dati = new QGridLayout;
    dati->addWidget(new QLabel(QStringLiteral("Sconto %")), 0, 0);
    dati->addWidget(txtSconto, 0, 1);
    dati->addWidget(new QLabel(QStringLiteral("Cognome")), 1, 0);
    dati->addWidget(txtCognome, 1, 1);
    dati->addWidget(new QLabel(QStringLiteral("Nome")), 2, 0);
    dati->addWidget(txtNome, 2, 1);
    dati->addWidget(new QLabel(QStringLiteral("Email")), 3, 0);
    dati->addWidget(txtEmail, 3, 1);
    dati->addWidget(btnAddAuto, 4, 0, 1, 2);
    dati->addWidget(btnCalcola, 5, 0, 1, 2);
    fl->addLayout(dati, 0, 4, 4, 1);

    edtRiep = new QLineEdit(QStringLiteral("Riepilogo"));
    edtRiep->setReadOnly(true);
    grdPreventivi1 = new QTableWidget;
    grdPreventivi1->verticalHeader()->hide();
    grdPreventivi1->horizontalHeader()->hide();
    grdPreventivi1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPreventivi1->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPreventivi1->installEventFilter(this);
    btnCreaPreventivo = new QPushButton(QStringLiteral("Prenotazione/Preventivo"));
    btnOk = new QPushButton(QStringLiteral("Esci"));
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btnCreaPreventivo);
    bottoni->addWidget(btnOk);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_filtri);
    main->addWidget(edtRiep);
    main->addWidget(grdPreventivi1, 1);
    main->addLayout(bottoni);
    resize(980, 640);

    connect(rbnProdotti, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbnProdPaccClick();
    });
    connect(rbnPacchetti, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbnProdPaccClick();
    });
    const std::pair<QRadioButton*, TModalitaRicerca> modi[] = {{rbnPax, TModalitaRicerca::mrPax},
                                                               {rbnCam, TModalitaRicerca::mrCam},
                                                               {rbnFissoaCam, TModalitaRicerca::mrFissoaCam}};
    for (const auto& [r, m] : modi)
        connect(r, &QRadioButton::toggled, this, [this, m](bool on) {
            if (on && !m_aggiorna)
                rbnClick(m);
        });
    const auto valida = [this](QTableWidget* g, int riga, int colonna, bool pax) {
        if (m_aggiorna || colonna != 1)
            return;
        const int n = TPreventivoPrenotaz::ValidaQuantita(g->item(riga, 1)->text());
        if (pax)
            m_model->Pax[size_t(riga)].numero = n;
        else
            m_model->Supplementi[size_t(riga)].quantita = n;
        if (g->item(riga, 1)->text().trimmed().toInt() < 0)
            g->item(riga, 1)->setText(QStringLiteral("0"));
    };
    connect(grdPax, &QTableWidget::cellChanged, this,
            [=, this](int r, int c) { valida(grdPax, r, c, true); });
    connect(grdSup, &QTableWidget::cellChanged, this,
            [=, this](int r, int c) { valida(grdSup, r, c, false); });
    connect(btnCalcola, &QPushButton::clicked, this, &TfrmPreventivoPrenotaz::btnCalcolaClick);
    connect(btnAddAuto, &QPushButton::clicked, this, &TfrmPreventivoPrenotaz::btnAddAutoClick);
    connect(btnCreaPreventivo, &QPushButton::clicked, this, &TfrmPreventivoPrenotaz::btnCreaPreventivoClick);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        m_model->Esci();
        close();
    });
    MostraStato();
}

TfrmPreventivoPrenotaz::~TfrmPreventivoPrenotaz() = default;

void TfrmPreventivoPrenotaz::rbnClick(TModalitaRicerca modo)
{
    m_model->SetModalita(modo);
    MostraStato();
}

void TfrmPreventivoPrenotaz::rbnProdPaccClick()
{
    const bool pacchetti = rbnPacchetti->isChecked();
    m_model->SetUsaPacchetto(pacchetti);
    m_aggiorna = true;
    rbnCam->setText(pacchetti ? QStringLiteral("Fisso a pax") : QStringLiteral("Tipo camera"));
    rbnPax->setChecked(true);
    m_aggiorna = false;
    MostraStato();
}

void TfrmPreventivoPrenotaz::LeggiInput()
{
    m_model->Arrivo = ToDateTime(txtArrivo->date());
    m_model->Partenza = ToDateTime(txtPartenza->date());
    m_model->Sconto = txtSconto->text();
    m_model->Cognome = txtCognome->text();
    m_model->Nome = txtNome->text();
    m_model->Email = txtEmail->text();
    m_model->TipoCameraScelto = m_model->CameraAbilitata() ? cmbCam->currentIndex() : -1;
}

void TfrmPreventivoPrenotaz::MostraStato()
{
    m_aggiorna = true;
    const bool pacchetti = m_model->UsaPacchetto();
    lblSup->setVisible(!pacchetti);
    grdSup->setVisible(!pacchetti);
    cmbCam->setVisible(!pacchetti);
    rbnFissoaCam->setVisible(pacchetti);
    cmbCam->setEnabled(m_model->CameraAbilitata());
    if (!m_model->CameraAbilitata() && !pacchetti)
        cmbCam->setCurrentIndex(-1);
    grdPax->setEnabled(m_model->PaxAbilitati());
    for (size_t i = 0; i < m_model->Pax.size(); ++i)
        grdPax->item(int(i), 1)->setText(QString::number(m_model->Pax[i].numero));
    for (size_t j = 0; j < m_model->Supplementi.size(); ++j)
        grdSup->item(int(j), 1)->setText(QString::number(m_model->Supplementi[j].quantita));
    const bool addebiti = !m_model->AddebitiAuto.empty();
    QFont f = btnAddAuto->font();
    f.setBold(addebiti);
    btnAddAuto->setFont(f);
    btnAddAuto->setStyleSheet(addebiti ? QStringLiteral("color: blue") : QString());
    edtRiep->setText(m_model->Riepilogo());
    RiempiGriglia();
    m_aggiorna = false;
}

void TfrmPreventivoPrenotaz::RiempiGriglia()
{
    const auto& colonne = m_model->Colonne();
    const auto& righe = m_model->Righe();
    grdPreventivi1->clear();
    grdPreventivi1->setColumnCount(int(colonne.size()));
    grdPreventivi1->setRowCount(1 + int(righe.size()));
    for (size_t c = 0; c < colonne.size(); ++c) {
        auto* h = new QTableWidgetItem(colonne[c].titolo);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grdPreventivi1->setItem(0, int(c), h);
        grdPreventivi1->setColumnHidden(int(c), c == 0 || colonne[c].nascosta);
    }
    for (size_t r = 0; r < righe.size(); ++r)
        for (size_t c = 0; c < righe[r].size(); ++c) {
            auto* it = new QTableWidgetItem(righe[r][c].testo);
            it->setToolTip(righe[r][c].commento);
            if (c >= 2 && (c - 2) % size_t(m_model->ColonneGruppo()) != 0)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdPreventivi1->setItem(int(r) + 1, int(c), it);
        }
    grdPreventivi1->resizeColumnsToContents();
    grdPreventivi1->setCurrentCell(righe.empty() ? 0 : 1, righe.empty() ? 1 : 0);
}

void TfrmPreventivoPrenotaz::Calcola(const std::function<void()>& calcolo)
{
    LeggiInput();
    m_filtri->setEnabled(false);
    try {
        calcolo();
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
    }
    m_filtri->setEnabled(true);
    MostraStato();
}

void TfrmPreventivoPrenotaz::btnCalcolaClick()
{
    Calcola([this] { m_model->CalcolaPreventivo(true); });
}

void TfrmPreventivoPrenotaz::btnAddAutoClick()
{
    const TFabbricaEditorAddebiti f = Fabbrica();
    Calcola([&] {
        auto editor = f(this, m_dm);
        m_model->ModificaAddebitiAuto(*editor);
    });
}

void TfrmPreventivoPrenotaz::btnCreaPreventivoClick()
{
    LeggiInput();
    const int riga = grdPreventivi1->currentRow();
    const int colonna = grdPreventivi1->currentColumn();
    bool creato = false;
    try {
        creato = m_model->CreaPreventivo(riga, colonna);
    } catch (const Exception& e) {
        // The close that the button would ask next is refused: consume that refusal here.
        m_model->CanClose();
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        return;
    }
    MostraStato();
    if (creato)
        accept();
}

void TfrmPreventivoPrenotaz::closeEvent(QCloseEvent* event)
{
    if (!m_model->CanClose()) {
        event->ignore();
        return;
    }
    TfrmBaseDialogs::closeEvent(event);
}

bool TfrmPreventivoPrenotaz::eventFilter(QObject* watched, QEvent* event)
{
    // The hidden list-code column is never entered with the left arrow.
    if (watched == grdPreventivi1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Left && grdPreventivi1->currentColumn() == 1)
        return true;
    return TfrmBaseDialogs::eventFilter(watched, event);
}

} // namespace variz
