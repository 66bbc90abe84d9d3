#include "host/storage/datatable.h"

#include "common/core/errors.h"
#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace znh {

TDataTable::TDataTable(const QString& fileName, TStorageLog log) : m_fileName(fileName), m_log(std::move(log)) {}

bool TDataTable::Load(std::vector<variz::JsonValue>& rows, bool dropTornLastLine) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        std::optional<variz::JsonValue> row = variz::JsonValue::tryParse(QString::fromUtf8(line));
        if (!row || !row->isObject()) {
            if (dropTornLastLine && file.atEnd() && !raw.endsWith('\n')) {
                if (m_log)
                    m_log(QStringLiteral("Archivio locale %1: ultima riga incompleta scartata.").arg(m_fileName));
                return true;
            }
            return false;
        }
        rows.push_back(std::move(*row));
    }
    return true;
}

void TDataTable::MoveAside() const
{
    const QString aside = m_fileName + QStringLiteral(".bad-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    QFile::rename(m_fileName, aside);
    if (m_log)
        m_log(QStringLiteral("Archivio locale %1 non leggibile: spostato in %2, la tabella riparte vuota.")
                  .arg(m_fileName, aside));
}

void TDataTable::Open()
{
    m_rows.clear();
    if (QFile::exists(m_fileName)) {
        std::vector<variz::JsonValue> rows;
        if (Load(rows))
            m_rows = std::move(rows);
        else
            MoveAside();
    }
    Save();
}

void TDataTable::Save() const
{
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw variz::Exception(QStringLiteral("Impossibile scrivere %1: %2").arg(m_fileName, file.errorString()));
    for (const variz::JsonValue& row : m_rows) {
        file.write(row.toJSON().toUtf8());
        file.write("\n");
    }
    if (!file.commit())
        throw variz::Exception(QStringLiteral("Impossibile scrivere %1: %2").arg(m_fileName, file.errorString()));
}

} // namespace znh
