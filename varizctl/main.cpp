#include "varizctl/command.h"
#include "varizctl/gbakservice.h"
#include "varizctl/databasecheck.h"
#include "common/core/errors.h"
#include "hotel/shell/startup/programservices.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <cstdio>
#include <cstdlib>

namespace varizctl {

static std::vector<Command>& table()
{
    static std::vector<Command> commands;
    return commands;
}

Registrar::Registrar(Command command)
{
    table().push_back(std::move(command));
}

const std::vector<Command>& Commands()
{
    auto& t = table();
    std::sort(t.begin(), t.end(), [](const Command& a, const Command& b) { return a.name < b.name; });
    return t;
}

QString takeOption(QStringList& args, const QString& name, const QString& def)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == name && i + 1 < args.size()) {
            QString value = args[i + 1];
            args.remove(i, 2);
            return value;
        }
        if (args[i].startsWith(name + u'=')) {
            QString value = args[i].mid(name.size() + 1);
            args.removeAt(i);
            return value;
        }
    }
    return def;
}

bool takeFlag(QStringList& args, const QString& name)
{
    return args.removeAll(name) > 0;
}

std::optional<QString> takeOptional(QStringList& args, const QString& name)
{
    for (const QString& a : args)
        if (a == name || a.startsWith(name + u'='))
            return takeOption(args, name);
    return std::nullopt;
}

bool hasOption(const QStringList& args)
{
    return std::any_of(args.cbegin(), args.cend(), [](const QString& a) { return a.startsWith(QStringLiteral("--")); });
}

} // namespace varizctl

static void usage(QTextStream& s)
{
    s << "uso: varizctl <comando> [argomenti]\n\ncomandi:\n";
    for (const auto& c : varizctl::Commands())
        s << "  " << c.synopsis << "\n";
    // Which database each command opens without --db, from the same table, so the text
    // cannot fall behind the commands.
    s << "\nsenza --db ogni comando usa il database che contiene le sue tabelle:\n";
    for (const variz::DatabaseKind kind : {variz::DatabaseKind::Cfg, variz::DatabaseKind::Azienda}) {
        QStringList names;
        for (const auto& c : varizctl::Commands())
            if (c.database == kind)
                names << c.name;
        s << "  " << varizctl::KindName(kind) << " (" << varizctl::DefaultDatabaseOf(kind) << "): "
          << names.join(QStringLiteral(", ")) << "\n";
    }
    s << "  dbinfo --create crea i due database quando mancano; newdb ne crea uno nel percorso indicato\n";
}

int main(int argc, char** argv)
{
    // Fonts need a GUI application; the commands that draw reports get one without a display.
    const bool gui = argc > 1 && std::any_of(varizctl::Commands().cbegin(), varizctl::Commands().cend(), [&](const auto& c) {
        return c.gui && c.name == QString::fromLocal8Bit(argv[1]);
    });
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("varizctl"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        usage(err);
        return varizctl::Usage;
    }
    if (args[0] == u"--help" || args[0] == u"help") {
        usage(out);
        return varizctl::Ok;
    }
    const QString name = args.takeFirst();
    for (const auto& c : varizctl::Commands()) {
        if (c.name != name)
            continue;
        varizctl::Context ctx{args, out, err, c.database};
        // The same implementations as the back office. The installation key is only used
        // here, never created (the commands that seal a secret refuse without it), and the
        // printing system is not asked for its printers: no command chooses one.
        struct Services
        {
            ~Services() { variz::ShutdownProgramServices(); }
        } services;
        // After an embedded backup or restore the engine must stay loaded to the end.
        auto finish = [&](int rc) {
            out.flush();
            err.flush();
            if (varizctl::GbakService::EngineRanServices()) {
                variz::ShutdownProgramServices();
                std::fflush(nullptr);
                std::_Exit(rc);
            }
            return rc;
        };
        try {
            variz::TProgramServicesOptions options;
            options.loadPrinters = false;
            variz::InitProgramServices(options);
            int rc = c.run(ctx);
            return finish(rc);
        } catch (const variz::Exception& e) {
            out.flush();
            err << e.message() << "\n";
            return finish(varizctl::Failed);
        }
    }
    err << "comando sconosciuto: " << name << "\n";
    usage(err);
    return varizctl::Usage;
}
