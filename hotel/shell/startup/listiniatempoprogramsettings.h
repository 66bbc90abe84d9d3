#pragma once
// TListiniATempoProgramSettings: the price list of a table's settings as the program-wide
// settings object holds them at the moment of each question, so that it can be registered
// before the login and follows every reload or replacement of the settings. Without a
// settings object it raises "Impostazioni dei listini a tempo non disponibili".
#include "common/services/ilistiniatemposettings.h"

namespace variz {

class TListiniATempoProgramSettings : public IListiniATempoSettings
{
public:
    bool GetBoolParam(const QString& key, bool def) const override;
    QString GetStringParam(const QString& key, const QString& def) const override;
    QMap<int, QStringList> ListiniATempoTavoli() const override;
    bool ListiniATempoTavoliCheck() const override;
    bool ListinoObbligatorio() const override;
};

} // namespace variz
