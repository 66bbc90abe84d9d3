#pragma once
// TfrmAttivazioneServizioTelematico: the activation dialog. Built here with its
// electronic-invoice page, the start-up question whose answer ImpostaFatturaElettronica
// stores; either button closes it with the OK result and the choice in
// FAttivaServizioTelematico.
#include "hotel/settings/login/fatturaelettronica.h"
#include <QDialog>

class QLabel;
class QPushButton;

namespace variz {

class TfrmAttivazioneServizioTelematico : public QDialog
{
public:
    explicit TfrmAttivazioneServizioTelematico(QWidget* owner = nullptr);

    bool FAttivaServizioTelematico = false;
    QLabel* lblTitolo = nullptr;
    QLabel* lblMessaggio = nullptr;
    QPushButton* btnSi = nullptr;
    QPushButton* btnNo = nullptr;
};

// The question as the start-up asks it: the dialog, modal.
class TAttivazioneFatturaElettronicaDialog : public IAttivazioneFatturaElettronica
{
public:
    explicit TAttivazioneFatturaElettronicaDialog(QWidget* owner = nullptr) : m_owner(owner) {}
    std::optional<bool> ChiediFatturaElettronica() override;

private:
    QWidget* m_owner;
};

} // namespace variz
