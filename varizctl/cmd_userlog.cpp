#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/log/userlog.h"
#include "common/log/userlogquery.h"
#include <QDateTime>
#include <optional>

namespace {

const char* const UsageText =
    "uso: varizctl userlog [--db PERCORSO] [--db-user U] [--password-file FILE] [--user UTENTE] [--company AZIENDA] "
    "[--kind N] "
    "[--from DATA] [--to DATA]\n"
    "  DATA: gg/mm/aaaa [hh:nn[:ss]] oppure aaaa-mm-gg[Thh:mm[:ss]]; una data senza ora in --to "
    "comprende tutto il giorno";

// A date with or without the time; endOfDay moves a bare date to its last millisecond.
std::optional<variz::TDateTime> ParseWhen(const QString& text, bool endOfDay)
{
    const QString t = text.trimmed();
    bool dateOnly = !t.contains(u':');
    variz::TDateTime value = 0;
    if (!variz::TryStrToDateTime(t, value, variz::TFormatSettings::Italian())) {
        QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
        if (!iso.isValid()) {
            const QDate d = QDate::fromString(t, Qt::ISODate);
            if (!d.isValid())
                return std::nullopt;
            iso = QDateTime(d, QTime(0, 0));
            dateOnly = true;
        }
        value = variz::ToDateTime(iso);
    }
    if (dateOnly && endOfDay)
        value = variz::DateOf(value) + variz::EncodeTime(23, 59, 59, 999);
    return value;
}

// One line per row: tabs and line breaks inside a value written as escapes.
QString Cell(QString s)
{
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\t', QStringLiteral("\\t"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'\r', QStringLiteral("\\r"));
    return s;
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    variz::UserLogQuery query;
    bool bad = false;
    if (const auto u = varizctl::takeOptional(args, QStringLiteral("--user")))
        query.utente = *u;
    if (const auto c = varizctl::takeOptional(args, QStringLiteral("--company")))
        query.azienda = *c;
    const QString kind = varizctl::takeOption(args, QStringLiteral("--kind"));
    if (!kind.isEmpty()) {
        bool ok = false;
        query.tipo = kind.toInt(&ok);
        bad = bad || !ok;
    }
    const QString from = varizctl::takeOption(args, QStringLiteral("--from"));
    if (!from.isEmpty()) {
        query.from = ParseWhen(from, false);
        bad = bad || !query.from;
    }
    const QString to = varizctl::takeOption(args, QStringLiteral("--to"));
    if (!to.isEmpty()) {
        query.to = ParseWhen(to, true);
        bad = bad || !query.to;
    }
    if (bad || !args.isEmpty()) {
        ctx.err << UsageText << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }

    const auto connection = database.connect();
    variz::Connection& conn = *connection;
    const auto rows = query.run(conn);
    const auto& fs = variz::TFormatSettings::Italian();
    ctx.out << "DATAORA\tAZIENDA\tTIPO\tUTENTE\tDESCRIZIONE\tCODICEPRENOTAZ\n";
    for (const auto& r : rows) {
        const QString when = r.dataOra.isNullOrUnassigned()
                                 ? QString()
                                 : variz::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"),
                                                         r.dataOra.toDateTime(), fs);
        QString label = variz::TLogs::KindLabel(r.tipo);
        if (label.isEmpty())
            label = QString::number(r.tipo);
        ctx.out << when << '\t' << Cell(r.azienda) << '\t' << Cell(label) << '\t' << Cell(r.utente) << '\t'
                << Cell(r.descrizione) << '\t'
                << (r.prenotazione.isNullOrUnassigned() ? QString() : r.prenotazione.toString()) << "\n";
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("userlog"),
                               QStringLiteral("userlog [--user U] [--company A] [--kind N] [--from DATA] [--to DATA]  "
                                              "elenca il registro delle attività (TBLOG)"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
