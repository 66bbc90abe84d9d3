#pragma once
// TformSave: "Salva report...": a store name (cleaned of the characters a file name may
// not hold), for the workstation when the hidden tick is set, or an external file.
#include "common/reports/tdmreport.h"
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace variz {

class TformSave : public QDialog, public ITemplateSaveDialog
{
public:
    explicit TformSave(QWidget* parent = nullptr);

    QPushButton* btnSaveDBReport;
    QPushButton* btnCancel;
    QLineEdit* txtDBReport;
    QLabel* Label1;
    QPushButton* btnSaveExtReport;
    QCheckBox* chkLocalDBReport;
    QString p_ExtReport;
    QString p_DBReport;
    const QString& extReport() const { return p_ExtReport; }
    const QString& dbReport() const { return p_DBReport; }

    // The save-file dialog ("Salva report su file esterno") opened in a folder; tests replace it.
    std::function<QString(const QString& folder)> dlgExtReport;
    QString initialFolder;

    void btnSaveDBReportClick();
    void btnSaveExtReportClick();

    bool Execute(const QString& nome, bool& locale, const QString& cartella, QString& dbReport,
                 QString& extReport) override;
};

} // namespace variz
