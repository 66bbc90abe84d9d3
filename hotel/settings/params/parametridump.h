#pragma once
// The whole loaded settings object as JSON, fields in catalogue order. Secrets are never
// written: "***" stands for a value that is set, "" for an empty one. Amounts are texts with
// a dot ("154.94"), dates "yyyy-mm-dd", times "hh:mm:ss", date-times "yyyy-mm-ddThh:mm:ss".
#include <QString>

namespace variz {

class TParametri;

QString DumpParametriJson(const TParametri& parametri);

} // namespace variz
