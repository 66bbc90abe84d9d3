#pragma once
// SchemaTemplate: the template database of a kind as the program creates it (CreateNewDatabase:
// owned by the restore user, brought to the supported version by the update script; a
// configuration database with company "AZIENDA" and workstation "POSTAZIONE1"). Built once
// per test run and per update script (see TemplateDatabase); tests and benchmarks work on
// copies of it.
#include "hotel/settings/schema/databasekind.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/settings/schema/updatescriptreader.h"
#include "support/templatedatabase.h"
#include <QString>

namespace variz::test {

inline QString SchemaTemplateWorkstation() { return QStringLiteral("POSTAZIONE1"); }

inline QString SchemaTemplate(DatabaseKind kind)
{
    static const QByteArray script = EmbeddedUpdateScript();
    return TemplateDatabase(QStringLiteral("schema-") + KindSection(kind), script + '\0' + SchemaTemplateWorkstation().toUtf8(),
                            [kind](const QString& path) {
                                NewDatabaseOptions options;
                                options.workstation = SchemaTemplateWorkstation();
                                CreateNewDatabase(path, kind, options);
                            });
}

} // namespace variz::test
