#pragma once
// TAbbinamento: one binding of a destination on a workstation (ABBINAMENTI row): printer,
// paper format, report layout per report kind, kitchen-order flags and device. Data only.
#include <QString>

namespace variz {

struct TAbbinamento
{
    QString p_Destinazione;
    QString p_Stampante;
    QString p_FormatoCartaReport;
    QString p_ReportRF;
    QString p_ReportProforme;
    QString p_ReportFattureAgenzie;
    QString p_ReportComande;
    QString p_ReportMessaggi;
    QString p_ReportScontrini;
    QString p_ReportAsporto;
    QString p_ReportSchedine;
    bool p_ComandaGlobale = false;
    bool p_EscludiDaComGlob = false;
    QString p_TipoDispositivo;
    QString p_KitchenMonitor;
    QString p_ESCPOSPrinter;
};

} // namespace variz
