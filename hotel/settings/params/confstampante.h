#pragma once
// TConfStampante: the configuration of one printer of this workstation (STAMPANTI row):
// control sequences, sizes and margins as lines of column "=" value.
#include "hotel/settings/params/paramlist.h"
#include <QString>
#include <QStringList>

namespace variz {

class TConfStampante
{
public:
    explicit TConfStampante(const QString& prntName) : p_Nome(prntName) {}

    // Memory only; an empty value removes the column.
    void SetValues(const QString& paramName, const QString& paramValue);
    // The stored value, empty when missing.
    QString GetValues(const QString& paramName) const;

    QString p_Nome;
    TParamList p_ParamList;
};

// True for the eight control-sequence columns, PICA to GRASSETTO_OFF (same case).
bool IsControlSequenceParam(const QString& paramName);
// The decimal code of each character of a control sequence, then empty texts up to five
// (a longer sequence keeps every code: the printer needs all of them).
QStringList GetCharCodes(const QString& sequence);

} // namespace variz
