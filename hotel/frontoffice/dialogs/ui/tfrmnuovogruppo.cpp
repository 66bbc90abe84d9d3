#include "hotel/frontoffice/dialogs/ui/tfrmnuovogruppo.h"
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

namespace {

// "Rich." takes up to three digits.
class DelegatoRichieste : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (e)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), e));
        return e;
    }
};

} // namespace

TfrmNuovoGruppo::TfrmNuovoGruppo(std::unique_ptr<TNuovoGruppoModel> modello, const QString& gestAltP, QWidget* owner)
    : TfrmNuovaPrenotaz(std::move(modello), owner)
{
    Panel4 = new QGroupBox;
    lblCamere = new QLabel(gestAltP);
    grdQuant = new QTableWidget(0, 5);
    grdQuant->setHorizontalHeaderLabels({QStringLiteral("Tipo camera"), QStringLiteral("Disp."), QStringLiteral("Opz."),
                                         QStringLiteral("Rich."), QStringLiteral("Tipo")});
    grdQuant->setColumnHidden(4, true);
    grdQuant->setColumnWidth(0, 160);
    grdQuant->verticalHeader()->setDefaultSectionSize(16);
    grdQuant->verticalHeader()->hide();
    grdQuant->setItemDelegateForColumn(3, new DelegatoRichieste(grdQuant));
    auto* l = new QVBoxLayout(Panel4);
    l->addWidget(lblCamere);
    l->addWidget(grdQuant);
    m_corpo->insertWidget(1, Panel4);
    connect(grdQuant, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (c == 3 && r < int(Gruppo().Quantita().size()))
            Gruppo().Quantita()[size_t(r)].Richieste = grdQuant->item(r, 3)->text();
    });
}

void TfrmNuovoGruppo::MostraQuantita()
{
    const auto& righe = Gruppo().Quantita();
    const QSignalBlocker blocco(grdQuant);
    grdQuant->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        const TRigaQuantitaGruppo& q = righe[size_t(r)];
        const QString testi[] = {q.Descrizione, QString::number(q.Libere), q.Opzionate, q.Richieste, QString::number(q.Tipo)};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(testi[c]);
            it->setFlags(c == 3 ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
            grdQuant->setItem(r, c, it);
        }
    }
    grdQuant->setMinimumHeight(grdQuant->horizontalHeader()->height() + 16 * std::max(3, int(righe.size())) + 4);
}

void TfrmNuovoGruppo::showEvent(QShowEvent* event)
{
    TfrmNuovaPrenotaz::showEvent(event);
    if (FCognome.isEmpty() && FNome.isEmpty() && FEmail.isEmpty())
        return;
    Raccogli();
    Gruppo().ApplicaNominativo(FNome, FCognome, FEmail);
    txtCognome->setText(Gruppo().Dati().Ospite.Cognome);
    Mostra();
    txtCognome->setFocus();
}

void TfrmNuovoGruppo::btnOkClick(bool apri)
{
    Raccogli();
    const TEsitoGruppo e = Gruppo().ConfermaGruppo(apri);
    Mostra();
    if (e.Beep && Beep)
        Beep();
    if (e.FuocoGriglia) {
        if (e.RigaFuoco >= 0)
            grdQuant->setCurrentCell(e.RigaFuoco, 3);
        grdQuant->setFocus();
        return;
    }
    Fuoco(e.Prenotazione.Fuoco);
    if (e.Accettata)
        accept();
}

} // namespace variz
