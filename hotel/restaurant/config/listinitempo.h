#pragma once
// TListiniTempo: the configuration of the eight timed price lists as the window edits it:
// each list's switch, band (HH:MM texts) and weekdays, the "check at every opening of a table"
// switch, and the table choices (one row per list and table, as the window's grid shows
// them). It knows the rules of the configuration (the checks before saving, the settings'
// texts, the table-choice file's lines); loading and saving are TListiniTempoArchivio's.
#include "common/core/errors.h"
#include <QList>
#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace variz {

// A refused configuration; listino names the list whose start box takes the focus (0: none).
class EListiniTempo : public Exception
{
public:
    EListiniTempo(const QString& message, int listino)
        : Exception(message), m_listino(listino) {}
    int listino() const { return m_listino; }

private:
    int m_listino;
};

struct TListinoATempoImpostazione
{
    bool abilita = false;
    QString dalle;   // "HH:MM" as typed
    QString alle;
    std::array<bool, 7> giorni{};   // Monday first
};

// One row of the table choices.
struct TListinoTempoTavolo
{
    int listino = 0;
    int codice = 0;
    QString posizione;
    bool selezionato = false;
};

class TListiniTempo
{
public:
    static constexpr int NumeroListini = 8;

    // List n, 1 to 8.
    TListinoATempoImpostazione& listino(int n) { return m_listini.at(n - 1); }
    const TListinoATempoImpostazione& listino(int n) const { return m_listini.at(n - 1); }
    bool verificaApertura = false;

    // Switching a list off clears its table choices.
    void SetAbilitato(int n, bool abilita);

    // The grid rows: for each list 1..8 one unchosen row per table (code above 0), in the order
    // given.
    void ImpostaTavoli(const QList<std::pair<int, QString>>& tavoli);
    const QList<TListinoTempoTavolo>& tavoli() const { return m_tavoli; }
    QList<TListinoTempoTavolo*> TavoliListino(int n);
    void SetSelezionato(int n, int codice, bool selezionato);
    QList<int> TavoliScelti(int n) const;
    bool QualcheTavoloScelto() const;

    // Applies the lines "list,table" of the stored file; a line without a grid row is ignored.
    void ApplicaFileTavoli(const QString& contenuto);
    // The file's text: one line "list,table" CR LF per chosen row, in grid order; empty when
    // nothing is chosen.
    QString FileTavoli() const;

    // The checks before saving, in order: a list switched on without weekdays is switched
    // off (this stays, also when a later check fails); each list switched on needs two
    // different times ("Range temporale incompleto o non valido per il listino <n>!"); the
    // bands of each weekday must not conflict ("Range temporali o tavoli sovrapposti nella
    // giornata di <day>!").
    void Verifica();

    // The settings' key of list n: "R_ListiniATempo_L<n>_" + Abilita, Dalle, Alle or Giorni.
    static QString Chiave(int n, const QString& campo);
    static inline const QString ChiaveCheck = QStringLiteral("R_ListiniATempo_Check");
    // Loads a list from its four settings' texts (the days text may be short).
    void CaricaListino(int n, const QString& abilita, const QString& dalle, const QString& alle,
                       const QString& giorni);
    // Every key with the text to store: "si", the two times and the seven day digits for a
    // list switched on; "no" and three empty texts otherwise; then the check switch.
    std::vector<std::pair<QString, QString>> Impostazioni() const;

    // A time box's text once left: blanks ("_" or " ") become "0"; hours above 23 or minutes
    // above 59 raise "Orario non valido!".
    static QString NormalizzaOrario(const QString& testo);

private:
    std::array<TListinoATempoImpostazione, NumeroListini> m_listini;
    QList<TListinoTempoTavolo> m_tavoli;
};

} // namespace variz
