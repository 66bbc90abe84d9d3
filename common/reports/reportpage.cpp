#include "common/reports/reportpage.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace variz {

namespace {
// Texts are drawn and measured in hundredths of a millimetre: a pixel-size font there is
// independent of the device's resolution.
constexpr double TextUnits = 100.0;
} // namespace

QFont TextFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(pointSize * 25.4 / 72.0 * TextUnits))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double TextHeightMm(const QFont& font, double widthMm, int flags, const QString& text)
{
    const QFontMetricsF fm(font);
    const QRectF box(0, 0, widthMm * TextUnits, 1e9);
    const QRectF r = fm.boundingRect(box, flags, text.isEmpty() ? QStringLiteral(" ") : text);
    return r.height() / TextUnits;
}

void ReportPage::paint(QPainter& painter, const QRectF& target) const
{
    if (m_size.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_size.width(), target.height() / m_size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const ReportElement& e : m_elements) {
        switch (e.kind) {
        case ReportElement::Kind::Text: {
            painter.save();
            painter.translate(e.rect.topLeft());
            painter.scale(1 / TextUnits, 1 / TextUnits);
            painter.setFont(e.font);
            painter.setPen(e.color);
            painter.drawText(QRectF(0, 0, e.rect.width() * TextUnits, e.rect.height() * TextUnits), e.flags, e.text);
            painter.restore();
            break;
        }
        case ReportElement::Kind::Image:
            painter.drawImage(e.rect, e.image);
            break;
        case ReportElement::Kind::Fill:
            painter.fillRect(e.rect, Qt::black);
            break;
        case ReportElement::Kind::Line:
            painter.setPen(QPen(Qt::black, e.lineWidth));
            painter.drawLine(e.rect.topLeft(), e.rect.bottomRight());
            break;
        case ReportElement::Kind::Frame:
            painter.setPen(QPen(Qt::black, e.lineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(e.rect);
            break;
        }
    }
    painter.restore();
}

QImage ReportPage::toImage(double dpi) const
{
    const QSize px(int(std::lround(m_size.width() / 25.4 * dpi)), int(std::lround(m_size.height() / 25.4 * dpi)));
    QImage image(px, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, QRectF(QPointF(0, 0), QSizeF(px)));
    return image;
}

QStringList ReportPage::texts() const
{
    QStringList l;
    for (const ReportElement& e : m_elements)
        if (e.kind == ReportElement::Kind::Text)
            l << e.text;
    return l;
}

} // namespace variz
