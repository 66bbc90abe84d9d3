#pragma once
// TfrmBuoni ("Buoni pasto") and TfrmAllotment ("Allotment"): the agency's meal vouchers and
// allotments in a grid, over TElencoBuoni / TElencoAllotment.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/elencoallotment.h"
#include "hotel/frontoffice/dialogs/elencobuoni.h"

class QPushButton;

namespace variz {

class TdmHotel;
class TGrigliaDataSet;

class TfrmBuoni : public TfrmBaseDialogs
{
public:
    TfrmBuoni(QWidget* owner, TdmHotel& dm);

    TElencoBuoni& Elenco() { return m_elenco; }
    TGrigliaDataSet* grd;
    QPushButton* btnAggiungi;
    QPushButton* btnElimina;
    QPushButton* btnOk;

    void done(int result) override;

private:
    TElencoBuoni m_elenco;
};

class TfrmAllotment : public TfrmBaseDialogs
{
public:
    TfrmAllotment(QWidget* owner, TdmHotel& dm);

    TElencoAllotment& Elenco() { return m_elenco; }
    TGrigliaDataSet* grd;
    QPushButton* btnAggiungi;
    QPushButton* btnElimina;

    void done(int result) override;

private:
    TElencoAllotment m_elenco;
};

} // namespace variz
