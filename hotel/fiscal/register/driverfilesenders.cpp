#include "hotel/fiscal/register/driverfilesenders.h"
#include "common/core/prompt.h"
#include "hotel/fiscal/register/rccancelsource.h"
#include "hotel/fiscal/register/rcdriverexchange.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include <QFile>

namespace variz {

namespace {

// The busy indication for the length of a wait, unless the caller keeps it off.
class BusyIndication
{
public:
    explicit BusyIndication(bool show) : m_show(show) { if (m_show) MostraAttesa(true); }
    ~BusyIndication() { off(); }
    void off()
    {
        if (m_show)
            MostraAttesa(false);
        m_show = false;
    }

private:
    bool m_show;
};

QString quoted(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(path);
}

} // namespace

void InviaComandiRCH(QStringList& commands, bool quiet, const TRCSendContext& context)
{
    const QString input = context.ExchangeFile(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("Scontrino.inp"));
    const QString output = context.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("Scontrino.out"));
    const QString program = context.StringParam(QStringLiteral("7Ext_Rc_FileExe"), QString::fromLatin1(RchDriverProgram));

    const int n = int(commands.size());
    QStringList lines = commands;
    if (context.BoolParam(QStringLiteral("7Ext_Rc_RCHEthernet"), false)) {
        const QString ip = context.StringParam(QStringLiteral("7Ext_Rc_RCHEthernetIP"), QString());
        if (!ip.isEmpty())
            lines.prepend(ip);
    } else {
        const QString port = context.link.port;
        // "COM3" names the line by its number; the driver reads the number alone.
        const QString line = port.size() > 3 ? port.mid(3, 99) : port;
        lines = QStringList{line, QStringLiteral("9600,N,8,1"), QString::number(n)} + commands;
    }

    TRCDriverExchange exchange(input, context.WaitBoundMs());
    TRCCancelSource::Attach attach(context.cancel, exchange);
    exchange.Begin();
    exchange.RemoveFile(output);
    exchange.WriteLines(input, lines);
    {
        BusyIndication busy(!quiet);
        exchange.RunProgram(program, QString());
    }
    exchange.Wait(100);
    commands.clear();
    if (!TRCDriverExchange::ReadLines(output, commands))
        RaiseErroreCollegamentoECR(QStringLiteral("nessuna risposta dal programma %1.").arg(program));
    const QString answer = commands.size() > 1 ? commands[1] : QString();
    if (answer != QLatin1String("OK"))
        RaiseErroreCollegamentoECR(answer.isEmpty() ? QStringLiteral("risposta del driver incompleta.") : answer);
}

void InviaComandiFileScambio(QStringList& commands, bool quiet, const TRCSendContext& context)
{
    const QStringList lines = commands;
    commands.clear();
    const QString input = context.ExchangeFile(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("scontrino.inp"));
    const QString output = context.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("scontrino.out"));

    TRCDriverExchange exchange(input, context.WaitBoundMs());
    TRCCancelSource::Attach attach(context.cancel, exchange);
    exchange.Begin();
    exchange.RemoveFile(output);
    if (!exchange.WaitFile(input, false)) {
        // Left by a run that ended without withdrawing it: a driver started later must not
        // print it unseen, before or after this one.
        QFile::remove(input);
        RaiseErroreCollegamentoECR(QStringLiteral("il driver non ha preso in carico la richiesta precedente (driver non in funzione o bloccato)."));
    }
    exchange.WriteLines(input, lines);

    QStringList answer;
    {
        BusyIndication busy(!quiet);
        bool answered = false;
        try {
            answered = exchange.WaitFile(output, true);
        } catch (...) {
            QFile::remove(input);   // never printed later, unseen
            throw;
        }
        if (!answered) {
            // A request the driver never took is withdrawn; one it took has an unknown
            // outcome, which the caller must not take for a failure to print.
            const bool taken = !QFile::exists(input) || !QFile::remove(input);
            RaiseErroreCollegamentoECR(taken ? QStringLiteral("nessuna risposta dal driver (esito della stampa sconosciuto).")
                                             : QStringLiteral("il driver non ha preso in carico la richiesta (driver non in funzione o bloccato)."));
        }
        // The driver may still be writing.
        if (!exchange.ReadLinesWithin(output, answer))
            RaiseErroreCollegamentoECR(QStringLiteral("impossibile leggere il file %1.").arg(output));
    }
    if (!answer.isEmpty() && !answer.first().isEmpty())
        RaiseErroreCollegamentoECR(answer.first());
}

void InviaComandiFileEseguibile(const QStringList& commands, const TRCSendContext& context)
{
    const QString input = context.ExchangeFile(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("Scontr.txt"));
    const QString program = context.StringParam(QStringLiteral("7Ext_Rc_FileExe"), QString::fromLatin1(WincorDriverProgram));
    TRCDriverExchange exchange(input, context.WaitBoundMs());
    TRCCancelSource::Attach attach(context.cancel, exchange);
    exchange.Begin();
    exchange.WriteLines(input, commands);
    BusyIndication busy(true);
    exchange.RunProgram(program, quoted(input));
}

} // namespace variz
