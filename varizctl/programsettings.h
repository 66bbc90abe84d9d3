#pragma once
// The program's settings as a command reads them: the company's and the workstation's rows of
// a configuration database, loaded read-only (no installation id, resealed secret or
// exchange folder is written) and never freeing locks.
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QString>

namespace varizctl {

struct ProgramSettingsOptions
{
    QString company;
    QString workstation;
    QString applicationName = QStringLiteral("Rezu");
    int prgVersion = 3;
    QString user;
    variz::Connection* companyConn = nullptr;
    bool releaseLocks = false;
};

class ProgramSettings
{
public:
    ProgramSettings(variz::Connection& config, const ProgramSettingsOptions& o)
        : m_azienda(o.company, config, aziendaOptions(o)), m_parametri(context(config, o, m_azienda))
    {
    }
    // The register's and terminal's settings: the same in every edition.
    ProgramSettings(variz::Connection& config, const QString& company, const QString& workstation)
        : ProgramSettings(config, optionsOf(company, workstation))
    {
    }
    variz::TParametriAzienda& azienda() { return m_azienda; }
    variz::TParametri& parametri() { return m_parametri; }

private:
    static ProgramSettingsOptions optionsOf(const QString& company, const QString& workstation)
    {
        ProgramSettingsOptions o;
        o.company = company;
        o.workstation = workstation;
        return o;
    }
    static variz::TParametriAzienda::Options aziendaOptions(const ProgramSettingsOptions& o)
    {
        variz::TParametriAzienda::Options options;
        options.postazione = o.workstation;
        options.allowEmpty = true;
        options.releaseLocks = o.releaseLocks;
        return options;
    }
    static variz::TParametriContext context(variz::Connection& config, const ProgramSettingsOptions& o,
                                            variz::TParametriAzienda& azienda)
    {
        variz::TParametriContext c;
        c.applicationName = o.applicationName;
        c.prgVersion = o.prgVersion;
        c.utente = o.user;
        c.azienda = &azienda;
        c.configConn = &config;
        c.companyConn = o.companyConn;
        c.readOnly = true;
        return c;
    }

    variz::TParametriAzienda m_azienda;
    variz::TParametri m_parametri;
};

} // namespace varizctl
