#include "hotel/frontoffice/dialogs/ui/tfrmstoricoprenotazioniagenzia.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

namespace {

QGroupBox* riquadro(QWidget* parent, const QString& titolo, QWidget* contenuto, QLabel* totale = nullptr)
{
    auto* g = new QGroupBox(titolo, parent);
    auto* l = new QVBoxLayout(g);
    l->addWidget(contenuto);
    if (totale) {
        totale->setAlignment(Qt::AlignRight);
        l->addWidget(totale);
    }
    return g;
}

QString testoData(TDateTime d)
{
    return ToQDate(d).toString(QStringLiteral("dd/MM/yyyy"));
}

QString soldi(Currency c)
{
    return Format(QStringLiteral("%m"), {Variant(c)}, TFormatSettings::Italian());
}

QTableWidgetItem* cella(const QString& t, bool destra = false)
{
    auto* i = new QTableWidgetItem(t);
    if (destra)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

void riempi(QTableWidget* t, const std::vector<TRigaStoricoPrenotazione>& righe)
{
    t->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        const auto& p = righe[size_t(r)];
        const QString valori[] = {testoData(p.arrivo),   testoData(p.partenza), p.nominativo,       QString::number(p.numeroCamere),
                                  soldi(p.retta),   p.listino,        p.segmentoMercato, p.canaleVendita};
        for (int c = 0; c < 8; ++c)
            t->setItem(r, c, cella(valori[c], c == 3 || c == 4));
        t->item(r, 0)->setData(Qt::UserRole, p.codice);
    }
}

} // namespace

TfrmStoricoPrenotazioniAgenzia::TfrmStoricoPrenotazioniAgenzia(QWidget* owner, Connection& conn,
                                                               const QString& codiceAgenzia, bool centriRicavo)
    : TfrmBaseMDIChild(QStringLiteral("TfrmStoricoPrenotazioniAgenzia"), false, owner),
      m_storico(std::make_unique<TStoricoPrenotazioniAgenzia>(conn, codiceAgenzia, centriRicavo))
{
    setWindowTitle(QStringLiteral("Storico Prenotazioni Agenzia"));
    txtDal = new QDateEdit(ToQDate(m_storico->Dal), this);
    txtAl = new QDateEdit(ToQDate(m_storico->Al), this);
    for (QDateEdit* d : {txtDal, txtAl}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* grpRuolo = new QGroupBox(QStringLiteral("Agenzia / Intermediario"), this);
    auto* lr = new QHBoxLayout(grpRuolo);
    rgpRuolo = new QButtonGroup(this);
    const QString voci[] = {QStringLiteral("Agenzia"), QStringLiteral("Intermediario"), QStringLiteral("Entrambe")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(voci[i], grpRuolo);
        rgpRuolo->addButton(r, i);
        lr->addWidget(r);
    }
    rgpRuolo->button(0)->setChecked(true);

    const QStringList colonne = {QStringLiteral("Arrivo"),  QStringLiteral("Partenza"), QStringLiteral("Nominativo"),
                                 QStringLiteral("Cam."),    QStringLiteral("Retta"),    QStringLiteral("Listino"),
                                 QStringLiteral("Seg.Mercato"), QStringLiteral("C.Vendita")};
    grdPassate = NuovaGrigliaTesti(this, colonne);
    grdFuture = NuovaGrigliaTesti(this, colonne);
    for (QTableWidget* t : {grdPassate, grdFuture}) {
        t->setColumnWidth(2, 200);
        t->setColumnWidth(3, 40);
    }
    grdDocumenti = NuovaGrigliaTesti(this, {QStringLiteral("Data"), QStringLiteral("T"), QStringLiteral("Numero"), QStringLiteral("Totale")});
    grdDocumenti->setColumnWidth(1, 30);
    grdProduzione = NuovaGrigliaTesti(this, {QStringLiteral("Descrizione"), QStringLiteral("Totale")});
    grdProduzione->setColumnWidth(0, 220);
    lblTotaleDocumenti = new QLabel(this);
    lblTotaleProduzione = new QLabel(this);
    grpPassate = riquadro(this, QStringLiteral("Prenotazioni Passate"), grdPassate);
    grpFuture = riquadro(this, QStringLiteral("Prenotazioni Presenti o Future"), grdFuture);
    grpDocumenti = riquadro(this, QStringLiteral("Documenti Emessi"), grdDocumenti, lblTotaleDocumenti);
    grpProduzione = riquadro(this, QStringLiteral("Produzione per centri di ricavo"), grdProduzione, lblTotaleProduzione);
    grpProduzione->setVisible(m_storico->ProduzioneVisibile());

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Dal"), this));
    filtro->addWidget(txtDal);
    filtro->addWidget(new QLabel(QStringLiteral("Al"), this));
    filtro->addWidget(txtAl);
    filtro->addWidget(grpRuolo);
    filtro->addStretch();
    auto* basso = new QHBoxLayout;
    basso->addWidget(grpDocumenti, 1);
    basso->addWidget(grpProduzione, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(filtro);
    l->addWidget(grpPassate, 1);
    l->addWidget(grpFuture, 1);
    l->addLayout(basso, 1);
    resize(900, 680);

    for (QDateEdit* d : {txtDal, txtAl})
        connect(d, &QDateEdit::editingFinished, this, [this] { CambioFiltro(); });
    connect(rgpRuolo, &QButtonGroup::idClicked, this, [this] { CambioFiltro(); });
    const bool apribile = TStoricoPrenotazioniAgenzia::PuoMostrarePrenotazione();
    for (QTableWidget* t : {grdPassate, grdFuture}) {
        if (!apribile)
            t->setToolTip(QStringLiteral("Apertura della prenotazione non disponibile"));
        connect(t, &QTableWidget::cellDoubleClicked, this, [t](int r, int) {
            if (QTableWidgetItem* i = t->item(r, 0))
                TStoricoPrenotazioniAgenzia::ApriPrenotazione(i->data(Qt::UserRole).toInt());
        });
    }
    EseguiMostrandoErrori([this] {
        m_storico->Carica();
        mostra();
    });
}

void TfrmStoricoPrenotazioniAgenzia::CambioFiltro()
{
    if (!txtDal->date().isValid() || !txtAl->date().isValid())
        return;
    m_storico->Dal = ToDateTime(txtDal->date());
    m_storico->Al = ToDateTime(txtAl->date());
    m_storico->Ruolo = TAgenziaRuolo(rgpRuolo->checkedId());
    grpDocumenti->setVisible(m_storico->DocumentiVisibili());
    EseguiMostrandoErrori([this] {
        m_storico->Carica();
        mostra();
    });
}

void TfrmStoricoPrenotazioniAgenzia::mostra()
{
    riempi(grdPassate, m_storico->Passate());
    riempi(grdFuture, m_storico->PresentiFuture());
    if (m_storico->DocumentiVisibili()) {
        const auto& d = m_storico->Documenti();
        grdDocumenti->setRowCount(int(d.size()));
        for (int r = 0; r < int(d.size()); ++r) {
            const auto& x = d[size_t(r)];
            grdDocumenti->setItem(r, 0, cella(testoData(x.data)));
            grdDocumenti->setItem(r, 1, cella(x.tipo));
            grdDocumenti->setItem(r, 2, cella(QString::number(x.numero), true));
            grdDocumenti->setItem(r, 3, cella(soldi(x.totale), true));
        }
        lblTotaleDocumenti->setText(TStoricoPrenotazioniAgenzia::TestoTotale(m_storico->TotaleDocumenti()));
    }
    const auto& p = m_storico->Produzione();
    grdProduzione->setRowCount(int(p.size()));
    for (int r = 0; r < int(p.size()); ++r) {
        grdProduzione->setItem(r, 0, cella(p[size_t(r)].descrizione));
        grdProduzione->setItem(r, 1, cella(soldi(p[size_t(r)].totale), true));
    }
    lblTotaleProduzione->setText(TStoricoPrenotazioniAgenzia::TestoTotale(m_storico->TotaleProduzione()));
    for (QTableWidget* t : {grdPassate, grdFuture, grdDocumenti, grdProduzione})
        if (t->rowCount() > 0)
            t->selectRow(0);
}

} // namespace variz
