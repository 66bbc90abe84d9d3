#pragma once
// SqlParams: finds the parameter markers of a statement ("?" and ":NAME") outside quotes,
// comments and PSQL bodies, and rewrites named markers to "?". Internal to the layer.
#include <QString>
#include <QStringList>

namespace variz {

struct SqlParams
{
    QString sql;          // the text to prepare
    QStringList markers;  // one entry per marker in order: the upper-case name or ""

    static SqlParams parse(const QString& text);
};

} // namespace variz
