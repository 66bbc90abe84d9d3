#include "host/storage/znhrequests.h"

#include "common/core/errors.h"
#include "host/protocol/znhjson.h"
#include <QFile>

namespace znh {

void TZNHRequests::RebuildIndex()
{
    m_index.clear();
    m_lastBySender.clear();
    std::vector<variz::JsonValue> kept;
    for (variz::JsonValue& row : m_rows) {
        const int32_t request = int32_t(JsonToInt(Member(&row, u"b1")));
        const int32_t sender = int32_t(JsonToInt(Member(&row, u"b2")));
        if (m_index.contains(Key(request, sender)))
            continue;
        m_index.insert(Key(request, sender));
        m_lastBySender.insert(sender, request);
        kept.push_back(std::move(row));
    }
    m_rows = std::move(kept);
}

void TZNHRequests::OpenCompacted()
{
    m_rows.clear();
    if (QFile::exists(m_fileName) && !Load(m_rows, true)) {
        m_rows.clear();
        MoveAside();
    }
    RebuildIndex();
    Rewrite();
}

void TZNHRequests::Rewrite()
{
    m_appendFile.reset();
    Save();
}

bool TZNHRequests::RequestExists(int32_t requestId, int32_t senderId) const
{
    return m_index.contains(Key(requestId, senderId));
}

void TZNHRequests::StoreRequest(int32_t requestId, int32_t senderId, variz::TDateTime time)
{
    variz::JsonValue row = variz::JsonValue::object();
    row.add(QStringLiteral("b1"), variz::JsonValue::number(int64_t(requestId)));
    row.add(QStringLiteral("b2"), variz::JsonValue::number(int64_t(senderId)));
    row.add(QStringLiteral("b3"), variz::JsonValue::number(time));
    if (!m_appendFile) {
        auto file = std::make_unique<QFile>(m_fileName);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            throw variz::Exception(QStringLiteral("Impossibile scrivere %1: %2").arg(m_fileName, file->errorString()));
        m_appendFile = std::move(file);
    }
    // One write of a whole line: a crash leaves at most a torn last line, which the next start
    // finds unreadable and moves aside rather than trusting.
    const QByteArray line = row.toJSON().toUtf8() + '\n';
    if (m_appendFile->write(line) != line.size()) {
        const QString error = m_appendFile->errorString();
        m_appendFile.reset();
        throw variz::Exception(QStringLiteral("Impossibile scrivere %1: %2").arg(m_fileName, error));
    }
    m_rows.push_back(std::move(row));
    m_index.insert(Key(requestId, senderId));
    m_lastBySender.insert(senderId, requestId);
}

int32_t TZNHRequests::GetLastClientRequest(int32_t senderId) const
{
    return m_lastBySender.value(senderId, 0);
}

void TZNHRequests::DeleteBySenderId(int32_t senderId)
{
    std::erase_if(m_rows, [senderId](const variz::JsonValue& row) {
        return JsonToInt(Member(&row, u"b2")) == senderId;
    });
    RebuildIndex();
    Rewrite();
}

} // namespace znh
