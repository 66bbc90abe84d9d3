#pragma once
// IListiniATempoSettings: what the price list of a table reads of the settings: the company
// settings of the timed price-list slots ("R_ListiniATempo_L<n>_..."), the tables each slot
// is limited to and whether that limit is in use, and whether a price list is mandatory.
// The hotel settings implement it over the settings store and the settings object and
// register it at start-up; tests give their own.
#include <QMap>
#include <QString>
#include <QStringList>

namespace variz {

class IListiniATempoSettings
{
public:
    virtual ~IListiniATempoSettings() = default;
    // Company-level settings, with the caller's default.
    virtual bool GetBoolParam(const QString& key, bool def) const = 0;
    virtual QString GetStringParam(const QString& key, const QString& def) const = 0;
    // Slot number -> its table numbers (texts); they limit the slot only when
    // ListiniATempoTavoliCheck() is on.
    virtual QMap<int, QStringList> ListiniATempoTavoli() const = 0;
    virtual bool ListiniATempoTavoliCheck() const = 0;
    virtual bool ListinoObbligatorio() const = 0;
};

} // namespace variz
