#pragma once
// TStoricoPrenotazioniAgenzia: the data of "Storico Prenotazioni Agenzia" - for a period, an
// agency's past reservations and its present or future ones, the documents issued to it and
// its production by revenue centre; the agency taken as booking agency, as intermediary or
// both. Dates and codes reach SQL as bound parameters. Opening a reservation goes through the
// reservation form's hook, which the form registers when it exists.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <functional>
#include <vector>

namespace variz {

class Connection;

enum class TAgenziaRuolo { Agenzia = 0, Intermediario = 1, Entrambe = 2 };

struct TRigaStoricoPrenotazione
{
    int codice = 0;
    TDateTime arrivo = 0;
    TDateTime partenza = 0;
    QString nominativo;
    int numeroCamere = 0;
    Currency retta;
    QString listino;           // description of LISTINO
    QString segmentoMercato;
    QString canaleVendita;
    int agenzia = 0;
    int codcli = 0;
    int codiceListino = 0;
    int codIntermediario = 0;
};

struct TRigaStoricoDocumento
{
    TDateTime data = 0;
    QString tipo;
    int numero = 0;
    Currency totale;
};

struct TRigaStoricoProduzione
{
    QString descrizione;
    Currency totale;
};

class TStoricoPrenotazioniAgenzia
{
public:
    // Raises "Errore nel recuperare codice azienda" when the code is not an integer. The
    // period starts as the current month (program clock).
    TStoricoPrenotazioniAgenzia(Connection& conn, const QString& codiceAgenzia, bool centriRicavo);

    TDateTime Dal = 0;
    TDateTime Al = 0;
    TAgenziaRuolo Ruolo = TAgenziaRuolo::Agenzia;

    int CodiceAgenzia() const { return m_codice; }
    // "Documenti Emessi" only for the booking agency; production only with revenue centres.
    bool DocumentiVisibili() const { return Ruolo == TAgenziaRuolo::Agenzia; }
    bool ProduzioneVisibile() const { return m_centriRicavo; }

    // Reloads everything; raises "La data iniziale non può essere maggiore di quella finale."
    // (nothing reloaded) when Dal is after Al.
    void Carica();

    const std::vector<TRigaStoricoPrenotazione>& Passate() const { return m_passate; }
    const std::vector<TRigaStoricoPrenotazione>& PresentiFuture() const { return m_future; }
    const std::vector<TRigaStoricoDocumento>& Documenti() const { return m_documenti; }
    const std::vector<TRigaStoricoProduzione>& Produzione() const { return m_produzione; }
    Currency TotaleDocumenti() const;
    Currency TotaleProduzione() const;
    // "Totale   " and the amount with thousands separators.
    static QString TestoTotale(Currency totale);

    // The reservation form's "show this reservation"; unset until the form exists (the
    // double click is then disabled).
    static void SetMostraPrenotazione(std::function<void(int codice)> mostra);
    static bool PuoMostrarePrenotazione();
    // Double click on a row: codes below 1 do nothing. True when the form was asked.
    static bool ApriPrenotazione(int codice);

private:
    std::vector<TRigaStoricoPrenotazione> prenotazioni(bool passate) const;
    QString condizioneAgenzia(const QString& colonnaAgenzia, const QString& colonnaIntermediario) const;

    Connection& m_conn;
    int m_codice = 0;
    bool m_centriRicavo = false;
    std::vector<TRigaStoricoPrenotazione> m_passate;
    std::vector<TRigaStoricoPrenotazione> m_future;
    std::vector<TRigaStoricoDocumento> m_documenti;
    std::vector<TRigaStoricoProduzione> m_produzione;
};

} // namespace variz
