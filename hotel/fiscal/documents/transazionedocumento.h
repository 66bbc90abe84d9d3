#pragma once
// TTransazioneDocumento: the one transaction in which a document is written - its head,
// lines, payments, open items, history rows, accounting export record and the advance of
// its number series - handed to every writing operation of the document objects. It runs
// in the connection's default transaction, started explicitly, so that the company
// object's numbering and export queue (which work on that connection) take part in it.
//
// A failure rolls everything back; a number that the cloud hub reserved for the document
// is then given back (once). The destructor rolls back a write that was not committed.
#include <QString>
#include <QStringList>

namespace variz {

class Connection;
class Transaction;
class TAzienda;
struct TImpostazioniDocumenti;

class TTransazioneDocumento
{
public:
    // conn: the company connection, or the alternate archive's when archivioAlternativo.
    // Raises when the connection's default transaction is already in use.
    TTransazioneDocumento(TAzienda& azienda, Connection& conn, const TImpostazioniDocumenti& impostazioni,
                          bool archivioAlternativo = false);
    ~TTransazioneDocumento();
    TTransazioneDocumento(const TTransazioneDocumento&) = delete;
    TTransazioneDocumento& operator=(const TTransazioneDocumento&) = delete;

    Connection& connection() const { return m_conn; }
    Transaction& transaction() const;
    TAzienda& azienda() const { return m_azienda; }
    const TImpostazioniDocumenti& impostazioni() const { return m_impostazioni; }
    bool archivioAlternativo() const { return m_alternativo; }
    // The connection that holds the number series: the company's.
    Connection& connessioneNumerazione() const;
    bool attiva() const;

    // A number of the series was reserved on the cloud hub for this document.
    void NumeroRiservato(int sezionale);
    // The reservation was confirmed (the series advanced): nothing to give back.
    void NumeroConfermato();
    int sezionaleRiservato() const { return m_sezionaleRiservato; }

    // Queues an accounting export record: written in this transaction when it runs on
    // the company connection, else handed to the export queue right after the commit.
    void EsportaContabilita(const QString& record);

    void Commit();
    // Rolls back and gives a reserved central number back. Never raises.
    void Rollback() noexcept;

private:
    TAzienda& m_azienda;
    Connection& m_conn;
    const TImpostazioniDocumenti& m_impostazioni;
    bool m_alternativo;
    int m_sezionaleRiservato = -1;
    QStringList m_esportazioniDifferite;
};

} // namespace variz
