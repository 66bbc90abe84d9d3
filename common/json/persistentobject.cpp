#include "common/json/persistentobject.h"

#include <QHash>
#include <mutex>

namespace variz {

namespace {

struct Registry
{
    std::mutex mutex;
    QHash<QString, const TClassInfo*> classes;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

std::vector<const TPropertyInfo*> TClassInfo::Properties() const
{
    std::vector<const TPropertyInfo*> result;
    for (const TClassInfo* c = this; c; c = c->parent)
        for (const TPropertyInfo& p : c->ownProperties)
            result.push_back(&p);
    return result;
}

void TTypeRegistry::Register(const TClassInfo& info)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.insert(info.QualifiedName(), &info);
}

const TClassInfo* TTypeRegistry::Find(const QString& qualifiedName)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes.value(qualifiedName, nullptr);
}

} // namespace variz
