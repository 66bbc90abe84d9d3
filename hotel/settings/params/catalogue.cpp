#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametri.h"
#include <iterator>

namespace variz {

namespace {

const TCatalogueEntry kEntries[] = {
#include "hotel/settings/params/catalogueentries.inc"
};

} // namespace

std::span<const TCatalogueEntry> SettingsCatalogue()
{
    return {std::begin(kEntries), std::end(kEntries)};
}

const TCatalogueEntry* FindCatalogueEntry(const QString& key, TCatLevel level)
{
    for (const TCatalogueEntry& e : kEntries)
        if (e.level == level && QString::fromUtf16(e.key).compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const TCatalogueEntry* FindStoredSetting(const QString& key)
{
    for (const TCatalogueEntry& e : kEntries)
        if ((e.level == TCatLevel::Company || e.level == TCatLevel::Workstation)
            && QString::fromUtf16(e.key).compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

bool IsSecretSetting(const QString& key)
{
    for (const TCatalogueEntry& e : kEntries)
        if (e.secret && (e.level == TCatLevel::Company || e.level == TCatLevel::Workstation)
            && QString::fromUtf16(e.key).compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace variz
