#include "hotel/frontoffice/dialogs/ui/tformdettaglioretta.h"
#include "common/core/formatsettings.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

QString Soldi(Currency c)
{
    return Format(QStringLiteral("%m"), {Variant(c)}, Fs());
}

QTableWidget* Griglia(QWidget* parent)
{
    auto* g = new QTableWidget(0, 6, parent);
    g->setHorizontalHeaderLabels({QStringLiteral("Descrizione"), QStringLiteral("Nr."), QStringLiteral("Prezzo"),
                                  QStringLiteral("Sconto %"), QStringLiteral("Sconto ") + Fs().CurrencyString,
                                  QStringLiteral("Totale")});
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 6; ++c)
        g->setColumnWidth(c, 72);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

void Cella(QTableWidget* g, int r, int c, const QString& testo, bool modificabile)
{
    auto* item = new QTableWidgetItem(testo);
    if (!modificabile)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (c > 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, item);
}

template <class Riga>
void Righe(QTableWidget* g, const std::vector<Riga>& righe, const std::function<QString(const Riga&)>& descrizione)
{
    g->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        const Riga& x = righe[size_t(r)];
        Cella(g, r, 0, descrizione(x), false);
        Cella(g, r, 1, QString::number(x.Nr), true);
        Cella(g, r, 2, Soldi(x.Prezzo), true);
        Cella(g, r, 3, Format(QStringLiteral("%g%%"), {Variant(x.ScontoPerc.toDouble())}, Fs()), true);
        Cella(g, r, 4, Soldi(x.ScontoImp), true);
        Cella(g, r, 5, Soldi(x.Totale), false);
    }
}

} // namespace

TformDettaglioRetta::TformDettaglioRetta(QWidget* owner, Connection& conn, Transaction* ibTransaction,
                                         bool ordinaPerDescrizione)
    : QDialog(owner), m_modello(conn, ibTransaction, ordinaPerDescrizione)
{
    setWindowTitle(QStringLiteral("Dettaglio composizione retta"));
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    const auto totale = [&](const QString& testo, QLabel*& valore, bool grassetto) {
        auto* riga = new QHBoxLayout;
        riga->addStretch();
        auto* etichetta = new QLabel(testo, this);
        valore = new QLabel(this);
        valore->setMinimumWidth(90);
        valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (grassetto) {
            QFont f = etichetta->font();
            f.setBold(true);
            etichetta->setFont(f);
            valore->setFont(f);
        }
        riga->addWidget(etichetta);
        riga->addWidget(valore);
        layout->addLayout(riga);
    };
    layout->addWidget(new QLabel(QStringLiteral("Dettaglio occupanti"), this));
    grdOccupanti = Griglia(this);
    layout->addWidget(grdOccupanti);
    totale(QStringLiteral("Totale occupanti:"), lblTotaleOccupanti, false);
    layout->addWidget(new QLabel(QStringLiteral("Dettaglio supplementi"), this));
    grdSupplementi = Griglia(this);
    layout->addWidget(grdSupplementi);
    totale(QStringLiteral("Totale supplementi:"), lblTotaleSupplementi, false);
    totale(QStringLiteral("TOTALE RETTA:"), lblTotaleRetta, true);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    bottoni->addWidget(btnOk);
    bottoni->addWidget(btnAnnulla);
    layout->addLayout(bottoni);
    resize(560, 520);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        m_modello.SetDettRettaImpostato(true);
        accept();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    for (QTableWidget* g : {grdOccupanti, grdSupplementi})
        connect(g, &QTableWidget::cellChanged, this, [this, g](int r, int c) { CellaCambiata(g, r, c); });
    m_modello.Cambiato = [this] { Mostra(); };
    Mostra();
}

void TformDettaglioRetta::Mostra()
{
    m_mostra = true;
    Righe<TDettaglioRetta::TRigaOccupante>(grdOccupanti, m_modello.Occupanti(),
                                           [](const auto& r) { return r.Tipo.Descrizione; });
    Righe<TDettaglioRetta::TRigaSupplemento>(grdSupplementi, m_modello.Supplementi(),
                                             [](const auto& r) { return r.Supplemento.Descrizione; });
    for (int c = 2; c < 6; ++c)
        grdOccupanti->setColumnHidden(c, !m_modello.PrezziOccupantiVisibili());
    for (int c = 3; c < 5; ++c)
        grdSupplementi->setColumnHidden(c, !m_modello.ScontiSupplementiVisibili());
    lblTotaleOccupanti->setText(Soldi(m_modello.TotaleOccupanti()));
    lblTotaleSupplementi->setText(Soldi(m_modello.TotaleSupplementi()));
    lblTotaleRetta->setText(Soldi(m_modello.TotaleRetta()));
    m_mostra = false;
}

void TformDettaglioRetta::CellaCambiata(QTableWidget* griglia, int riga, int colonna)
{
    if (m_mostra)
        return;
    QString testo = griglia->item(riga, colonna)->text().trimmed();
    testo.remove(u'%').remove(Fs().CurrencyString).remove(Fs().ThousandSeparator);
    double valore = 0;
    if (!TryStrToFloat(testo.trimmed(), valore, Fs())) {
        Mostra();   // an unreadable number: the cell shows its value again
        return;
    }
    const auto col = TDettaglioRetta::Colonna(colonna);
    if (griglia == grdOccupanti)
        m_modello.ImpostaCellaOccupante(riga, col, valore);
    else
        m_modello.ImpostaCellaSupplemento(riga, col, valore);
}

} // namespace variz
