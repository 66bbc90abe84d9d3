#include "hotel/fiscal/register/vexil.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/text/rounding.h"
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

namespace variz {

namespace {

// Two decimals with a decimal comma, as the driver prints them; at most 10 characters.
QString Importo2(Currency v, const QString& errore)
{
    const QString s = CurrToStrF(RoundCurrency(v, RoundNearest), FloatFormat::Fixed, 2, TFormatSettings::Italian());
    if (s.size() > 10)
        Errore(errore);
    return s;
}

QString Breve(Currency v)
{
    return v.toString(u',');
}

} // namespace

void TVexil::ApriCassetto()
{
    m_scontrino << QStringLiteral("13");
}

void TVexil::ProgrammaIntestazione(const QStringList& righe)
{
    m_intestazione.clear();
    for (const QString& r : righe.mid(0, 6))
        if (!r.isEmpty()) {
            m_intestazione << r;
            StampaRighe(r);
        }
}

void TVexil::ProformaApri()
{
    ApriScontrino(true, false);
    StampaRighe(QStringLiteral("Articolo      Euro"));
    StampaRighe(QStringLiteral("------------------"));
}

QString TVexil::rigaImporto(const QString& descrizione, const QString& importo) const
{
    const QString d = descrizione.trimmed().left(std::max(0, m_caratteriDescrizione - int(importo.size()) - 1));
    return d + QString(std::max(1, m_caratteriDescrizione - int(d.size()) - int(importo.size())), u' ') + importo;
}

void TVexil::ProformaAggiungiprodotto(const QString& descr, Currency prezzo, Currency quant)
{
    const QString importo =
        Importo2(prezzo * quant, QStringLiteral("Il valore inserito come importo della prodotto non è un valore corretto."));
    StampaRighe(rigaImporto(descr, importo));
}

void TVexil::ApplicaScontoDocumento(const QString& descr, Currency importo, bool fattura)
{
    const QString a =
        Importo2(importo, QStringLiteral("Il valore inserito come importo dello sconto non è un valore corretto."));
    Registra(QStringLiteral("VEXIL ERROR: durante l'inserimento di uno sconto all'interno %1 si è verificato il seguente "
                            "errore:\r\n")
                 .arg(fattura ? QStringLiteral("della fattura") : QStringLiteral("della proforma")),
             [&] {
                 const QString d = descr.trimmed();
                 if (d.size() + 1 + a.size() <= m_caratteriDescrizione) {
                     StampaRighe(rigaImporto(d, a));
                 } else {
                     StampaRighe(d.left(m_caratteriDescrizione));
                     StampaRighe(QStringLiteral("->") + a.rightJustified(m_caratteriDescrizione - 2));
                 }
             });
}

void TVexil::StampaComanda(int comanda, bool fattura)
{
    StampaRighe(QStringLiteral("*"));
    StampaRighe(QStringLiteral("*** %1 ***").arg(comanda));
    if (fattura)
        StampaRighe(QStringLiteral("*"));
}

void TVexil::ProformaStampaTavolo(const QString& tavolo)
{
    StampaRighe(QStringLiteral("*"));
    StampaRighe(QStringLiteral("*** Tav. %1 ***").arg(tavolo));
}

void TVexil::ProformaStampaCameriere(const QString& cameriere)
{
    StampaRighe(QStringLiteral("*"));
    StampaRighe(QStringLiteral("*** Cam. %1 ***").arg(cameriere));
}

void TVexil::ProformaStampaNomeUtente(const QString& descNomeUtente, const QString& nomeUtente)
{
    StampaRighe(QStringLiteral("*"));
    StampaRighe(QStringLiteral("*** %1 %2 ***").arg(descNomeUtente, nomeUtente));
}

void TVexil::ProformaStampaResiduoCard(const QString& nomeCard, Currency residuo)
{
    StampaRighe(QStringLiteral("*"));
    StampaRighe(QStringLiteral("*** Nom.Card. %1 ***").arg(nomeCard));
    StampaRighe(QStringLiteral("*** Res.Card. %1 ***").arg(Breve(residuo)));
}

void TVexil::chiusura(Currency totale, const QString& descrizione, int pagamento)
{
    ChiudiScontrino(Breve(totale), descrizione, QString::number(pagamento), false);
}

void TVexil::ProformaChiudi(Currency totale, const QString& descrizione, int pagamento)
{
    const QString t = Importo2(totale, QStringLiteral("Il valore inserito come importo della proforma non è un valore valido."));
    StampaRighe(QStringLiteral("------------------"));
    StampaRighe(QStringLiteral("T0TALE E") + t.rightJustified(10));
    chiusura(totale, descrizione, pagamento);
}

void TVexil::FatturaChiudi(Currency totale, const QString& descrizione, int pagamento, const std::array<SlotIva, 3>& iva)
{
    const QString t = Importo2(totale, QStringLiteral("Il valore inserito come importo della fattura non è un valore valido."));
    StampaRighe(QString(m_caratteriDescrizione, u' '));
    StampaRighe(QStringLiteral("T0TALE Euro") + QString(std::max(0, m_caratteriDescrizione - 21), u' ') + t.rightJustified(10));
    StampaRighe(QStringLiteral("-"));
    for (const SlotIva& s : iva) {
        if (s.perciva == Currency())
            continue;
        StampaRighe(QStringLiteral("IMPONIBILE ") + Breve(s.imponibile));
        StampaRighe(QStringLiteral("IVA(%1) %2").arg(Breve(s.perciva), Breve(s.iva)));
    }
    StampaRighe(QStringLiteral("-"));
    chiusura(totale, descrizione, pagamento);
}

} // namespace variz
