#include "varizctl/command.h"
#include "common/core/errors.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/register/registerprotocol.h"
#include "varizctl/ecrdocumento.h"

namespace {

const char* const Usage =
    "uso: varizctl ecr-render --protocol N --kind receipt|prebill|invoice|fiscal-invoice DOCUMENTO.json";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString protocolText = varizctl::takeOption(args, QStringLiteral("--protocol"));
    const std::optional<variz::TECRDocumento> kind = varizctl::EcrKind(varizctl::takeOption(args, QStringLiteral("--kind")));
    bool ok = false;
    const int protocol = protocolText.toInt(&ok);
    if (!ok || !variz::RegisterProtocols::IsKnown(protocol) || !kind || args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    variz::TFattura1 documento;
    varizctl::ReadEcrDocument(args.first(), documento);
    variz::TImpostazioniECR imp;
    imp.protocollo = protocol;
    for (const QString& line : varizctl::DispatchEcr(*kind, documento, imp, true))
        ctx.out << line << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("ecr-render"),
                               QStringLiteral("ecr-render  mostra i comandi che un documento invierebbe al registratore di cassa "
                                              "(--protocol N --kind receipt|prebill|invoice|fiscal-invoice FILE.json)"),
                               run});

} // namespace
