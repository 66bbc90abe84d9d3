#pragma once
// TLayoutTestoDocumento: the text form of a document (TStampaDocumentoFile::TestoDocumento)
// painted on A4 sheets in a fixed-pitch font, for a PDF of a kind that has no form of its
// own. Tab-separated fields go to fixed columns; lines that do not fit go to the next sheet.
#include "hotel/fiscal/paper/ilayoutdocumento.h"
#include <QStringList>

namespace variz {

class TLayoutTestoDocumento : public ILayoutDocumento
{
public:
    int NumeroPagine(const TFattura& documento) const override;
    void DisegnaPagina(const TFattura& documento, QPainter& painter, int pagina, const QRectF& area) const override;

    static constexpr int RighePerPagina = 60;

private:
    static QStringList Righe(const TFattura& documento);
};

} // namespace variz
