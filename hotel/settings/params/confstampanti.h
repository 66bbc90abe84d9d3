#pragma once
// TConfStampanti: the printers configured for this workstation (STAMPANTI), read once at
// creation. Printers are found by name without regard to case; a printer that is not
// configured raises "La stampante <name> non è stata trovata fra quelle disponibili per
// questa postazione".
#include "hotel/settings/params/confstampante.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace variz {

class Connection;
class Transaction;

class TConfStampanti
{
public:
    // The 21 configuration columns of a STAMPANTI row, in the order they are stored.
    static const QStringList& ConfigColumns();

    TConfStampanti() = default;
    // Reads in the transaction given, or in the connection's default one.
    TConfStampanti(Connection& ibConn, const QString& postazione, Transaction* transaction = nullptr);

    // Takes ownership; appended at the end of the list.
    void Add(std::unique_ptr<TConfStampante> printer);
    int Count() const { return int(p_PrintList.size()); }
    QStringList Names() const;
    // nullptr when the printer is not configured.
    const TConfStampante* Find(const QString& prntName) const;

    // CSTYPE as an integer, 0 when empty or not a number.
    int GetCSTYPE(const QString& prntName) const;
    // Control sequences (IsControlSequenceParam) as the decimal codes of their characters
    // joined ("\x1B" "E" -> "2769"), def joined when the sequence is empty; any other column
    // as stored, def unused.
    QString GetStringValues(const QString& prntName, const QString& paramName,
                            const QStringList& def) const;
    QString GetStringValues(const QString& prntName, const QString& paramName,
                            const QString& def) const
    { return GetStringValues(prntName, paramName, QStringList{def}); }

    std::vector<std::unique_ptr<TConfStampante>> p_PrintList;

private:
    const TConfStampante& get(const QString& prntName) const;
};

} // namespace variz
