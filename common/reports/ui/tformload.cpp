#include "common/reports/ui/tformload.h"
#include "common/core/prompt.h"
#include "common/reports/reportstore.h"
#include "common/reports/reporttemplates.h"
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace variz {

QStringList TformLoad::TipiReport()
{
    return {QStringLiteral("Ricevuta prestazione/prenotazione"),
            QStringLiteral("Ricevuta pagamento/Elenco pagamenti"),
            QStringLiteral("Elenchi Arrivi/Partenze/Sistemaz.Spiaggia/Prenot.Ditte/Giornalieri"),
            QStringLiteral("Scheda cliente"),
            QStringLiteral("Mappa giornaliera Risorse"),
            QStringLiteral("Elenco Sospesi"),
            QStringLiteral("Statistiche/Grafici"),
            QStringLiteral("Consuntivo"),
            QStringLiteral("Elenco Clienti"),
            QStringLiteral("Elenco Listini Prezzi"),
            QStringLiteral("Elenco Card")};
}

TformLoad::TformLoad(QWidget* parent)
    : QDialog(parent),
      btnLoadDBReport(new QPushButton(QStringLiteral("Carica"), this)),
      btnCancel(new QPushButton(QStringLiteral("Annulla"), this)),
      cbxDBReport(new QComboBox(this)),
      lblSceltaReport(new QLabel(QStringLiteral("Report:"), this)),
      btnLoadExtReport(new QPushButton(QStringLiteral("File esterno"), this)),
      cbxTipoReport(new QComboBox(this)),
      lblTipoReport(new QLabel(QStringLiteral("Tipo di Report:"), this)),
      Label1(new QLabel(QStringLiteral("Selezionare il tipo di report in corrispondenza con il report da modificare. "
                                       "I nomi dei reports sono fissi."),
                        this))
{
    setWindowTitle(QStringLiteral("Carica report..."));
    cbxDBReport->setMaxVisibleItems(12);
    cbxTipoReport->setMaxVisibleItems(11);
    cbxTipoReport->addItems(TipiReport());
    cbxTipoReport->setCurrentIndex(-1);
    Label1->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblSceltaReport, 0, 0);
    grid->addWidget(cbxDBReport, 0, 1, 1, 2);
    grid->addWidget(lblTipoReport, 1, 0);
    grid->addWidget(cbxTipoReport, 1, 1, 1, 2);
    grid->addWidget(Label1, 2, 0, 1, 3);
    grid->addWidget(btnLoadExtReport, 3, 0);
    grid->addWidget(btnLoadDBReport, 3, 1);
    grid->addWidget(btnCancel, 3, 2);
    dlgExtReport = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Carica report da file esterno"), QString(),
                                            QStringLiteral("File report (*%1)").arg(ReportExtension));
    };
    connect(cbxDBReport, &QComboBox::currentIndexChanged, this, [this] { cbxDBReportChange(); });
    connect(btnLoadDBReport, &QPushButton::clicked, this, [this] { btnLoadDBReportClick(); });
    connect(btnLoadExtReport, &QPushButton::clicked, this, [this] { btnLoadExtReportClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TformLoad::cbxDBReportChange()
{
    p_DBReport = cbxDBReport->currentText();
}

void TformLoad::btnLoadDBReportClick()
{
    if (p_DBReport.isEmpty()) {
        MessageDlgBeep(QStringLiteral("Nessun report selezionato!"), MsgDlgType::Warning, mbOK);
        return;
    }
    p_ExtReport.clear();
    accept();
}

void TformLoad::btnLoadExtReportClick()
{
    const QString chosen = dlgExtReport ? dlgExtReport() : QString();
    if (chosen.isEmpty())
        return;
    p_ExtReport = TogliVirgolette(chosen);
    p_DBReport.clear();
    accept();
}

bool TformLoad::Execute(const QStringList& dbReports, QString& dbReport, QString& extReport, int& tipo)
{
    cbxDBReport->clear();
    cbxDBReport->addItems(dbReports);
    cbxDBReport->setCurrentIndex(-1);
    p_DBReport.clear();
    p_ExtReport.clear();
    if (exec() != QDialog::Accepted)
        return false;
    dbReport = p_DBReport;
    extReport = p_ExtReport;
    tipo = cbxTipoReport->currentIndex();
    return true;
}

} // namespace variz
