#pragma once
// TRigaAnagrafica: one row of a master-data table (customer, company, branch office,
// reservation) read by its key, with the emptiness rules the document checks use. The
// table and key names come from the program, the key value is bound.
#include "common/core/variant.h"
#include <QMap>
#include <QString>

namespace variz {

class Connection;

class TRigaAnagrafica
{
public:
    // No row is read for a key below 1.
    TRigaAnagrafica(Connection& conn, const QString& tabella, int chiave, const QString& colonnaChiave = QStringLiteral("CODICE"));

    bool trovata() const { return m_trovata; }
    // The text of a column without the blanks that fixed-length columns pad it with;
    // empty for null.
    QString operator[](const QString& colonna) const;
    QString grezzo(const QString& colonna) const { return (*this)[colonna]; }
    bool nullo(const QString& colonna) const;
    // Null, or empty after trimming blanks.
    bool vuoto(const QString& colonna) const { return (*this)[colonna].trimmed().isEmpty(); }
    Variant valore(const QString& colonna) const { return m_valori.value(colonna.toUpper(), Variant::null()); }

private:
    bool m_trovata = false;
    QMap<QString, Variant> m_valori;
};

} // namespace variz
