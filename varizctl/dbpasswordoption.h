#pragma once
// DbPasswordOption: where a command finds the database users' password. Never on the command
// line, where every user of the machine can read it: from "--password-file F" (its first
// line) or, without it, from the environment variable VARIZ_DB_PASSWORD.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace varizctl {

class DbPasswordOption
{
public:
    // Takes "--password-file F" out of args. False, with the reason on err, when args carry
    // a password itself (--password, --db-password): the command then exits with Usage
    // before doing anything.
    bool take(QStringList& args, QTextStream& err);

    // The password: the file's first line, else VARIZ_DB_PASSWORD (empty when unset).
    // Raises variz::Exception when the file cannot be read.
    QString read() const;

    // The line that the commands' usage texts add to say where the password comes from.
    static const char* hint();

private:
    QString m_file;
};

} // namespace varizctl
