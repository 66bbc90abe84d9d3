// pos-closure: the day closure of the workstation's card terminal (HR_Ingenico_* settings of
// the workstation), as the accounting closure's "Chiusura POS" runs it. Prints the terminal's
// and the acquirer's totals and the receipt lines the terminal hands over.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "hotel/payments/terminals/impostazionipos.h"
#include "hotel/payments/terminals/toperazioneposdiretta.h"
#include "hotel/settings/params/nomepostazione.h"
#include "varizctl/programsettings.h"
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"

namespace {

const char* const Usage =
    "uso: varizctl pos-closure [--db DATABASE_CONFIGURAZIONE] [--company AZIENDA] [--workstation POSTAZIONE]";

variz::TImpostazioniPOS ImpostazioniPOS(const variz::TParametri& p)
{
    variz::TImpostazioniPOS imp;
    imp.attivo = p.ingenico_Attivo;
    imp.ip = p.ingenico_IP;
    imp.porta = quint16(p.ingenico_Porta > 0 && p.ingenico_Porta <= 65535 ? p.ingenico_Porta : 0);
    imp.idTerminale = p.ingenico_IDTerminale;
    imp.idEcr = p.ingenico_IDECR;
    imp.ticket2Ecr = p.ingenico_Ticket2ECR;
    imp.destStampa = p.ingenico_DestStampa;
    imp.prot37 = p.ingenico_Prot37;
    imp.smacAttivo = p.ingenico_SMACAttivo;
    imp.smacScontrino = p.ingenico_SMACScontrino;
    imp.smacDestStampa = p.ingenico_SMACDestStampa;
    imp.smacCopie = p.ingenico_SMACCopie;
    return imp;
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString db =
        varizctl::takeOption(args, QStringLiteral("--db"), varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    const QString workstation = varizctl::takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
    if (!args.isEmpty()) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    variz::Connection conn(db);
    varizctl::RequireDatabaseFile(conn);
    conn.connect();
    varizctl::RequireDatabaseKind(conn, variz::DatabaseKind::Cfg);
    varizctl::ProgramSettings settings(conn, company, workstation);
    variz::TParametri& parametri = settings.parametri();

    variz::TOperazionePOSDiretta terminale;
    const auto esito = terminale.Esegui(ImpostazioniPOS(parametri), variz::toChiusura, {}, 0);
    if (!esito->Successful) {
        ctx.err << "pos-closure: " << esito->ErrorMessage << "\n";
        return varizctl::Failed;
    }
    const variz::TFormatSettings& fs = variz::TFormatSettings::Italian();
    ctx.out << "Chiusura POS eseguita\n";
    if (const auto* ch = dynamic_cast<const variz::TIngenicoEthClosureResult*>(esito.get()))
        ctx.out << "totale terminale\t" << variz::CurrToStrF(ch->TerminalTotal, variz::FloatFormat::Number, 2, fs)
                << "\ntotale host\t" << variz::CurrToStrF(ch->HostTotal, variz::FloatFormat::Number, 2, fs) << "\n";
    for (const QString& riga : esito->Ticket)
        ctx.out << riga << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("pos-closure"),
                               QStringLiteral("pos-closure  chiusura giornaliera del terminale POS della postazione "
                                              "([--db D] [--company A] [--workstation P])"),
                               run});

} // namespace
