#include "hotel/fiscal/paper/layouttestodocumento.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include <QFont>
#include <QPainter>
#include <algorithm>

namespace variz {

namespace {
constexpr double Margine = 40;       // points
constexpr double Interlinea = 12;
// Where the second and later fields of a line start.
constexpr double Colonne[] = {300, 390, 470};
} // namespace

QStringList TLayoutTestoDocumento::Righe(const TFattura& documento)
{
    QString testo = TStampaDocumentoFile::TestoDocumento(documento);
    if (testo.endsWith(u'\n'))
        testo.chop(1);
    return testo.split(u'\n');
}

int TLayoutTestoDocumento::NumeroPagine(const TFattura& documento) const
{
    return std::max<int>(1, int((Righe(documento).size() + RighePerPagina - 1) / RighePerPagina));
}

void TLayoutTestoDocumento::DisegnaPagina(const TFattura& documento, QPainter& painter, int pagina,
                                          const QRectF& area) const
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9);
    painter.setFont(font);
    const QStringList righe = Righe(documento);
    const int da = pagina * RighePerPagina;
    const int a = std::min<int>(int(righe.size()), da + RighePerPagina);
    double y = area.top() + Margine;
    for (int i = da; i < a; ++i, y += Interlinea) {
        const QStringList campi = righe[i].split(u'\t');
        for (int c = 0; c < campi.size(); ++c) {
            const double x = area.left() + (c == 0 ? Margine : Colonne[std::min<int>(c - 1, 2)] + 80 * std::max(0, c - 3));
            painter.drawText(QPointF(x, y), campi[c]);
        }
    }
}

} // namespace variz
