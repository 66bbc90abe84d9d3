#include "hotel/frontoffice/dialogs/ui/tfrmscorporomultiplo.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/text/textformat.h"
#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include "hotel/frontoffice/dialogs/valorivariant.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace variz {

namespace {

enum ColonnaGriglia {
    cNumero, cTipo, cSistemazione, cCognome, cNome, cListino, cProdotto, cAdulti, cTipoCredito, cAgenzia, cArrivo,
    cPartenza, cCaparra, cPrezzo, cColonne
};

const QColor Valida(217, 255, 210);
const QColor NonValida(255, 210, 210);
const QColor Fissa(211, 211, 211);

QString soldi(Currency c)
{
    return FormatNumber(c.toDouble(), 11, true, true, TFormatSettings::Italian()).trimmed();
}

QComboBox* combo(QWidget* parent, const QList<QPair<int, QString>>& voci, bool vuota)
{
    auto* c = new QComboBox(parent);
    if (vuota)
        c->addItem(QString(), QVariant());
    for (const auto& [codice, descrizione] : voci)
        c->addItem(descrizione, codice);
    return c;
}

void scegliDato(QComboBox* c, const Variant& v)
{
    c->setCurrentIndex(v.isNullOrUnassigned() ? (c->findData(QVariant()) >= 0 ? c->findData(QVariant()) : -1)
                                              : c->findData(v.toInt()));
}

Variant datoScelto(const QComboBox* c)
{
    const QVariant d = c->currentData();
    return d.isValid() ? Variant(d.toInt()) : Variant::null();
}

// The default chooser: the guests found, "<Nuovo cliente>" first.
int ScegliClienteDaLista(QWidget* parent, const QList<TClienteScorporo>& clienti)
{
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Scelta cliente"));
    auto* t = NuovaGrigliaTesti(&d, {QStringLiteral("ID"), QStringLiteral("Cliente"), QStringLiteral("Cod. corr."),
                                     QStringLiteral("Cod. corr.2"), QStringLiteral("Cod. corr.3")});
    t->setRowCount(int(clienti.size()));
    t->setColumnWidth(1, 300);
    for (int c : {2, 3, 4})
        t->setColumnWidth(c, 80);
    for (int r = 0; r < clienti.size(); ++r) {
        const auto& k = clienti[r];
        const QString celle[] = {QString::number(k.codice), k.cliente, k.codCorr, k.codCorr2, k.codCorr3};
        for (int c = 0; c < 5; ++c)
            t->setItem(r, c, new QTableWidgetItem(celle[c]));
    }
    t->selectRow(0);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(t, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(t);
    l->addWidget(b);
    d.resize(640, 320);
    return d.exec() == QDialog::Accepted ? t->currentRow() : -1;
}

} // namespace

TfrmScorporoMultiplo::TfrmScorporoMultiplo(QWidget* owner, Connection& conn, int codicePrenotazione,
                                           const TScorporo& datiScorporo, Currency caparra, int adultiTotali)
    : TfrmBaseDialogs(owner), m_modello(conn, codicePrenotazione, datiScorporo, caparra, adultiTotali)
{
    setWindowTitle(QStringLiteral("Scorporo Camere Multiplo"));
    scegliCliente = [this](const QList<TClienteScorporo>& clienti) { return ScegliClienteDaLista(this, clienti); };

    grdScorpori = NuovaGrigliaTesti(
        this, {QStringLiteral("Numero"), QStringLiteral("Tipo"), QStringLiteral("Sistemazione"), QStringLiteral("Cognome"),
               QStringLiteral("Nome"), QStringLiteral("Listino"), QStringLiteral("Prodotto"), QStringLiteral("Adulti"),
               QStringLiteral("Tipo Credito"), QStringLiteral("Agenzia"), QStringLiteral("Arrivo"),
               QStringLiteral("Partenza"), QStringLiteral("Caparra"), QStringLiteral("Prezzo")});
    const int larghezze[] = {58, 40, 105, 100, 90, 80, 110, 50, 92, 110, 80, 80, 75, 75};
    for (int c = 0; c < cColonne; ++c)
        grdScorpori->setColumnWidth(c, larghezze[c]);

    auto* dettaglio = new QWidget(this);
    auto* g = new QGridLayout(dettaglio);
    auto etichetta = [dettaglio](const char* t) { return new QLabel(QString::fromUtf8(t), dettaglio); };
    txtCognome = new QLineEdit(dettaglio);
    txtNome = new QLineEdit(dettaglio);
    txtTitolo = new QLineEdit(dettaglio);
    const QStringList codici = m_modello.CodiciCorrispondenza();
    cmbCodCorr = new QComboBox(dettaglio);
    cmbCodCorr2 = new QComboBox(dettaglio);
    cmbCodCorr3 = new QComboBox(dettaglio);
    for (QComboBox* c : {cmbCodCorr, cmbCodCorr2, cmbCodCorr3}) {
        c->setEditable(true);
        c->addItem(QString());
        c->addItems(codici);
    }
    txtListino = new QLineEdit(dettaglio);
    txtListino->setMaxLength(4);
    txtListino->setMaximumWidth(60);
    btnListino = new QToolButton(dettaglio);
    btnListino->setText(QStringLiteral("..."));
    lblDescListino = new QLabel(dettaglio);
    cmbProdotto = new QComboBox(dettaglio);
    txtAdulti = new QLineEdit(dettaglio);
    txtAdulti->setMaximumWidth(60);
    SoloCifre(txtAdulti);
    cmbTipoCredito = combo(dettaglio, TScorporoMultiplo::TipiCredito(), true);
    cmbSistemazione = combo(dettaglio, m_modello.Sistemazioni(), true);
    cmbAgenzia = combo(dettaglio, m_modello.Agenzie(), true);
    cmbAgenzia->installEventFilter(this);
    dtArrivo = new QDateEdit(dettaglio);
    dtPartenza = new QDateEdit(dettaglio);
    for (QDateEdit* d : {dtArrivo, dtPartenza}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    txtPrezzo = NuovoCampoImporto(dettaglio);
    txtCaparra = NuovoCampoImporto(dettaglio);
    chkForzaPrezzo = new QCheckBox(QStringLiteral("Forza prezzo"), dettaglio);
    chkForzaDate = new QCheckBox(QStringLiteral("Forza date"), dettaglio);
    txtNote = new QLineEdit(dettaglio);
    txtNoteMC = new QLineEdit(dettaglio);
    btnSucc = new QPushButton(QStringLiteral("Succ."), dettaglio);

    auto* listino = new QWidget(dettaglio);
    auto* ll = new QHBoxLayout(listino);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(txtListino);
    ll->addWidget(btnListino);
    ll->addWidget(lblDescListino, 1);
    // The detail panel: three label/control pairs a row (an empty label leaves a control alone).
    const struct
    {
        const char* etichetta;
        QWidget* controllo;
        int riga, colonna, ampiezza;
    } celle[] = {
        {"Cognome", txtCognome, 0, 0, 1},         {"Nome", txtNome, 0, 2, 1},
        {"Titolo", txtTitolo, 0, 4, 1},           {"Cod. corr.", cmbCodCorr, 1, 0, 1},
        {"Cod. corr.2", cmbCodCorr2, 1, 2, 1},    {"Cod. corr.3", cmbCodCorr3, 1, 4, 1},
        {"Listino", listino, 2, 0, 1},            {"Prodotto", cmbProdotto, 2, 2, 1},
        {"Adulti", txtAdulti, 2, 4, 1},           {"Agenzia", cmbAgenzia, 3, 0, 1},
        {"Tipo credito", cmbTipoCredito, 3, 2, 1}, {"Sistemazione", cmbSistemazione, 3, 4, 1},
        {"Arrivo", dtArrivo, 4, 0, 1},            {"Partenza", dtPartenza, 4, 2, 1},
        {"", chkForzaDate, 4, 4, 1},              {"Prezzo", txtPrezzo, 5, 0, 1},
        {"", chkForzaPrezzo, 5, 2, 1},            {"Caparra", txtCaparra, 5, 4, 1},
        {"Note", txtNote, 6, 0, 3},               {"Note MC", txtNoteMC, 7, 0, 3},
    };
    for (const auto& c : celle) {
        if (*c.etichetta) {
            g->addWidget(etichetta(c.etichetta), c.riga, c.colonna);
            g->addWidget(c.controllo, c.riga, c.colonna + 1, 1, c.ampiezza);
        } else {
            g->addWidget(c.controllo, c.riga, c.colonna);
        }
    }
    g->addWidget(btnSucc, 7, 5);

    auto riquadroTotali = [this](const char* titolo, QLabel*& a, QLabel*& b, QLabel*& c, const char* ea, const char* eb,
                                 const char* ec) {
        auto* box = new QGroupBox(QString::fromUtf8(titolo), this);
        auto* f = new QGridLayout(box);
        a = new QLabel(box);
        b = new QLabel(box);
        c = new QLabel(box);
        int r = 0;
        for (auto [t, l] : {std::pair{ea, a}, std::pair{eb, b}, std::pair{ec, c}}) {
            f->addWidget(new QLabel(QString::fromUtf8(t), box), r, 0);
            l->setAlignment(Qt::AlignRight);
            f->addWidget(l, r++, 1);
        }
        return box;
    };
    auto* totali = new QVBoxLayout;
    totali->addWidget(riquadroTotali("Adulti", lblAdultiTotali, lblAdultiInseriti, lblAdultiRimanenti, "Totali", "Inseriti",
                                     "Rimanenti"));
    totali->addWidget(riquadroTotali("Caparra", lblCaparraTotale, lblCaparraInserita, lblCaparraRimanente, "Totale",
                                     "Inserita", "Rimanente"));
    totali->addStretch();
    auto* centro = new QHBoxLayout;
    centro->addWidget(dettaglio, 1);
    centro->addLayout(totali);

    btnApplica = new QPushButton(QStringLiteral("Applica le modifiche"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(btnApplica);
    fondo->addWidget(btnAnnulla);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdScorpori, 1);
    l->addLayout(centro);
    l->addLayout(fondo);
    resize(1180, 640);

    // The detail writes back into the row whenever one of its controls is left or changed.
    for (QLineEdit* e : {txtNome, txtTitolo, txtAdulti, txtNote, txtNoteMC})
        connect(e, &QLineEdit::editingFinished, this, [this] { leggiRiga(); });
    connect(txtCognome, &QLineEdit::editingFinished, this, [this] { EsciCognome(); });
    connect(txtListino, &QLineEdit::editingFinished, this, [this] {
        if (m_caricamento || m_riga < 0)
            return;
        bool ok = false;
        const int codlis = txtListino->text().trimmed().toInt(&ok);
        const Variant nuovo = ok ? Variant(codlis) : Variant::null();
        if (nuovo != m_modello.Righe()[size_t(m_riga)].codlis) {
            m_modello.SetListino(m_riga, nuovo);
            mostraRiga();
        }
    });
    connect(btnListino, &QToolButton::clicked, this, [this] {
        QMenu menu(this);
        for (const auto& [codice, descrizione] : m_modello.Listini())
            menu.addAction(QStringLiteral("%1 - %2").arg(codice).arg(descrizione))->setData(codice);
        if (QAction* a = menu.exec(txtListino->mapToGlobal(QPoint(0, txtListino->height())))) {
            m_modello.SetListino(m_riga, a->data().toInt());
            mostraRiga();
        }
    });
    for (QComboBox* c : {cmbCodCorr, cmbCodCorr2, cmbCodCorr3})
        connect(c, &QComboBox::activated, this, [this] { leggiRiga(); });
    // A lookup writes its field only when the user picks from it: a value the list cannot
    // show (a product of another list) stays as it is.
    connect(cmbProdotto, &QComboBox::activated, this, [this] {
        if (!m_caricamento && m_riga >= 0)
            m_modello.Righe()[size_t(m_riga)].idProdotto = datoScelto(cmbProdotto);
        leggiRiga();
    });
    connect(cmbSistemazione, &QComboBox::activated, this, [this] {
        if (!m_caricamento && m_riga >= 0)
            m_modello.Righe()[size_t(m_riga)].sistemaz = datoScelto(cmbSistemazione);
        leggiRiga();
    });
    connect(cmbTipoCredito, &QComboBox::activated, this, [this] {
        if (!m_caricamento && m_riga >= 0)
            m_modello.Righe()[size_t(m_riga)].tipoCredito =
                cmbTipoCredito->currentData().isValid() ? cmbTipoCredito->currentData().toString() : QString();
        leggiRiga();
    });
    connect(cmbAgenzia, &QComboBox::activated, this, [this] {
        if (m_caricamento || m_riga < 0)
            return;
        m_modello.SetAgenzia(m_riga, datoScelto(cmbAgenzia));
        mostraRiga();
    });
    for (QDateEdit* d : {dtArrivo, dtPartenza})
        connect(d, &QDateEdit::editingFinished, this, [this] { leggiRiga(); });
    for (QDoubleSpinBox* d : {txtPrezzo, txtCaparra})
        connect(d, &QDoubleSpinBox::editingFinished, this, [this] { leggiRiga(); });
    connect(chkForzaPrezzo, &QCheckBox::clicked, this, [this](bool v) {
        m_modello.SetForzaPrezzo(m_riga, v);
        mostraRiga();
    });
    connect(chkForzaDate, &QCheckBox::clicked, this, [this](bool v) {
        m_modello.SetForzaDate(m_riga, v);
        mostraRiga();
    });
    connect(btnSucc, &QPushButton::clicked, this, [this] {
        leggiRiga();
        VaiARiga(m_riga + 1);
        txtCognome->setFocus();
    });
    connect(grdScorpori, &QTableWidget::currentCellChanged, this, [this](int riga) {
        if (!m_caricamento && riga != m_riga)
            VaiARiga(riga);
    });
    connect(btnApplica, &QPushButton::clicked, this, [this] {
        leggiRiga();
        accept();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    txtCognome->installEventFilter(this);

    m_modello.CaricaScorpori();
    txtCaparra->setEnabled(m_modello.CaparraAbilitata());
    if (!m_modello.CaparraAbilitata())
        txtCaparra->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192)"));
    aggiornaGriglia();
    VaiARiga(0);
}

void TfrmScorporoMultiplo::ImpostaIniziali(Currency prezzo, TDateTime arrivo, TDateTime partenza)
{
    m_modello.FPrezzoIniziale = prezzo;
    m_modello.FArrivo = arrivo;
    m_modello.FPartenza = partenza;
}

void TfrmScorporoMultiplo::VaiARiga(int riga)
{
    if (riga < 0 || riga >= int(m_modello.Righe().size()))
        return;
    m_riga = riga;
    m_caricamento = true;
    grdScorpori->setCurrentCell(riga, cCognome);
    m_caricamento = false;
    mostraRiga();
}

void TfrmScorporoMultiplo::mostraRiga()
{
    aggiornaGriglia();
    aggiornaTotali();
    if (m_riga < 0)
        return;
    m_caricamento = true;
    const auto& r = m_modello.Righe()[size_t(m_riga)];
    txtCognome->setText(r.cognome);
    txtNome->setText(r.nome);
    txtTitolo->setText(r.titolo);
    cmbCodCorr->setCurrentText(r.codCorr);
    cmbCodCorr2->setCurrentText(r.codCorr2);
    cmbCodCorr3->setCurrentText(r.codCorr3);
    txtListino->setText(TestoDi(r.codlis));
    lblDescListino->setText(m_modello.DescListino(r.codlis));
    riempiProdotti();
    scegliDato(cmbProdotto, r.idProdotto);
    txtAdulti->setText(TestoDi(r.paxAdulti));
    scegliDato(cmbAgenzia, r.codiceAgenzia);
    cmbTipoCredito->setCurrentIndex(std::max(0, cmbTipoCredito->findData(r.tipoCredito.toInt())));
    if (r.tipoCredito.trimmed().isEmpty())
        cmbTipoCredito->setCurrentIndex(0);
    cmbTipoCredito->setEnabled(m_modello.TipoCreditoAbilitato(m_riga));
    scegliDato(cmbSistemazione, r.sistemaz);
    dtArrivo->setDate(ToQDate(r.arrivo));
    dtPartenza->setDate(ToQDate(r.partenza));
    ImpostaImporto(txtPrezzo, r.prezzo);
    ImpostaImporto(txtCaparra, r.caparra);
    txtNote->setText(r.notePrenotaz);
    txtNoteMC->setText(r.noteMC);
    chkForzaPrezzo->setChecked(r.forzaPrezzo);
    chkForzaDate->setChecked(r.forzaDate);
    // Forcing decides whether price and dates can be typed.
    const QString grigio = QStringLiteral("background-color: rgb(224,224,224)");
    txtPrezzo->setEnabled(r.forzaPrezzo);
    txtPrezzo->setStyleSheet(r.forzaPrezzo ? QString() : grigio);
    for (QDateEdit* d : {dtArrivo, dtPartenza}) {
        d->setEnabled(r.forzaDate);
        d->setStyleSheet(r.forzaDate ? QString() : grigio);
    }
    // A daily detail with several lists or products fixes list and product.
    for (QWidget* w : std::initializer_list<QWidget*>{txtListino, btnListino, lblDescListino, cmbProdotto, chkForzaDate,
                                                      chkForzaPrezzo})
        w->setEnabled(!r.dettPrenMultiplo);
    m_caricamento = false;
}

void TfrmScorporoMultiplo::riempiProdotti()
{
    cmbProdotto->clear();
    cmbProdotto->addItem(QString(), QVariant());
    for (const auto& [id, descrizione] : m_modello.Prodotti(m_modello.Righe()[size_t(m_riga)].codlis))
        cmbProdotto->addItem(descrizione, id);
}

void TfrmScorporoMultiplo::leggiRiga()
{
    if (m_caricamento || m_riga < 0)
        return;
    auto& r = m_modello.Righe()[size_t(m_riga)];
    r.cognome = txtCognome->text();
    r.nome = txtNome->text();
    r.titolo = txtTitolo->text();
    r.codCorr = cmbCodCorr->currentText();
    r.codCorr2 = cmbCodCorr2->currentText();
    r.codCorr3 = cmbCodCorr3->currentText();
    bool ok = false;
    const int adulti = txtAdulti->text().trimmed().toInt(&ok);
    r.paxAdulti = ok ? Variant(adulti) : Variant::null();
    if (r.forzaDate) {
        r.arrivo = ToDateTime(dtArrivo->date());
        r.partenza = ToDateTime(dtPartenza->date());
    }
    if (r.forzaPrezzo)
        r.prezzo = ImportoDi(txtPrezzo);
    if (m_modello.CaparraAbilitata())
        r.caparra = ImportoDi(txtCaparra);
    r.notePrenotaz = txtNote->text();
    r.noteMC = txtNoteMC->text();
    aggiornaGriglia();
    aggiornaTotali();
}

void TfrmScorporoMultiplo::aggiornaGriglia()
{
    const auto& righe = m_modello.Righe();
    const bool prima = m_caricamento;
    m_caricamento = true;
    grdScorpori->setRowCount(int(righe.size()));
    for (int i = 0; i < int(righe.size()); ++i) {
        const auto& r = righe[size_t(i)];
        const QString celle[cColonne] = {
            QString::number(r.numero),
            r.cameraDescrizione,
            m_modello.DescSistemazione(r.sistemaz),
            r.cognome,
            r.nome,
            m_modello.DescListino(r.codlis),
            m_modello.DescProdotto(r.idProdotto),
            TestoDi(r.paxAdulti),
            r.tipoCredito.isEmpty() ? QString() : TScorporoMultiplo::TipiCredito().value(r.tipoCredito.toInt()).second,
            r.codiceAgenzia.isNullOrUnassigned() ? QString() : cmbAgenzia->itemText(cmbAgenzia->findData(r.codiceAgenzia.toInt())),
            ToQDate(r.arrivo).toString(QStringLiteral("dd/MM/yyyy")),
            ToQDate(r.partenza).toString(QStringLiteral("dd/MM/yyyy")),
            soldi(r.caparra),
            soldi(r.prezzo)};
        const QColor sfondo = TScorporoMultiplo::RigaValida(r) ? Valida : NonValida;
        for (int c = 0; c < cColonne; ++c) {
            auto* item = new QTableWidgetItem(celle[c]);
            const bool fissa = r.dettPrenMultiplo && (c == cListino || c == cProdotto);
            item->setBackground(fissa ? Fissa : sfondo);
            if (c == cCaparra || c == cPrezzo || c == cAdulti || c == cNumero)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdScorpori->setItem(i, c, item);
        }
    }
    m_caricamento = prima;
}

void TfrmScorporoMultiplo::aggiornaTotali()
{
    const auto t = m_modello.AggiornaTotali();
    lblAdultiTotali->setText(QString::number(t.adultiTotali));
    lblAdultiInseriti->setText(QString::number(t.adultiInseriti));
    lblAdultiRimanenti->setText(QString::number(t.adultiRimanenti));
    if (m_modello.caparra() > Currency()) {
        lblCaparraTotale->setText(soldi(t.caparraTotale));
        lblCaparraInserita->setText(soldi(t.caparraInserita));
        lblCaparraRimanente->setText(soldi(t.caparraRimanente));
    }
}

void TfrmScorporoMultiplo::EsciCognome()
{
    if (m_caricamento || m_riga < 0)
        return;
    const bool cerca = m_cognomeVuotoInEntrata;
    m_cognomeVuotoInEntrata = false;
    leggiRiga();
    const QString cognome = txtCognome->text();
    if (!cerca || cognome.trimmed().isEmpty())
        return;
    const QList<TClienteScorporo> clienti = m_modello.CercaClienti(cognome);
    if (clienti.isEmpty()) {
        m_modello.ApplicaCliente(m_riga, 0);
    } else {
        const int scelta = scegliCliente(clienti);
        if (scelta >= 0)
            EseguiMostrandoErrori([&] { m_modello.ApplicaCliente(m_riga, clienti[scelta].codice); });
    }
    mostraRiga();
}

bool TfrmScorporoMultiplo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtCognome && event->type() == QEvent::FocusIn)
        m_cognomeVuotoInEntrata = txtCognome->text().isEmpty();
    // Backspace in the agency clears it (and its credit type).
    if (watched == cmbAgenzia && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace && m_riga >= 0) {
        m_modello.SetAgenzia(m_riga, Variant::null());
        mostraRiga();
        return true;
    }
    return TfrmBaseDialogs::eventFilter(watched, event);
}

void TfrmScorporoMultiplo::done(int result)
{
    bool chiudi = false;
    if (result == QDialog::Accepted)
        EseguiMostrandoErrori([&] { chiudi = m_modello.ConfermaOk(Prompts()); });
    else
        chiudi = m_modello.ConfermaAnnulla(Prompts());
    if (chiudi)
        TfrmBaseDialogs::done(result);
}

} // namespace variz
