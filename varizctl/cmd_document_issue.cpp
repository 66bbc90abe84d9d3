// document-issue: issues a document described by a JSON file through the same issue model
// and checks as the document window, unattended (questions answered No, no printer, no
// payment terminal), and records it as the window's caller does.
//
//   {"kind": 0, "series": 1, "customer": 3, "agency": 0, "branch": 0, "notes": "...",
//    "lines": [{"description": "Pernottamento", "amount": "122.00", "vat": 1}],
//    "payments": [{"type": 11, "amount": "122.00"}]}
//
// kind is the entry of the kind list (0 headed receipt, 1 receipt, 2 invoice, 3 and 4
// pro-formas); vat is the ALIQUOTEIVA id; amounts are decimal texts or numbers.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/reports/documents/emissionedocumento.h"
#include "hotel/reports/documents/registrazioneemissione.h"
#include "hotel/settings/company/azienda.h"
#include "varizctl/programsettings.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/settings/params/nomepostazione.h"
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"
#include "varizctl/databaseoption.h"
#include <QFile>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const char* const Usage = "uso: varizctl document-issue FILE.json [--db DATABASE] [--config DATABASE_CONFIGURAZIONE] "
                          "[--company AZIENDA] [--workstation POSTAZIONE] [--db-user U] [--password-file FILE]";

variz::Currency importo(const json& j, const char* campo)
{
    if (!j.contains(campo))
        throw variz::Exception(QStringLiteral("Importo \"%1\" mancante.").arg(QLatin1String(campo)));
    const json& v = j.at(campo);
    const QString testo = v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
    const auto c = variz::Currency::parse(testo.trimmed());
    if (!c)
        throw variz::Exception(QStringLiteral("Importo non valido: %1").arg(testo));
    return *c;
}

int intero(const json& j, const char* campo, int def)
{
    return j.contains(campo) && j.at(campo).is_number_integer() ? j.at(campo).get<int>() : def;
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString config = varizctl::takeOption(args, QStringLiteral("--config"),
                                                varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    const QString workstation = varizctl::takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << Usage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        ctx.err << "File non leggibile: " << args.first() << "\n";
        return varizctl::Failed;
    }
    const json doc = json::parse(file.readAll().toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("lines") || !doc.at("lines").is_array()) {
        ctx.err << "Descrizione del documento non valida: " << args.first() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        variz::Connection& conn = *connection;
        varizctl::DatabaseOption configDatabase = database;
        configDatabase.kind = variz::DatabaseKind::Cfg;
        configDatabase.db = config;
        const auto cfg = configDatabase.connect();
        varizctl::ProgramSettingsOptions so;
        so.company = company;
        so.workstation = workstation;
        so.prgVersion = 1;
        so.companyConn = &conn;
        varizctl::ProgramSettings settings(*cfg, so);
        variz::TParametriAzienda& store = settings.azienda();
        variz::TParametri& parametri = settings.parametri();
        variz::TAziendaContext ac;
        ac.company = &conn;
        ac.config = cfg.get();
        ac.parametri = &store;
        ac.nomeAzienda = company;
        ac.idPostazione = workstation;
        ac.registerClient = false;
        variz::TAzienda azienda(ac);

        std::vector<variz::TLineaEmissione> linee;
        variz::Currency totale;
        for (const json& l : doc.at("lines")) {
            variz::TLineaEmissione linea;
            linea.descrizione = QString::fromStdString(l.value("description", std::string()));
            linea.importo = importo(l, "amount");
            linea.reparto = intero(l, "vat", 1);
            const variz::Variant aliquota = variz::SQLValueConn(conn, QStringLiteral("SELECT ALIQUOTA FROM ALIQUOTEIVA WHERE ID = :ID"),
                                                                variz::SqlParamMap{{QStringLiteral("ID"), linea.reparto}});
            if (aliquota.isNullOrUnassigned())
                throw variz::Exception(QStringLiteral("Aliquota IVA %1 inesistente.").arg(linea.reparto));
            linea.aliquota = aliquota.toCurrency();
            totale += linea.importo;
            linee.push_back(linea);
        }

        const variz::TImpostazioniEmissione imp =
            variz::TImpostazioniEmissione::Da(parametri, store.Postazione(), 39);
        variz::TEmissioneDocumento e(azienda, imp);
        e.WebCheckOut = true; // unattended: no printer choice, no payment terminal
        e.totaleDocumento = totale;
        e.agenzia = intero(doc, "agency", 0);
        e.sede = intero(doc, "branch", 0);
        e.codCliente = intero(doc, "customer", -1);
        e.no_cliente = e.codCliente < 1;
        e.Inizializza(conn, false);
        e.SetTipoDocIndex(intero(doc, "kind", 0));
        if (doc.contains("series"))
            e.cbxSezionaleClick(intero(doc, "series", -1));
        e.note = QString::fromStdString(doc.value("notes", std::string()));
        if (doc.contains("payments"))
            for (const json& p : doc.at("payments")) {
                const int id = intero(p, "type", -1);
                const variz::TTipoPagamento* tipo = e.TrovaTipoPagamento(id);
                if (!tipo)
                    throw variz::Exception(QStringLiteral("Tipo di pagamento %1 inesistente.").arg(id));
                e.AggiungiPagamento(tipo, importo(p, "amount"));
            }
        if (e.btnContoStampaClick() != variz::mrOk) {
            ctx.err << "Documento non emesso.\n";
            return varizctl::Failed;
        }
        variz::TImpostazioniDocumenti impDoc = variz::TImpostazioniDocumenti::FromParametri(parametri);
        impDoc.postazione = workstation;
        const QString numero = e.lblNumDoc();
        const int codice = variz::RegistraEmissione(azienda, conn, impDoc, e, linee);
        ctx.out << "documento " << (numero.isEmpty() ? QStringLiteral("senza numero") : numero) << " registrato (codice "
                << codice << ")\n";
        return varizctl::Ok;
    } catch (const variz::Exception& ex) {
        ctx.err << ex.message() << "\n";
        return varizctl::Failed;
    } catch (const std::exception& ex) {
        ctx.err << ex.what() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("document-issue"),
                               QStringLiteral("document-issue FILE.json  emette e registra un documento descritto in JSON"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
