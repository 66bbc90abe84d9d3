#pragma once
// "Casse Automatiche": switching the workstation's cash machines on or off (who may is
// CheckCasseAutomatiche); the choice is written to the workstation setting (database and
// loaded values) with a forced activity record.
#include <QString>

namespace variz {

class TParametriAzienda;

class TCasseAutomatiche
{
public:
    static const QString kChiave; // "HR_CasseAutomatiche_Attivo"

    // The workstation's current choice (on by default).
    static bool Attive(const TParametriAzienda& parametri);
    static void Imposta(TParametriAzienda& parametri, bool attive);
};

} // namespace variz
