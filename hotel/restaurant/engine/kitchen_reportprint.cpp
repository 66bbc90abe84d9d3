// Kitchen tickets per destination: numbering, dispatch to the destination's device, the
// report ticket of report printers and the pickup slip on the fiscal register.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/printing/stampatestolibero.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportstore.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/kitchen_report.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include "hotel/restaurant/kitchen/contatoricomande.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QFile>
#include <QPrinterInfo>
#include <array>
#include <set>

namespace variz {

using namespace comande;

namespace {

std::array<int, 6> slotsOf(const TLineaComanda& l)
{
    return {l.FDestinazione1, l.FDestinazione2, l.FDestinazione3, l.FDestinazione4, l.FDestinazione5, l.FDestinazione6};
}

bool hasSlot(const TLineaComanda& l, int d)
{
    const auto all = slotsOf(l);
    return d != 0 && std::find(all.begin(), all.end(), d) != all.end();
}

void mostraErrore(const QString& testo)
{
    WriteLog(testo, true);
    Messaggio(testo);
}

} // namespace

void TdmRist::SendToPrinters(const TListaComande& linee, TTestataOrdineCucina& testata, const TAltriDatiComandaReport& altri)
{
    WriteLog(QStringLiteral("SendToPrinters - Inizio"));
    std::vector<TDestinazioneComande> destinazioni;
    std::set<int> viste;
    for (const TLineaComanda& l : linee)
        for (int d : slotsOf(l))
            if (d != 0 && viste.insert(d).second)
                destinazioni.push_back(DestinazioneComande(d));

    const bool numerate = rist::PostazioneBool(QStringLiteral("R_ProgrComande"), false);
    const bool perDestinazione = rist::PostazioneBool(QStringLiteral("R_ProgrComandePerDestinaz"), false);
    const int limite = rist::PostazioneInt(QStringLiteral("R_LimiteNumComande"), 0);
    for (const TDestinazioneComande& dest : destinazioni) {
        WriteLog(QStringLiteral("SendToPrinters. PrintToDest %1 %2").arg(dest.Id).arg(dest.Descrizione));
        WriteLog(QStringLiteral("PrintToDest - Inizio"));
        if (numerate && perDestinazione) {
            if (!FDBConfig)
                throw Exception(QStringLiteral("Numerazione delle comande per destinazione senza database di configurazione"));
            // One statement reads and advances the shared counter: two workstations never
            // print the same number.
            testata.ProgrComanda = PrendiNumeroComandaDestinazione(*FDBConfig, dest.Id, limite);
        }
        if (dest.TipoDispositivo == kTipoESCPOS)
            StampaESCPOS(linee, dest, testata);
        else if (dest.TipoDispositivo != kTipoKitchenMonitor) {
            if (FStampaComandeReport)
                FStampaComandeReport(linee, dest, testata);
            else
                SendToPrinter(linee, dest, testata, altri);
        }
        WriteLog(QStringLiteral("PrintToDest - Fine"));
    }
    WriteLog(QStringLiteral("SendToPrinters - Fine"));
}

void TdmRist::SendToPrinter(const TListaComande& linee, const TDestinazioneComande& dest,
                            const TTestataOrdineCucina& testata, const TAltriDatiComandaReport& altri)
{
    WriteLog(QStringLiteral("SendToPrinter - Inizio"));
    try {
        const QString percorso = ReportPath(dest.Report);
        QFile file(percorso);
        if (dest.Report.trimmed().isEmpty() || !file.open(QIODevice::ReadOnly)) {
            mostraErrore(QStringLiteral("Report %1 non trovato.").arg(percorso));
            WriteLog(QStringLiteral("SendToPrinter - Fine"));
            return;
        }
        TComandaReport c;
        c.Linee = linee;
        c.Destinazione = dest;
        c.Impostazioni.StorniTestuali = rist::AziendaBool(QStringLiteral("R_StorniTestuali"), false);
        c.Impostazioni.EvidenziaStorniTestuali = rist::AziendaBool(QStringLiteral("R_EvidenziaStorniTestuali"), false);
        c.Impostazioni.ModComandePiattiMenu = rist::AziendaInt(QStringLiteral("R_ModComandePiattiMenu"), 0);
        c.Impostazioni.MenuComandaGlobale = rist::AziendaBool(QStringLiteral("R_MenuComandaGlobale"), false);
        c.Impostazioni.FontNote = rist::AziendaInt(QStringLiteral("R_FontNote"), 8);
        TTestataComandaReport& t = c.Testata;
        t.DescrizioneTavolo = testata.DescrizioneTavolo;
        t.NoteMappa = testata.NoteMappa;
        t.Cameriere = testata.Cameriere;
        t.Coperti = testata.Coperti;
        t.ProgrComanda = testata.ProgrComanda;
        t.DataOraAsporto = testata.DataOraAsporto;
        t.NoteAsporto = testata.NoteAsporto;
        t.CodiceAsporto = testata.CodiceAsporto;
        t.SottoTavolo = altri.SottoTavolo;
        t.QuantitaTotale = altri.QuantitaTotale;
        t.Listino = altri.Listino;
        t.ExternalRiderId = altri.ExternalRiderId;
        t.KSQOrderId = altri.KSQOrderId;

        std::map<int, TDestinazioneComande> cache;
        for (const TLineaComanda& l : linee) {
            TDatiLineaComandaReport dati;
            for (int d : slotsOf(l)) {
                if (d == 0)
                    continue;
                auto it = cache.find(d);
                if (it == cache.end())
                    it = cache.emplace(d, d == dest.Id ? dest : DestinazioneComande(d)).first;
                dati.NessunaDestinazione = dati.NessunaDestinazione && it->second.Descrizione.trimmed().isEmpty();
                dati.Esclusa = dati.Esclusa || it->second.EscludiDaGlobale;
            }
            const QMap<QString, Variant> mov =
                riga(QStringLiteral("SELECT M.PREZZO, P.MENU FROM MOVTAV M LEFT JOIN PIATTI P ON P.CODICE = M.PIATTO "
                                    "WHERE M.ID = :ID"),
                     {{QStringLiteral("ID"), l.FIdMovTav}});
            dati.Prezzo = mov.value(QStringLiteral("PREZZO")).toCurrency();
            dati.Menu = mov.value(QStringLiteral("MENU")).toString() == u"S";
            c.Dati.push_back(dati);
        }

        const ReportDocument pagine = RenderComandaReport(ReportLayout::fromJson(file.readAll()), c);

        QString stampante = dest.Stampante;
        const QStringList installate = FStampantiInstallate ? FStampantiInstallate() : QPrinterInfo::availablePrinterNames();
        if (!installate.contains(stampante)) {
            WriteLog(QStringLiteral("Problema identificazione stampante comanda: %1").arg(stampante), true);
            stampante.clear(); // the current printer
        }
        const QString titolo = QStringLiteral("Comanda %1").arg(dest.Descrizione);
        if (FStampaPagineComanda)
            FStampaPagineComanda(pagine, stampante, titolo);
        else
            PrintReportToPrinter(pagine, stampante, titolo);

        if (rist::AziendaBool(QStringLiteral("R_ContoImmedStampaCedoliniRitiro"), false)) {
            // The slot is skipped only when every line of the destination is in a category
            // that asks so.
            bool cedolino = false;
            for (const TLineaComanda& l : linee) {
                if (!hasSlot(l, dest.Id))
                    continue;
                const QString salta = valore(QStringLiteral("SELECT ESCSTAMPACEDOLINO FROM CPIATTI WHERE CODICE = :C"),
                                             {{QStringLiteral("C"), l.FIdCategoria}})
                                          .toString();
                if (salta != u"S") {
                    cedolino = true;
                    break;
                }
            }
            if (cedolino) {
                WriteLog(QStringLiteral("SendToPrinter. StampaCedolinoDiRitiro - Inizio"));
                StampaCedolinoDiRitiro(dest, testata);
                WriteLog(QStringLiteral("SendToPrinter. StampaCedolinoDiRitiro - Fine"));
            }
        }
    } catch (const Exception& e) {
        mostraErrore(QStringLiteral("Errore durante l'invio dei dati alla stampante: %1").arg(e.message()));
    }
    WriteLog(QStringLiteral("SendToPrinter - Fine"));
}

void TdmRist::StampaCedolinoDiRitiro(const TDestinazioneComande& destComande, const TTestataOrdineCucina& testata)
{
    const QString tavolo = testata.IdTavolo.trimmed();
    const TParametriAzienda* par = ParametriAzienda();
    if (tavolo.isEmpty() || !FDBConfig || !par)
        return;
    // Immediate-bill tables of any workstation of the company.
    const int contoImmediato =
        SQLValueConn(*FDBConfig,
                     QStringLiteral("SELECT COUNT(*) FROM PARAMETRI WHERE ID_AZIENDA = :A AND ID_PARAMETRO IN "
                                    "('R_TavContoImmed', 'R_TavContoImmed2') AND VAL_PARAMETRO = :T"),
                     {{QStringLiteral("A"), Variant(par->p_Azienda)}, {QStringLiteral("T"), Variant(tavolo)}})
            .toInt();
    if (contoImmediato == 0)
        return;
    IStampaNonFiscaleECR* registratore = StampaNonFiscaleECR();
    if (!registratore)
        throw Exception(QStringLiteral("Stampa non fiscale sul registratore di cassa non disponibile"));
    registratore->StampaNonFiscaleECR(
        QStringLiteral("%1: %2").arg(destComande.Descrizione).arg(testata.ProgrComanda).split(u'~'));
}

} // namespace variz
