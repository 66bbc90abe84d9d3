#pragma once
// ILayoutDocumento: a printed form of fiscal documents (invoice, receipt, pro-forma...). It
// paginates a document and paints its pages; the paper print, the PDF export and the
// archive copy all go through it. One instance serves every print, so it keeps no state of
// a document between calls.
#include <QPageLayout>
#include <QRectF>

class QPainter;

namespace variz {

class TFattura;

class ILayoutDocumento
{
public:
    virtual ~ILayoutDocumento() = default;
    // The paper; A4 portrait unless the form says otherwise.
    virtual QPageLayout Pagina(const TFattura& documento) const;
    virtual int NumeroPagine(const TFattura& documento) const = 0;
    // Paints page pagina (from 0); the painter's unit is the point, area the whole sheet.
    virtual void DisegnaPagina(const TFattura& documento, QPainter& painter, int pagina, const QRectF& area) const = 0;
};

} // namespace variz
