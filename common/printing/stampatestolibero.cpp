#include "common/printing/stampatestolibero.h"
#include "common/core/errors.h"
#include "common/printing/ireportgenerico.h"
#include "common/text/textsplit.h"
#include <atomic>

namespace variz {

namespace {
std::atomic<IStampaNonFiscaleECR*> g_stampa{nullptr};
}

IStampaNonFiscaleECR* StampaNonFiscaleECR()
{
    return g_stampa.load();
}

void SetStampaNonFiscaleECR(IStampaNonFiscaleECR* stampa)
{
    g_stampa.store(stampa);
}

void StampaTestoLibero(const QString& testo, QChar separatore, const QString& destinazione, bool suRegistratore)
{
    const QStringList righe = SplitQuotedString(testo, separatore);
    if (suRegistratore) {
        IStampaNonFiscaleECR* ecr = StampaNonFiscaleECR();
        if (!ecr)
            throw Exception(QStringLiteral("Stampa non fiscale sul registratore di cassa non disponibile."));
        ecr->StampaNonFiscaleECR(righe);
        return;
    }
    IReportGenerico* report = ReportGenerico();
    if (!report)
        throw Exception(QStringLiteral("Stampa del report generico non disponibile."));
    report->StampaReportGenerico(righe, destinazione, false, QString(), false);
}

} // namespace variz
