#pragma once
// The settings the table operations read: company settings and this workstation's settings
// through the program's settings store, each with its default when the store is not loaded
// (varizctl, tools) or the setting is missing.
#include <QString>

namespace variz::rist {

bool AziendaBool(const QString& key, bool def);
int AziendaInt(const QString& key, int def);
bool PostazioneBool(const QString& key, bool def);
int PostazioneInt(const QString& key, int def);
QString PostazioneTesto(const QString& key, const QString& def = {});
// A table code kept as text ("R_TavContoImmed"): -1 when empty or not a number.
int PostazioneTavolo(const QString& key);

} // namespace variz::rist
