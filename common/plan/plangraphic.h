#pragma once
// A picture of the plan (object picture, standard picture, background): the graphic's kind,
// its file image kept byte for byte (so a plan writes back what it read), the decoded image
// and the transparency flag. Bitmaps, icons, JPEG and GIF decode through Qt; metafile data
// cannot be drawn here and is kept and written back unchanged, the object showing its
// placeholder.
#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;

namespace variz {

class TPlanGraphic
{
public:
    enum Kind { None, Bitmap, Metafile, Icon, GIF, JPEG };

    // Hex data longer than this (characters) is refused, so a damaged plan cannot exhaust memory.
    static constexpr int MaxHexLength = 64 * 1024 * 1024;

    bool IsEmpty() const { return m_kind == None || (m_image.isNull() && m_data.isEmpty()); }
    Kind kind() const { return m_kind; }
    const QByteArray& data() const { return m_data; }
    const QImage& image() const { return m_image; }
    bool Transparent() const { return m_kind != None && m_transparent; }
    // A transparent bitmap takes its top-left pixel as the transparent colour.
    void SetTransparent(bool value);
    void Clear() { *this = TPlanGraphic(); }

    // Loads file bytes as a graphic of the type word ("Bitmap", "Metafile", "Icon", "GIF",
    // "JPEG", any case, trimmed); an empty word tries them in the order Bitmap, Metafile,
    // Icon, JPEG, GIF. False (and the graphic unchanged) when nothing loads.
    bool LoadFromBytes(const QString& typeText, const QByteArray& bytes);
    // A picture given by the host: stored as a bitmap (BMP file image).
    void SetImage(const QImage& image);

    QString TypeText() const;
    // "type,transparent,hex data", empty for an empty graphic.
    QString ToText() const;
    // Parses "type,transparent,hex" or "type,hex"; false when the data is refused.
    bool FromText(const QString& text);

    // Stretches the graphic into the rectangle; false when it cannot be drawn (metafile).
    bool Draw(QPainter& p, const QRect& r) const;

private:
    bool loadKind(Kind kind, const QByteArray& bytes);

    Kind m_kind = None;
    QByteArray m_data;
    QImage m_image;
    bool m_transparent = false;
};

QString GraphicKindText(TPlanGraphic::Kind kind);

} // namespace variz
