// What the kitchen monitors send back: production statistics and session line states.
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/kitchensessions.h"

namespace variz {

using namespace comande;

namespace {

Variant dataOra(const TDateTimeValue& v)
{
    return Variant::fromDateTime(v.ToDateTime());
}

// Inserts the row unless one with that ID exists; true when it was written.
bool inserisciNuovo(Connection& conn, Transaction& tr, const QString& tabella, const QStringList& colonne,
                    const std::vector<Variant>& valori)
{
    Statement esiste(conn, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = :ID").arg(tabella), &tr);
    esiste.setParam(QStringLiteral("ID"), valori.front());
    esiste.execute();
    if (esiste.field(0).toInt() > 0)
        return false;
    QStringList marcatori;
    for (const QString& c : colonne)
        marcatori << u':' + c;
    Statement ins(conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, colonne.join(u','), marcatori.join(u',')),
                  &tr);
    for (int i = 0; i < colonne.size(); ++i)
        ins.setParam(colonne.at(i), valori.at(size_t(i)));
    ins.execute();
    return true;
}

} // namespace

TdmRist::TImportKitchenMonitorDataOutCome TdmRist::ImportKitchenMonitorData(TDateTime dtFrom, TDateTime dtTo,
                                                                            const std::function<void(int)>& onProgress)
{
    TImportKitchenMonitorDataOutCome outcome;
    try {
        if (!FKitchenMonitorManager)
            throw Exception(QStringLiteral("Kitchen Monitor non configurato"));
        const TOrderList ordini = FKitchenMonitorManager->SendStatisticsByDateRequest(dtFrom, dtTo);
        if (ordini.empty()) {
            outcome.OutcomeMessage = QStringLiteral("Nessun record importato");
            return outcome;
        }
        Transaction tr(DBAzienda());
        tr.start();
        const QStringList colonneOrdine = {"ID", "OPERATOR_NAME", "REFERENCE_ID", "COMPLETION_DATETIME", "RESOURCE_ID",
                                           "RESOURCE_DESCRIPTION", "TARGET", "STATUS", "CREATION_DATETIME",
                                           "DESTINATION_ID", "DESTINATION_DESCRIPTION", "ORDERS_SEQUENCE"};
        const QStringList colonneLinea = {"ID", "ORDER_ID", "COMPLETION_DATETIME", "CREATION_DATETIME",
                                          "PRODUCTION_DATETIME", "PRODUCT_ID", "PRODUCT_DESCRIPTION"};
        const int n = int(ordini.size());
        for (int i = 0; i < n; ++i) {
            const TOrder& o = *ordini[size_t(i)];
            if (!o.CreationDateTime.Value.isEmpty() && !o.CompletionDateTime.Value.isEmpty()) {
                inserisciNuovo(DBAzienda(), tr, QStringLiteral("PRODUCTION_ORDERS"), colonneOrdine,
                               {o.Id, o.OperatorName, o.ReferenceId, dataOra(o.CompletionDateTime), o.ResourceId,
                                o.ResourceDescription, o.Target, o.Status, dataOra(o.CreationDateTime), o.DestinationId,
                                o.DestinationDescription, o.Sequence});
                for (const TOrderLine& l : o.OrderLines) {
                    if (l.CompletionDateTime.Value.isEmpty())
                        continue;
                    const TDateTimeValue& prodotto = l.ProductionDateTime.Value.isEmpty() ? l.CompletionDateTime
                                                                                          : l.ProductionDateTime;
                    inserisciNuovo(DBAzienda(), tr, QStringLiteral("PRODUCTION_LINES_STATS"), colonneLinea,
                                   {l.Id, l.OrderId, dataOra(l.CompletionDateTime), dataOra(o.CreationDateTime),
                                    dataOra(prodotto), l.ItemId, l.Description});
                }
                ++outcome.ImportedCount;
            }
            if (onProgress)
                onProgress(i == n - 1 ? 100 : i * 100 / n);
        }
        tr.commit();
        outcome.Success = true;
        outcome.OutcomeMessage = QStringLiteral("Importazione completa");
    } catch (const Exception& e) {
        outcome.Success = false;
        outcome.ImportedCount = 0;
        outcome.OutcomeMessage = e.message();
    }
    return outcome;
}

bool TdmRist::GetSessionLinesStatus(int idTavolo, TSessionLinesStatus& status)
{
    if (!FKitchenMonitorManager)
        return false;
    const Variant uuid = valore(QStringLiteral("SELECT SESSIONUNIQUEID FROM TAVOLI WHERE CODICE = :T"), {{"T", idTavolo}});
    const std::optional<TSessionLinesStatus> risposta =
        FKitchenMonitorManager->SendLinesStatusRequest(uuid.isNullOrUnassigned() ? QString() : uuid.toString(), idTavolo);
    if (!risposta)
        return false;
    status.Order = risposta->Order;
    status.Lines.insert(status.Lines.end(), risposta->Lines.begin(), risposta->Lines.end());
    return true;
}

bool TSessioniKitchenMonitor::GetSessionLinesStatus(int idTavolo, std::vector<TKMSessionLineState>& lines)
{
    comande::TSessionLinesStatus status;
    if (!FRist.GetSessionLinesStatus(idTavolo, status))
        return false;
    for (const comande::TSessionLine& l : status.Lines)
        lines.push_back({l.Id, l.ExternalId, l.OrderId, l.Name, l.Status});
    return true;
}

} // namespace variz
