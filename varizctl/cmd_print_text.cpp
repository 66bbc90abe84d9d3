#include "varizctl/command.h"
#include "common/printing/ttextprinter.h"
#include <QFile>
#include <QFileInfo>

namespace {

const char* const UsageText =
    "uso: varizctl print-text FILE [--printer NOME]   (NOME: cups:CODA, file:PERCORSO, tcp:HOST:PORTA; "
    "senza NOME la stampante predefinita)";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString printer = varizctl::takeOption(args, QStringLiteral("--printer"));
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    QFile in(args[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        ctx.err << "impossibile leggere " << args[0] << ": " << in.errorString() << "\n";
        return varizctl::Failed;
    }
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The file's lines through the printer's settings (page length, control codes, code page).
    variz::TTextPrinter tp(printer);
    tp.StartDoc(QFileInfo(args[0]).fileName());
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line == u"\f")
            tp.NewPage();
        else
            tp.WriteLn(line);
    }
    tp.EndDoc(); // a refused job raises: message on stderr, exit 1
    ctx.out << "stampato " << args[0] << " su " << (printer.isEmpty() ? QStringLiteral("stampante predefinita") : printer)
            << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("print-text"),
                               QStringLiteral("print-text FILE [--printer NOME]  stampa un file di testo sulla stampante "
                                              "di testo (cups:CODA, file:PERCORSO, tcp:HOST:PORTA)"),
                               run});

} // namespace
