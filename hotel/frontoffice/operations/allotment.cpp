#include "hotel/frontoffice/operations/allotment.h"
#include "common/core/clock.h"
#include "common/db/cursor.h"
#include "hotel/data/dmhotel.h"
#include <algorithm>
#include <cmath>

namespace variz {

namespace {

int giornoIntero(TDateTime d)
{
    return int(std::floor(d));
}

} // namespace

TAllotment::TAllotment(TdmHotel& dm) : m_dm(dm) {}

void TAllotment::CaricaAllotment(TDateTime da, TDateTime a)
{
    const int primo = giornoIntero(da), ultimo = giornoIntero(a);
    if (m_caricato && giornoIntero(m_da) == primo && giornoIntero(m_a) == ultimo)
        return;
    m_quantita.clear();
    m_caricato = false;
    m_da = da;
    m_a = a;
    const int oggi = giornoIntero(Date());
    Cursor c(m_dm.DBAzienda(), QStringLiteral("SELECT IDAGENZIA, TIPOCAM, DAL, AL, QUANT, REL FROM ALLOTMENT "
                                              "WHERE DAL <= :A AND AL >= :DA ORDER BY ID"));
    c.setParam(QStringLiteral("DA"), Variant::fromDateTime(primo));
    c.setParam(QStringLiteral("A"), Variant::fromDateTime(ultimo));
    for (c.open(); !c.eof(); c.next()) {
        const int agenzia = c.field(0).isNull() ? 0 : c.field(0).toInt();
        const int tipo = c.field(1).toInt();
        const int quant = c.field(4).isNull() ? 0 : c.field(4).toInt();
        const int rel = c.field(5).isNull() ? 0 : c.field(5).toInt();
        const int dal = std::max(giornoIntero(c.field(2).toDateTime()), primo);
        const int al = std::min(giornoIntero(c.field(3).toDateTime()), ultimo);
        for (int g = dal; g <= al; ++g) {
            if (g - oggi < rel)
                continue;   // released
            m_quantita[{agenzia, tipo, g}] += quant;
            m_quantita[{0, tipo, g}] += quant;
        }
    }
    m_caricato = true;
}

const int* TAllotment::trova(int agenzia, int tipocam, TDateTime data) const
{
    const auto it = m_quantita.find({agenzia, tipocam, giornoIntero(data)});
    return it == m_quantita.end() ? nullptr : &it->second;
}

bool TAllotment::is_allotment(int agenzia, int tipocam, TDateTime data, TDateTime min_data, TDateTime max_data)
{
    if (agenzia == 0)
        return false;
    CaricaAllotment(min_data, max_data);
    return trova(agenzia, tipocam, data) != nullptr;
}

int TAllotment::quant_allotment(int agenzia, int tipocam, TDateTime data, TDateTime min_data, TDateTime max_data)
{
    CaricaAllotment(min_data, max_data);
    const int* q = trova(agenzia, tipocam, data);
    return q ? *q : 0;
}

} // namespace variz
