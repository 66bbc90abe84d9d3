#include "hotel/restaurant/records/catalogo.h"

#include "common/core/errors.h"
#include "common/db/cursor.h"

#include <QRegularExpression>

namespace variz {

namespace {

QString column(const QString& alias, const char* name)
{
    return alias.isEmpty() ? QString::fromLatin1(name) : alias + u'.' + QString::fromLatin1(name);
}

} // namespace

QString CondizioneArticolo(const QString& alias)
{
    // A null flag is no variation: the comparison alone would leave such rows out.
    return QStringLiteral("(COALESCE(%1, ' ') <> 'S')").arg(column(alias, "VARIAZIONE"));
}

QString CondizioneVariazione(const QString& alias)
{
    return QStringLiteral("(%1 = 'S' AND %2 IS NULL)")
        .arg(column(alias, "VARIAZIONE"), column(alias, "CODICEPIATTOPADRE"));
}

QString CondizioneSottoVariazione(const QString& alias)
{
    return QStringLiteral("(%1 = 'S' AND %2 IS NOT NULL)")
        .arg(column(alias, "VARIAZIONE"), column(alias, "CODICEPIATTOPADRE"));
}

bool IsAliasUniversale(const QString& alias)
{
    return alias.startsWith(QStringLiteral("UNIV-"), Qt::CaseInsensitive);
}

QString FlagDaTesto(const QString& testo)
{
    if (testo.isEmpty())
        return FlagNo;
    const QChar c = testo.at(0).toUpper();
    return c == u'S' || c == u'T' || c == u'V' || c == u'Y' ? FlagSi : FlagNo;
}

const QStringList& FlagTestualiPiatti()
{
    static const QStringList colonne = {
        QStringLiteral("VARIAZIONE"), QStringLiteral("MENU"), QStringLiteral("NONSTAMPARE"),
        QStringLiteral("USAPERCENTUALE"), QStringLiteral("NOSERVIZIO"), QStringLiteral("CAMBIACOLTAV"),
        QStringLiteral("OBSOLETO"), QStringLiteral("ESAURITO")};
    return colonne;
}

QStringList AnteprimaPulsante(const QString& testo, int larghezza)
{
    QStringList righe;
    if (!testo.contains(u'\n')) {
        righe << testo.left(larghezza) << testo.mid(larghezza, larghezza);
    } else {
        static const QRegularExpression aCapo(QStringLiteral("\r?\n"));
        for (const QString& riga : testo.split(aCapo)) {
            if (righe.size() == 4)
                break;
            righe << riga.trimmed().left(larghezza);
        }
    }
    while (righe.size() < 4)
        righe << QString();
    return righe;
}

void ControllaAliasPiatto(Connection& conn, Transaction* tr, const QString& alias, std::optional<int> codice,
                          const QString& aliasIniziale)
{
    if (alias.isEmpty() || IsAliasUniversale(alias))
        return;
    if (codice && alias == aliasIniziale)
        return;
    Cursor c(conn, codice ? QStringLiteral("SELECT COUNT(*) FROM PIATTI WHERE ALIAS = :ALIAS AND CODICE <> :CODICE")
                          : QStringLiteral("SELECT COUNT(*) FROM PIATTI WHERE ALIAS = :ALIAS"),
             tr);
    c.setParam(QStringLiteral("ALIAS"), Variant(alias));
    if (codice)
        c.setParam(QStringLiteral("CODICE"), Variant(*codice));
    c.open();
    if (c.field(0).toInt() > 0)
        throw Exception(QStringLiteral("Alias già presente."));
}

} // namespace variz
