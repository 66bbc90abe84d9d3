#pragma once
// TfrmRibbonOptions: the "Options" dialog of the ribbon's look, for the looks whose ribbon has
// no options page (Office 2007, Office 2010, Scenic). The caller's values are changed only
// after OK.
#include "hotel/shell/look/ribbonlook.h"
#include <QDialog>

class QComboBox;
class QLabel;

namespace variz::shell {

class TfrmRibbonOptions : public QDialog
{
public:
    explicit TfrmRibbonOptions(QWidget* parent = nullptr);
    void LoadOptions(const TRibbonLook::Opzioni& o);
    TRibbonLook::Opzioni SaveOptions() const;

    QComboBox* cbRibbonStyle;
    QComboBox* cbColorScheme;
    QComboBox* cbColorSchemeAccent;
    QComboBox* cbScreenTipStyle;
    QLabel* lbColorSchemeAccent;

private:
    void cbRibbonStyleSelect();
};

// Shows the dialog over parent; true, with o updated, when the user pressed OK.
bool ExecuteRibbonOptions(QWidget* parent, TRibbonLook::Opzioni& o);

} // namespace variz::shell
