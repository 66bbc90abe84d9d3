#include "hotel/frontoffice/web/esportabookwise.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include <QDir>
#include <QFile>

namespace variz {

namespace {

QString Campo(Cursor& c, int i)
{
    QString t = c.isNull(i) ? QString() : c.field(i).toString();
    for (QChar& ch : t)
        if (ch == u'|' || ch == u'\r' || ch == u'\n')
            ch = u' ';
    return t;
}

} // namespace

QByteArray TestoBookwise(Connection& azienda, const TImpostazioniBookwise& imp, const TFormatSettings& fs)
{
    Transaction tr(azienda, Transaction::Isolation::Snapshot);
    tr.setReadOnly(true);
    tr.start();
    QString t;
    Cursor camere(azienda, QStringLiteral("SELECT NUMERO, LETTI, BKWATTIVA FROM CAMERE ORDER BY NUMERO"), &tr);
    for (camere.open(); !camere.eof(); camere.next())
        t += QStringLiteral("0|%1|%2|%3\r\n")
                 .arg(camere.field(0).toInt())
                 .arg(camere.isNull(1) ? 0 : camere.field(1).toInt())
                 .arg(Campo(camere, 2) == u"S" ? 1 : 0);
    Cursor occ(azienda, QStringLiteral("SELECT CAMPRE.CODCAM, CAMPRE.ARRIVO, CAMPRE.PARTENZA, CLIENTI.COGNOME, CLIENTI.NOME, "
                                       "STATOPRENOTAZ.CODICE FROM CAMPRE "
                                       "JOIN CAMERE ON CAMERE.NUMERO = CAMPRE.CODCAM "
                                       "JOIN PRENOTAZ ON PRENOTAZ.CODICE = CAMPRE.CODPRE "
                                       "LEFT JOIN STATOPRENOTAZ ON STATOPRENOTAZ.CODICE = PRENOTAZ.STATO "
                                       "LEFT JOIN CLIENTI ON CLIENTI.CODICE = PRENOTAZ.CODCLI "
                                       "WHERE CAMERE.BKWATTIVA = 'S' ORDER BY CAMPRE.ARRIVO, CAMPRE.CODCAM, CAMPRE.CODPRE"),
               &tr);
    const QString data = fs.ShortDateFormat;
    for (occ.open(); !occ.eof(); occ.next()) {
        const QString stato = Campo(occ, 5);
        const bool confermato = !stato.isEmpty() && stato == imp.statoConfermato;
        const bool cancellato = !stato.isEmpty() && stato == imp.statoCancellato && !confermato;
        t += QStringLiteral("1|%1|%2|%3|%4|%5|%6|%7\r\n")
                 .arg(occ.field(0).toInt())
                 .arg(FormatDateTime(data, occ.field(1).toDateTime(), fs),
                      occ.isNull(2) ? QString() : FormatDateTime(data, occ.field(2).toDateTime(), fs), Campo(occ, 3),
                      Campo(occ, 4))
                 .arg(confermato ? 1 : 0)
                 .arg(cancellato ? 1 : 0);
    }
    tr.commit();
    return EncodeCodePage(t, CodePage::Windows1252);
}

void esporta_bookwise(Connection& azienda, const TImpostazioniBookwise& imp, const TFormatSettings& fs)
{
    if (imp.cartella.trimmed().isEmpty() || !QDir(imp.cartella).exists())
        throw Exception(QStringLiteral("Attenzione la cartella di Bookwise non è impostata correttamente o non esiste!!"));
    const QByteArray testo = TestoBookwise(azienda, imp, fs);
    QFile file(QDir(imp.cartella).filePath(QStringLiteral("BKWIMP.TXT")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(testo) != testo.size() || !file.flush())
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(file.fileName(), file.errorString()));
}

} // namespace variz
