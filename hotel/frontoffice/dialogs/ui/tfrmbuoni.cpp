#include "hotel/frontoffice/dialogs/ui/tfrmbuoni.h"
#include "common/core/prompt.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/ui/grigliadataset.h"
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace variz {

namespace {

QHBoxLayout* barra(QPushButton* aggiungi, QPushButton* elimina)
{
    auto* b = new QHBoxLayout;
    b->addWidget(aggiungi);
    b->addWidget(elimina);
    b->addStretch();
    return b;
}

// The room type of an allotment chosen by its description; the row keeps the code.
class DelegatoTipo : public QStyledItemDelegate
{
public:
    DelegatoTipo(TdmHotel& dm, QObject* parent) : QStyledItemDelegate(parent), m_dm(dm) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        DataSet& tip = m_dm.tbTip;
        for (int r = 1; r <= tip.recordCount(); ++r)
            c->addItem(tip.textAt(r, tip[QStringLiteral("DESCRIZIONE")], true),
                       tip.valueAt(r, tip[QStringLiteral("CODICE")]).toInt());
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        c->setCurrentIndex(c->findText(index.data().toString()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        if (c->currentIndex() < 0)
            return;
        // The lookup column is not editable: the code goes into TIPOCAM of the same row.
        auto* m = static_cast<DataSetItemModel*>(model);
        for (int col = 0; col < m->columnCount(); ++col)
            if (Field* f = m->fieldAt(col); f && f->name() == QLatin1String("TIPOCAM"))
                m->setData(m->index(index.row(), col), c->currentData().toString(), Qt::EditRole);
    }

private:
    TdmHotel& m_dm;
};

} // namespace

TfrmBuoni::TfrmBuoni(QWidget* owner, TdmHotel& dm) : TfrmBaseDialogs(owner), m_elenco(dm)
{
    setWindowTitle(QStringLiteral("Buoni pasto"));
    grd = new TGrigliaDataSet(m_elenco.tbBuoni,
                              {QStringLiteral("DESCRIZIONE"), QStringLiteral("VALORE"), QStringLiteral("SCONTOPERC"),
                               QStringLiteral("QFATT"), QStringLiteral("VFATT"), QStringLiteral("QTOT"),
                               QStringLiteral("VTOT")},
                              this);
    // The grid shows the values next to their quantities.
    auto* h = grd->horizontalHeader();
    h->moveSection(h->visualIndex(grd->colonna(QStringLiteral("VFATT"))),
                   h->visualIndex(grd->colonna(QStringLiteral("QFATT"))) + 1);
    grd->setColumnWidth(grd->colonna(QStringLiteral("DESCRIZIONE")), 170);
    btnAggiungi = new QPushButton(QStringLiteral("Aggiungi"), this);
    btnElimina = new QPushButton(QStringLiteral("Elimina"), this);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(barra(btnAggiungi, btnElimina));
    l->addWidget(grd);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnOk);
    l->addLayout(b);
    resize(860, 360);
    connect(btnAggiungi, &QPushButton::clicked, this, [this] {
        if (grd->RegistraRiga())
            m_elenco.Aggiungi();
    });
    connect(btnElimina, &QPushButton::clicked, this, [this] { m_elenco.Elimina(Prompts()); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (grd->RegistraRiga())
            accept();
    });
}

void TfrmBuoni::done(int result)
{
    if (!m_elenco.PuoChiudere(Prompts()))
        return;
    TfrmBaseDialogs::done(result);
}

TfrmAllotment::TfrmAllotment(QWidget* owner, TdmHotel& dm) : TfrmBaseDialogs(owner), m_elenco(dm)
{
    setWindowTitle(QStringLiteral("Allotment"));
    grd = new TGrigliaDataSet(m_elenco.tbAllotment,
                              {QStringLiteral("DAL"), QStringLiteral("AL"), QStringLiteral("TIPO"), QStringLiteral("QUANT"),
                               QStringLiteral("REL"), QStringLiteral("NCAM")},
                              this);
    const int colTipo = grd->colonna(QStringLiteral("TIPO"));
    grd->setItemDelegateForColumn(colTipo, new DelegatoTipo(dm, grd));
    grd->setColumnWidth(colTipo, 160);
    grd->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    for (const char* campo : {"DAL", "AL"})
        grd->setColumnWidth(grd->colonna(QLatin1String(campo)), 90);
    for (const char* campo : {"QUANT", "REL"})
        grd->setColumnWidth(grd->colonna(QLatin1String(campo)), 75);
    grd->onColonnaLasciata = [this](int colonnaLasciata) {
        static const char* const Campi[] = {"DAL", "AL", "TIPO", "QUANT", "REL", "NCAM"};
        int lasciata = -1;
        for (int i = 0; i < 6; ++i)
            if (grd->colonna(QLatin1String(Campi[i])) == colonnaLasciata)
                lasciata = i;
        const int indietro = m_elenco.ColonnaDaCorreggere(lasciata);
        if (indietro < 0)
            return true;
        QApplication::beep();
        grd->setCurrentIndex(grd->model()->index(grd->currentIndex().row(), grd->colonna(QLatin1String(Campi[indietro]))));
        return false;
    };
    btnAggiungi = new QPushButton(QStringLiteral("Aggiungi"), this);
    btnElimina = new QPushButton(QStringLiteral("Elimina"), this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(barra(btnAggiungi, btnElimina));
    l->addWidget(grd);
    resize(640, 340);
    connect(btnAggiungi, &QPushButton::clicked, this, [this] {
        if (grd->RegistraRiga())
            m_elenco.Aggiungi();
    });
    connect(btnElimina, &QPushButton::clicked, this, [this] { m_elenco.Elimina(Prompts()); });
}

void TfrmAllotment::done(int result)
{
    if (!m_elenco.PuoChiudere(Prompts()))
        return;
    TfrmBaseDialogs::done(result);
}

} // namespace variz
