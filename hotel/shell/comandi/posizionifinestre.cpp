#include "hotel/shell/comandi/posizionifinestre.h"
#include <QSettings>

namespace variz {

int EliminaPosizioniFinestre(const QString& fileImpostazioni, const QString& edizione)
{
    QSettings settings(fileImpostazioni, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Placement/") + edizione);
    int eliminate = 0;
    for (const QString& gruppo : settings.childGroups())
        if (gruppo.startsWith(QStringLiteral("Tfrm"))) {
            settings.remove(gruppo);
            ++eliminate;
        }
    settings.endGroup();
    settings.sync();
    return eliminate;
}

} // namespace variz
