#pragma once
// The sender of the Olivetti ELA protocols (3 and 7) through the maker's driver control.
// That control is a Windows component: here it sits behind IELAControl, whose
// implementation is registered at start-up (none exists on this system, so the sender
// raises until one is registered; tests register a recording fake).
//
// One control per process, initialised once (network activation with "7Ext_Rc_ELANetwork",
// local otherwise); every call locks the device, opens a work session and closes both
// before returning, also on error.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace variz {

struct TRCSendContext;

class IELAControl
{
public:
    virtual ~IELAControl() = default;
    virtual int Initialize(int mode) = 0;   // 1 network activation, 2 local activation
    virtual int LockPeriphericals() = 0;
    virtual int UnlockPeriphericals() = 0;
    virtual int BeginWorkSession() = 0;
    virtual int EndWorkSession() = 0;
    virtual int SendCommand(const QString& cmdString, QString& extraInfo) = 0;
    virtual int DirectIO(QString& elaString) = 0;
};

using ELAControlFactory = std::function<std::unique_ptr<IELAControl>()>;
// Registers the factory of the process's control (nullptr: none); forgets the control made
// so far, so the next call creates and initialises a new one.
void RegisterELAControlFactory(ELAControlFactory factory);

// Sends the DirectIO lines (when given), then the commands: "<_FORZA__PAUSA_>" pauses
// 5 seconds; "<_DIRECTIOCOMMAND>...</_DIRECTIOCOMMAND>" (tags in any case) goes through
// DirectIO without its tags; anything else through SendCommand. Raises on every ELA error.
void InviaComandiELA(const QStringList& commands, const QStringList* directIO, const TRCSendContext& context);

} // namespace variz
