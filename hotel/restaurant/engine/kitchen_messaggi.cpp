// Messages to a kitchen destination, delivered on the destination's own device.
#include "common/core/formatsettings.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/settings/params/configabbinamenti.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

using namespace comande;

TDestinazioneComande TdmRist::DestinazioneComande(int destinazione)
{
    if (FDestinazioneComande)
        return FDestinazioneComande(destinazione);
    TDestinazioneComande d;
    d.Id = destinazione;
    const TParametriAzienda* par = ParametriAzienda();
    if (!par || !par->p_Destinazioni || !par->p_Abbinamenti)
        return d;
    const TConfigAbbinamenti& abbinamenti = par->Abbinamenti();
    d.Descrizione = par->Destinazioni().GetDescFromId(destinazione);
    d.Stampante = abbinamenti.GetPrintFromDest(d.Descrizione);
    d.Report = abbinamenti.GetReportParam(d.Descrizione, rComande, QString());
    d.ReportMessaggi = abbinamenti.GetReportParam(d.Descrizione, rMessaggi, QString());
    d.Formato = abbinamenti.GetPaperParam(d.Descrizione, QString());
    d.Globale = abbinamenti.GetComandaGlobale(d.Descrizione);
    d.EscludiDaGlobale = abbinamenti.GetEscludiDaComGlob(d.Descrizione);
    d.TipoDispositivo = abbinamenti.GetTipoDispFromDest(d.Descrizione);
    d.KitchenMonitor = abbinamenti.GetKitchenMonitorFromDest(d.Descrizione);
    d.StampanteESCPOS = abbinamenti.GetESCPOSPrinterFromDest(d.Descrizione);
    return d;
}

bool TdmRist::stampa_messaggio(TDateTime d, int destinaz, const QString& from, const QString& messaggio, bool fax)
{
    if (destinaz == 0)
        return false;
    const TDestinazioneComande dest = DestinazioneComande(destinaz);
    if (dest.TipoDispositivo == kTipoKitchenMonitor) {
        if (!FKitchenMonitorManager)
            return false;
        // The monitor shows one line: the message's own line breaks travel as the marker.
        const QString testo = QStringLiteral("[%1] %2: %3")
                                  .arg(FormatDateTime(QStringLiteral("hh:nn:ss"), d, TFormatSettings::Italian()), from,
                                       QString(messaggio).replace(QStringLiteral("\r\n"), kLineBreakMarker));
        try {
            FKitchenMonitorManager->SendMessage(dest.KitchenMonitor, testo, from, d);
            return true;
        } catch (const Exception& e) {
            WriteLog(QStringLiteral("Kitchen Monitor: %1").arg(e.message()), true);
            return false;
        }
    }
    if (dest.TipoDispositivo == kTipoESCPOS) {
        bool consegnato = false;
        for (const TESCPOSPrinterInfo& stampante : FStampantiESCPOS) {
            if (stampante.Description != dest.StampanteESCPOS || !FGestoreComandeESCPOS)
                continue;
            try {
                const int id = int(GenId(DBAzienda(), QStringLiteral("ESCPOS_PRINT_ID_GEN")));
                FGestoreComandeESCPOS->StampaMessaggio(id, stampante, from, messaggio);
                consegnato = true;
            } catch (const Exception& e) {
                WriteLog(QStringLiteral("Stampa su ESC/POS (%1, %2:%3): %4.")
                             .arg(stampante.Description, stampante.IpAddress).arg(stampante.Port).arg(e.message()),
                         true);
                consegnato = false;
            }
        }
        return consegnato;
    }
    return StampaMessaggioReport(d, dest, from, messaggio, fax);
}

} // namespace variz
