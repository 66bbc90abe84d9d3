#pragma once
// TNazioneISO: the ISO code of a nation (NAZ, by its SIGLA) that an electronic invoice
// needs, found and completed. The code is bound, never written into the SQL.
#include <QString>

namespace variz {

class Connection;

class TNazioneISO
{
public:
    TNazioneISO(Connection& conn, const QString& sigla);

    bool trovata() const { return m_trovata; }
    QString nome() const { return m_nome; }
    QString sigla() const { return m_sigla; }
    QString iso() const { return m_iso; }
    // Stores the code (upper case, trimmed); false, storing nothing, for an empty code or
    // a nation that does not exist.
    bool Salva(const QString& iso);

private:
    Connection& m_conn;
    QString m_sigla, m_nome, m_iso;
    bool m_trovata = false;
};

} // namespace variz
