#include "common/plan/plancontrol.h"
#include "varizctl/command.h"
#include <QFile>

namespace {

// Reads a plan file and writes it back to standard output in the file's own encoding; a plan
// that does not write back as it was read is reported (exit 1), for support to look at.
int run(varizctl::Context& ctx)
{
    if (ctx.args.size() != 1 || varizctl::hasOption(ctx.args)) {
        ctx.err << "uso: varizctl plan-check FILE\n";
        return varizctl::Usage;
    }
    const QString path = ctx.args[0];
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ctx.err << "plan-check: impossibile leggere " << path << "\n";
        return varizctl::Failed;
    }
    const QByteArray original = in.readAll();
    variz::TPlanControl plan;
    plan.SetOptions(plan.Options() & ~variz::PlanOption(variz::poAutoAnimate));
    QByteArray written;
    try {
        plan.LoadFromFile(path);
        written = variz::TPlanControl::EncodePlanText(plan.PlanStrings(), plan.Encoding());
    } catch (const variz::Exception& e) {
        ctx.err << "plan-check: " << e.message() << "\n";
        return varizctl::Failed;
    }
    ctx.out.flush();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(written) != written.size()) {
        ctx.err << "plan-check: errore di scrittura dello standard output\n";
        return varizctl::Failed;
    }
    out.flush();
    if (written != original) {
        int line = 1;
        for (int i = 0; i < std::min(written.size(), original.size()) && written[i] == original[i]; ++i)
            line += original[i] == '\n';
        ctx.err << "plan-check: il piano riscritto differisce dal file (prima differenza alla riga " << line << ")\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

varizctl::Command Make()
{
    varizctl::Command c{QStringLiteral("plan-check"),
                        QStringLiteral("plan-check FILE  rilegge un piano e lo riscrive sullo standard output "
                                       "(esce con 1 se non si rilegge uguale)"),
                        run};
    c.gui = true; // pictures decode through the image plugins
    return c;
}

const varizctl::Registrar reg(Make());

} // namespace
