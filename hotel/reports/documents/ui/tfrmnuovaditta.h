#pragma once
// TfrmNuovaDitta: the company editor ("Nuova ditta", "Modifica ditta"): name and address
// from the VAT number through the company-data services, the VAT rate with its exemption
// nature, and OK refused while another company holds the VAT number or tax code.
#include "hotel/reports/documents/ui/tfrmanagraficaditta.h"

class QComboBox;

namespace variz {

class TfrmNuovaDitta : public TfrmAnagraficaDitta
{
    Q_OBJECT
public:
    // creditSafe: the company-credit service answers the VAT lookup.
    TfrmNuovaDitta(TAnagraficaDitta& riga, bool creditSafe, Connection& conn, QWidget* parent = nullptr);

    QPushButton* btnCheckVAT;
    QComboBox* cbxAliquotaIVA;
    QComboBox* cboNaturaEsenzione;
    void cbxAliquotaIVAClick();

protected:
    bool conferma() override;

private:
    void mostra();
    bool m_creditSafe;
};

} // namespace variz
