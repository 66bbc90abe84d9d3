#pragma once
// TAnagraficaDitta: the row of a company (AGENZIE), of one of its branch offices (SEDI) or
// of a customer (CLIENTI) as its editor edits it, and how a confirmed row is stored: the
// duplicate check of a company's VAT number and tax code, then the row and (for a company)
// its accounting export record in one transaction. A failure rolls back and raises a clear
// error; nothing is swallowed.
#include "common/core/variant.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace variz {

class Connection;
class TAzienda;

class TAnagraficaDitta
{
public:
    enum Tipo { Ditta, Sede, Cliente };

    TAnagraficaDitta(Connection& conn, Tipo tipo);

    // Loads the row of the key (CODICE of AGENZIE, ID of SEDI); false when missing.
    bool Carica(int chiave);
    // A new row; a branch office takes its company and the company's VAT number.
    void Nuova(int codiceAgenzia = 0, const QString& partitaIvaAgenzia = {});

    static QStringList Colonne(Tipo tipo);
    QString testo(const QString& colonna) const;
    Variant valore(const QString& colonna) const { return m_valori.value(colonna, Variant::null()); }
    void Imposta(const QString& colonna, const Variant& valore);
    int chiave() const { return m_chiave; }
    bool nuova() const { return m_chiave <= 0; }

    // Italian: NAZIONE empty or, trimmed and in upper case, "I", "IT" or "ITA".
    bool Italiana() const;
    // The exemption nature applies: a VAT rate is chosen and its value is 0.
    bool NaturaEsenzioneAbilitata() const;
    // The other companies that hold this VAT number or tax code, as the message that
    // refuses the save ("... Impossibile salvare l'anagrafica!"); empty when none.
    QString Duplicati() const;
    // Fills name and address from the VAT number through the company-data services
    // (the company-credit one when creditSafe); raises "Partita IVA non valida!" for a number
    // the service does not know, and leaves the row unchanged when it gives no answer.
    void CompilaDaPartitaIva(const QString& partitaIva, bool creditSafe);
    // Customers whose surname starts with the text (any case): code, "surname name address
    // town" and correspondence code, by surname and name.
    struct Trovato
    {
        int codice;
        QString descrizione, codcorr;
    };
    static QList<Trovato> CercaClienti(Connection& conn, const QString& cognome);
    // Stores the row (refused with Duplicati() for a company); returns its key.
    int Salva(TAzienda& azienda);
    // "3~CODICE~RAGSOC~...": the company's accounting export record.
    QString RecordEsportazione() const;

private:
    Connection& m_conn;
    Tipo m_tipo;
    int m_chiave = 0;
    QMap<QString, Variant> m_valori;
};

} // namespace variz
