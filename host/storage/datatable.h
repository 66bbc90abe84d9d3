#pragma once
// One table of the host's local store bound to one file: one JSON object per row and line.
// A save writes a temporary file and renames it over the table, so a killed host never leaves
// a half-written table. A file that does not load is moved aside as "<name>.bad-<time>" and the
// table starts empty, so that nothing it held is overwritten unseen.
#include "common/json/jsonvalue.h"
#include <QString>
#include <functional>
#include <vector>

namespace znh {

using TStorageLog = std::function<void(const QString&)>;

class TDataTable
{
public:
    TDataTable(const QString& fileName, TStorageLog log);

    // Loads the file (see above) and writes the table at once, so that it exists on disk.
    void Open();
    // Raises variz::Exception when the file cannot be written.
    void Save() const;

    std::vector<variz::JsonValue>& Rows() { return m_rows; }
    const std::vector<variz::JsonValue>& Rows() const { return m_rows; }
    const QString& FileName() const { return m_fileName; }

protected:
    // Rows of the file; false when a line is not a JSON object. With `dropTornLastLine` an
    // unreadable last line (an append cut short by a crash) is dropped instead.
    bool Load(std::vector<variz::JsonValue>& rows, bool dropTornLastLine = false) const;
    void MoveAside() const;

    QString m_fileName;
    TStorageLog m_log;
    std::vector<variz::JsonValue> m_rows;
};

} // namespace znh
