#pragma once
// TfrmStoricoPresenze ("Storico prenotazioni"): the stay history of a guest or an agency, with
// the number of stays and the nights of the current year; its placement is kept as the other
// windows keep theirs. InstallaFinestraStoricoPresenze registers it as the stay-history window
// that the front-office operations open.
#include "common/ui/tfrmbasemdichild.h"
#include "hotel/frontoffice/dialogs/quotestoricopresenze.h"

class QLabel;
class QTableWidget;

namespace variz {

class Connection;

class TfrmStoricoPresenze : public TfrmBaseMDIChild
{
public:
    TfrmStoricoPresenze(QWidget* owner, Connection& azienda, int codCli, int codAg);

    QTableWidget* grd = nullptr;
    QLabel* lblNSogg = nullptr;
    QLabel* lblNPres = nullptr;

private:
    TStoricoPresenze m_storico;
};

// The window opens modally on the company connection, over the given owner.
void InstallaFinestraStoricoPresenze(Connection& azienda, QWidget* owner = nullptr);

} // namespace variz
