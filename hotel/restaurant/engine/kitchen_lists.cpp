// Plain-text kitchen prints (the open table's dish list, one dish line) and messages drawn
// by a destination's report layout.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/programcontext.h"
#include "common/printing/ttextprinter.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/reportstore.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/kitchen_report.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include "hotel/settings/params/configabbinamenti.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QFile>
#include <QPrinterInfo>

namespace variz {

namespace {

void saltaRighe(TTextPrinter& p)
{
    const int n = rist::PostazioneInt(QStringLiteral("R_Stampe_SaltoRighe"), 10);
    for (int i = 0; i < n; ++i)
        p.WriteLn();
}

} // namespace

void TdmRist::stampa_lista()
{
    controllaTavoloAperto();
    const QString destinazione = rist::PostazioneTesto(QStringLiteral("R_Stampe_ListaPiatti"));
    QString stampante;
    if (FStampanteDiDestinazione)
        stampante = FStampanteDiDestinazione(destinazione);
    else if (const TParametriAzienda* par = ParametriAzienda(); par && par->p_Abbinamenti)
        stampante = par->Abbinamenti().GetPrintFromDest(destinazione);

    const QMap<QString, Variant> tavolo = rigaTavolo();
    TTextPrinter p(stampante);
    p.StartDoc(QStringLiteral("Lista piatti ordinati"));
    p.SetBold(true);
    p.WriteLn(QString::asprintf("Tavolo %d: %s - Cameriere %s", FTavoloCorrente,
                                tavolo.value(QStringLiteral("POSIZIONE")).toString().toUtf8().constData(),
                                nomeCameriere(tavolo.value(QStringLiteral("CCORRENTE"))).toUtf8().constData()));
    p.SetBold(false);
    p.WriteLn();
    for (const auto& m : righe(QStringLiteral("SELECT QUANT, DESCRIZIONE FROM MOVTAV WHERE TAVOLO = :T ORDER BY ID"),
                               {{QStringLiteral("T"), FTavoloCorrente}}))
        p.WriteLn(QString::asprintf("%4g  %-30s", m.value(QStringLiteral("QUANT")).toDouble(),
                                    m.value(QStringLiteral("DESCRIZIONE")).toString().toUtf8().constData()));
    saltaRighe(p);
    p.EndDoc();
}

void TdmRist::stampa_piatto(double q, bool descr_mov)
{
    const QString descrizione =
        descr_mov ? tbMovTav[QStringLiteral("DESCRIZIONE")].asString() : tbPiatti[QStringLiteral("DESCRIZIONE")].asString();
    const QMap<QString, Variant> tavolo = rigaTavolo();
    const QString cameriere = nomeCameriere(tavolo.value(QStringLiteral("CCORRENTE")));
    QStringList usate;
    for (int slot = 1; slot <= 6; ++slot) {
        const Field& f = tbPiatti[QStringLiteral("DESTINAZ%1").arg(slot)];
        if (f.isNull())
            continue;
        const QString stampante = DestinazioneComande(f.asInteger()).Stampante;
        TTextPrinter p(stampante);
        p.StartDoc(QStringLiteral("Piatto"));
        if (!usate.contains(stampante)) {
            p.WriteLn(QString(78, u'-'));
            saltaRighe(p);
            usate << stampante;
        }
        p.SetBold(true);
        p.WriteLn(QString::asprintf("%4g  %-30s  %-20s %-12s %s", q, descrizione.toUtf8().constData(),
                                    cameriere.toUtf8().constData(),
                                    tavolo.value(QStringLiteral("POSIZIONE")).toString().toUtf8().constData(),
                                    FormatDateTime(QStringLiteral("hh:nn:ss"), Now(), TFormatSettings::Italian())
                                        .toUtf8()
                                        .constData()));
        p.SetBold(false);
        saltaRighe(p);
        p.EndDoc();
    }
}

bool TdmRist::StampaMessaggioReport(TDateTime d, const comande::TDestinazioneComande& dest, const QString& from,
                                    const QString& messaggio, bool fax)
{
    if (dest.Descrizione.isEmpty() || dest.ReportMessaggi.isEmpty())
        return false;
    const QString percorso = ReportPath(dest.ReportMessaggi);
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Report %1 non trovato.").arg(percorso));
    ReportLayout layout = ReportLayout::fromJson(file.readAll());

    QString stampante = dest.Stampante;
    const QStringList installate = FStampantiInstallate ? FStampantiInstallate() : QPrinterInfo::availablePrinterNames();
    if (!installate.contains(stampante)) {
        WriteLog(QStringLiteral("Problema identificazione stampante comanda: %1").arg(stampante), true);
        stampante.clear();
    }
    if (fax) {
        if (ReportItem* txt = layout.findItem(QStringLiteral("txt")))
            txt->visible = false;
        if (ReportItem* img = layout.findItem(QStringLiteral("img"))) {
            // The drawing travels as the bytes of a picture file, one character a byte.
            img->visible = true;
            img->picture = messaggio.toLatin1();
        }
    }
    ReportRenderer r(std::move(layout));
    r.setVariable(QStringLiteral("Msg_ora"), Variant(FormatDateTime(QStringLiteral("hh:nn:ss"), d, TFormatSettings::Italian())));
    r.setVariable(QStringLiteral("Msg_from"), Variant(from));
    r.setVariable(QStringLiteral("Msg_text"), Variant(fax ? QString() : messaggio));
    const ReportDocument pagine = r.render();
    const QString titolo = QStringLiteral("Messaggio %1").arg(dest.Descrizione);
    if (FStampaPagineComanda)
        FStampaPagineComanda(pagine, stampante, titolo);
    else
        PrintReportToPrinter(pagine, stampante, titolo);
    return true;
}

} // namespace variz
