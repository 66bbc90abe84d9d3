#pragma once
// TfrmImageBrowser: the pictures of a folder (a room's) as a strip of thumbnails and one
// enlarged picture, with the room's note. The files come from TImageBrowserModel.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/imagebrowser.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace variz {

class TfrmImageBrowser : public TfrmBaseDialogs
{
public:
    TfrmImageBrowser(QWidget* owner, const QString& caption, const QString& titolo, const QString& dettaglio,
                     const QString& cartella);

    void ShowNote(const QString& nota);
    void CaricaImmagini();
    // The file shown enlarged; empty when none.
    const QString& FileMostrato() const { return m_mostrato; }

    QLabel *lblTitle, *lblTitleDetail, *lblNote;
    QPushButton *btnRefresh, *btnExit;
    QLabel* apMain;
    QListWidget* tlThumbs;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostra(const QString& file);
    TImageBrowserModel m_modello;
    QString m_mostrato;
};

} // namespace variz
