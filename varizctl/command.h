#pragma once
// The command table of varizctl. Exit codes: 0 success, 1 refused or failed, 2 bad usage.
#include "hotel/settings/schema/databasekind.h"
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>

namespace varizctl {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

struct Context
{
    QStringList args;   // the command's own arguments, the command name removed
    QTextStream& out;   // stdout, UTF-8
    QTextStream& err;   // stderr, UTF-8
    // The command's database kind (Command::database), for DatabaseOption.
    std::optional<variz::DatabaseKind> database = std::nullopt;
};

struct Command
{
    QString name;
    QString synopsis;   // one line for the usage text: "crc32  CRC-32 of standard input"
    std::function<int(Context&)> run;
    // The kind of database the command opens when none is named (the one that holds the
    // tables it reads); none for the commands that open no database or need it named.
    std::optional<variz::DatabaseKind> database = std::nullopt;
    // The command draws text (reports): it runs in a GUI application on the offscreen
    // platform unless QT_QPA_PLATFORM names another.
    bool gui = false;
};

// Registers a command at static-initialisation time.
struct Registrar
{
    explicit Registrar(Command command);
};

const std::vector<Command>& Commands();

// Small helpers shared by the commands.
// Takes "--name value" (or "--name=value") out of args; returns def when absent.
QString takeOption(QStringList& args, const QString& name, const QString& def = {});
bool takeFlag(QStringList& args, const QString& name);
// The value of "--name value" (or "--name=value") when the option is given.
std::optional<QString> takeOptional(QStringList& args, const QString& name);
// Whether args still hold something that looks like an option (unknown, or without value).
bool hasOption(const QStringList& args);

} // namespace varizctl
