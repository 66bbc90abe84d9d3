#pragma once
// A stand-in for the web booking service's database: an embedded database at a path with the
// tables of tests/data/web/servizio.sql and the hotel row, for the exchange tests.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/statement.h"
#include <QFile>
#include <QStringList>
#include <memory>

namespace variz::test {

inline std::unique_ptr<Connection> CreaServizioWeb(const QString& path, int hotel, const QString& utente)
{
    {
        Connection crea(path);
        crea.createDatabase();
    }
    auto web = std::make_unique<Connection>(path);
    web->connect();
    QFile ddl(QStringLiteral(VARIZ_TEST_DATA_DIR "/web/servizio.sql"));
    if (!ddl.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("servizio.sql mancante"));
    for (const QString& blocco : QString::fromUtf8(ddl.readAll()).split(QStringLiteral("\n\n"))) {
        QStringList righe;
        for (const QString& r : blocco.split(u'\n'))
            if (!r.startsWith(QStringLiteral("--")))
                righe << r;
        if (!righe.join(QString()).trimmed().isEmpty())
            web->executeImmediate(righe.join(u'\n'));
    }
    Statement st(*web, QStringLiteral("INSERT INTO HOTEL (ID, USERNAME) VALUES (:ID, :UTENTE)"));
    st.setParam(QStringLiteral("ID"), Variant(hotel));
    st.setParam(QStringLiteral("UTENTE"), Variant(utente));
    st.execute();
    return web;
}

} // namespace variz::test
