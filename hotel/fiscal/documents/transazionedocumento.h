#pragma once
// TTransazioneDocumento: the one transaction in which a document is written - its head,
// lines, payments, open items, history rows, accounting export record and the advance of
// its number series - handed to every writing operation of the document objects. It runs
// in the connection's default transaction, started explicitly, so that the company
// object's numbering and export queue (which work on that connection) take part in it.
//
// Numbering: a series whose number the document takes is held from the read of the number
// to the end of the write (TAzienda::TieniSezionale), so no other writer can issue the
// same number; its row is read once per write. A number that the cloud hub reserves is
// reserved once per write, however often it is asked for, and confirmed to the hub only
// after the commit.
//
// A failure rolls everything back; a number that the cloud hub reserved for the document
// is then given back (once). The destructor rolls back a write that was not committed.
#include "common/core/datetime.h"
#include "hotel/settings/company/azienda.h"
#include "common/core/variant.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace variz {

class Connection;
class Transaction;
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

    // The row of series id, read once in this write. With tieni the series is held until
    // the write ends.
    const TSezionale& Sezionale(int id, bool tieni);
    // The number of series id for this document: the next number of the held series, or
    // the number the cloud hub reserved for this write (with anteprima the hub's preview,
    // which reserves nothing).
    int NumeroSezionale(int id, bool anteprima = false);
    // The document issued number usato of series id: a local series advances to usato + 1
    // in this transaction (refused when it is no longer at usato); a number the hub
    // reserved is confirmed after the commit.
    void AvanzaSezionale(int id, int usato, TDateTime ultimaData);
    // Gives the number the hub reserved for series id back now (the document is not
    // confirmed); nothing for other series.
    void InvalidaNumero(int id);
    // The hub's reservation for series id in this write; -1 none.
    int prenotazione(int id) const;

    // The row that sql (one parameter, bound to chiave) reads, remembered for the rest of
    // the write: a fact the write needs again (a VAT rate, a payment type) is read once.
    // Empty when there is no row.
    const std::vector<Variant>& Cerca(const QString& sql, const Variant& chiave);

    // Queues an accounting export record: written in this transaction when it runs on
    // the company connection, else handed to the export queue right after the commit.
    void EsportaContabilita(const QString& record);

    void Commit();
    // Rolls back and gives a reserved central number back. Never raises.
    void Rollback() noexcept;

private:
    struct Serie
    {
        TSezionale riga;
        bool letta = false;
        bool tenuta = false;
        bool accessoLetto = false;
        std::optional<TNimbaraAccess> accesso;
        int prenotazione = -1;
        int numeroCentrale = 0;
        bool daConfermare = false;
    };
    Serie& serie(int id);
    const std::optional<TNimbaraAccess>& accesso(Serie& s);
    // The transaction of the series: the document's, or one of its own on the company
    // connection for a document of the alternate archive.
    Transaction& transazioneNumerazione();
    // Confirms the used reservations and gives the others back.
    void chiudiPrenotazioni(bool scritto) noexcept;

    TAzienda& m_azienda;
    Connection& m_conn;
    const TImpostazioniDocumenti& m_impostazioni;
    bool m_alternativo;
    std::map<int, Serie> m_serie;
    QHash<QString, std::vector<Variant>> m_lette;
    std::unique_ptr<Transaction> m_numerazione;
    QStringList m_esportazioniDifferite;
};

} // namespace variz
