#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametri.h"
#include <QHash>
#include <QList>
#include <iterator>

namespace variz {

namespace {

const TCatalogueEntry kEntries[] = {
#include "hotel/settings/params/catalogueentries.inc"
};

// The entries of each key (case-folded), in catalogue order: the lookups by key are asked
// once per stored row by the resealing and the readers that bypass the settings object.
const QList<const TCatalogueEntry*>& entriesOf(const QString& key)
{
    static const QHash<QString, QList<const TCatalogueEntry*>> byKey = [] {
        QHash<QString, QList<const TCatalogueEntry*>> h;
        for (const TCatalogueEntry& e : kEntries)
            h[QString::fromUtf16(e.key).toCaseFolded()].append(&e);
        return h;
    }();
    static const QList<const TCatalogueEntry*> none;
    const auto it = byKey.constFind(key.toCaseFolded());
    return it == byKey.cend() ? none : *it;
}

bool isStored(const TCatalogueEntry& e)
{
    return e.level == TCatLevel::Company || e.level == TCatLevel::Workstation;
}

} // namespace

std::span<const TCatalogueEntry> SettingsCatalogue()
{
    return {std::begin(kEntries), std::end(kEntries)};
}

const TCatalogueEntry* FindCatalogueEntry(const QString& key, TCatLevel level)
{
    for (const TCatalogueEntry* e : entriesOf(key))
        if (e->level == level)
            return e;
    return nullptr;
}

const TCatalogueEntry* FindStoredSetting(const QString& key)
{
    for (const TCatalogueEntry* e : entriesOf(key))
        if (isStored(*e))
            return e;
    return nullptr;
}

bool IsSecretSetting(const QString& key)
{
    for (const TCatalogueEntry* e : entriesOf(key))
        if (e->secret && isStored(*e))
            return true;
    return false;
}

} // namespace variz
