#include "varizctl/dbpasswordoption.h"
#include "varizctl/command.h"
#include "common/core/errors.h"
#include <QFile>

namespace varizctl {

bool DbPasswordOption::take(QStringList& args, QTextStream& err)
{
    for (const QString& a : args) {
        for (const QString& name : {QStringLiteral("--password"), QStringLiteral("--db-password")}) {
            if (a == name || a.startsWith(name + u'=')) {
                err << "la password del database non si passa sulla riga di comando (la vedrebbe ogni utente "
                       "della macchina): usare --password-file FILE o la variabile VARIZ_DB_PASSWORD\n";
                return false;
            }
        }
    }
    m_file = takeOption(args, QStringLiteral("--password-file"));
    return true;
}

QString DbPasswordOption::read() const
{
    if (m_file.isEmpty())
        return qEnvironmentVariable("VARIZ_DB_PASSWORD");
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        throw variz::Exception(QStringLiteral("impossibile leggere il file della password del database: ") + m_file);
    return QString::fromUtf8(f.readLine()).remove(u'\r').remove(u'\n');
}

const char* DbPasswordOption::hint()
{
    return "  la password del database si legge dal file di --password-file o dalla variabile VARIZ_DB_PASSWORD";
}

} // namespace varizctl
