#pragma once
// TProfilo: an operator profile as the login reads it, from the profile file "<profile
// name>.usr" of the database file store (no company, no workstation, language 1), an object
// stream read with the rights-stream reader. The login uses it to decide whether the
// operator may change the working date and time (the menu list holds no "--NoConfig").
//
// A property that the profile does not declare makes reading fail, as does a damaged
// stream. The password is kept only in its stored form.
#include "hotel/settings/company/utente.h"
#include <QString>

namespace variz {

class Connection;

class TProfilo
{
public:
    // dbConn: the configuration database, borrowed; nomeProfilo names the file.
    TProfilo(Connection& dbConn, QString nomeProfilo);

    // Every property back to false, 0 or empty (nome kept), then the file read. False when
    // there is no file (the properties stay empty); raises on a file that cannot be read.
    bool Refresh();

    // The values read, by the names of the stream (only the profile's properties are set).
    const TUtente& valori() const { return m_valori; }
    const QStringList& menulist() const { return m_valori.menulist; }
    QString nome;

    // Whether the operator may change the working date and time: the file exists and its
    // menu list has no "--NoConfig".
    static bool ConsenteConfigurazione(Connection& dbConn, const QString& nomeProfilo);

    // Reads a profile stream into this object (raises as described above).
    void ReadStream(const QByteArray& stream);

private:
    void reset();

    Connection& m_conn;
    QString m_nomeProfilo;
    TUtente m_valori;
};

} // namespace variz
