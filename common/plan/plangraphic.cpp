#include "common/plan/plangraphic.h"
#include "common/plan/planutils.h"
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace variz {

namespace {

bool isMetafile(const QByteArray& b)
{
    // Placeable WMF key, a plain WMF header (type 1 or 2, header size 9), or the EMF header
    // record with its " EMF" signature.
    if (b.size() >= 4 && uchar(b[0]) == 0xD7 && uchar(b[1]) == 0xCD && uchar(b[2]) == 0xC6 && uchar(b[3]) == 0x9A)
        return true;
    if (b.size() >= 44 && b[0] == 1 && b[1] == 0 && b[2] == 0 && b[3] == 0 && b.mid(40, 4) == " EMF")
        return true;
    return b.size() >= 18 && (b[0] == 1 || b[0] == 2) && b[1] == 0 && b[2] == 9 && b[3] == 0;
}

const char* qtFormat(TPlanGraphic::Kind k)
{
    switch (k) {
    case TPlanGraphic::Bitmap: return "bmp";
    case TPlanGraphic::Icon: return "ico";
    case TPlanGraphic::GIF: return "gif";
    case TPlanGraphic::JPEG: return "jpeg";
    default: return nullptr;
    }
}

} // namespace

QString GraphicKindText(TPlanGraphic::Kind kind)
{
    switch (kind) {
    case TPlanGraphic::None: return {};
    case TPlanGraphic::Metafile: return QStringLiteral("Metafile");
    case TPlanGraphic::Icon: return QStringLiteral("Icon");
    case TPlanGraphic::GIF: return QStringLiteral("GIF");
    case TPlanGraphic::JPEG: return QStringLiteral("JPEG");
    default: return QStringLiteral("Bitmap");
    }
}

void TPlanGraphic::SetTransparent(bool value)
{
    if (m_kind == None)
        return;
    m_transparent = value;
}

bool TPlanGraphic::loadKind(Kind kind, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    if (kind == Metafile) {
        if (!isMetafile(bytes))
            return false;
        m_kind = Metafile;
        m_data = bytes;
        m_image = QImage();
        m_transparent = false;
        return true;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat(kind));
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    m_kind = kind;
    m_data = bytes;
    m_image = image;
    m_transparent = false;
    return true;
}

bool TPlanGraphic::LoadFromBytes(const QString& typeText, const QByteArray& bytes)
{
    const QString t = typeText.trimmed().toUpper();
    static const Kind order[] = {Bitmap, Metafile, Icon, JPEG, GIF};
    if (t.isEmpty()) {
        for (Kind k : order)
            if (loadKind(k, bytes))
                return true;
        return false;
    }
    for (Kind k : order)
        if (t == GraphicKindText(k).toUpper())
            return loadKind(k, bytes);
    return false;
}

void TPlanGraphic::SetImage(const QImage& image)
{
    if (image.isNull()) {
        Clear();
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    m_kind = Bitmap;
    m_data = buffer.data();
    m_image = image;
    m_transparent = false;
}

QString TPlanGraphic::TypeText() const { return GraphicKindText(m_kind); }

QString TPlanGraphic::ToText() const
{
    if (IsEmpty())
        return {};
    return TypeText() + u',' + (m_transparent ? u'1' : u'0') + u',' + StreamToHex(m_data);
}

bool TPlanGraphic::FromText(const QString& text)
{
    const int c1 = text.indexOf(u',');
    if (c1 < 0)
        return false;
    const QString type = text.left(c1);
    QString rest = text.mid(c1 + 1);
    bool transparent = false;
    const int c2 = rest.indexOf(u',');
    if (c2 >= 0) {
        transparent = rest.left(c2) != u"0";
        rest = rest.mid(c2 + 1);
    }
    QByteArray bytes;
    if (rest.size() > MaxHexLength || !HexToBytes(rest, bytes))
        return false;
    TPlanGraphic g;
    if (!g.LoadFromBytes(type, bytes))
        return false;
    if (!g.IsEmpty())
        g.m_transparent = transparent;
    *this = g;
    return true;
}

bool TPlanGraphic::Draw(QPainter& p, const QRect& r) const
{
    if (m_image.isNull())
        return false;
    if (m_transparent && (m_kind == Bitmap)) {
        QImage img = m_image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = img.pixel(0, 0);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                    line[x] = 0;
        }
        p.drawImage(r, img);
    } else {
        p.drawImage(r, m_image);
    }
    return true;
}

} // namespace variz
