// series-list: the company's number series (SEZIONALI) as a table for the eye: kind of
// document, next number, suffix, last date, numbering and the workstation that holds the
// series, with whether its session is still alive. Reads only.
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "hotel/settings/params/lockowner.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <algorithm>
#include <vector>

namespace {

QString documentKind(const QString& letter)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {"R", "Ricevuta Fiscale"}, {"F", "Fattura"}, {"S", "Scontrino"}, {"P", "Proforma"},
        {"D", "Ddt"}, {"I", "Alloggiati e Istat"}, {"C", "Scarico Magazzino"},
    };
    for (const auto& [code, text] : kinds)
        if (letter == QLatin1String(code))
            return QString::fromUtf8(text);
    return letter;
}

QString hubKind(const variz::Variant& value)
{
    static const char* const kinds[] = {"Nessuno", "NBR Primario", "NBR Agg. Ristorazione", "NBR Agg. Dirodo",
                                        "NBR Agg. Beach"};
    if (value.isNull())
        return QString::fromLatin1(kinds[0]);
    const int n = value.toInt();
    return n >= 0 && n < int(std::size(kinds)) ? QString::fromLatin1(kinds[n]) : QString::number(n);
}

// The holder as a person reads it: "CASSA (sessione 12, attiva)"; a bare computer name, as
// older programs wrote it, as it is.
QString holder(variz::Connection& conn, const QString& owner)
{
    if (owner.isEmpty())
        return QString();
    QString host;
    int64_t session = 0;
    if (!variz::ParseLockOwner(owner, host, session))
        return owner;
    return QStringLiteral("%1 (sessione %2, %3)")
        .arg(host)
        .arg(session)
        .arg(variz::IsSessionAlive(conn, session) ? QStringLiteral("attiva") : QStringLiteral("terminata"));
}

// Columns padded to their widest cell; no line ends in blanks.
void printTable(QTextStream& out, const std::vector<QStringList>& rows)
{
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        widths.resize(std::max(widths.size(), size_t(row.size())), 0);
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[size_t(i)] = std::max(widths[size_t(i)], row[i].size());
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += row[i].leftJustified(widths[size_t(i)] + 2);
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << "\n";
    }
}

int run(varizctl::Context& ctx)
{
    varizctl::DatabaseOption database(ctx);
    if (!database.takeOnly(ctx.args, ctx.err, "series-list"))
        return varizctl::Usage;
    const auto connection = database.connect();
    variz::Connection& conn = *connection;
    const auto& fs = variz::TFormatSettings::Italian();
    std::vector<QStringList> rows{{QStringLiteral("Id"), QStringLiteral("Codice"), QStringLiteral("Descrizione"),
                                   QStringLiteral("Tipo doc."), QStringLiteral("Prox. numero"), QStringLiteral("Suff."),
                                   QStringLiteral("Ultima data"), QStringLiteral("Numerazione"),
                                   QStringLiteral("Tipo Nimbara"), QStringLiteral("In uso da")}};
    variz::Cursor cur(conn, QStringLiteral("SELECT ID, CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, SUFFISSO, "
                                           "ULTIMADATA, NUMERAZIONECENT, TIPONIMBARA, LOCKEDBY FROM SEZIONALI "
                                           "ORDER BY ID"));
    for (cur.open(); !cur.eof(); cur.next()) {
        const variz::Variant last = cur.field(6);
        rows.push_back({cur.field(0).toString(), cur.field(1).toString(), cur.field(2).toString(),
                        documentKind(cur.field(3).toString().trimmed()), cur.field(4).toString(),
                        cur.field(5).toString(),
                        last.isNull() ? QString()
                                      : variz::FormatDateTime(QStringLiteral("dd/mm/yyyy"), last.toDateTime(), fs),
                        cur.field(7).toString() == u"S" ? QStringLiteral("centrale") : QStringLiteral("locale"),
                        hubKind(cur.field(8)), cur.field(9).toString()});
    }
    cur.close();
    if (rows.size() == 1) {
        ctx.out << "Nessun sezionale.\n";
        return varizctl::Ok;
    }
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i].last() = holder(conn, rows[i].last());
    printTable(ctx.out, rows);
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("series-list"),
                               QStringLiteral("series-list  i sezionali dell'azienda: tipo di documento, prossimo numero, "
                                              "suffisso, ultima data, postazione che li usa"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
