#pragma once
// ReportPage: one rendered page as a list of drawing elements in millimetres, so the same
// page paints on a PDF writer, a printer or a preview at any scale. ReportDocument is the
// page store that rendering fills and the outputs and the preview read.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace variz {

struct ReportElement
{
    enum class Kind { Text, Image, Fill, Line, Frame };
    Kind kind = Kind::Text;
    QRectF rect;          // mm; a line runs from the top left to the bottom right corner
    QString text;
    QFont font;           // pixel size in hundredths of a millimetre (TextFont)
    int flags = 0;        // Qt alignment and word-wrap flags
    QColor color = Qt::black; // texts
    QImage image;
    double lineWidth = 0.2;
};

class ReportPage
{
public:
    ReportPage() = default;
    explicit ReportPage(const QSizeF& sizeMm) : m_size(sizeMm) {}

    const QSizeF& sizeMm() const { return m_size; }
    const std::vector<ReportElement>& elements() const { return m_elements; }
    void add(ReportElement element) { m_elements.push_back(std::move(element)); }

    // Paints the page into target (device coordinates of the painter), scaled to fit it.
    void paint(QPainter& painter, const QRectF& target) const;
    // The page as a picture of the given resolution (dots per inch), white background.
    QImage toImage(double dpi) const;
    // The texts of the page in the order they were placed (for checks and searches).
    QStringList texts() const;

private:
    QSizeF m_size;
    std::vector<ReportElement> m_elements;
};

using ReportDocument = std::vector<ReportPage>;

// A font in the page's text units: its pixel size is the point size in hundredths of a mm.
QFont TextFont(const QString& family, double pointSize, bool bold, bool italic);
// The height in mm that text needs in a box width mm wide with the given flags.
double TextHeightMm(const QFont& font, double widthMm, int flags, const QString& text);

} // namespace variz
