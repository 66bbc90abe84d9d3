#pragma once
// TIstanzaSingola: one copy of the back office per user session. The copy holds a file lock on
// "variz.lock" in the user's runtime folder for as long as it runs; the kernel drops the lock
// when the process ends in any way (also kill -9), so a crashed copy never blocks the next.
#include <QString>

namespace variz {

class TIstanzaSingola
{
public:
    // folder: where the lock file lives; empty: the user's runtime folder.
    explicit TIstanzaSingola(const QString& folder = {});
    ~TIstanzaSingola();
    TIstanzaSingola(const TIstanzaSingola&) = delete;
    TIstanzaSingola& operator=(const TIstanzaSingola&) = delete;

    // True when this is the only copy (the lock is now held); false when another copy holds
    // it. A lock file that cannot be opened counts as no other copy.
    bool Acquisisci();
    QString filePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace variz
