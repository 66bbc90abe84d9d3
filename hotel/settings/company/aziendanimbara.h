#pragma once
// The cloud hub's central numbering as the company's number series use it. The hub client
// lives in a higher layer and registers a factory at start-up; without one, a series marked
// for central numbering cannot get a number (the request fails with an explanation).
#include <QString>
#include <functional>
#include <memory>

namespace variz {

// Access to the cloud hub, read from the company's workstation settings.
struct TNimbaraAccess
{
    QString postazione;
    QString username;
    QString password;
    bool testServer = false;   // HR_Nimbara_URLServizio = 0
};

// One conversation with the hub about number series. Errors are raised as Exception.
class INumerazioneNimbara
{
public:
    virtual ~INumerazioneNimbara() = default;
    // The number that would come next; reserves nothing.
    virtual int getPreviewNimbara(const QString& clientId, const QString& codice) = 0;
    // Reserves the next number; its reservation id goes into lockRecordId.
    virtual int getProxNumeroNimbara(const QString& clientId, const QString& codice,
                                     int& lockRecordId) = 0;
    virtual void confirmSectionalCounterNimbara(int lockRecordId) = 0;
    virtual void InvalidateSectionalCounterNimbara(int lockRecordId) = 0;
};

using NumerazioneNimbaraFactory =
    std::function<std::unique_ptr<INumerazioneNimbara>(const TNimbaraAccess& access)>;

// Installs the hub client (an empty function removes it).
void SetNumerazioneNimbaraFactory(NumerazioneNimbaraFactory factory);
NumerazioneNimbaraFactory GetNumerazioneNimbaraFactory();

} // namespace variz
