// users-list: the users of the configuration database with their profile and rights, one
// line each (tab-separated name=value pairs after the name and the profile). Passwords are
// never shown.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "hotel/settings/company/utente.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

QString yesNo(bool v)
{
    return v ? QStringLiteral("si") : QStringLiteral("no");
}

QString describe(const variz::TUtente& u)
{
    const std::pair<const char*, bool> flags[] = {
        {"logging", u.logging},
        {"checkaddebiti", u.checkaddebiti},
        {"smartcard", u.smartcard},
        {"gestionelock", u.gestionelock},
        {"disabilita_progr", u.disabilita_progr},
        {"consenti_editorstoaddeb", u.consenti_editorstoaddeb},
        {"disabilita_sconto", u.disabilita_sconto},
        {"disabilita_liberatavolo", u.disabilita_liberatavolo},
        {"disabilita_accorpatavolooccupato", u.disabilita_accorpatavolooccupato},
        {"disabilita_storni", u.disabilita_storni},
        {"disabilita_cambioprezzo", u.disabilita_cambioprezzo},
        {"disabilita_recuperadocumento", u.disabilita_recuperadocumento},
        {"limita_vis_doc_emessi", u.limita_vis_doc_emessi},
        {"disabilita_ricevute", u.disabilita_ricevute},
        {"disabilita_fatture", u.disabilita_fatture},
        {"disabilita_scontrini", u.disabilita_scontrini},
        {"disabilita_proforme", u.disabilita_proforme},
        {"disabilita_preconti", u.disabilita_preconti},
        {"consenti_ChiusureAlBuio", u.consenti_ChiusureAlBuio},
        {"disabilita_SpostaPiatto", u.disabilita_SpostaPiatto},
        {"consenti_Omaggi", u.consenti_Omaggi},
        {"disabilita_ChiusuraECR", u.disabilita_ChiusuraECR},
        {"abilita_ModificaMagazzinoNBR", u.abilita_ModificaMagazzinoNBR},
        {"consenti_AttDisCasseAuto", u.consenti_AttDisCasseAuto},
        {"consenti_SoloVisComanda", u.consenti_SoloVisComanda},
    };
    QStringList parts;
    parts << QStringLiteral("autoselect=%1").arg(u.autoselect) << QStringLiteral("tipocam=%1").arg(u.tipocam);
    for (const auto& [name, value] : flags)
        parts << QString::fromLatin1(name) + u'=' + yesNo(value);
    parts << QStringLiteral("comandi_negati=") + u.menulist.join(u'|');
    return parts.join(u'\t');
}

int run(varizctl::Context& ctx)
{
    varizctl::DatabaseOption database(ctx);
    if (!database.takeOnly(ctx.args, ctx.err, "users-list"))
        return varizctl::Usage;
    try {
        const auto connection = database.connect();
        variz::Connection& conn = *connection;
        QStringList names;
        {
            variz::Cursor cur(conn, QStringLiteral("SELECT USERNAME FROM UTENTI ORDER BY USERNAME"));
            for (cur.open(); !cur.eof(); cur.next())
                names << cur.field(0).toString();
        }
        for (const QString& name : names) {
            variz::TUtente u(&conn);
            u.nome = name;
            if (u.Refresh())
                ctx.out << u.nome << "\t" << u.profilo << "\t" << describe(u) << "\n";
            else
                ctx.out << name << "\t\tdiritti=non leggibili (profilo o file dei diritti mancante o non valido)\n";
        }
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("users-list"),
                               QStringLiteral("users-list  utenti con profilo e diritti (mai le password)"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
