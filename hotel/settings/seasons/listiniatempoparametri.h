#pragma once
// TListiniATempoParametri: the settings of the price list of a table, from the company
// settings store (the timed price-list slots) and the settings object (the tables of each
// slot and the mandatory-list flag). Registered at start-up with SetListiniATempoSettings;
// it reads both objects live, so a reload of the settings is seen at once.
#include "common/services/ilistiniatemposettings.h"

namespace variz {

class TParametri;
class TParametriAzienda;

class TListiniATempoParametri : public IListiniATempoSettings
{
public:
    TListiniATempoParametri(const TParametri& parametri, const TParametriAzienda& azienda)
        : m_parametri(&parametri), m_azienda(&azienda) {}

    bool GetBoolParam(const QString& key, bool def) const override;
    QString GetStringParam(const QString& key, const QString& def) const override;
    QMap<int, QStringList> ListiniATempoTavoli() const override;
    bool ListiniATempoTavoliCheck() const override;
    bool ListinoObbligatorio() const override;

private:
    const TParametri* m_parametri;
    const TParametriAzienda* m_azienda;
};

} // namespace variz
