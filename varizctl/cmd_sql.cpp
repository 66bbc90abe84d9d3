#include "varizctl/command.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "varizctl/databasecheck.h"
#include "varizctl/dbpasswordoption.h"

namespace {

const char* const UsageText =
    "uso: varizctl sql [--db PERCORSO] [--retries N] [--user UTENTE [--password-file FILE]] \"SQL\"";

// One value per column: tabs and line breaks inside a value are written as escapes so
// that every row stays on one line.
QString cell(const variz::Variant& v)
{
    if (v.isNullOrUnassigned())
        return {};
    QString s = v.toString();
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\t', QStringLiteral("\\t"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'\r', QStringLiteral("\\r"));
    return s;
}

void printHeader(varizctl::Context& ctx, variz::Statement& st)
{
    QStringList header;
    for (int i = 0; i < st.fieldCount(); ++i)
        header << st.fieldName(i);
    ctx.out << header.join(u'\t') << "\n";
}

void printRow(varizctl::Context& ctx, variz::Statement& st)
{
    QStringList row;
    for (int i = 0; i < st.fieldCount(); ++i)
        row << cell(st.field(i));
    ctx.out << row.join(u'\t') << "\n";
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString db =
        varizctl::takeOption(args, QStringLiteral("--db"), varizctl::DefaultDatabaseOf(variz::DatabaseKind::Azienda));
    const QString retriesText = varizctl::takeOption(args, QStringLiteral("--retries"), QStringLiteral("0"));
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    varizctl::DbPasswordOption password;
    if (!password.take(args, ctx.err))
        return varizctl::Usage;
    bool ok = false;
    const int retries = retriesText.toInt(&ok);
    if (!ok || args.size() != 1 || args.first().trimmed().isEmpty() || args.first().startsWith(u'-')) {
        ctx.err << UsageText << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    const QString sql = args.first();

    variz::Connection connection(db, user, password.read());
    varizctl::RequireDatabaseFile(connection);
    connection.connect();

    // A query prints its rows; anything else runs under the retry rule and prints the row it
    // returns, if any ("... RETURNING", EXECUTE PROCEDURE).
    variz::Cursor cursor(connection);
    cursor.setSql(sql);
    const auto kind = cursor.kind();
    if (kind != variz::Statement::Kind::Select && kind != variz::Statement::Kind::SelectForUpdate) {
        cursor.unprepare();
        variz::Statement st(connection);
        st.setSql(sql);
        st.prepare();
        if (retries < 1)
            st.execute();
        else
            variz::TryDSQLExecute(st, retries);
        if (st.fieldCount() > 0 && st.hasRow()) {
            printHeader(ctx, st);
            printRow(ctx, st);
        }
        return varizctl::Ok;
    }
    cursor.open();
    printHeader(ctx, cursor);
    for (; !cursor.eof(); cursor.next())
        printRow(ctx, cursor);
    cursor.close();
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("sql"),
                               QStringLiteral("sql [--db P] [--retries N] \"SQL\"  esegue un'istruzione "
                                              "(una SELECT stampa le righe separate da tabulazioni)"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
