#pragma once
// The saved positions of the module windows: "Ripristina pos. finestre" forgets those of the
// edition, so every window opens again at its own default place.
#include <QString>

namespace variz {

// Removes the edition's groups "Placement/<edizione>/Tfrm..." (case-sensitive) from the
// settings file; answers how many were removed. Other editions and other groups stay.
int EliminaPosizioniFinestre(const QString& fileImpostazioni, const QString& edizione);

} // namespace variz
