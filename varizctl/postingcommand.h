#pragma once
// The frame of the posting commands: the company database (--db), the configuration database
// (--config) with the company (--company) and workstation (--workstation) whose settings the
// posting reads, loaded as the program loads them at start-up (which also frees the posting
// lock that a stopped session of this workstation left behind), and the working date
// (--date yyyy-mm-dd, default today).
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/posting.h"
#include "hotel/settings/params/nomepostazione.h"
#include "varizctl/programsettings.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QDate>
#include <functional>

namespace varizctl {

struct PostingTarget
{
    explicit PostingTarget(const Context& ctx) : database(ctx) {}

    DatabaseOption database;
    QString config;
    QString company;
    QString workstation;
    std::optional<variz::TDateTime> oggi;

    // Takes the options out of args; false (with the reason on err) on a bad one.
    bool take(QStringList& args, QTextStream& err)
    {
        if (!database.take(args, err))
            return false;
        config = takeOption(args, QStringLiteral("--config"), DefaultDatabaseOf(variz::DatabaseKind::Cfg));
        company = takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
        workstation = takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
        if (const auto date = takeOptional(args, QStringLiteral("--date"))) {
            const QDate d = QDate::fromString(*date, Qt::ISODate);
            if (!d.isValid()) {
                err << "data non valida: " << *date << " (AAAA-MM-GG)\n";
                return false;
            }
            oggi = variz::ToDateTime(d);
        }
        return true;
    }

    // Runs the posting with the options the command sets; op prints its result.
    int run(Context& ctx, const std::function<void(variz::TdmHotel&, variz::TAddebitaPensione::Opzioni&)>& prepare,
            const std::function<void(const variz::TAddebitaPensione::Esito&)>& report) const
    {
        variz::ScriptedPromptService prompts;
        variz::SetPromptService(&prompts);
        try {
            const auto companyConn = database.connect();
            DatabaseOption configDatabase = database;
            configDatabase.kind = variz::DatabaseKind::Cfg;
            configDatabase.db = config;
            const auto configConn = configDatabase.connect();
            varizctl::ProgramSettingsOptions so;
            so.company = company;
            so.workstation = workstation;
            so.applicationName = QStringLiteral("Variz");
            so.prgVersion = 1;
            so.user = QStringLiteral("VARIZCTL");
            so.companyConn = companyConn.get();
            so.releaseLocks = true;
            varizctl::ProgramSettings settings(*configConn, so);
            variz::TParametri& parametri = settings.parametri();
            variz::SetParametri(&parametri);
            struct Unset
            {
                ~Unset() { variz::SetParametri(nullptr); }
            } unset;

            variz::TdmHotel dm(companyConn.get(), configConn.get());
            const variz::TPostingImpostazioni imp = variz::TPostingImpostazioni::FromParametri(parametri);
            variz::TAddebitaPensione::Opzioni opz;
            opz.oggi = oggi;
            prepare(dm, opz);
            variz::TAddebitaPensione posting(dm, imp);
            const auto esito = posting.addebita_pensione(opz);
            variz::SetPromptService(nullptr);
            report(esito);
            return Ok;
        } catch (const variz::Exception& e) {
            variz::SetPromptService(nullptr);
            ctx.err << e.message() << "\n";
            return Failed;
        }
    }
};

} // namespace varizctl
