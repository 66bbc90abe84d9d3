#include "hotel/fiscal/register/vexil.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/rcdriverexchange.h"
#include <QFile>
#include <functional>

namespace variz {

namespace {

// Text inside a fixed-width record: a line break would split the record.
QString Pulito(const QString& testo)
{
    QString s = testo;
    for (QChar& ch : s)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            ch = u' ';
    return s;
}

QString Fisso(const QString& testo, int larghezza)
{
    return Pulito(testo).left(larghezza).leftJustified(larghezza, u' ');
}

[[noreturn]] void Errore(const QString& testo)
{
    throw Exception(QStringLiteral("VEXIL ERROR: ") + testo);
}

QString Campo(const QString& valore, int larghezza, const QString& cosa)
{
    if (valore.size() > larghezza)
        Errore(QStringLiteral("Il valore %1%2").arg(valore, cosa));
    return Fisso(valore, larghezza);
}

// A failure while adding a record, under the record's own heading.
void Registra(const QString& prefisso, const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        throw Exception(prefisso + e.message());
    }
}

} // namespace

TVexil::TVexil(QString fileInput, QString fileOutput, int caratteriDescrizione)
    : m_input(std::move(fileInput)), m_output(std::move(fileOutput)), m_caratteriDescrizione(caratteriDescrizione)
{
}

QString TVexil::CampoImporto(const QString& testo)
{
    QString s = testo;
    s.replace(u',', u'.');
    if (!s.contains(u'.'))
        s += QStringLiteral(".00");
    if (testo.isEmpty() || s.size() > 10 || s.startsWith(u'.'))
        Errore(QStringLiteral("Il valore: %1 inserito come prezzo del prodotto non è un valore valido.").arg(testo));
    return Fisso(s, 10);
}

QString TVexil::descrizione(const QString& testo) const
{
    return Fisso(testo.left(m_caratteriDescrizione), 42);
}

void TVexil::ApriScontrino(bool scontrino, bool fiscale)
{
    m_scontrino << QStringLiteral("0 ") + (scontrino ? QStringLiteral("0 ") : QStringLiteral("1 ")) +
                       (fiscale ? QStringLiteral("0 ") : QStringLiteral("1 "));
}

void TVexil::StampaRighe(const QString& testo)
{
    m_scontrino << QStringLiteral("5 0 ") + Fisso(testo, 50);
}

void TVexil::AggiungiProdotto(const QString& prezzo, const QString& reparto, const QString& descr, const QString& quantita)
{
    Registra(QStringLiteral("VEXIL ERROR: durante l'inserimento di un prodotto nello scontrino si è verificato il seguente "
                          "errore: \r\n"),
           [&] {
               const QString r = QStringLiteral("1 ") + QString(25, u' ') + CampoImporto(prezzo) +
                                 Campo(reparto, 3, QStringLiteral("inserito come reparto non è un valore valido.")) +
                                 descrizione(descr) +
                                 Campo(quantita, 10, QStringLiteral("inserito come quantità non è un valore valido."));
               m_scontrino << r;
           });
}

void TVexil::ApplicaSconto(const QString& descr, const QString& importo)
{
    Registra(QStringLiteral("VEXIL ERROR: durante l'inserimento dello sconto nello scontrino si è verificato il seguente "
                          "errore: \r\n"),
           [&] { m_scontrino << QStringLiteral("4 ") + descrizione(descr) + QStringLiteral("0  000") + CampoImporto(importo); });
}

void TVexil::ChiudiScontrino(const QString& importo, const QString& descr, const QString& tipoPagamento, bool fiscale)
{
    Registra(QStringLiteral("VEXIL ERROR: durante la chiusura dello scontrino o della proforma si è verificato il seguente "
                          "errore:\r\n"),
           [&] {
               m_scontrino << QStringLiteral("6 ") + CampoImporto(importo) + Fisso(descr, 36) +
                                  Campo(tipoPagamento, 3,
                                        QStringLiteral("inserito come tipo di pagamento non è un valore corretto.")) +
                                  (fiscale ? QStringLiteral("0 ") : QStringLiteral("1 "));
           });
}

QString TVexil::MessaggioEsito(const QString& primaRiga)
{
    bool ok = false;
    int codice = primaRiga.trimmed().toInt(&ok);
    codice = ok ? ((codice % 256) + 256) % 256 : 19;
    switch (codice) {
    case 1: return QStringLiteral("Argomento sbagliato (file mancante o sbagliato).");
    case 2: return QStringLiteral("L'operazione non è permessa.");
    case 3: return QStringLiteral("Il registratore di cassa non risponde.");
    case 4: return QStringLiteral("Il registratore di cassa è occupato.");
    case 6: return QStringLiteral("PLU non corretto.");
    case 7: return QStringLiteral("ECR non corretto.");
    case 8: return QStringLiteral("Deve sempre esistere l'ID della cassa.");
    case 9: return QStringLiteral("Il tavolo è pieno di PLU.");
    case 10: return QStringLiteral("ECR non è stato richiesto.");
    case 11: return QStringLiteral("La stampa dello scontrino è stata bloccata dall'operatore");
    case 12: return QStringLiteral("La cassa necessita dell'azzeramento prima di cambiare l'intestazione dello scontrino.");
    case 13: return QStringLiteral("Non può essere letto lo stato dell'ECR.");
    case 14: return QStringLiteral("L'ECR non è in stato di registrazione.");
    case 15: return QStringLiteral("Uno scontrino è già in stampa.");
    case 16: return QStringLiteral("L'ECR è senza carta.");
    case 17: return QStringLiteral("L'ECR ha la tastiera bloccata.");
    case 18: return QStringLiteral("L'ECR non è collegato al PC.");
    case 19: return QStringLiteral("L'ECR è in errore.");
    default: return QString();
    }
}

void TVexil::InviaScontrino()
{
    TRCDriverExchange exchange(m_input, Controlli * PausaMs);
    exchange.Begin();
    QFile::remove(m_output);
    try {
        exchange.WriteLines(m_input, m_scontrino);
    } catch (const Exception&) {
        Errore(QStringLiteral("non è stato possibile creare lo scontrino nel percorso specificato."));
    }
    QStringList risposta;
    for (int i = 0; i < Controlli; ++i) {
        exchange.Wait(PausaMs);
        if (TRCDriverExchange::ReadLines(m_output, risposta)) {
            QFile::remove(m_output);
            const QString messaggio = MessaggioEsito(risposta.value(0));
            if (!messaggio.isEmpty())
                throw Exception(messaggio);
            return;
        }
    }
    // A request the driver never took must not print later, unseen.
    QFile::remove(m_input);
    throw Exception(QStringLiteral("Il Registratore di cassa non risponde"));
}

} // namespace variz
