#pragma once
// A small document form for the tests: the kind letter and number on every sheet, then two
// lines of the document per sheet.
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/paper/ilayoutdocumento.h"
#include <QPainter>
#include <algorithm>

namespace variz::test {

class LayoutDiProva : public ILayoutDocumento
{
public:
    static constexpr int RighePerPagina = 2;

    int NumeroPagine(const TFattura& d) const override
    {
        const auto* f1 = dynamic_cast<const TFattura1*>(&d);
        const int linee = f1 ? f1->NumLinee() : 0;
        return std::max(1, (linee + RighePerPagina - 1) / RighePerPagina);
    }
    void DisegnaPagina(const TFattura& d, QPainter& p, int pagina, const QRectF& area) const override
    {
        double y = area.top() + 60;
        p.drawText(QPointF(60, y), QStringLiteral("Modulo %1 n. %2 foglio %3").arg(d.Gettipodocumento()).arg(d.num).arg(pagina + 1));
        if (const auto* f1 = dynamic_cast<const TFattura1*>(&d))
            for (int i = pagina * RighePerPagina; i < std::min(f1->NumLinee(), (pagina + 1) * RighePerPagina); ++i)
                p.drawText(QPointF(60, y += 20), f1->Get(i).descrizione);
    }
};

} // namespace variz::test
