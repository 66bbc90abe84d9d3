// The restaurant's share of the daily reset, and the removal of bookings left behind.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_valori.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include <QDate>
#include <QDir>
#include <QFile>

namespace variz {

using namespace rist;

namespace {

// The scale model whose ".dat" exchange files are archived at the reset.
constexpr int kBilanciaFileDat = 1;

} // namespace

void TdmRist::azzera_giornaliero()
{
    apriSeChiuso(tbTavoli);
    tbTavoli.refresh();
    QString occupati;
    for (int r = 1; r <= tbTavoli.recordCount(); ++r)
        if (!tbTavoli.valueAt(r, tbTavoli[QStringLiteral("ORAOCCUPAZ")]).isNullOrUnassigned())
            occupati += Testo(tbTavoli.valueAt(r, tbTavoli[QStringLiteral("CODICE")])) + QStringLiteral(", ");
    if (!occupati.isEmpty()
        && !Conferma(QStringLiteral("I seguenti tavoli risultano occupati: %1 vuoi continuare l'azzeramento?").arg(occupati)))
        throw EAbort(QString());

    // The module has no table open: freeing acts on each row where the dataset stands.
    std::vector<int> codici;
    for (int r = 1; r <= tbTavoli.recordCount(); ++r)
        codici.push_back(tbTavoli.valueAt(r, tbTavoli[QStringLiteral("CODICE")]).toInt());
    for (int codice : codici) {
        posizionaTavolo(codice);
        libera_tavolo();
    }
    sblocca_tavoli();
    eseguiSql(QStringLiteral("DELETE FROM MOVTAV"));

    // Bookings and orders that have ended go with their booked tables and dishes. The
    // booking codes are not started again: a generator change is outside the transaction
    // and the outside services would confuse old and new codes.
    const std::vector<std::pair<QString, Variant>> limite{{QStringLiteral("LIMITE"), Variant::fromDateTime(Now())}};
    eseguiSql(QStringLiteral("DELETE FROM PRZRISTTAV WHERE CODPRE IN (SELECT CODICE FROM PRZRIST WHERE TIPO = 3 AND DATAFINE < :LIMITE)"),
              limite);
    eseguiSql(QStringLiteral("DELETE FROM PRZRISTMOV WHERE CODPRE IN\n"
                             "  (SELECT CODICE FROM PRZRIST WHERE TIPO IN (0, 1, 2, 3, 4) AND DATAFINE < :LIMITE)"),
              limite);
    eseguiSql(QStringLiteral("DELETE FROM PRZRIST WHERE TIPO IN (0, 1, 2, 3, 4) AND DATAFINE < :LIMITE"), limite);
    eseguiSql(QStringLiteral("UPDATE PIATTI SET ESAURITO = ' '"));

    Statement messaggi(DBAzienda(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MESSAGGI'"),
                       &trTavoli());
    messaggi.execute();
    if (Intero(messaggi.field(0)) > 0)
        eseguiSql(QStringLiteral("DELETE FROM MESSAGGI"));

    if (tbTavoli.isOpen())
        tbTavoli.refresh();
    if (tbPrzRist.isOpen())
        tbPrzRist.refresh();

    const QString cartella = PostazioneTesto(QStringLiteral("11Ext_Bil_CartellaFile"));
    if (!PostazioneBool(QStringLiteral("HR_Ext11Attivo"), false) || cartella.isEmpty())
        return;
    QDir dir(cartella);
    if (PostazioneInt(QStringLiteral("11Ext_Bil_Modello"), -1) == kBilanciaFileDat) {
        const QStringList files = dir.entryList({QStringLiteral("*.dat")}, QDir::Files);
        if (files.isEmpty())
            return;
        const QString archivio = dir.filePath(QStringLiteral("NonElaborati/") + ToQDate(Date()).toString(QStringLiteral("yyyy-MM-dd")));
        if (!QDir().mkpath(archivio))
            throw Exception(QStringLiteral("Impossibile creare la cartella %1").arg(archivio));
        for (const QString& f : files) {
            const QString destinazione = QDir(archivio).filePath(f);
            QFile::remove(destinazione);
            // A file whose copy failed stays in the scale folder for the next reset.
            if (QFile::copy(dir.filePath(f), destinazione))
                QFile::remove(dir.filePath(f));
        }
        return;
    }
    if (Conferma(QStringLiteral("Risulta abilitato un dispositivo bilancia.\r\nSi vogliono cancellare gli eventuali files presenti "
                                "nella cartella\r\n%1\r\nutilizzati per l'interfacciamento?")
                     .arg(cartella)))
        for (const QString& f : dir.entryList(QDir::Files))
            QFile::remove(dir.filePath(f));
}

void TdmRist::cancella_prenotazioni_scadute(int DaOre)
{
    const TDateTime adesso = Now();
    struct Scaduta
    {
        int codice;
        bool tavolo;
    };
    std::vector<Scaduta> scadute;
    {
        Cursor cur(DBAzienda(), QStringLiteral("SELECT CODICE, DATAFINE, TIPO FROM PRZRIST WHERE DATAFINE < :OGGI"), &trTavoli());
        cur.setParam(QStringLiteral("OGGI"), Variant::fromDateTime(DateOf(adesso)));
        for (cur.open(); !cur.eof(); cur.next()) {
            const qint64 ore = ToQDateTime(cur.field(1).toDateTime()).secsTo(ToQDateTime(adesso)) / 3600;
            if (ore > DaOre)
                scadute.push_back({Intero(cur.field(0)), Intero(cur.field(2)) == tpTavolo});
        }
    }
    bool altre = false;
    for (const Scaduta& s : scadute)
        altre = altre || !s.tavolo;
    const bool eliminaAltre = altre
                              && Conferma(QStringLiteral("Sono sono state rilevate una o più prenotazioni non liberate da almeno ")
                                          + QString::number(DaOre) + QStringLiteral(" ore. Si vuole eliminarle?"));
    for (const Scaduta& s : scadute) {
        if (!s.tavolo && !eliminaAltre)
            continue;
        // The booked dishes go too: without their booking nothing would ever read them.
        const std::vector<std::pair<QString, Variant>> codice{{QStringLiteral("CODICE"), s.codice}};
        eseguiSql(QStringLiteral("DELETE FROM PRZRISTTAV WHERE CODPRE = :CODICE"), codice);
        eseguiSql(QStringLiteral("DELETE FROM PRZRISTMOV WHERE CODPRE = :CODICE"), codice);
        eseguiSql(QStringLiteral("DELETE FROM PRZRIST WHERE CODICE = :CODICE"), codice);
    }
    if (tbPrzRist.isOpen())
        tbPrzRist.refresh();
}

} // namespace variz
