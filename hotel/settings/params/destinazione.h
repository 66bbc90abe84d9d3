#pragma once
// TDestinazione: the named print and kitchen destinations (DESTINAZIONI), read once at
// creation; lines of code "=" name in database order.
#include <QString>
#include <QStringList>

namespace variz {

class Connection;
class Transaction;

class TDestinazione
{
public:
    // Reads in the transaction given, or in the connection's default one.
    explicit TDestinazione(Connection& ibConn, Transaction* transaction = nullptr);
    explicit TDestinazione(const QStringList& lines) : p_ListDestinazioni(lines) {}

    // The name of the destination with that code; empty when none has it.
    QString GetDescFromId(int id) const;
    // The code of the first destination with exactly that name; raises Exception
    // "Destinazione \"<desc>\" sconosciuta!" when none has it.
    int GetIdFromDesc(const QString& desc) const;

    QStringList p_ListDestinazioni;
};

} // namespace variz
