#pragma once
// TformPOSIngenicoTrans: the modal window shown while the card terminal runs a payment, the
// void of a charge or the day closure. The operation starts 500 ms after the window is
// shown and runs on a worker thread, so the window keeps painting; its end closes the
// window with OK (done) or Cancel (ReturnPOSData holds the error). The user cannot close
// it: the terminal's own "Annulla" key cancels, and the link's waits are bounded.
#include "common/core/currency.h"
#include "hotel/payments/terminals/impostazionipos.h"
#include "hotel/payments/terminals/ioperazionepos.h"
#include "hotel/payments/terminals/tingenicoeth.h"
#include <QDialog>
#include <QTimer>
#include <memory>

class QLabel;

namespace variz {

class TformPOSIngenicoTrans : public QDialog
{
    Q_OBJECT
public:
    explicit TformPOSIngenicoTrans(QWidget* parent = nullptr);
    ~TformPOSIngenicoTrans() override;

    // Host, port, identifiers, receipt flag and long request of the settings.
    void Imposta(const TImpostazioniPOS& imp) { m_imp = imp; }
    TTempiIngenicoEth Tempi;

    int EseguiTransazione(Currency importoPag);
    // Voids the charge of that STAN; the amount is shown.
    int StornaTransazione(Currency importoPag, int stan);
    int EseguiChiusura();

    static bool SMACCard(const TIngenicoEthPaymentVoidResult& r) { return r.IsSMACCard(); }
    QString ReturnPOSData() const { return m_returnPOSData; }
    TIngenicoEthResult* POSResult() const { return m_posResult.get(); }
    std::unique_ptr<TIngenicoEthResult> TakePOSResult() { return std::move(m_posResult); }
    TTipoOperazione OperationType() const { return m_operazione; }

    QLabel* lblOperazione = nullptr;
    QLabel* lblImporto = nullptr;
    QLabel* lblMessaggioAnnullamento = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;   // Escape and the window's close do nothing while the terminal works

private:
    void tmrStartTransactionTimer();
    void Fine(std::unique_ptr<TIngenicoEthResult> r);

    TImpostazioniPOS m_imp;
    Currency m_amount;
    int m_stan = 0;
    TTipoOperazione m_operazione = toNonSpecificata;
    QString m_returnPOSData;
    std::unique_ptr<TIngenicoEthResult> m_posResult;
    QTimer tmrStartTransaction;
    bool m_chiudibile = false;
};

} // namespace variz
