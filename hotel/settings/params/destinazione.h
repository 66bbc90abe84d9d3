#pragma once
// TDestinazione: the named print and kitchen destinations (DESTINAZIONI), read once at
// creation; lines of code "=" name in database order.
#include <QString>
#include <QStringList>

namespace variz {

class Connection;

class TDestinazione
{
public:
    explicit TDestinazione(Connection& ibConn);
    explicit TDestinazione(const QStringList& lines) : p_ListDestinazioni(lines) {}

    // The name of the destination with that code; empty when none has it.
    QString GetDescFromId(int id) const;
    // The code of the first destination with exactly that name; raises Exception
    // "Destinazione \"<desc>\" sconosciuta!" when none has it.
    int GetIdFromDesc(const QString& desc) const;

    QStringList p_ListDestinazioni;
};

} // namespace variz
