#include "common/services/righeayce.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/services/kitchenmonitorsessions.h"
#include "common/services/ksqresponsesender.h"
#include <vector>

namespace variz {

namespace {

int64_t intOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt64();
}

QString textOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

Currency amountOf(const Variant& v)
{
    if (v.isNullOrUnassigned())
        return Currency();
    if (v.type() == Variant::Type::Currency)
        return v.toCurrency();
    return Currency::fromDouble(v.toDouble());
}

void takeMonitorState(TKSQSessionLine& line, const TKMSessionLineState& state)
{
    line.Fid.SetValue(state.id);
    line.FexternalId.SetValue(state.externalId);
    line.ForderId.SetValue(state.orderId);
    line.Fname.SetValue(state.name);
    line.Fstatus.SetValue(state.status);
}

} // namespace

std::unique_ptr<TKSQResponseGetSessionLinesStatus> CreaRisposteRigheAYCE(const TRigheAYCEContext& context,
                                                                        int idTavolo)
{
    if (!context.company || !context.kitchenMonitor)
        throw Exception(QStringLiteral("GetRigheAYCE: connessione o kitchen monitor non disponibili"));
    Connection& conn = *context.company;
    auto response = std::make_unique<TKSQResponseGetSessionLinesStatus>();
    TKSQSessionLineStatus& status = response->Fsessionlinestatus;

    // The table's lines without their variation lines. A dish without the flag (NULL, as in
    // rows written before the column had its default) or missing from PIATTI is no variation:
    // its line goes out like any other.
    Cursor c(conn, QStringLiteral(
        "SELECT m.ID, m.PIATTO, m.DESCRIZIONE, m.QUANT, (m.QUANT * m.PREZZO) AS IMPORTO, m.TAVOLO, "
        "m.EXTERNALLINEID, m.AYCETYPEID, t.SESSIONUNIQUEID, p.VARIAZIONE FROM MOVTAV m "
        "LEFT JOIN TAVOLI t ON t.CODICE = m.TAVOLO LEFT JOIN PIATTI p ON p.CODICE = m.PIATTO "
        "WHERE m.TAVOLO = :TAVOLO AND COALESCE(p.VARIAZIONE, ' ') <> 'S'"));
    c.setParam(QStringLiteral("TAVOLO"), idTavolo);
    c.open();
    status.Forder.Fuuid.SetValue(c.eof() ? QString() : textOf(c.field(QStringLiteral("SESSIONUNIQUEID"))));
    status.Forder.FresourceId.SetValue(c.eof() ? 0 : intOf(c.field(QStringLiteral("TAVOLO"))));

    std::vector<TKMSessionLineState> monitorLines;
    const bool answered = context.kitchenMonitor->GetSessionLinesStatus(idTavolo, monitorLines);

    for (; !c.eof(); c.next()) {
        TKSQSessionLine& line = status.Flines.Add();
        const int64_t id = intOf(c.field(QStringLiteral("ID")));
        line.Fid.SetValue(0);
        line.FexternalId.SetValue(0);
        line.ForderId.SetValue(0);
        line.FksqId.SetValue(intOf(c.field(QStringLiteral("EXTERNALLINEID"))));
        line.FayceTypeId.SetValue(intOf(c.field(QStringLiteral("AYCETYPEID"))));
        line.Fname.SetValue(textOf(c.field(QStringLiteral("DESCRIZIONE"))));
        line.Fstatus.SetValue(QStringLiteral("-1"));
        line.FitemCoreId.SetValue(intOf(c.field(QStringLiteral("PIATTO"))));
        line.FitemDimension1.SetValue(context.dimension1Id);
        line.FitemDimension2.SetValue(context.dimension2Id);
        line.Famount.SetValue(amountOf(c.field(QStringLiteral("IMPORTO"))));
        line.Fquantity.SetValue(amountOf(c.field(QStringLiteral("QUANT"))));
        if (answered) {
            for (const TKMSessionLineState& state : monitorLines) {
                if (state.externalId == id) {
                    takeMonitorState(line, state);
                    break;
                }
            }
        }
    }
    c.close();

    if (answered) {
        for (const TKMSessionLineState& state : monitorLines) {
            const bool known = conn.selectValue(QStringLiteral("SELECT COUNT(*) FROM MOVTAV WHERE ID = ?"),
                                                {Variant(state.externalId)}).toInt64() > 0;
            if (known)
                continue;
            TKSQSessionLine& line = status.Flines.Add();
            takeMonitorState(line, state);
            line.FksqId.SetValue(0);
            line.FayceTypeId.SetValue(0);
            line.FitemCoreId.SetValue(0);
            line.FitemDimension1.SetValue(context.dimension1Id);
            line.FitemDimension2.SetValue(context.dimension2Id);
            line.Famount.SetValue(Currency());
            line.Fquantity.SetValue(Currency());
        }
    }
    return response;
}

bool GetRigheAYCE(const TRigheAYCEContext& context, const QString& requestId, int idTavolo)
{
    if (!context.hub)
        throw Exception(QStringLiteral("GetRigheAYCE: notification hub non disponibile"));
    const auto response = CreaRisposteRigheAYCE(context, idTavolo);
    context.hub->SendResponseToServerKSQ(requestId, response->ToJSON());
    return true;
}

} // namespace variz
