#pragma once
// TformSMaCTransaction: the modal window of a SMaC loyalty transaction. The cashier presses
// "Con card" or "Senza card"; the transaction then runs on a worker thread and its end
// closes the window with OK, or Cancel with ReturnPOSData holding the error.
#include "common/core/currency.h"
#include "hotel/payments/terminals/impostazionipos.h"
#include "hotel/payments/terminals/tingenicoeth.h"
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace variz {

class TformSMACTransaction : public QDialog
{
    Q_OBJECT
public:
    explicit TformSMACTransaction(QWidget* parent = nullptr);

    void Imposta(const TImpostazioniPOS& imp) { m_imp = imp; }
    void SetAmount(Currency importo);
    TTempiIngenicoEth Tempi;

    QString ReturnPOSData() const { return m_returnPOSData; }
    std::unique_ptr<TIngenicoEthSMACTransactionResult> TakeSMACResult() { return std::move(m_smacResult); }

    QLabel* lblImporto = nullptr;
    QPushButton* btnConCard = nullptr;
    QPushButton* btnSenzaCard = nullptr;

protected:
    void reject() override;

private:
    void Esegui(const QString& codiceAzienda);

    TImpostazioniPOS m_imp;
    Currency m_amount;
    QString m_returnPOSData;
    std::unique_ptr<TIngenicoEthSMACTransactionResult> m_smacResult;
    bool m_inCorso = false;
};

} // namespace variz
