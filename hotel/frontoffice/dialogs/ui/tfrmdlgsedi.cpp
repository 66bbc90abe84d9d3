#include "hotel/frontoffice/dialogs/ui/tfrmdlgsedi.h"
#include "hotel/data/dmhotel.h"
#include "hotel/reports/documents/ui/tfrmcercacap.h"
#include "common/core/prompt.h"
#include "common/db/field.h"
#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include "hotel/frontoffice/dialogs/ui/grigliadataset.h"
#include <QApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace variz {

namespace {

struct Campo
{
    const char* nome;
    const char* etichetta;
    int riga, colonna, ampiezza;
};

// The edit group, row by row.
const Campo Campi[] = {
    {"RAGSOC", "Ragione sociale", 0, 0, 3},  {"REFERENTE", "Referente", 0, 4, 1},
    {"INDIRIZZO", "Indirizzo", 1, 0, 3},     {"CAP", "CAP", 1, 4, 1},
    {"CITTA", "Città", 2, 0, 1},             {"PROVINCIA", "Prov.", 2, 2, 1},
    {"NAZIONE", "Naz.", 2, 4, 1},            {"TELEFONO", "Telefono", 3, 0, 1},
    {"TELEX", "Telex", 3, 2, 1},             {"TELEFAX", "Telefax", 3, 4, 1},
    {"EMAIL", "E-Mail", 4, 0, 3},            {"EMAILPEC", "E-Mail PEC", 5, 0, 3},
    {"PARTIVA", "P. IVA", 6, 0, 1},          {"CODFISC", "Codice fiscale", 6, 2, 1},
    {"CODDESTPA", "Cod. Dest. SdI", 6, 4, 1},
};

TfrmDlgSedi::CercaCap& cercaCapRegistrata()
{
    static TfrmDlgSedi::CercaCap f;
    return f;
}

} // namespace

void TfrmDlgSedi::SetCercaCap(CercaCap cerca)
{
    cercaCapRegistrata() = std::move(cerca);
}

TfrmDlgSedi::TfrmDlgSedi(QWidget* owner, TdmHotel& dm, int codiceAgenzia, const QString& partitaIva, bool solaLettura)
    : TfrmBaseDialogs(owner), m_sedi(dm, codiceAgenzia, partitaIva, solaLettura), m_conn(dm.DBAzienda())
{
    setWindowTitle(QStringLiteral("Gestione sedi"));
    btnAggiungi = new QPushButton(QStringLiteral("Aggiungi"), this);
    btnModifica = new QPushButton(QStringLiteral("Modifica"), this);
    btnElimina = new QPushButton(QStringLiteral("Elimina"), this);
    grd = new TGrigliaDataSet(m_sedi.tbSedi,
                              {QStringLiteral("RAGSOC"), QStringLiteral("PARTIVA"), QStringLiteral("CODFISC"),
                               QStringLiteral("CODDESTPA")},
                              this);
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setColumnWidth(grd->colonna(QStringLiteral("RAGSOC")), 260);
    grd->setColumnWidth(grd->colonna(QStringLiteral("PARTIVA")), 130);
    grd->setColumnWidth(grd->colonna(QStringLiteral("CODFISC")), 150);

    grpSede = new QGroupBox(QStringLiteral("Inserimento/Modifica Sede"), this);
    auto* g = new QGridLayout(grpSede);
    for (const Campo& c : Campi) {
        auto* e = new QLineEdit(grpSede);
        e->setMaxLength(m_sedi.tbSedi[QLatin1String(c.nome)].size() > 0 ? m_sedi.tbSedi[QLatin1String(c.nome)].size()
                                                                          : 32767);
        campi.insert(QLatin1String(c.nome), e);
        g->addWidget(new QLabel(QString::fromUtf8(c.etichetta), grpSede), c.riga, c.colonna);
        g->addWidget(e, c.riga, c.colonna + 1, 1, c.ampiezza);
    }
    campi[QStringLiteral("PARTIVA")]->setEnabled(false);   // the agency's VAT number
    btnMail = new QPushButton(QStringLiteral("@"), grpSede);
    btnMail->setToolTip(QStringLiteral("Invia un messaggio di posta elettronica"));
    btnMailPec = new QPushButton(QStringLiteral("@"), grpSede);
    btnMailPec->setToolTip(QStringLiteral("Invia un messaggio di posta elettronica (PEC)"));
    btnCercaCap = new QPushButton(QStringLiteral("Cerca CAP"), grpSede);
    g->addWidget(btnCercaCap, 1, 6);
    g->addWidget(btnMail, 4, 4);
    g->addWidget(btnMailPec, 5, 4);
    txtNote = new QPlainTextEdit(grpSede);
    txtNote->setMaximumHeight(50);
    g->addWidget(new QLabel(QStringLiteral("Note"), grpSede), 7, 0);
    g->addWidget(txtNote, 7, 1, 1, 5);

    btnConferma = new QPushButton(QStringLiteral("Conferma"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {btnAggiungi, btnModifica, btnElimina})
        barra->addWidget(b);
    barra->addStretch();
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    for (QPushButton* b : {btnConferma, btnAnnulla, btnChiudi})
        fondo->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(barra);
    l->addWidget(grd, 1);
    l->addWidget(grpSede);
    l->addLayout(fondo);
    resize(760, 560);

    auto beep = [] { QApplication::beep(); };
    connect(btnAggiungi, &QPushButton::clicked, this, [this] {
        if (m_sedi.Aggiungi()) {
            caricaCampi();
            ImpostaStato();
            campi[QStringLiteral("RAGSOC")]->setFocus();
        }
    });
    connect(btnModifica, &QPushButton::clicked, this, [this, beep] {
        if (m_sedi.tbSedi.isEmpty())
            return beep();
        if (m_sedi.Modifica()) {
            ImpostaStato();
            campi[QStringLiteral("RAGSOC")]->setFocus();
        }
    });
    connect(btnElimina, &QPushButton::clicked, this, [this, beep] {
        if (m_sedi.tbSedi.isEmpty())
            return beep();
        m_sedi.Elimina(Prompts());
        caricaCampi();
        ImpostaStato();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        m_sedi.Annulla();
        caricaCampi();
        ImpostaStato();
    });
    connect(btnConferma, &QPushButton::clicked, this, [this] {
        bool fatto = false;
        EseguiMostrandoErrori([&] {
            scriviCampi();
            fatto = m_sedi.Conferma(Prompts());
        });
        if (!fatto && m_sedi.InModifica() && campi[QStringLiteral("CODDESTPA")]->text().trimmed().size() == 6)
            campi[QStringLiteral("CODDESTPA")]->setFocus();
        caricaCampi();
        ImpostaStato();
    });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCercaCap, &QPushButton::clicked, this, [this] { cercaCap(); });
    connect(campi[QStringLiteral("CITTA")], &QLineEdit::editingFinished, this, [this] {
        if (m_sedi.ChiediCercaCap(campi[QStringLiteral("CITTA")]->text(), Prompts()))
            cercaCap();
    });
    for (auto [bottone, campo] : {std::pair{btnMail, "EMAIL"}, std::pair{btnMailPec, "EMAILPEC"}})
        connect(bottone, &QPushButton::clicked, this, [this, c = QLatin1String(campo)] {
            const QString indirizzo = campi[c]->text().trimmed();
            if (!indirizzo.isEmpty())
                QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + indirizzo));
        });
    connect(campi[QStringLiteral("NAZIONE")], &QLineEdit::editingFinished, this, [this] {
        // Only digits in an Italian VAT number (the edit stays disabled here).
        if (TSediAgenzia::NazioneItaliana(campi[QStringLiteral("NAZIONE")]->text()))
            SoloCifre(campi[QStringLiteral("PARTIVA")]);
    });
    connect(grd->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { caricaCampi(); });
    caricaCampi();
    ImpostaStato();
    // At creation the toolbar follows the read-only flag.
    btnAggiungi->setEnabled(!solaLettura);
    btnModifica->setEnabled(!solaLettura);
    btnElimina->setEnabled(!solaLettura);
}

void TfrmDlgSedi::ImpostaStato()
{
    const bool modifica = m_sedi.InModifica();
    const bool vuota = m_sedi.tbSedi.isEmpty();
    btnAggiungi->setEnabled(!modifica && !m_sedi.SolaLettura());
    btnModifica->setEnabled(!modifica && !m_sedi.SolaLettura() && !vuota);
    btnElimina->setEnabled(!modifica && !m_sedi.SolaLettura() && !vuota);
    btnChiudi->setEnabled(!modifica);
    grd->setEnabled(!modifica);
    grpSede->setEnabled(modifica);
    btnConferma->setEnabled(modifica);
    btnCercaCap->setEnabled(modifica);
    btnAnnulla->setEnabled(modifica);
}

void TfrmDlgSedi::cercaCap()
{
    if (!m_sedi.InModifica())
        return;
    campi[QStringLiteral("CAP")]->setFocus();
    scriviCampi();
    const QString citta = campi[QStringLiteral("CITTA")]->text();
    std::optional<TSediAgenzia::LuogoCap> trovato;
    if (cercaCapRegistrata()) {
        trovato = cercaCapRegistrata()(this, citta);
    } else {
        TfrmCercaCAP cerca(m_conn, this);
        if (cerca.exec() == QDialog::Accepted)
            if (const auto comune = cerca.Comune()) {
                const auto via = cerca.Via();
                trovato = TSediAgenzia::LuogoCap{comune->comune, via ? via->cap : comune->cap, comune->provincia,
                                                 comune->nazione};
            }
    }
    if (const auto luogo = trovato) {
        m_sedi.ApplicaLuogo(*luogo);
        caricaCampi();
    }
}

void TfrmDlgSedi::caricaCampi()
{
    DataSet& ds = m_sedi.tbSedi;
    const bool riga = !ds.isEmpty() || ds.isEditing();
    for (auto it = campi.begin(); it != campi.end(); ++it)
        it.value()->setText(riga ? ds[it.key()].asString() : QString());
    txtNote->setPlainText(riga ? ds[QStringLiteral("NOTE")].asString() : QString());
}

void TfrmDlgSedi::scriviCampi()
{
    DataSet& ds = m_sedi.tbSedi;
    if (!ds.isEditing())
        return;
    for (auto it = campi.begin(); it != campi.end(); ++it) {
        const QString t = it.value()->text();
        if (t != ds[it.key()].asString())
            ds[it.key()].setValue(t.isEmpty() ? Variant::null() : Variant(t));
    }
    const QString note = txtNote->toPlainText();
    ds[QStringLiteral("NOTE")].setValue(note.isEmpty() ? Variant::null() : Variant(note));
}

void TfrmDlgSedi::done(int result)
{
    if (!m_sedi.PuoChiudere(Prompts()))
        return;
    TfrmBaseDialogs::done(result);
}

} // namespace variz
