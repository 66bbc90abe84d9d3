#include "hotel/frontoffice/dialogs/ui/quotefrmstoricopresenze.h"
#include "common/core/formatsettings.h"
#include "hotel/frontoffice/operations/storico.h"
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>

namespace variz {

TfrmStoricoPresenze::TfrmStoricoPresenze(QWidget* owner, Connection& azienda, int codCli, int codAg)
    : TfrmBaseMDIChild(QStringLiteral("TfrmStoricoPresenze"), false, owner), m_storico(azienda, codCli, codAg)
{
    setWindowTitle(QStringLiteral("Storico prenotazioni"));
    const auto& fs = TFormatSettings::Italian();
    const auto& soggiorni = m_storico.Soggiorni();
    grd = new QTableWidget(int(soggiorni.size()), 7);
    grd->setHorizontalHeaderLabels({QStringLiteral("Arrivo"), QStringLiteral("Partenza"),
                                    QStringLiteral("Camera"), QStringLiteral("Pax"), QStringLiteral("Retta"),
                                    QStringLiteral("Tratt"), QStringLiteral("Cliente")});
    grd->verticalHeader()->hide();
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    ColoraRigheSelezionate(grd);
    const auto data = [&](TDateTime d) {
        return d == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, fs);
    };
    for (int r = 0; r < int(soggiorni.size()); ++r) {
        const auto& s = soggiorni[size_t(r)];
        const QStringList celle{data(s.Arrivo),
                                data(s.Partenza),
                                QString::number(s.Camera),
                                QString::number(s.Pax),
                                CurrToStrF(s.Retta, FloatFormat::Fixed, 2, fs),
                                s.Tratt,
                                s.Cliente};
        for (int c = 0; c < celle.size(); ++c) {
            auto* it = new QTableWidgetItem(celle[c]);
            if (c >= 2 && c <= 4)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grd->setItem(r, c, it);
        }
    }
    grd->setColumnHidden(6, !m_storico.MostraCliente());
    grd->resizeColumnsToContents();
    grd->horizontalHeader()->setStretchLastSection(true);
    lblNSogg = new QLabel(QString::number(m_storico.NumeroSoggiorni()));
    lblNPres = new QLabel(QString::number(m_storico.PresenzeUltimoAnno()));
    auto* l = new QGridLayout(this);
    l->addWidget(grd, 0, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Soggiorni:")), 1, 0);
    l->addWidget(lblNSogg, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Presenze ultimo anno:")), 1, 2);
    l->addWidget(lblNPres, 1, 3);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    resize(620, 400);
}

namespace {

class FinestraStoricoPresenze : public IFinestraStoricoPresenze
{
public:
    FinestraStoricoPresenze(Connection& azienda, QWidget* owner) : m_db(azienda), m_owner(owner) {}
    void Mostra(int codiceCliente, int codiceAgenzia) override
    {
        // The window frees itself when closed.
        auto* w = new TfrmStoricoPresenze(m_owner, m_db, codiceCliente, codiceAgenzia);
        w->setModal(true);
        w->exec();
    }

private:
    Connection& m_db;
    QPointer<QWidget> m_owner;
};

} // namespace

void InstallaFinestraStoricoPresenze(Connection& azienda, QWidget* owner)
{
    TServiziStoricoPresenze s = ServiziStoricoPresenze();
    QPointer<QWidget> proprietario(owner);
    s.finestra = [&azienda, proprietario] {
        return std::make_unique<FinestraStoricoPresenze>(azienda, proprietario.data());
    };
    SetServiziStoricoPresenze(std::move(s));
}

} // namespace variz
