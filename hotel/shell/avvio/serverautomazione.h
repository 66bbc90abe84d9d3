#pragma once
// IServerAutomazione: what start-up tells the automation servers (which live in their own
// modules): that the program's objects exist (SetServerReady) and that the start completed.
// Until those servers are part of the build, TServerAutomazioneRegistro records the calls.
#include <QStringList>

namespace variz {

class IServerAutomazione
{
public:
    virtual ~IServerAutomazione() = default;
    virtual void SetServerReady() = 0;
    virtual void AvvioCompletato(bool completato) = 0;
};

class TServerAutomazioneRegistro : public IServerAutomazione
{
public:
    void SetServerReady() override { chiamate << QStringLiteral("SetServerReady"); }
    void AvvioCompletato(bool completato) override
    {
        chiamate << (completato ? QStringLiteral("AvvioCompletato") : QStringLiteral("AvvioNonCompletato"));
    }
    QStringList chiamate;
};

} // namespace variz
