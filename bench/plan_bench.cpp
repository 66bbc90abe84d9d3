// A restaurant table map of 300 objects on 3 layers (per layer 50 tables, each a box with
// its number as a text inside): reading the plan text, writing it, and one full paint of a
// 1280 x 1024 picture. The point of sale loads and paints such a map when it shows a room.
#include "common/plan/plancontrol.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QStringList tableMap()
{
    QStringList lines = {QStringLiteral("Scale 720,640"), QStringLiteral("SetPenColor Silver"),
                         QStringLiteral("SetBrushColor White"), QStringLiteral("SetLineWidth 1")};
    const char* rooms[] = {"Sala", "Terrazza", "Bar"};
    for (const char* room : rooms)
        lines << QStringLiteral("NewLayer %1,1,0").arg(QLatin1String(room));
    auto common = [](int id, int layer, const char* brush, int brushStyle) {
        return QStringList{QStringLiteral("ID=%1").arg(id), QStringLiteral("Layer=%1").arg(layer),
                           QStringLiteral("PenColor=Black"), QStringLiteral("PenStyle=0"), QStringLiteral("PenMode=4"),
                           QStringLiteral("PenWidth=1"), QStringLiteral("BrushColor=%1").arg(QLatin1String(brush)),
                           QStringLiteral("BrushStyle=%1").arg(brushStyle), QStringLiteral("Cursor=0"),
                           QStringLiteral("ReadOnly=0"), QStringLiteral("GradientStartColor=Black"),
                           QStringLiteral("GradientEndColor=Black"), QStringLiteral("GradientDirection=0"),
                           QStringLiteral("GradientColors=255"), QStringLiteral("GradientActive=0"),
                           QStringLiteral("Visible=1")};
    };
    for (int layer = 0; layer < 3; ++layer)
        for (int t = 0; t < 50; ++t) {
            const int table = layer * 100 + t + 1, x = 20 + (t % 10) * 68, y = 20 + (t / 10) * 120;
            lines << QStringLiteral("Object Box");
            for (const QString& l : common(table * 10, layer, "Lime", 0))
                lines << QStringLiteral("  ") + l;
            lines << QStringLiteral("  X1=%1").arg(x) << QStringLiteral("  Y1=%1").arg(y)
                  << QStringLiteral("  X2=%1").arg(x + 56) << QStringLiteral("  Y2=%1").arg(y + 90)
                  << QStringLiteral("  Coperti=4") << QStringLiteral("  Object Text");
            for (const QString& l : common(table * 10 + 1, layer, "Lime", 1))
                lines << QStringLiteral("    ") + l;
            lines << QStringLiteral("    X1=%1").arg(x) << QStringLiteral("    Y1=%1").arg(y + 30)
                  << QStringLiteral("    X2=%1").arg(x + 56) << QStringLiteral("    Y2=%1").arg(y + 60)
                  << QStringLiteral("    Caption=%1").arg(table) << QStringLiteral("    FontName=Arial")
                  << QStringLiteral("    FontCharset=1") << QStringLiteral("    FontSize=10")
                  << QStringLiteral("    FontColor=Black") << QStringLiteral("    Style=B")
                  << QStringLiteral("    Alignment=Center") << QStringLiteral("    Escapement=0")
                  << QStringLiteral("  End") << QStringLiteral("End");
        }
    return lines;
}

void BM_PlanParse(benchmark::State& state)
{
    const QStringList lines = tableMap();
    variz::TPlanControl plan;
    plan.SetSize(1280, 1024);
    for (auto _ : state)
        plan.Parse(lines);
    state.counters["objects"] = plan.ObjectCount();
    state.counters["lines"] = lines.size();
}

void BM_PlanSave(benchmark::State& state)
{
    variz::TPlanControl plan;
    plan.SetSize(1280, 1024);
    plan.Parse(tableMap());
    QStringList out;
    for (auto _ : state) {
        plan.SaveTo(out);
        benchmark::DoNotOptimize(variz::TPlanControl::EncodePlanText(out, variz::TPlanEncoding::Ansi));
    }
}

void BM_PlanPaint(benchmark::State& state)
{
    variz::TPlanControl plan;
    plan.SetSize(1280, 1024);
    plan.Parse(tableMap());
    QImage image(1280, 1024, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        plan.PaintToCanvas(p, 1280, 1024);
    }
}

BENCHMARK(BM_PlanParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
