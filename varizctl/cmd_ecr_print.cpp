#include "varizctl/command.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/settings/params/nomepostazione.h"
#include "varizctl/programsettings.h"
#include "varizctl/databasecheck.h"
#include "varizctl/ecrdocumento.h"

namespace {

const char* const Usage =
    "uso: varizctl ecr-print --kind receipt|prebill|invoice|fiscal-invoice [--db DATABASE_CONFIGURAZIONE] "
    "[--company-db DATABASE_AZIENDA] [--company AZIENDA] [--workstation POSTAZIONE] DOCUMENTO.json";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const std::optional<variz::TECRDocumento> kind = varizctl::EcrKind(varizctl::takeOption(args, QStringLiteral("--kind")));
    const QString db =
        varizctl::takeOption(args, QStringLiteral("--db"), varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    // The company tables the renderers read as the program does: departments, payment types,
    // VAT rates, and the agency that says whether an invoice gets the courtesy lines.
    const QString companyDb = varizctl::takeOption(args, QStringLiteral("--company-db"),
                                                   varizctl::DefaultDatabaseOf(variz::DatabaseKind::Azienda));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    const QString workstation = varizctl::takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
    if (!kind || args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    variz::TFattura1 documento;
    varizctl::ReadEcrDocument(args.first(), documento);

    variz::Connection conn(db);
    varizctl::RequireDatabaseFile(conn);
    conn.connect();
    varizctl::RequireDatabaseKind(conn, variz::DatabaseKind::Cfg);
    // The register settings are the same in every edition.
    varizctl::ProgramSettings settings(conn, company, workstation);
    variz::TParametri& parametri = settings.parametri();
    const variz::TImpostazioniECR imp = variz::TImpostazioniECR::FromParametri(parametri);
    if (!imp.collegamentoAttivo) {
        ctx.err << "ecr-print: il collegamento del registratore di cassa non è attivo (impostazioni della postazione "
                << workstation << ")\n";
        return varizctl::Failed;
    }
    variz::Connection aziendaConn(companyDb);
    varizctl::RequireDatabaseFile(aziendaConn);
    aziendaConn.connect();
    varizctl::RequireDatabaseKind(aziendaConn, variz::DatabaseKind::Azienda);
    const QStringList lines = varizctl::DispatchEcr(*kind, documento, imp, false, &aziendaConn);
    for (const QString& line : lines)
        ctx.out << line << "\n";
    if (documento.fiscalReceiptNumber > 0)
        ctx.out << "scontrino " << documento.fiscalReceiptNumber << ", chiusura " << documento.ZReportNumber << "\n";
    ctx.out << "documento inviato al registratore di cassa (protocollo " << imp.protocollo << ")\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("ecr-print"),
                               QStringLiteral("ecr-print  invia un documento al registratore di cassa configurato "
                                              "(--kind K [--db D] [--company-db D] [--company A] [--workstation P] FILE.json)"),
                               run});

} // namespace
