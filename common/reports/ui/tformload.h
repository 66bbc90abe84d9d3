#pragma once
// TformLoad: "Carica report...": choose a stored template ("(P) "/"(A) " lines) or an
// external file, and the report type whose data sources the template uses.
#include "common/reports/tdmreport.h"
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace variz {

class TformLoad : public QDialog, public ITemplateLoadDialog
{
public:
    explicit TformLoad(QWidget* parent = nullptr);

    QPushButton* btnLoadDBReport;
    QPushButton* btnCancel;
    QComboBox* cbxDBReport;
    QLabel* lblSceltaReport;
    QPushButton* btnLoadExtReport;
    QComboBox* cbxTipoReport;
    QLabel* lblTipoReport;
    QLabel* Label1;
    QString p_ExtReport;
    QString p_DBReport;
    const QString& extReport() const { return p_ExtReport; }
    const QString& dbReport() const { return p_DBReport; }

    // The open-file dialog ("Carica report da file esterno"); tests replace it.
    std::function<QString()> dlgExtReport;

    void cbxDBReportChange();
    void btnLoadDBReportClick();
    void btnLoadExtReportClick();

    bool Execute(const QStringList& dbReports, QString& dbReport, QString& extReport, int& tipo) override;
    static QStringList TipiReport();
};

} // namespace variz
