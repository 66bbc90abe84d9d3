#pragma once
// TGiornaleStampe: the print journal of the documents that a fiscal register prints before
// their rows can be written (the rows carry the register's numbers). For each such
// document a journal row holding the document and its write is committed before printing,
// marked printed after it, and closed in the very transaction that writes the document's
// rows. So a failure after the print (a database error, a crash) loses nothing: Recupera
// writes the printed documents later without printing them again, and a closed row is never
// written twice. A print whose outcome is unknown (a failure while the register worked)
// is never repeated on its own: the operator checks the register and confirms or discards.
//
// Rows: STATO 0 printing (outcome unknown once its session has ended), 1 printed, 2 written,
// 3 not printed.
#include <QList>
#include <QString>
#include <cstdint>

namespace variz {

class Connection;
class TAzienda;
class TFattura1;
class IStampaDocumento;
struct TImpostazioniDocumenti;
struct TScritturaDocumento;

class TGiornaleStampe
{
public:
    enum Stato { InStampa = 0, Stampato = 1, Scritto = 2, NonStampato = 3 };

    // conn: the company connection; it must have no transaction in progress.
    TGiornaleStampe(TAzienda& azienda, Connection& conn, const TImpostazioniDocumenti& impostazioni);

    // Prints the document and writes it as scrittura says; returns its MOVFISC code. When
    // the write fails after the print the error is raised and the document stays in the
    // journal, printed, for Recupera.
    int StampaEScrivi(TFattura1& documento, const TScritturaDocumento& scrittura, IStampaDocumento& stampa);

    // Writes the printed documents that are not written yet (those of this session and of
    // sessions that have ended); returns how many were written. A document that fails
    // again keeps its row, with the error, for the next attempt.
    int Recupera();
    // The journal rows whose print outcome is unknown: printing started in a session that
    // has ended and was never marked printed or refused.
    QList<int> DaVerificare();
    // The operator found the document printed: it is written (without printing).
    int ConfermaStampato(int id);
    // The operator found the document not printed: the row is closed unwritten.
    void ScartaNonStampato(int id);

    int Stato(int id);
    QString Errore(int id);

private:
    int apri(const TFattura1& documento, const TScritturaDocumento& scrittura);
    void segna(int id, int stato, const TFattura1* documento, const TScritturaDocumento* scrittura);
    void annotaErrore(int id, const QString& errore);
    // Writes the kept document of row id, closing the row (from one of the states given)
    // in the same transaction.
    int scriviDaGiornale(int id, const QList<int>& statiAmmessi);
    int scrivi(int id, TFattura1& documento, const TScritturaDocumento& scrittura, const QList<int>& statiAmmessi);
    bool reclama(int id, int stato);

    TAzienda& m_azienda;
    Connection& m_conn;
    const TImpostazioniDocumenti& m_impostazioni;
};

} // namespace variz
