#pragma once
// The embedded contents that file entries of configuration steps store in the file store
// (report templates, translation files, sounds), found by the entry's component name
// without regard to case. The program registers its contents here; the current script has
// no file entries.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace variz {

class UpdateFileContents
{
public:
    enum class Group { Files, TsiLang, Wav };

    void add(Group group, const QString& componentName, const QByteArray& content);
    std::optional<QByteArray> content(Group group, const QString& componentName) const;

    static UpdateFileContents& program();

private:
    QMap<QString, QByteArray> m_items[3];
};

} // namespace variz
