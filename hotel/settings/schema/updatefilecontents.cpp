#include "hotel/settings/schema/updatefilecontents.h"

namespace variz {

void UpdateFileContents::add(Group group, const QString& componentName, const QByteArray& content)
{
    m_items[int(group)][componentName.toUpper()] = content;
}

std::optional<QByteArray> UpdateFileContents::content(Group group, const QString& componentName) const
{
    const auto& items = m_items[int(group)];
    auto it = items.find(componentName.toUpper());
    if (it == items.end())
        return std::nullopt;
    return it.value();
}

UpdateFileContents& UpdateFileContents::program()
{
    static UpdateFileContents contents;
    return contents;
}

} // namespace variz
