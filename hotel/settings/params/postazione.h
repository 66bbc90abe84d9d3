#pragma once
// TPostazione: the settings of this workstation (the rows of PARAMETRI of this workstation
// for the company, then those for every company), read once by the company store together
// with its own rows, with the same typed getters as the company list. There is no fall-back
// to the company-level list.
#include "hotel/settings/params/paramlist.h"
#include <QString>

namespace variz {

class Connection;

class TPostazione
{
public:
    // The list as the company store read it (or as tests and tools build it).
    TPostazione(const QString& hostName, const QString& azienda, Connection* ibConn,
                const TParamList& params);

    QString p_Host;
    QString p_Azienda;
    Connection* p_ibConn = nullptr;   // borrowed
    TParamList p_PostazioneParamList;

    QString GetStringParam(const QString& paramId, const QString& stringDef) const
    { return p_PostazioneParamList.GetStringParam(paramId, stringDef); }
    bool GetBoolParam(const QString& paramId, bool boolDef) const
    { return p_PostazioneParamList.GetBoolParam(paramId, boolDef); }
    int GetIntParam(const QString& paramId, int intDef) const
    { return p_PostazioneParamList.GetIntParam(paramId, intDef); }
    double GetFloatParam(const QString& paramId, double def) const
    { return p_PostazioneParamList.GetFloatParam(paramId, def); }
    Currency GetCurrParam(const QString& paramId, Currency def) const
    { return p_PostazioneParamList.GetCurrParam(paramId, def); }
    TDateTime GetDateParam(const QString& paramId, TDateTime def) const
    { return p_PostazioneParamList.GetDateParam(paramId, def); }
    TDateTime GetTimeParam(const QString& paramId, TDateTime def) const
    { return p_PostazioneParamList.GetTimeParam(paramId, def); }
    TDateTime GetDateTimeParam(const QString& paramId, TDateTime def) const
    { return p_PostazioneParamList.GetDateTimeParam(paramId, def); }

    // Memory only: sets the key (an empty value removes its line).
    void SetValues(const QString& paramId, const QString& paramValues)
    { p_PostazioneParamList.SetValue(paramId, paramValues); }
};

} // namespace variz
