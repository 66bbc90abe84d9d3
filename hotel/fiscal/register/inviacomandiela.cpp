#include "hotel/fiscal/register/inviacomandiela.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/rccancelsource.h"
#include "hotel/fiscal/register/rccore.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include <mutex>

namespace variz {

namespace {

struct ElaState
{
    std::mutex mutex;
    ELAControlFactory factory;
    std::unique_ptr<IELAControl> control;
    bool initialised = false;
};

ElaState& state()
{
    static ElaState s;
    return s;
}

// The session's waits and its hold on the register, as every register link has them.
class ElaSession : public TRCCore
{
public:
    QString ClassName() const override { return QStringLiteral("ELA"); }
    void Connect() override {}
    void Disconnect() override {}
    bool Connected() const override { return true; }
    void Wait(int ms) const { Pause(ms); }
    using TRCCore::Operation;

protected:
    QString RegisterKey() const override { return QStringLiteral("ela"); }
};

constexpr int ForcedPauseMs = 5000;
constexpr int LockAttempts = 3;
constexpr int LockRetryMs = 1000;
constexpr int DirectIOPauseMs = 50;

bool isPaperCode(int code)
{
    return code == 1007 || (code >= 1010 && code <= 1017);
}

bool isClosureCode(int code)
{
    return code == 1039 || code == 3022;
}

// The texts of the codes that mean the same at the session's opening and for a command.
void raiseKnownCode(int code)
{
    if (isPaperCode(code))
        throw Exception(QStringLiteral("Errore (%1): controllare rotoli carta stampante").arg(code));
    if (isClosureCode(code))
        throw Exception(QStringLiteral("Chiusura fiscale interrotta: sono trascorsi oltre 2 giorni dall'ultima chiusura "
                                       "effettuata!\r\nRipetere l'operazione se si vuole portare a termine la chiusura "
                                       "fiscale. (%1)").arg(code));
}

IELAControl& initialisedControl(const TRCSendContext& context)
{
    ElaState& s = state();
    if (s.control && s.initialised)
        return *s.control;
    if (!s.factory)
        throw Exception(QStringLiteral("Il driver ELA non è disponibile su questo sistema."));
    s.control = s.factory();
    const bool network = context.BoolParam(QStringLiteral("7Ext_Rc_ELANetwork"), false);
    if (!s.control || s.control->Initialize(network ? 1 : 2) != 0) {
        s.control.reset();
        throw Exception(network ? QStringLiteral("Errore inizializzazione ELA NetworkActivation")
                                : QStringLiteral("Errore inizializzazione ELA LocalActivation"));
    }
    s.initialised = true;
    return *s.control;
}

const QString DirectIOOpen = QStringLiteral("<_DIRECTIOCOMMAND>");
const QString DirectIOClose = QStringLiteral("</_DIRECTIOCOMMAND>");

} // namespace

void RegisterELAControlFactory(ELAControlFactory factory)
{
    ElaState& s = state();
    std::lock_guard lock(s.mutex);
    s.factory = std::move(factory);
    s.control.reset();
    s.initialised = false;
}

void InviaComandiELA(const QStringList& commands, const QStringList* directIO, const TRCSendContext& context)
{
    ElaSession session;
    TRCCancelSource::Attach attach(context.cancel, session);
    ElaSession::Operation op(session);
    std::lock_guard lock(state().mutex);
    IELAControl& ela = initialisedControl(context);

    for (int attempt = 1; ela.LockPeriphericals() != 0; ++attempt) {
        if (attempt >= LockAttempts)
            throw Exception(QStringLiteral("Impossibile accedere alla periferica ELA"));
        session.Wait(LockRetryMs);
    }
    const int opened = ela.BeginWorkSession();
    struct Closer
    {
        IELAControl& ela;
        ~Closer()
        {
            ela.EndWorkSession();
            ela.UnlockPeriphericals();
        }
    } closer{ela};
    if (opened != 0) {
        raiseKnownCode(opened);
        throw Exception(QStringLiteral("Errore apertura sessione di lavoro ELA (%1)").arg(opened));
    }

    if (directIO) {
        for (const QString& line : *directIO) {
            QString text = line;
            const int result = ela.DirectIO(text);
            if (result < 0)
                throw Exception(QStringLiteral("Errore invio comando DirectIO ELA (error code %1): \r\n\r\n%2").arg(result).arg(line));
            session.Wait(DirectIOPauseMs);
        }
    }
    for (const QString& command : commands) {
        if (command == QLatin1String("<_FORZA__PAUSA_>")) {
            session.Wait(ForcedPauseMs);
            continue;
        }
        if (command.startsWith(DirectIOOpen, Qt::CaseInsensitive) && command.endsWith(DirectIOClose, Qt::CaseInsensitive)
            && command.size() >= DirectIOOpen.size() + DirectIOClose.size()) {
            QString inner = command.mid(DirectIOOpen.size(), command.size() - DirectIOOpen.size() - DirectIOClose.size());
            ela.DirectIO(inner);
            continue;
        }
        QString extraInfo;
        const int result = ela.SendCommand(command, extraInfo);
        if (result == 0)
            continue;
        raiseKnownCode(result);
        throw Exception(QStringLiteral("Errore invio comando ELA (error code %1): \r\n\r\n%2").arg(result).arg(command));
    }
}

} // namespace variz
