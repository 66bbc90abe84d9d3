#include "hotel/shell/ui/tfrmribbonoptions.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz::shell {

TfrmRibbonOptions::TfrmRibbonOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRibbonOptions"));
    setWindowTitle(QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto combo = [this](const char* nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumWidth(280);
        return c;
    };
    cbRibbonStyle = combo("cbRibbonStyle");
    cbColorScheme = combo("cbColorScheme");
    cbColorSchemeAccent = combo("cbColorSchemeAccent");
    cbScreenTipStyle = combo("cbScreenTipStyle");
    lbColorSchemeAccent = new QLabel(QStringLiteral("Color scheme accent:"), this);
    form->addRow(QStringLiteral("Ribbon style:"), cbRibbonStyle);
    form->addRow(QStringLiteral("Color scheme:"), cbColorScheme);
    form->addRow(lbColorSchemeAccent, cbColorSchemeAccent);
    form->addRow(QStringLiteral("ScreenTip style:"), cbScreenTipStyle);
    layout->addLayout(form);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bottoni->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    layout->addWidget(bottoni);
    connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setFixedSize(sizeHint());

    cbRibbonStyle->addItems(TestiStiliRibbon());
    cbColorSchemeAccent->addItems(AccentiRibbon());
    cbScreenTipStyle->addItems(RigheScreenTip());
    connect(cbRibbonStyle, &QComboBox::activated, this, [this] { cbRibbonStyleSelect(); });
}

void TfrmRibbonOptions::cbRibbonStyleSelect()
{
    const bool accento = cbRibbonStyle->currentIndex() > 0;
    cbColorSchemeAccent->setEnabled(accento);
    lbColorSchemeAccent->setEnabled(accento);
    // The scheme kept when the new style offers it, else its first one.
    const QString prima = cbColorScheme->currentText();
    cbColorScheme->clear();
    cbColorScheme->addItems(SchemiColore(cbRibbonStyle->currentIndex()));
    cbColorScheme->setCurrentIndex(qMax(0, cbColorScheme->findText(prima)));
}

void TfrmRibbonOptions::LoadOptions(const TRibbonLook::Opzioni& o)
{
    cbRibbonStyle->setCurrentIndex(o.stile >= 0 && o.stile <= 5 ? o.stile : 0);
    cbRibbonStyleSelect();
    cbColorScheme->setCurrentIndex(qMax(0, cbColorScheme->findText(o.schema)));
    cbColorSchemeAccent->setCurrentIndex(o.accento >= 0 && o.accento <= 4 ? o.accento : 0);
    cbScreenTipStyle->setCurrentIndex(RigaScreenTip(o.suggerimenti, o.descrizioni));
}

TRibbonLook::Opzioni TfrmRibbonOptions::SaveOptions() const
{
    const int riga = cbScreenTipStyle->currentIndex();
    return {cbRibbonStyle->currentIndex(), cbColorScheme->currentText(), cbColorSchemeAccent->currentIndex(), riga != 2, riga == 0};
}

bool ExecuteRibbonOptions(QWidget* parent, TRibbonLook::Opzioni& o)
{
    TfrmRibbonOptions dlg(parent);
    dlg.LoadOptions(o);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    o = dlg.SaveOptions();
    return true;
}

} // namespace variz::shell
