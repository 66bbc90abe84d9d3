#include "hotel/settings/login/lingualogin.h"
#include "common/db/dbaccess.h"
#include <QFileInfo>
#include <QSettings>

namespace variz {

int LinguaLogin(int edition)
{
    const QString file = TDBAccess::EditionSettingsFile(edition);
    if (!QFileInfo(file).isReadable())
        return 1;
    QSettings settings(file, QSettings::IniFormat);
    bool ok = false;
    const int lingua = settings.value(QStringLiteral("Language")).toString().trimmed().toInt(&ok);
    return ok && lingua >= 1 && lingua <= 9 ? lingua : 1;
}

} // namespace variz
