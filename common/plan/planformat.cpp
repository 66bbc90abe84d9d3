// The plan text: the reader (Parse), the writer (SaveTo), files and streams in the encoding
// they were read in, and the registry of object type words.
#include "common/core/codepage.h"
#include "common/plan/plananigif.h"
#include "common/plan/plananipicture.h"
#include "common/plan/plancircle.h"
#include "common/plan/plancomposite.h"
#include "common/plan/plancontrol.h"
#include "common/plan/planellipse.h"
#include "common/plan/planline.h"
#include "common/plan/planpolygon.h"
#include "common/plan/plantext.h"
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace variz {

namespace {

struct RegistryEntry
{
    QString cmd;
    TPlanObjectFactory factory;
};

template <class T> TPlanObjectFactory factoryOf()
{
    return [](TPlanControl* c) -> TPlanObject* { return new T(c); };
}

std::vector<RegistryEntry>& registry()
{
    static std::vector<RegistryEntry> entries = {
        {QStringLiteral("LINE"), factoryOf<TPlanLine>()},
        {QStringLiteral("BOX"), factoryOf<TPlanBox>()},
        {QStringLiteral("CIRCLE"), factoryOf<TPlanCircle>()},
        {QStringLiteral("ELLIPSE"), factoryOf<TPlanEllipse>()},
        {QStringLiteral("TEXT"), factoryOf<TPlanText>()},
        {QStringLiteral("PICTURE"), factoryOf<TPlanPicture>()},
        {QStringLiteral("POLYGON"), factoryOf<TPlanPolygon>()},
        {QStringLiteral("POLYLINE"), factoryOf<TPlanPolyLine>()},
        {QStringLiteral("TRACELINE"), factoryOf<TPlanTraceLine>()},
        {QStringLiteral("COMPOSITE"), factoryOf<TPlanCompositeObject>()},
        {QStringLiteral("ANIGIF"), factoryOf<TPlanAniGif>()},
        {QStringLiteral("ANIPICTURE"), factoryOf<TPlanAniPicture>()},
    };
    return entries;
}

bool isCommand(const QString& line, QLatin1String keyword) { return line.startsWith(keyword, Qt::CaseInsensitive); }

// Blanks and control characters at both ends, then the comment from the first ";".
QString lineRules(const QString& raw)
{
    int b = 0, e = raw.size();
    while (b < e && raw[b].unicode() <= 32)
        ++b;
    while (e > b && raw[e - 1].unicode() <= 32)
        --e;
    QString line = raw.mid(b, e - b);
    if (const int c = line.indexOf(u';'); c >= 0)
        line.truncate(c);
    return line;
}

} // namespace

void TPlanControl::RegisterPlanObjectClass(const QString& cmdString, TPlanObjectFactory factory)
{
    registry().push_back({cmdString.toUpper(), std::move(factory)});
}

TPlanObjectFactory TPlanControl::FindPlanObjectClass(const QString& cmdString)
{
    const QString up = cmdString.toUpper();
    const auto& entries = registry();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->cmd == up)
            return it->factory;
    return {};
}

void TPlanControl::Parse(const QStringList& planData)
{
    if (planData.isEmpty())
        return;
    CancelDrawNewObject();
    FSelectedObjects.Clear();
    FActiveObject = nullptr;
    NewObjUM = OldObjUM = nullptr;
    Layers.Clear();
    FCurLayer = nullptr;
    std::vector<TPlanObject*> stack;
    TPlanObject* last = nullptr;
    int created = 0;
    auto ensureLayer = [this] {
        if (Layers.Count() == 0)
            FCurLayer = Layers[Layers.Add(QStringLiteral("Default"))];
    };
    auto finish = [&] {
        if (OnParseProgress)
            OnParseProgress(100);
        ensureLayer();
        if (last)
            last->UpdateObjectProperties();
    };
    const int n = planData.size();
    try {
        for (int i = 0; i < n; ++i) {
            if (OnParseProgress)
                OnParseProgress(int(int64_t(i + 1) * 100 / n));
            const QString line = lineRules(planData[i]);
            if (line.isEmpty())
                continue;
            if (isCommand(line, QLatin1String("Scale "))) {
                const QString rest = line.mid(6);
                const int comma = rest.indexOf(u',');
                if (comma < 0)
                    continue;
                int sx = 0, sy = 0;
                if (!PlanStrToInt(rest.left(comma), sx))
                    continue;
                FScaleX = sx <= 0 ? 500 : sx;
                if (!PlanStrToInt(rest.mid(comma + 1, 255), sy))
                    continue;
                FScaleY = sy <= 0 ? 500 : sy;
            } else if (isCommand(line, QLatin1String("SetPenColor "))) {
                FPen.Color = TextToColor(line.mid(12, 1000));
            } else if (isCommand(line, QLatin1String("SetBrushColor "))) {
                FBrush.Color = TextToColor(line.mid(14, 1000));
            } else if (isCommand(line, QLatin1String("SetLineWidth "))) {
                int w = 0;
                if (PlanStrToInt(line.mid(13), w))
                    FPen.Width = w == 0 ? 1 : w;
            } else if (isCommand(line, QLatin1String("SetFont "))) {
                const QString rest = line.mid(8);
                const int c1 = rest.indexOf(u',');
                if (c1 < 0)
                    continue;
                FFont.Name = rest.left(c1);
                const QString after = rest.mid(c1 + 1);
                const int c2 = after.indexOf(u',');
                int size = 0;
                if (!PlanStrToInt(c2 < 0 ? after : after.left(c2), size))
                    continue;
                FFont.Size = size;
                FontStyleFromText(FFont, c2 < 0 ? QString() : after.mid(c2 + 1));
            } else if (isCommand(line, QLatin1String("BackgroundPicture "))) {
                TPlanGraphic g;
                if (g.FromText(line.mid(18)))
                    FBackgroundPicture = g;
            } else if (isCommand(line, QLatin1String("StandardPicture "))) {
                const QString rest = line.mid(16);
                const int c1 = rest.indexOf(u',');
                TPlanGraphic g;
                if (c1 >= 0 && rest.indexOf(u',', c1 + 1) >= 0 && PictureIndex(rest.left(c1)) < 0) {
                    g.FromText(rest.mid(c1 + 1));
                    AddPicture(rest.left(c1), g);
                }
            } else if (isCommand(line, QLatin1String("StandardAniGif "))) {
                const QString rest = line.mid(15);
                const int c1 = rest.indexOf(u',');
                if (c1 >= 0 && AniGifIndex(rest.left(c1)) < 0) {
                    TPlanGifImage gif;
                    QByteArray bytes;
                    const QString hex = rest.mid(c1 + 1);
                    if (hex.size() <= TPlanGraphic::MaxHexLength && HexToBytes(hex, bytes))
                        gif.LoadFromBytes(bytes);
                    AddAniGif(rest.left(c1), gif);
                }
            } else if (isCommand(line, QLatin1String("NewLayer "))) {
                const QStringList fields = line.mid(9).split(u',');
                if (fields.size() < 2)
                    continue;
                int li = Layers.IndexOf(fields[0]);
                if (li < 0)
                    li = Layers.Add(fields[0]);
                TPlanLayer* layer = Layers[li];
                if (Layers.Count() == 1)
                    FCurLayer = layer;
                layer->SetVisible(fields[1] != u"0");
                if (fields.size() > 2 && !fields[2].isEmpty())
                    layer->SetReadOnly(fields[2] != u"0");
            } else if (isCommand(line, QLatin1String("Object "))) {
                ensureLayer();
                if (last)
                    last->UpdateObjectProperties();
                const QString type = line.mid(7, 255);
                const TPlanObjectFactory factory = FindPlanObjectClass(type);
                if (!factory)
                    throw EDadoduPlanException(QStringLiteral("Unknown plan object: %1").arg(type));
                if (++created > MaxObjects)
                    throw EDadoduPlanException(QStringLiteral("Too many plan objects"));
                if (int(stack.size()) >= MaxNesting)
                    throw EDadoduPlanException(QStringLiteral("Plan objects nested too deeply"));
                TPlanObject* o = factory(this);
                if (!stack.empty())
                    o->SetParent(stack.back());
                stack.push_back(o);
                last = o;
            } else if (isCommand(line, QLatin1String("End"))) {
                if (!stack.empty())
                    stack.pop_back();
            } else if (last) {
                last->PropertyLines() << line;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TPlanControl::SaveTo(QStringList& planData)
{
    planData.clear();
    planData << QStringLiteral("Scale %1,%2").arg(FScaleX).arg(FScaleY);
    planData << QStringLiteral("SetPenColor ") + ColorToText(FPen.Color);
    planData << QStringLiteral("SetBrushColor ") + ColorToText(FBrush.Color);
    planData << QStringLiteral("SetLineWidth ") + QString::number(FPen.Width);
    if (HasOption(poSaveBackgroundPicture) && !FBackgroundPicture.IsEmpty())
        if (const QString text = FBackgroundPicture.ToText().trimmed(); !text.isEmpty())
            planData << QStringLiteral("BackgroundPicture ") + text;
    Layers.AddLayersDescr(planData);
    if (HasOption(poSaveStandardPictures)) {
        for (const auto& p : FStandardPictures)
            if (!p->Picture.IsEmpty())
                planData << QStringLiteral("StandardPicture ") + p->Name + u',' + p->Picture.ToText();
        for (const auto& g : FStandardAniGifs)
            if (!g->Gif.IsEmpty())
                planData << QStringLiteral("StandardAniGif ") + g->Name + u',' + StreamToHex(g->Gif.data());
    }
    for (int l = 0; l < Layers.Count(); ++l) {
        const std::vector<TPlanObject*> objects = [&] {
            std::vector<TPlanObject*> v;
            for (int i = 0; i < Layers[l]->Count(); ++i)
                v.push_back(Layers[l]->Objects(i));
            return v;
        }();
        for (TPlanObject* o : objects)
            if (!o->Parent())
                o->AddObjectDescr(0, planData);
    }
}

const QStringList& TPlanControl::PlanStrings()
{
    SaveTo(FPlanStrings);
    return FPlanStrings;
}

void TPlanControl::SetPlanStrings(const QStringList& lines)
{
    FPlanStrings = lines;
    Parse(FPlanStrings);
    RepaintAll();
}

QStringList TPlanControl::DecodePlanText(const QByteArray& bytes, TPlanEncoding& encoding)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = TPlanEncoding::Utf8;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = TPlanEncoding::Utf16LE;
        QStringDecoder d(QStringDecoder::Utf16LE);
        text = d(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = TPlanEncoding::Utf16BE;
        QStringDecoder d(QStringDecoder::Utf16BE);
        text = d(bytes.mid(2));
    } else {
        encoding = TPlanEncoding::Ansi;
        text = DecodeCodePage(bytes, CodePage::Windows1252);
    }
    // Lines end with CR LF, LF or CR, as a string list reads them.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray TPlanControl::EncodePlanText(const QStringList& lines, TPlanEncoding encoding)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    switch (encoding) {
    case TPlanEncoding::Utf8: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TPlanEncoding::Utf16LE: {
        QStringEncoder e(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(e(text));
    }
    case TPlanEncoding::Utf16BE: {
        QStringEncoder e(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(e(text));
    }
    default: return EncodeCodePage(text, CodePage::Windows1252);
    }
}

void TPlanControl::SaveToStream(QIODevice& stream)
{
    SaveTo(FPlanStrings);
    const QByteArray bytes = EncodePlanText(FPlanStrings, FEncoding);
    if (stream.write(bytes) != bytes.size())
        throw EDadoduPlanException(QStringLiteral("Cannot write the plan: %1").arg(stream.errorString()));
}

void TPlanControl::SaveToFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EDadoduPlanException(QStringLiteral("Cannot create file %1").arg(fileName));
    SaveToStream(f);
}

void TPlanControl::LoadFromStream(QIODevice& stream)
{
    DisableRepaint();
    try {
        Clear();
        FPlanStrings = DecodePlanText(stream.readAll(), FEncoding);
        Parse(FPlanStrings);
    } catch (...) {
        EnableRepaint();
        throw;
    }
    EnableRepaint();
}

void TPlanControl::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.exists())
        throw EDadoduPlanException(QStringLiteral("File %1 not found").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw EDadoduPlanException(QStringLiteral("Cannot open file %1").arg(fileName));
    LoadFromStream(f);
}

} // namespace variz
