// The order engine's outside-service hooks: one synchroniser per call, built from the
// settings through the registered factories; failures become log lines or results.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include <algorithm>
#include <mutex>

namespace variz {

namespace {

std::mutex registroLock;
TRistSincronizzatori& registro()
{
    static TRistSincronizzatori r;
    return r;
}

template <typename T>
std::unique_ptr<T>
costruisci(const std::function<std::unique_ptr<T>(const TSincronizzatoreImpostazioni&)>& factory,
           const TSincronizzatoreImpostazioni& imp, const char* servizio)
{
    if (!factory)
        throw Exception(
            QStringLiteral("Servizio %1 non disponibile su questa postazione").arg(QLatin1String(servizio)));
    return factory(imp);
}

TSincronizzatoreImpostazioni impTablora()
{
    TSincronizzatoreImpostazioni imp;
    imp.testServer = ParAzInt("HR_Tablora_URLServizio", 1) == 0;
    imp.tentativiSQL = ParAzInt("HR_TentativiSQL", -1);
    return imp;
}

TSincronizzatoreImpostazioni impTheFork()
{
    TSincronizzatoreImpostazioni imp;
    imp.chiave = ParAzStr("HR_Tablora_TheForkKeyAuthentication");
    return imp;
}

} // namespace

const TRistSincronizzatori& RistSincronizzatori()
{
    std::lock_guard<std::mutex> g(registroLock);
    return registro();
}

void SetRistSincronizzatori(TRistSincronizzatori sincronizzatori)
{
    std::lock_guard<std::mutex> g(registroLock);
    registro() = std::move(sincronizzatori);
}

bool TdmRist::TabloraSaveTavoli(QString& response)
{
    response.clear();
    auto s = costruisci(RistSincronizzatori().tablora, impTablora(), "Tablora");
    std::vector<TSincronizzaTabloraGroup> gruppi;
    for (const auto& z : FElencoZoneMappa)
        gruppi.push_back({z.FId, z.FDescrizione, 0});
    if (gruppi.empty())
        return true;
    if (!s->SynchronizeTablora_Grouping(gruppi)) {
        response = s->MessageError();
        return false;
    }
    std::vector<TSincronizzaTabloraResource> tavoli;
    for (const auto& t :
         righe(QStringLiteral("SELECT CODICE, POSIZIONE, POSTI, TAVTEMP, NO_EXPORT_KIOSKRA, TAVPRINCCONTOSEP "
                              "FROM TAVOLI ORDER BY CODICE"))) {
        if (IsS(t.value("TAVTEMP")) || IsS(t.value("NO_EXPORT_KIOSKRA")) ||
            !t.value("TAVPRINCCONTOSEP").isNullOrUnassigned())
            continue;
        const int codice = IntOf(t.value("CODICE"));
        int grouping = 0;
        for (const auto& z : FElencoZoneMappa) {
            if (std::find(z.FElencoOggetti.begin(), z.FElencoOggetti.end(), codice) == z.FElencoOggetti.end())
                continue;
            for (const auto& g : gruppi)
                if (g.id == z.FId) {
                    grouping = g.idTLR;
                    break;
                }
            break;
        }
        tavoli.push_back({codice, StrOf(t.value("POSIZIONE")), IntOf(t.value("POSTI")), grouping, 0});
    }
    if (tavoli.empty())
        return true;
    const bool ok = s->SynchronizeTablora_Resources(tavoli);
    response = s->MessageError();
    return ok;
}

bool TdmRist::SaveTavoliPienissimo(QString& response)
{
    response.clear();
    auto c = costruisci(RistSincronizzatori().pienissimo, {}, "Pienissimo");
    if (!c->Response().isEmpty()) {
        response = c->Response();
        return false;
    }
    std::vector<TImportExportPienissimoTavoli> tavoli;
    for (const auto& t : righe(QStringLiteral(
             "SELECT CODICE, POSIZIONE, POSTI FROM TAVOLI WHERE TAVPRINCCONTOSEP IS NULL ORDER BY CODICE")))
        tavoli.push_back({IntOf(t.value("CODICE")), StrOf(t.value("POSIZIONE")), IntOf(t.value("POSTI"))});
    if (tavoli.empty())
        return true;
    const bool ok = c->SaveTavoli(tavoli);
    response = c->Response();
    return ok;
}

bool TdmRist::ConfermaContoPienissimo(int idPrzPienissimo, QString& response)
{
    auto c = costruisci(RistSincronizzatori().pienissimo, {}, "Pienissimo");
    if (!c->Response().isEmpty()) {
        response = c->Response();
        return false;
    }
    const bool ok = c->ClosePrenotazione(idPrzPienissimo);
    response = c->Response();
    if (ok)
        ExecSQLConn(
            DBAzienda(),
            QStringLiteral("UPDATE PRZRIST SET DATAFINE = :D WHERE IDPRZPIENISSIMO = :I AND TIPO = 3"),
            {{"D", Variant::fromDateTime(Now())}, {"I", idPrzPienissimo}}, 1);
    return ok;
}

// The caller's follow-up (ending the booking, storing the id) runs whatever the service
// answered; a refusal or silence is logged, forced, and the result says it failed.
bool TdmRist::UpdateReservationTLR(int64_t idPrzTLR, int idReservationStatusId)
{
    try {
        auto s = costruisci(RistSincronizzatori().tablora, impTablora(), "Tablora");
        if (s->SynchronizeTablora_UpdateReservation(idPrzTLR, idReservationStatusId))
            return true;
        WriteLog(
            QStringLiteral("Import Tablora: Errore aggiornamento prenotazione: %1").arg(s->MessageError()),
            true);
    } catch (const Exception& e) {
        WriteLog(QStringLiteral("Import Tablora: Errore aggiornamento prenotazione: %1").arg(e.message()),
                 true);
    }
    return false;
}

bool TdmRist::ClientPostReservationTLR(int nPax, const QString& note, const QStringList& resources,
                                       int64_t& reservationId)
{
    const int64_t prima = reservationId;
    try {
        auto s = costruisci(RistSincronizzatori().tablora, impTablora(), "Tablora");
        if (s->SynchronizeTablora_ClientPostReservation(nPax, note, resources, reservationId))
            return true;
        WriteLog(QStringLiteral("Import Tablora: Errore inserimento prenotazione: %1").arg(s->MessageError()),
                 true);
    } catch (const Exception& e) {
        WriteLog(QStringLiteral("Import Tablora: Errore inserimento prenotazione: %1").arg(e.message()),
                 true);
    }
    reservationId = prima;
    return false;
}

void TdmRist::TheForkOpenOrder(int64_t idPrzTLR, const QString& externalId)
{
    auto s = costruisci(RistSincronizzatori().theFork, impTheFork(), "TheFork");
    if (!s->SynchronizeTheFork_OpenOrder(externalId, idPrzTLR))
        WriteLog(
            QStringLiteral("Sincronizzazione TheFork: Errore apertura ordine: %1").arg(s->MessageError()),
            true);
}

void TdmRist::TheForkUpdateOrderStatus(int64_t idPrzTLR, const QString& status, const QString& table)
{
    auto s = costruisci(RistSincronizzatori().theFork, impTheFork(), "TheFork");
    s->FCodiceSconto = ParPostInt("R_CodSconto", 0);
    s->FCodiceServizio = ParPostInt("R_CodServizio", 0);
    s->FCodiceCaparra = ParPostInt("R_CodCaparra", -1);
    if (!s->SynchronizeTheFork_UpdateOrderStatus(idPrzTLR, status, table))
        WriteLog(QStringLiteral("Sincronizzazione TheFork: Errore aggiornamento stato ordine: %1")
                     .arg(s->MessageError()),
                 true);
}

Currency TdmRist::TheForkCalcolaSconto(int64_t idPrzTLR, const QString& table, QString& presentMenu)
{
    auto s = costruisci(RistSincronizzatori().theFork, impTheFork(), "TheFork");
    return s->CalcolaSconto(idPrzTLR, table, presentMenu);
}

bool TdmRist::DeliverectUpdateOrderStatus(const QString& orderId, const QString& receiptId, int statusCode,
                                          int customerId)
{
    TSincronizzatoreImpostazioni imp;
    imp.testServer = ParAzInt("HR_Deliverect_URLServizio", 1) == 0;
    auto s = costruisci(RistSincronizzatori().deliverect, imp, "Deliverect");
    const QString nome = StrOf(SQLValueDefConn(
        DBAzienda(),
        QStringLiteral("SELECT COGNOME || ' ' || NOME AS NOMINATIVO FROM CLIENTI WHERE CODICE = :C"),
        {{"C", customerId}}, QString(), true));
    return s->UpdateOrderStatus(orderId, receiptId, statusCode, nome);
}

namespace {

TSincronizzatoreImpostazioni impQodeUp()
{
    TSincronizzatoreImpostazioni imp;
    imp.customerId = ParAzStr("R_QodeUp_CustomerId");
    imp.businessLocationId = ParAzStr("R_QodeUp_BusinessLocationId");
    imp.apiKey = ParAzStr("R_QodeUp_ApiKey");
    imp.macKey = ParAzStr("R_QodeUp_MacKey");
    imp.testServer = ParAzInt("R_SignalRHost_URLServizio", 0) == 1;
    imp.notificationHubTest = ParAzInt("R_NotificationHubUrlServizio", 1) == 0;
    return imp;
}

} // namespace

void TdmRist::QodeUp_Webhook_ResetOrder(const QString& orderId, Currency totalAmount)
{
    costruisci(RistSincronizzatori().qodeUp, impQodeUp(), "QodeUp")
        ->SynchronizeQodeUp_Webhook_ResetOrder(orderId, totalAmount);
}

void TdmRist::QodeUp_Webhook_UpdateOrder(const QString& orderId, Currency discountAmount,
                                         Currency roundingAmount, Currency serviceAmount,
                                         const QString& digitalTicketUrl, bool forceOpenClose)
{
    auto s = costruisci(RistSincronizzatori().qodeUp, impQodeUp(), "QodeUp");
    s->FImpSconto = discountAmount;
    s->FImpArrotondamento = roundingAmount;
    s->FImpServizio = serviceAmount;
    s->SynchronizeQodeUp_Webhook_UpdateOrder(orderId, digitalTicketUrl, forceOpenClose);
}

void TdmRist::ImpostaListinoCI(int idListino)
{
    const int ci1 = TavoloContoImmed("R_TavContoImmed"), ci2 = TavoloContoImmed("R_TavContoImmed2");
    if (FTavoloCorrente != ci1 && FTavoloCorrente != ci2)
        return;
    const int altro = FTavoloCorrente == ci1 ? ci2 : ci1;
    ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET LISTINO = :L WHERE CODICE = :T"),
                {{"L", idListino}, {"T", FTavoloCorrente}}, 1);
    if (altro != 0)
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET LISTINO = :L WHERE CODICE = :T"),
                    {{"L", idListino}, {"T", altro}}, 1);
}

} // namespace variz
