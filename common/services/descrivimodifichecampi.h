#pragma once
// The one-line description of the fields that the user changed in a record, which the user
// log keeps before the record is saved: "NAME da <old> a <new>; " for each changed field.
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include <QString>
#include <vector>

namespace variz {

class Query;

// One field of the record: its value before the edit and its current value. Calculated
// fields are never listed; timeOnly shows a time column as a time without its date.
struct ModificaCampo
{
    QString name;
    Variant oldValue;
    Variant newValue;
    bool calculated = false;
    bool timeOnly = false;
};

// Whether a field counts as changed: a null differs from any value, two nulls are equal;
// numbers of different kinds compare by value, other kinds by their text.
bool CampoModificato(const Variant& oldValue, const Variant& newValue);
// A field's value as the record shows it: empty for null, numbers and dates in fs.
QString TestoValoreCampo(const Variant& value, bool timeOnly, const TFormatSettings& fs);

QString DescriviModificheCampi(const std::vector<ModificaCampo>& fields,
                               const TFormatSettings& fs = TFormatSettings::Italian());
// The current row of query, its values as read against the values being edited.
QString DescriviModificheCampi(const Query& query, const TFormatSettings& fs = TFormatSettings::Italian());

} // namespace variz
