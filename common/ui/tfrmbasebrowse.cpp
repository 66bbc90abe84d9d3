#include "common/ui/tfrmbasebrowse.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dataset.h"
#include "common/db/datasetitemmodel.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace variz {

const QString TfrmBaseBrowse::kDomandaChiusura = QStringLiteral(
    "Attenzione: è in corso l'inserimento o la modifica di dati; chiudendo la finestra tali modifiche verranno perse. "
    "Si vuole veramente chiudere la finestra?");

namespace {

const struct
{
    const char* hint;
    TAzioneBrowse azione;
} kNavigatore[] = {
    {"Inizio", TAzioneBrowse::Primo},         {"Precedente", TAzioneBrowse::Precedente},
    {"Successivo", TAzioneBrowse::Successivo}, {"Fine", TAzioneBrowse::Ultimo},
    {"Inserisci", TAzioneBrowse::Inserisci},   {"Elimina", TAzioneBrowse::Elimina},
    {"Modifica", TAzioneBrowse::Modifica},     {"Salva", TAzioneBrowse::Salva},
    {"Annulla", TAzioneBrowse::Annulla},
};

TControlloFocus controlloDi(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QTableWidget*>(p))
            return TControlloFocus::GrigliaTesto;
        if (qobject_cast<QTableView*>(p))
            return TControlloFocus::GrigliaDati;
    }
    if (qobject_cast<QLineEdit*>(w))
        return TControlloFocus::Edit;
    return TControlloFocus::Altro;
}

} // namespace

TfrmBaseBrowse::TfrmBaseBrowse(const QString& className, DataSet& tb, bool hidden, QWidget* owner)
    : TfrmBaseMDIChild(className, hidden, owner), m_tb(tb), m_modello(new DataSetItemModel(tb, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tbar = new QToolBar(this);
    m_tbar->setObjectName(QStringLiteral("tbar"));
    m_tbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto& n : kNavigatore) {
        QAction* a = m_tbar->addAction(QString::fromLatin1(n.hint));
        a->setToolTip(QString::fromLatin1(n.hint));
        a->setObjectName(QStringLiteral("dbn") + QString::fromLatin1(n.hint));
        const TAzioneBrowse azione = n.azione;
        connect(a, &QAction::triggered, this, [this, azione] {
            Esegui(azione);
            // After insert or edit the first field takes the focus; other buttons leave it.
            if ((azione == TAzioneBrowse::Inserisci || azione == TAzioneBrowse::Modifica) && first_control)
                first_control->setFocus();
        });
        m_pulsanti << a;
    }
    m_tbar->addSeparator();
    m_btnCerca = new QToolButton(m_tbar);
    m_btnCerca->setObjectName(QStringLiteral("btnCerca"));
    m_btnCerca->setText(QStringLiteral("&Cerca"));
    m_tbar->addWidget(m_btnCerca);
    connect(m_btnCerca, &QToolButton::clicked, this, [this] { btnCercaClick(); });
    for (QWidget* b : m_tbar->findChildren<QToolButton*>())
        b->setMinimumWidth(55);
    layout->addWidget(m_tbar);

    m_sbox = new QScrollArea(this);
    m_sbox->setObjectName(QStringLiteral("sbox"));
    m_sbox->setWidgetResizable(true);
    m_campi = new QWidget(m_sbox);
    m_sbox->setWidget(m_campi);
    layout->addWidget(m_sbox, 1);

    // Rows changed elsewhere are shown again; the row being edited keeps what the user typed.
    connect(m_modello, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_tb.isEditing())
            AggiornaCampi();
    });
    connect(m_modello, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_tb.isEditing())
            AggiornaCampi();
    });
    connect(m_modello, &DataSetItemModel::errorOccurred, this,
            [](const QString& m) { MessageDlgBeep(m, MsgDlgType::Error, mbOK); });
}

TfrmBaseBrowse::~TfrmBaseBrowse() = default;

void TfrmBaseBrowse::Collega(QLineEdit* edit, const QString& campo)
{
    m_tb.field(campo); // an unknown field is an error now, not at the first post
    m_legami << Legame{edit, campo};
    if (!first_control)
        first_control = edit;
    last_control = edit;
    AggiornaCampi();
}

void TfrmBaseBrowse::CollegaLookup(QComboBox* combo, const QString& campo, const QList<std::pair<Variant, QString>>& voci)
{
    m_tb.field(campo);
    LegameLookup l{combo, campo, {}};
    combo->clear();
    for (const auto& [valore, testo] : voci) {
        l.valori << valore;
        combo->addItem(testo);
    }
    m_lookup << l;
    AggiornaCampi();
}

QTableView* TfrmBaseBrowse::CreaGriglia(QWidget* parent)
{
    auto* g = new QTableView(parent);
    g->setModel(m_modello);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    ColoraRigheSelezionate(g);
    return g;
}

QAction* TfrmBaseBrowse::Pulsante(const QString& hint) const
{
    for (QAction* a : m_pulsanti)
        if (a->toolTip() == hint)
            return a;
    return nullptr;
}

TStatoBrowse TfrmBaseBrowse::Stato() const
{
    if (m_ricerca)
        return TStatoBrowse::Ricerca;
    return m_tb.isEditing() ? TStatoBrowse::Modifica : TStatoBrowse::Browse;
}

void TfrmBaseBrowse::AggiornaCampi()
{
    const bool modifica = m_tb.isEditing();
    for (const Legame& l : m_legami) {
        if (!m_ricerca)
            l.edit->setText(m_tb.isOpen() && !m_tb.isEmpty() || modifica ? m_tb.field(l.campo).editText() : QString());
        l.edit->setReadOnly(!modifica && !m_ricerca);
    }
    for (const LegameLookup& l : m_lookup) {
        int indice = -1;
        if (m_tb.isOpen() && (!m_tb.isEmpty() || modifica)) {
            const Variant v = m_tb.field(l.campo).value();
            for (qsizetype i = 0; i < l.valori.size() && !v.isNullOrUnassigned(); ++i)
                if (l.valori[i].toString() == v.toString())
                    indice = int(i);
        }
        l.combo->setCurrentIndex(indice);
        l.combo->setEnabled(modifica);
    }
}

void TfrmBaseBrowse::mostraErrore(const std::exception& e)
{
    if (dynamic_cast<const EAbort*>(&e))
        return;
    MessageDlgBeep(QString::fromUtf8(e.what()), MsgDlgType::Error, mbOK);
}

bool TfrmBaseBrowse::salva()
{
    try {
        // The texts are taken first: assigning a field notifies the views.
        QList<std::pair<QString, QString>> testi;
        for (const Legame& l : m_legami)
            if (!l.edit->isReadOnly())
                testi.append({l.campo, l.edit->text()});
        QList<std::pair<QString, Variant>> scelte;
        for (const LegameLookup& l : m_lookup) {
            const int i = l.combo->currentIndex();
            scelte.append({l.campo, i >= 0 && i < l.valori.size() ? l.valori[i] : Variant::null()});
        }
        for (const auto& [campo, testo] : testi)
            m_tb.field(campo).setText(testo);
        for (const auto& [campo, valore] : scelte)
            m_tb.field(campo).setValue(valore);
        m_tb.post();
        AggiornaCampi();
        return true;
    } catch (const std::exception& e) {
        mostraErrore(e);
        return false;
    }
}

void TfrmBaseBrowse::Esegui(TAzioneBrowse azione)
{
    try {
        switch (azione) {
        case TAzioneBrowse::Nessuna: return;
        case TAzioneBrowse::Salva: salva(); return;
        case TAzioneBrowse::Annulla:
            if (m_tb.isEditing())
                m_tb.cancel();
            break;
        case TAzioneBrowse::VaiAlPiuVicino: {
            QStringList campi;
            std::vector<Variant> valori;
            for (const Legame& l : m_legami)
                if (!l.edit->text().isEmpty()) {
                    campi << l.campo;
                    valori.push_back(Variant(l.edit->text()));
                }
            m_ricerca = false;
            if (!campi.isEmpty())
                m_tb.locate(campi.join(u';'), valori, LocateOptions{true, true});
            if (first_control)
                first_control->setFocus();
            break;
        }
        case TAzioneBrowse::EsciRicerca:
            m_ricerca = false;
            if (first_control)
                first_control->setFocus();
            break;
        case TAzioneBrowse::Modifica: m_tb.edit(); break;
        case TAzioneBrowse::Primo: m_tb.first(); break;
        case TAzioneBrowse::Precedente: m_tb.prior(); break;
        case TAzioneBrowse::Successivo: m_tb.next(); break;
        case TAzioneBrowse::Ultimo: m_tb.last(); break;
        case TAzioneBrowse::Inserisci: m_tb.insert(); break;
        case TAzioneBrowse::Elimina:
            if (!m_tb.isEmpty())
                m_tb.deleteRecord();
            break;
        }
    } catch (const std::exception& e) {
        mostraErrore(e);
    }
    AggiornaCampi();
}

void TfrmBaseBrowse::btnCercaClick()
{
    if (m_tb.isEditing())
        m_tb.cancel();
    m_ricerca = true;
    for (const Legame& l : m_legami) {
        l.edit->clear();
        l.edit->setReadOnly(false);
    }
    if (first_control)
        first_control->setFocus();
}

bool TfrmBaseBrowse::GestisciTasto(QWidget* focus, QKeyEvent* key)
{
    for (const LegameLookup& l : m_lookup) {
        if (focus != l.combo)
            continue;
        TStatoFocus stato;
        stato.controllo = TControlloFocus::ComboLookup;
        stato.listaAperta = l.combo->view() && l.combo->view()->isVisible();
        const TAzioneTasto a = AzioneTastoBase(key->key(), key->modifiers(), stato);
        if (a == TAzioneTasto::SvuotaLookup) {
            if (m_tb.isEditing())
                l.combo->setCurrentIndex(-1);
            return true;
        }
        if (a == TAzioneTasto::Nessuna && stato.listaAperta)
            return false; // the open list takes its own Enter
    }
    if (m_tb.isOpen()) {
        const bool vuota = m_tb.isEmpty();
        const TRispostaBrowse r = AzioneTastoBrowse(key->key(), key->modifiers(), Stato(), controlloDi(focus),
                                                    focus == last_control, vuota);
        if (r.azione == TAzioneBrowse::Salva) {
            // A refused row stays in edit with the focus where it was.
            if (!salva())
                return true;
        } else {
            Esegui(r.azione);
        }
        if (r.consumato)
            return true;
    }
    return TfrmBaseMDIChild::GestisciTasto(focus, key);
}

void TfrmBaseBrowse::closeEvent(QCloseEvent* event)
{
    if (m_tb.isEditing()) {
        if (!Conferma(kDomandaChiusura)) {
            event->ignore();
            return;
        }
        m_tb.cancel();
    }
    TfrmBaseMDIChild::closeEvent(event);
}

} // namespace variz
