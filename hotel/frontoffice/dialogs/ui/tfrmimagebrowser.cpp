#include "hotel/frontoffice/dialogs/ui/tfrmimagebrowser.h"
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmImageBrowser::TfrmImageBrowser(QWidget* owner, const QString& caption, const QString& titolo,
                                   const QString& dettaglio, const QString& cartella)
    : TfrmBaseDialogs(owner), m_modello(cartella)
{
    setWindowTitle(caption);
    lblTitle = new QLabel(titolo, this);
    QFont f = lblTitle->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    lblTitle->setFont(f);
    lblTitleDetail = new QLabel(dettaglio, this);
    lblNote = new QLabel(this);
    lblNote->hide();
    for (QLabel* l : {lblTitle, lblTitleDetail, lblNote})
        l->setAlignment(Qt::AlignCenter);
    btnRefresh = new QPushButton(QStringLiteral("Aggiorna"), this);
    btnExit = new QPushButton(QStringLiteral("Esci"), this);
    apMain = new QLabel(this);
    apMain->setAlignment(Qt::AlignCenter);
    apMain->setMinimumSize(200, 150);
    tlThumbs = new QListWidget(this);
    tlThumbs->setViewMode(QListView::IconMode);
    tlThumbs->setFlow(QListView::LeftToRight);
    tlThumbs->setWrapping(false);
    tlThumbs->setIconSize(QSize(64, 64));
    tlThumbs->setFixedHeight(100);

    auto* titoli = new QVBoxLayout;
    titoli->addWidget(lblTitle);
    titoli->addWidget(lblTitleDetail);
    titoli->addWidget(lblNote);
    auto* testa = new QHBoxLayout;
    testa->addLayout(titoli, 1);
    testa->addWidget(btnRefresh);
    testa->addWidget(btnExit);
    auto* l = new QVBoxLayout(this);
    l->addLayout(testa);
    l->addWidget(apMain, 1);
    l->addWidget(tlThumbs);
    resize(720, 560);

    connect(btnRefresh, &QPushButton::clicked, this, [this] { CaricaImmagini(); });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
    connect(tlThumbs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { mostra(i->data(Qt::UserRole).toString()); });
    CaricaImmagini();
}

void TfrmImageBrowser::ShowNote(const QString& nota)
{
    const QString testo = TImageBrowserModel::TestoNota(nota);
    if (testo.isEmpty())
        return;
    lblNote->setText(testo);
    lblNote->show();
}

void TfrmImageBrowser::CaricaImmagini()
{
    tlThumbs->clear();
    m_mostrato.clear();
    apMain->clear();
    for (const QString& file : m_modello.CaricaImmagini()) {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QImage img = reader.read();
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(img.isNull() ? img : img.scaled(64, 64, Qt::KeepAspectRatio))),
                                         QString(), tlThumbs);
        item->setData(Qt::UserRole, file);
    }
    if (tlThumbs->count() > 0) {
        tlThumbs->setCurrentRow(0);
        mostra(tlThumbs->item(0)->data(Qt::UserRole).toString());
    }
}

void TfrmImageBrowser::mostra(const QString& file)
{
    m_mostrato = file;
    QPixmap p(file);
    if (p.isNull()) {
        apMain->clear();
        return;
    }
    // Shrunk to fit, never enlarged.
    const QSize area = apMain->size();
    if (p.width() > area.width() || p.height() > area.height())
        p = p.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    apMain->setPixmap(p);
}

void TfrmImageBrowser::resizeEvent(QResizeEvent* event)
{
    TfrmBaseDialogs::resizeEvent(event);
    if (!m_mostrato.isEmpty())
        mostra(m_mostrato);
}

} // namespace variz
