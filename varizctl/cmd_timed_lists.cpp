#include "varizctl/command.h"
#include "varizctl/settingstore.h"
#include "hotel/restaurant/config/listinitempoarchivio.h"
#include <QRegularExpression>

namespace {

const char* const Usage =
    "uso: varizctl timed-lists [N off | N DALLE ALLE GIORNI [TAVOLI]] [--check si|no] [--company AZIENDA]\n"
    "       [--db DATABASE_CONFIGURAZIONE] [--company-db DATABASE_AZIENDA]\n"
    "  senza argomenti mostra i listini a tempo; N da 1 a 8, DALLE e ALLE come HH:MM, GIORNI sette cifre 0/1\n"
    "  dal lunedì, TAVOLI codici separati da virgole (nessuno: tutti i tavoli)";

void show(const variz::TListiniTempo& l, QTextStream& out)
{
    for (int n = 1; n <= variz::TListiniTempo::NumeroListini; ++n) {
        const variz::TListinoATempoImpostazione& li = l.listino(n);
        out << "Listino " << n << ": ";
        if (!li.abilita) {
            out << "no\n";
            continue;
        }
        QString giorni;
        for (bool g : li.giorni)
            giorni += g ? u'1' : u'0';
        QStringList tavoli;
        for (int t : l.TavoliScelti(n))
            tavoli << QString::number(t);
        out << "si " << li.dalle << '-' << li.alle << ' ' << giorni;
        if (!tavoli.isEmpty())
            out << " tavoli " << tavoli.join(u',');
        out << '\n';
    }
    out << "Verifica ad ogni apertura tavolo: " << (l.verificaApertura ? "si" : "no") << '\n';
}

// Applies "N off" or "N DALLE ALLE GIORNI [TAVOLI]"; a message when the arguments are wrong
// (bad usage). A table that does not exist is refused like an impossible time: it raises.
QString apply(variz::TListiniTempo& l, const QStringList& args)
{
    bool ok = false;
    const int n = args.at(0).toInt(&ok);
    if (!ok || n < 1 || n > variz::TListiniTempo::NumeroListini)
        return QStringLiteral("listino non valido: %1 (da 1 a 8)").arg(args.at(0));
    if (args.size() == 2 && args.at(1) == u"off") {
        l.SetAbilitato(n, false);
        return {};
    }
    if (args.size() != 4 && args.size() != 5)
        return QString::fromUtf8(Usage);
    static const QRegularExpression giorni(QStringLiteral("^[01]{7}$"));
    if (!giorni.match(args.at(3)).hasMatch())
        return QStringLiteral("giorni non validi: %1 (sette cifre 0/1 dal lunedì)").arg(args.at(3));
    l.SetAbilitato(n, false);   // the list's tables are replaced by those given
    variz::TListinoATempoImpostazione& li = l.listino(n);
    li.abilita = true;
    li.dalle = variz::TListiniTempo::NormalizzaOrario(args.at(1));
    li.alle = variz::TListiniTempo::NormalizzaOrario(args.at(2));
    for (int g = 0; g < 7; ++g)
        li.giorni[g] = args.at(3).at(g) == u'1';
    if (args.size() == 5)
        for (const QString& t : args.at(4).split(u',', Qt::SkipEmptyParts)) {
            const int codice = t.trimmed().toInt(&ok);
            bool presente = false;
            for (const variz::TListinoTempoTavolo& r : l.tavoli())
                presente = presente || (ok && r.listino == n && r.codice == codice);
            if (!presente)
                throw variz::Exception(QStringLiteral("Tavolo inesistente: %1").arg(t));
            l.SetSelezionato(n, codice, true);
        }
    return {};
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::SettingTarget target;
    const bool ok = target.take(args, ctx.err);
    const QString companyDb = varizctl::takeOption(args, QStringLiteral("--company-db"),
                                                   varizctl::DefaultDatabaseOf(variz::DatabaseKind::Azienda));
    const std::optional<QString> check = varizctl::takeOptional(args, QStringLiteral("--check"));
    if (!ok || target.workstationLevel || varizctl::hasOption(args) || args.size() == 1
        || (check && *check != u"si" && *check != u"no")) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    try {
        variz::Connection conn;
        const auto store = target.load(conn);
        variz::Connection azienda(companyDb);
        varizctl::RequireDatabaseFile(azienda);
        azienda.connect();
        varizctl::RequireDatabaseKind(azienda, variz::DatabaseKind::Azienda);

        variz::TListiniTempo l = variz::TListiniTempoArchivio::Carica(*store, azienda);
        if (!args.isEmpty() || check) {
            if (!args.isEmpty()) {
                const QString errore = apply(l, args);
                if (!errore.isEmpty()) {
                    ctx.err << errore << "\n";
                    return varizctl::Usage;
                }
            }
            if (check)
                l.verificaApertura = *check == u"si";
            variz::TListiniTempoArchivio::Salva(l, *store, nullptr);
        }
        show(l, ctx.out);
        return varizctl::Ok;
    } catch (const std::exception& e) {
        ctx.err << QString::fromUtf8(e.what()) << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("timed-lists"),
                               QStringLiteral("timed-lists [N off | N DALLE ALLE GIORNI [TAVOLI]] [--check si|no]  "
                                              "mostra o imposta i listini a tempo"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
