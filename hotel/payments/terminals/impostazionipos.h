#pragma once
// TImpostazioniPOS: the workstation's card-terminal settings (HR_Ingenico_*), as the
// card-payment routines and the terminal windows take them. The caller fills it from its
// settings object, so the point of sale and the back office share the routines.
#include <QString>

namespace variz {

class TIngenicoEth;

struct TImpostazioniPOS
{
    bool attivo = false;                          // HR_Ingenico_Attivo
    QString ip;                                   // HR_Ingenico_IP
    quint16 porta = 0;                            // HR_Ingenico_Porta
    int idTerminale = 0;                          // HR_Ingenico_IDTerminale
    int idEcr = 0;                                // HR_Ingenico_IDECR
    bool ticket2Ecr = false;                      // HR_Ingenico_Ticket2ECR
    QString destStampa = QStringLiteral("Nessuna");   // HR_Ingenico_DestStampa
    bool prot37 = false;                          // HR_Ingenico_Prot37
    bool smacAttivo = false;                      // HR_Ingenico_SMACAttivo
    bool smacScontrino = false;                   // HR_Ingenico_SMACScontrino
    QString smacDestStampa = QStringLiteral("Nessuna"); // HR_Ingenico_SMACDestStampa
    int smacCopie = 1;                            // HR_Ingenico_SMACCopie

    // Host, port, identifiers and receipt flags into a terminal client.
    void Applica(TIngenicoEth& client) const;
};

} // namespace variz
