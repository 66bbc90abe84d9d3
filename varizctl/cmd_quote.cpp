// quote: prices a stay on every price list marked for quotes, as the quote dialog does, and
// prints the total of each list and product (or package). Availability questions are answered
// "yes": the quote is printed whatever the rooms free.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/quotepreventivo.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QDate>

namespace {

const char* const kUsage =
    "uso: varizctl quote --from AAAA-MM-GG --to AAAA-MM-GG [--pax TIPO=N...] [--packages] "
    "[--mode pax|cam|room] [--room-type CODICE] [--sup N=QTA...] [--discount PERC] "
    "[--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
    "  TIPO è l'ID o la descrizione del tipo occupante; N del supplemento è la sua posizione (da 1).";

// Prints messages on stderr and goes on at every question.
class CtlPrompts : public variz::PromptService
{
public:
    explicit CtlPrompts(QTextStream& err) : m_err(err) {}
    int messageDlg(const QString& message, variz::MsgDlgType, variz::MsgDlgButtons) override
    {
        m_err << message << "\n";
        return variz::mrOk;
    }
    bool confirm(const QString& question, bool, bool) override
    {
        m_err << question.trimmed() << " Sì\n";
        return true;
    }
    void message(const QString& text, bool, bool) override
    {
        m_err << text << "\n";
        m_failed = true;
    }
    bool inputValue(const QString&, QString&, int, int) override { return false; }
    void setBusy(bool) override {}
    bool failed() const { return m_failed; }

private:
    QTextStream& m_err;
    bool m_failed = false;
};

// "A=B" pairs from every "--name" option and the plain words following it.
QStringList takePairs(QStringList& args, const QString& name)
{
    QStringList pairs;
    for (int i = 0; i < args.size();) {
        if (args[i] != name) {
            ++i;
            continue;
        }
        args.removeAt(i);
        while (i < args.size() && !args[i].startsWith(QStringLiteral("--")))
            pairs << args.takeAt(i);
    }
    return pairs;
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QDate dal = QDate::fromString(varizctl::takeOption(args, QStringLiteral("--from")), Qt::ISODate);
    const QDate al = QDate::fromString(varizctl::takeOption(args, QStringLiteral("--to")), Qt::ISODate);
    const QStringList pax = takePairs(args, QStringLiteral("--pax"));
    const QStringList sup = takePairs(args, QStringLiteral("--sup"));
    const bool pacchetti = varizctl::takeFlag(args, QStringLiteral("--packages"));
    const QString modo = varizctl::takeOption(args, QStringLiteral("--mode"), QStringLiteral("pax"));
    const QString tipoCamera = varizctl::takeOption(args, QStringLiteral("--room-type"));
    const QString sconto = varizctl::takeOption(args, QStringLiteral("--discount"), QStringLiteral("0"));
    const bool modoValido = modo == u"pax" || modo == u"cam" || (modo == u"room" && pacchetti);
    if (!dal.isValid() || !al.isValid() || !args.isEmpty() || !modoValido) {
        ctx.err << kUsage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    CtlPrompts prompts(ctx.err);
    variz::SetPromptService(&prompts);
    struct Restore
    {
        ~Restore() { variz::SetPromptService(nullptr); }
    } restore;
    try {
        const auto connection = database.connect();
        variz::TdmHotel dm(connection.get(), connection.get());
        variz::TPreventivoPrenotaz q(dm);
        q.SetUsaPacchetto(pacchetti);
        q.SetModalita(modo == u"pax"   ? variz::TModalitaRicerca::mrPax
                      : modo == u"cam" ? variz::TModalitaRicerca::mrCam
                                       : variz::TModalitaRicerca::mrFissoaCam);
        q.Arrivo = variz::ToDateTime(dal);
        q.Partenza = variz::ToDateTime(al);
        q.Sconto = sconto;
        for (const QString& p : pax) {
            const QString tipo = p.section(u'=', 0, 0);
            bool ok = false;
            const int n = p.section(u'=', 1).toInt(&ok);
            auto it = std::find_if(q.Pax.begin(), q.Pax.end(), [&](const auto& r) {
                return QString::number(r.tipo.Id) == tipo ||
                       r.tipo.Descrizione.compare(tipo, Qt::CaseInsensitive) == 0;
            });
            if (!ok || n < 0 || it == q.Pax.end()) {
                ctx.err << "Tipo occupante non valido: " << p << "\n";
                return varizctl::Usage;
            }
            it->numero = n;
        }
        for (const QString& s : sup) {
            bool ok1 = false, ok2 = false;
            const int riga = s.section(u'=', 0, 0).toInt(&ok1);
            const int n = s.section(u'=', 1).toInt(&ok2);
            if (!ok1 || !ok2 || n < 0 || riga < 1 || riga > int(q.Supplementi.size()) || pacchetti) {
                ctx.err << "Supplemento non valido: " << s << "\n";
                return varizctl::Usage;
            }
            q.Supplementi[size_t(riga - 1)].quantita = n;
        }
        if (!tipoCamera.isEmpty()) {
            for (size_t i = 0; i < q.TipiCamera.size(); ++i)
                if (QString::number(q.TipiCamera[i].codice) == tipoCamera)
                    q.TipoCameraScelto = int(i);
        }
        if (!q.CalcolaPreventivo(true) || prompts.failed())
            return varizctl::Failed;
        const auto& fs = variz::TFormatSettings::Italian();
        ctx.out << q.Riepilogo().trimmed() << "\n";
        for (const auto& l : q.Preventivi())
            for (const auto& p : q.PrevPrezzi()) {
                if (p.idListino != l.codice)
                    continue;
                ctx.out << l.codice << "\t" << l.descrizione << "\t" << p.codItem << "\t" << p.descItem
                        << "\t" << variz::FormatFloat(QStringLiteral("0.00"), p.totale, fs);
                if (!pacchetti)
                    ctx.out << "\t" << variz::FormatFloat(QStringLiteral("0.00"), p.totaleGG, fs);
                ctx.out << "\n";
            }
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar
    reg({QStringLiteral("quote"),
         QStringLiteral("quote --from D --to D --pax TIPO=N...  preventivo del soggiorno: totali "
                        "per listino e prodotto o pacchetto"),
         run, variz::DatabaseKind::Azienda});

} // namespace
