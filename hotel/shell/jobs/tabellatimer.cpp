#include "hotel/shell/jobs/tabellatimer.h"
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/shell/jobs/registrojob.h"
#include <algorithm>
#include <climits>

namespace variz {

bool TImpostazioniTimer::Si(const char* chiave) const
{
    return valore(QString::fromLatin1(chiave)) == QLatin1String("si");
}

int TImpostazioniTimer::Intero(const char* chiave, int predefinito) const
{
    bool ok = false;
    const int n = valore(QString::fromLatin1(chiave)).trimmed().toInt(&ok);
    return ok ? n : predefinito;
}

QString TImpostazioniTimer::Testo(const char* chiave) const
{
    return valore(QString::fromLatin1(chiave));
}

QTime TImpostazioniTimer::Ora(const char* chiave) const
{
    return OraDaFrazione(valore(QString::fromLatin1(chiave)));
}

TImpostazioniTimer TImpostazioniTimer::Da(const TParametriAzienda& azienda)
{
    return {[&azienda](const QString& chiave) -> QString {
        const TCatalogueEntry* e = FindStoredSetting(chiave);
        if (e && e->level == TCatLevel::Company)
            return azienda.GetStringParam(chiave, QString());
        if (e)
            return azienda.Postazione().GetStringParam(chiave, QString());
        // Outside the catalogue: the company's row, then a row for every company, then the
        // workstation's.
        const QString societa = azienda.GetStringParam(chiave, QString());
        if (!societa.isEmpty())
            return societa;
        if (azienda.ParamExists(chiave, Variant::null(), Variant::null()))
            return azienda.GetGenericParam(chiave, Variant::null(), Variant::null());
        return azienda.Postazione().GetStringParam(chiave, QString());
    }};
}

namespace {

using Intervallo = std::function<qint64(const TImpostazioniTimer&, const QDateTime&, bool)>;

// Every N minutes of the setting; the first run after primoMs (below 0: after N minutes).
Intervallo ogniMinuti(const char* chiave, int predefinito, int primoMs)
{
    return [=](const TImpostazioniTimer& imp, const QDateTime&, bool primo) -> qint64 {
        if (primo && primoMs >= 0)
            return primoMs;
        return qint64(imp.Intero(chiave, predefinito)) * 60000;
    };
}

Intervallo orologio(const char* chiave)
{
    return [=](const TImpostazioniTimer& imp, const QDateTime& adesso, bool) {
        return IntervalloFinoA(adesso, imp.Ora(chiave));
    };
}

Intervallo fisso(qint64 ms)
{
    return [=](const TImpostazioniTimer&, const QDateTime&, bool) { return ms; };
}

bool esportaTillvane(const TImpostazioniTimer& imp, bool bellardo)
{
    const int pian = imp.Intero("HR_EXPTILL_Pianificazione", 0);
    return imp.Si("HR_EXPTILL_ExpAbilitata") && pian != 0 && pian != -1 && imp.Si("HR_EXPTILL_Bellardo") == bellardo;
}

// Kind 2 polls every 2 seconds for its minute of the day; kind 1 runs every N hours.
qint64 intervalloTillvane(const TImpostazioniTimer& imp, const QDateTime&, bool)
{
    if (imp.Intero("HR_EXPTILL_Pianificazione", 0) == 2)
        return 2000;
    return qint64(imp.Intero("HR_EXPTILL_ExpPianificazioneIntervalloOre", -1)) * 3600000;
}

std::vector<TRegolaTimer> costruisci()
{
    return {
        {"tmrMessaggi", [](const auto& i) { return i.Si("HR_Messaggi"); }, fisso(5000)},
        {"tmrPos",
         [](const auto& i) { return i.Si("HR_Ext4Attivo") && i.Intero("4Ext_Pos_ScaricoMinuti", -1) > 0; },
         ogniMinuti("4Ext_Pos_ScaricoMinuti", -1, -1)},
        {"tmrWebvane", [](const auto& i) { return i.Intero("WBV_Timer", 0) > 0 && !i.Testo("WBV_Server").isEmpty(); },
         ogniMinuti("WBV_Timer", 0, -1)},
        {"tmrChannelManager", [](const auto& i) { return i.Intero("CM_IntervalloControllo", 0) >= 1; },
         ogniMinuti("CM_IntervalloControllo", 0, -1)},
        {"tmrBilance",
         [](const auto& i) {
             const int modello = i.Intero("11Ext_Bil_Modello", -1);
             return i.Si("HR_Ext11Attivo") && (modello == 0 || modello == 4);
         },
         [](const auto& i, const QDateTime&, bool) { return qint64(i.Intero("11Ext_Bil_PollingMS", 2000)); }},
        {"tmrChiusura", [](const auto& i) { return i.Si("HR_AvviaChiusAuto"); }, orologio("HR_OraAvviaChiusAuto")},
        {"tmrChiusuraApp", [](const auto& i) { return i.Si("HR_AvviaChiusAutoApp"); }, orologio("HR_OraAvviaChiusAutoApp")},
        {"tmrImpCitrine",
         [](const auto& i) { return i.Si("HR_CITRINE_ImpAttivo") && i.Intero("HR_CITRINE_ImpPianIntervalloMin", 0) > 0; },
         ogniMinuti("HR_CITRINE_ImpPianIntervalloMin", 0, 2000)},
        {"tmrExpCitrine",
         [](const auto& i) {
             const int tipo = i.Intero("HR_CITRINE_ExpPianTipo", -1);
             return i.Si("HR_CITRINE_ExpPianAttivo")
                    && (((tipo == -1 || tipo == 0) && i.Intero("HR_CITRINE_ExpPianIntervalloMin", 0) > 0) || tipo == 1);
         },
         [](const auto& i, const QDateTime& adesso, bool primo) -> qint64 {
             if (i.Intero("HR_CITRINE_ExpPianTipo", -1) != 1)
                 return ogniMinuti("HR_CITRINE_ExpPianIntervalloMin", 0, 2000)(i, adesso, primo);
             QList<QTime> ore{i.Ora("HR_CITRINE_ExpPianOrario")};
             if (!primo && i.Si("HR_CITRINE_ExpPianOrarioSecAttivo"))
                 ore << i.Ora("HR_CITRINE_ExpPianOrarioSec");
             return IntervalloFinoAPiuVicina(adesso, ore);
         }},
        {"tmrImpArtPrestFTP", [](const auto& i) { return i.Si("HR_IMPFTP_Attivo") && i.Si("HR_IMPFTP_PianAttivo"); },
         orologio("HR_IMPFTP_PianOra")},
        {"tmrExpArtPrest", [](const auto& i) { return i.Si("HR_ExportArtPrest_PianAttivo"); },
         orologio("HR_ExportArtPrest_PianOra")},
        {"tmrEsportazioniContabili",
         [](const auto& i) { return i.Si("HR_ExportContabAuto") && i.Intero("HR_ExportContabAutoIntervallo", 0) > 0; },
         ogniMinuti("HR_ExportContabAutoIntervallo", 0, 10000)},
        {"tmrInvioMailPreArrivo", [](const auto& i) { return i.Si("H_InvioMailArrivo"); },
         orologio("H_InvioMailArrivoOrario")},
        {"tmrEsportazioniTillvane", [](const auto& i) { return esportaTillvane(i, false); }, intervalloTillvane},
        {"tmrEsportazioneBellardo", [](const auto& i) { return esportaTillvane(i, true); }, intervalloTillvane},
        // A missing row counts as "0": no consent.
        {"tmrAidora", [](const auto& i) { const QString v = i.Testo("AidoraPrivacy"); return !v.isEmpty() && v != QLatin1String("0"); },
         fisso(86400000)},
        {"tmrExportNimbara",
         [](const auto& i) {
             return i.Si("HR_Nimbara_Attivo")
                    && (i.Si("HR_Nimbara_EspRicevute") || i.Si("HR_Nimbara_EspScontrini") || i.Si("HR_Nimbara_EspFatture")
                        || i.Si("HR_Nimbara_EspProforme"));
         },
         ogniMinuti("HR_Nimbara_IntervalloEsporta", 60, 1000)},
        {"tmrExpEvolvia", [](const auto& i) { return i.Si("HR_Evolvia_ExpAttivo"); },
         [](const auto& i, const QDateTime& adesso, bool) {
             return IntervalloFinoAPiuVicina(
                 adesso, OrariEvolvia(i.Ora("HR_Evolvia_Orario1"), i.Ora("HR_Evolvia_Orario2"), i.Ora("HR_Evolvia_Orario3"),
                                      i.Si("HR_Evolvia_Orario2Attivo"), i.Si("HR_Evolvia_Orario3Attivo")));
         }},
        {"tmrExportRicaviRealTime",
         [](const auto& i) {
             return i.Si("HR_Cloud_Attivo") && i.Si("HR_Cloud_EspRicaviRealTime") && i.Intero("HR_Cloud_IntRicaviRealTime", 1) > 0;
         },
         ogniMinuti("HR_Cloud_IntRicaviRealTime", 1, 2000)},
        {"tmrExpMercavia", [](const auto& i) { return i.Si("HR_Mercavia_ExpAttivo"); }, orologio("HR_Mercavia_OrarioExport")},
        {"tmrSyncArchiviNimbara",
         [](const auto& i) {
             return i.Si("HR_NimbaraSyncArchivi_Attivo") && i.Intero("HR_NimbaraSyncArchivi_IntervalloMin", 0) > 0;
         },
         ogniMinuti("HR_NimbaraSyncArchivi_IntervalloMin", 0, 1000)},
        {"tmrInvioEMailWebCheckin",
         [](const auto& i) {
             return i.Si("H_WebCheckinAttivo") && i.Si("HR_InvioMailMsgPred") && i.Si("H_InvioMailMsgPredWebCheckin")
                    && i.Intero("H_InvioMailMsgPredWebCheckinGiorniPreav", 0) != 0;
         },
         orologio("H_InvioMailMsgPredWebCheckinOrario")},
        {"tmrImportTablora",
         [](const auto& i) {
             return i.Si("HR_Tablora_Attivo") && i.Si("HR_Tablora_ImpPrenotazAttivo") && i.Intero("HR_Tablora_IntervalloMin", 0) > 0;
         },
         ogniMinuti("HR_Tablora_IntervalloMin", 0, 5000)},
    };
}

} // namespace

const std::vector<TRegolaTimer>& TabellaTimer()
{
    static const std::vector<TRegolaTimer> tabella = costruisci();
    return tabella;
}

const TRegolaTimer* RegolaTimer(const QString& nome)
{
    for (const TRegolaTimer& r : TabellaTimer())
        if (nome == QLatin1String(r.nome))
            return &r;
    return nullptr;
}

void AbilitaTimers(TRegistroJob& jobs, const TImpostazioniTimer& imp, bool abilita, const QDateTime& adesso)
{
    for (const TRegolaTimer& r : TabellaTimer()) {
        const QString nome = QString::fromLatin1(r.nome);
        if (!jobs.Registrato(nome))
            continue;
        if (abilita && r.condizione(imp))
            jobs.Abilita(nome, true, int(std::clamp<qint64>(r.intervallo(imp, adesso, true), 0, INT_MAX)));
        else
            jobs.Abilita(nome, false);
    }
}

qint64 IntervalloDopoEsecuzione(const TRegolaTimer& regola, const TImpostazioniTimer& imp, const QDateTime& adesso)
{
    return regola.intervallo(imp, adesso, false);
}

} // namespace variz
