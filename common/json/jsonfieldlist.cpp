#include "common/json/jsonfieldlist.h"

namespace variz {

QStringList TJsonFieldList::SplitNames(const char* stringifiedNames)
{
    QStringList names;
    for (const QString& part : QString::fromLatin1(stringifiedNames).split(u','))
        names.append(part.trimmed());
    if (names.size() == 1 && names.front().isEmpty())
        names.clear();
    return names;
}

void TJsonFieldList::Add(const QString& name, TNullableBase& holder)
{
    TJsonField f{KeyOf(name), TJsonField::Kind::Holder};
    f.holder = &holder;
    m_fields.push_back(f);
}

void TJsonFieldList::Add(const QString& name, TNullableArrayBase& array)
{
    TJsonField f{KeyOf(name), TJsonField::Kind::Array};
    f.array = &array;
    m_fields.push_back(f);
}

void TJsonFieldList::Add(const QString& name, TRttiJSONObject& object)
{
    TJsonField f{KeyOf(name), TJsonField::Kind::Object};
    f.object = &object;
    m_fields.push_back(f);
}

void TJsonFieldList::Add(const QString& name, TObjectListBase& list)
{
    TJsonField f{KeyOf(name), TJsonField::Kind::List};
    f.list = &list;
    m_fields.push_back(f);
}

} // namespace variz
