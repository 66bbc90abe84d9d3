#include "common/plan/plancontrol.h"
#include "varizctl/command.h"

namespace {

// Draws a plan file into a PNG picture of the given size.
int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString png = varizctl::takeOption(args, QStringLiteral("--png"));
    const QString width = varizctl::takeOption(args, QStringLiteral("--width"));
    const QString height = varizctl::takeOption(args, QStringLiteral("--height"));
    bool okW = false, okH = false;
    const int w = width.toInt(&okW), h = height.toInt(&okH);
    if (args.size() != 1 || varizctl::hasOption(args) || png.isEmpty() || !okW || !okH || w <= 0 || h <= 0 ||
        w > 20000 || h > 20000) {
        ctx.err << "uso: varizctl plan-render FILE --png USCITA.png --width L --height A (1-20000 pixel)\n";
        return varizctl::Usage;
    }
    variz::TPlanControl plan;
    plan.SetOptions(plan.Options() & ~variz::PlanOption(variz::poAutoAnimate));
    plan.SetSize(w, h);
    try {
        plan.LoadFromFile(args[0]);
        plan.ExportToPng(png);
    } catch (const variz::Exception& e) {
        ctx.err << "plan-render: " << e.message() << "\n";
        return varizctl::Failed;
    }
    ctx.out << "piano disegnato in " << png << " (" << w << " x " << h << ")\n";
    return varizctl::Ok;
}

varizctl::Command Make()
{
    varizctl::Command c{QStringLiteral("plan-render"),
                        QStringLiteral("plan-render FILE --png USCITA.png --width L --height A  disegna un piano in un PNG"),
                        run};
    c.gui = true;
    return c;
}

const varizctl::Registrar reg(Make());

} // namespace
