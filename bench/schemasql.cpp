// bench_schema_sql: the input that makes isql-fb create a company database with the same
// schema as `varizctl newdb azienda` - the same statements of the update script, as the
// restore user, with the structure in one transaction and the start rows in a second one
// (rows need their tables committed) - so that newdb.sh can time the two side by side.
//
//   bench_schema_sql script <database>   the isql input, creating <database>
//   bench_schema_sql env                 FIREBIRD=... FIREBIRD_LOCK=... for isql-fb
//   bench_schema_sql user                the restore user (owner of the new database)
#include "common/db/dbaccess.h"
#include "common/db/firebirdenv.h"
#include "common/text/sqlliterals.h"
#include "hotel/settings/schema/databasekind.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/settings/schema/updatescriptreader.h"
#include <QTextStream>
#include <cstdio>

using namespace variz;

namespace {

int script(const QString& database)
{
    QTextStream out(stdout);
    const DatabaseKind kind = DatabaseKind::Azienda;
    out << "SET AUTODDL OFF;\n"
        << "CREATE DATABASE " << QuoteWithChar(database) << " USER " << QuoteWithChar(TDBAccess::DBUsername(dbuRestore))
        << " PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;\n"
        << "CREATE SEQUENCE DBVERSION;\n"
        << "SET GENERATOR DBVERSION TO " << StartingVersion(kind) << ";\n"
        << "GRANT USAGE ON SEQUENCE DBVERSION TO PUBLIC;\n"
        << "COMMIT;\n";
    for (const TDatabaseUpdateStep& step : LoadUpdateSteps(EmbeddedUpdateScript(), KindSection(kind))) {
        out << step.QueryList.join(u'\n') << "\n";
        if (!step.QueryFB3List.isEmpty())
            out << step.QueryFB3List.join(u'\n') << "\n";
        out << "SET GENERATOR DBVERSION TO " << step.DBVersion << ";\nCOMMIT;\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == u"script" && argc == 3)
        return script(QString::fromLocal8Bit(argv[2]));
    if (command == u"env" && argc == 2) {
        QTextStream(stdout) << FirebirdEnv::shellExports() << "\n";
        return 0;
    }
    if (command == u"user" && argc == 2) {
        QTextStream(stdout) << TDBAccess::DBUsername(dbuRestore) << "\n";
        return 0;
    }
    std::fprintf(stderr, "uso: bench_schema_sql script <database> | env | user\n");
    return 2;
}
