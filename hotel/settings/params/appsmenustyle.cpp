#include "hotel/settings/params/appsmenustyle.h"
#include "common/db/programcontext.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QDir>
#include <QFileInfo>

namespace variz {

namespace {

struct IntKey
{
    const char* key;
    qint32 TAppsMenuStyle::*field;
};

// The integer keys in the order they are saved; H_BackgroundImage follows them.
constexpr IntKey kIntKeys[] = {
    {"H_ToolbarStyle", &TAppsMenuStyle::ToolbarStyle},
    {"H_ToolbarStyleBorderColor", &TAppsMenuStyle::ToolbarStyleBorderColor},
    {"H_ToolbarStyleRolloverColor", &TAppsMenuStyle::ToolbarStyleRolloverColor},
    {"H_MenuStyle", &TAppsMenuStyle::MenuStyle},
    {"H_MenuStyleFromColor", &TAppsMenuStyle::MenuStyleFromColor},
    {"H_MenuStyleToColor", &TAppsMenuStyle::MenuStyleToColor},
};
const QString kBackgroundKey = QStringLiteral("H_BackgroundImage");

QString DefaultOf(const QString& key)
{
    return TParametriAzienda::LookSettingDefault(key).value_or(QString());
}

} // namespace

TAppsMenuStyle::TAppsMenuStyle(TParametriAzienda& store)
    : m_store(store)
{
}

QString TAppsMenuStyle::StyleFolder()
{
    return WritableDataRoot() + QStringLiteral("/Style");
}

void TAppsMenuStyle::LoadParametri()
{
    DirectoryConfig = StyleFolder();
    if (!QFileInfo::exists(DirectoryConfig))
        QDir().mkpath(DirectoryConfig); // the data root may not exist yet; a failure is ignored

    const TPostazione& postazione = m_store.Postazione();
    for (const IntKey& k : kIntKeys) {
        const QString key = QLatin1String(k.key);
        this->*k.field = postazione.GetIntParam(key, DefaultOf(key).toInt());
    }
    BackgroundImageName = postazione.GetStringParam(kBackgroundKey, DefaultOf(kBackgroundKey));
}

void TAppsMenuStyle::SaveParametri()
{
    auto save = [this](const QString& key, const QString& value) {
        m_store.WriteParamPostazione(key, value);
        m_store.Postazione().SetValues(key, value);
    };
    for (const IntKey& k : kIntKeys)
        save(QLatin1String(k.key), QString::number(this->*k.field));
    save(kBackgroundKey, BackgroundImageName);
}

QString TAppsMenuStyle::GetBackGroundImageFilePath() const
{
    return DirectoryConfig + QLatin1Char('/') + BackgroundImageName;
}

bool TAppsMenuStyle::BackGroundExists() const
{
    if (BackgroundImageName.trimmed().isEmpty())
        return false;
    return QFileInfo(GetBackGroundImageFilePath()).isFile();
}

TTMSStyle TAppsMenuStyle::GetTMSStyle(int style)
{
    switch (style) {
    case 1: return TTMSStyle::tsOffice2003Silver;
    case 2: return TTMSStyle::tsOffice2003Olive;
    case 3: return TTMSStyle::tsOffice2003Classic;
    case 4: return TTMSStyle::tsOffice2007Luna;
    case 5: return TTMSStyle::tsOffice2007Obsidian;
    case 6: return TTMSStyle::tsOffice2007Silver;
    default: return TTMSStyle::tsOffice2003Blue;
    }
}

} // namespace variz
