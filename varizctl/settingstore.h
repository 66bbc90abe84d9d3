#pragma once
// The options that setting-get and setting-set share: which configuration database, company,
// workstation and level, and the store loaded from them.
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"
#include "common/db/connection.h"
#include "hotel/settings/params/nomepostazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include <memory>

namespace varizctl {

struct SettingTarget
{
    QString db;
    QString company;
    QString workstation;
    bool workstationLevel = false;

    // Takes the shared options out of args; false (with a message) on a bad level.
    bool take(QStringList& args, QTextStream& err)
    {
        db = takeOption(args, QStringLiteral("--db"), DefaultDatabaseOf(variz::DatabaseKind::Cfg));
        company = takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
        workstation = takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
        const QString level = takeOption(args, QStringLiteral("--level"), QStringLiteral("company"));
        if (level != u"company" && level != u"workstation") {
            err << "livello sconosciuto: " << level << " (company o workstation)\n";
            return false;
        }
        workstationLevel = level == u"workstation";
        return true;
    }

    // Connects and loads the store; raises when the database is missing or not a
    // configuration database, or the company is missing.
    std::unique_ptr<variz::TParametriAzienda> load(variz::Connection& conn) const
    {
        conn.setDatabase(db);
        RequireDatabaseFile(conn);
        conn.connect();
        RequireDatabaseKind(conn, variz::DatabaseKind::Cfg);
        variz::TParametriAzienda::Options options;
        options.postazione = workstation;
        options.allowEmpty = true;
        options.releaseLocks = false;
        return std::make_unique<variz::TParametriAzienda>(company, conn, options);
    }
};

} // namespace varizctl
