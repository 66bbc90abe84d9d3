#pragma once
// StampaTestoLibero: prints a block of free text (terminal receipts, pick-up tickets) either
// as a non-fiscal print of the workstation's fiscal register or on an ordinary printer
// through the generic text report. The register print is provided by the register
// operations (IStampaNonFiscaleECR, registered at start-up).
#include <QString>
#include <QStringList>

namespace variz {

class IStampaNonFiscaleECR
{
public:
    virtual ~IStampaNonFiscaleECR() = default;
    // Prints the lines as one non-fiscal print; failures raise to the caller.
    virtual void StampaNonFiscaleECR(const QStringList& righe) = 0;
};

IStampaNonFiscaleECR* StampaNonFiscaleECR();
void SetStampaNonFiscaleECR(IStampaNonFiscaleECR* stampa);

// The text split at every separator (no quoting; n separators give n + 1 lines). On the
// register the lines go to the non-fiscal print; otherwise to the generic report on the
// printer of destinazione, without preview or print dialog. Raises when the needed service
// is not registered, and passes the services' errors on.
void StampaTestoLibero(const QString& testo, QChar separatore, const QString& destinazione, bool suRegistratore);

} // namespace variz
