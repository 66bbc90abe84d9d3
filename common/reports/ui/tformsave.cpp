#include "common/reports/ui/tformsave.h"
#include "common/core/prompt.h"
#include "common/reports/reportstore.h"
#include "common/reports/reporttemplates.h"
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace variz {

TformSave::TformSave(QWidget* parent)
    : QDialog(parent),
      btnSaveDBReport(new QPushButton(QStringLiteral("Salva"), this)),
      btnCancel(new QPushButton(QStringLiteral("Annulla"), this)),
      txtDBReport(new QLineEdit(this)),
      Label1(new QLabel(QStringLiteral("Report:"), this)),
      btnSaveExtReport(new QPushButton(QStringLiteral("File esterno"), this)),
      chkLocalDBReport(new QCheckBox(QStringLiteral("Salva solo per la postazione corrente"), this))
{
    setWindowTitle(QStringLiteral("Salva report..."));
    chkLocalDBReport->setVisible(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtDBReport, 0, 1, 1, 2);
    grid->addWidget(chkLocalDBReport, 1, 1, 1, 2);
    grid->addWidget(btnSaveExtReport, 2, 0);
    grid->addWidget(btnSaveDBReport, 2, 1);
    grid->addWidget(btnCancel, 2, 2);
    dlgExtReport = [this](const QString& folder) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salva report su file esterno"), folder,
                                            QStringLiteral("File report (*%1)").arg(ReportExtension));
    };
    connect(btnSaveDBReport, &QPushButton::clicked, this, [this] { btnSaveDBReportClick(); });
    connect(btnSaveExtReport, &QPushButton::clicked, this, [this] { btnSaveExtReportClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TformSave::btnSaveDBReportClick()
{
    txtDBReport->setText(PulisciNomeReport(txtDBReport->text()));
    if (txtDBReport->text().isEmpty()) {
        MessageDlgBeep(QStringLiteral("Nome del report non specificato o non valido!"), MsgDlgType::Warning, mbOK);
        return;
    }
    p_DBReport = txtDBReport->text();
    p_ExtReport.clear();
    accept();
}

void TformSave::btnSaveExtReportClick()
{
    const QString chosen = dlgExtReport ? dlgExtReport(initialFolder) : QString();
    if (chosen.isEmpty())
        return;
    p_ExtReport = NomeFileEsternoReport(chosen);
    p_DBReport.clear();
    accept();
}

bool TformSave::Execute(const QString& nome, bool& locale, const QString& cartella, QString& dbReport,
                        QString& extReport)
{
    txtDBReport->setText(nome);
    chkLocalDBReport->setChecked(locale);
    initialFolder = cartella;
    p_DBReport.clear();
    p_ExtReport.clear();
    if (exec() != QDialog::Accepted)
        return false;
    locale = chkLocalDBReport->isChecked();
    dbReport = p_DBReport;
    extReport = p_ExtReport;
    return true;
}

} // namespace variz
