#pragma once
// TMotivStorni: the rules of the cancellation-reason dialog (TfrmMotivStorni). The list holds
// the company's reasons (MOTIVAZIONESCONTI) except the four codes the program reserves for
// its own cancellations (moved extras, early departures, split bills, cancelled check-ins);
// confirming needs a reason chosen.
#include <QList>
#include <QString>

namespace variz {

class Connection;

struct TMotivStorno
{
    int codice = 0;
    QString descrizione;
};

class TMotivStorni
{
public:
    // The reserved codes (-1 when a kind has none).
    int FMotStornoTrasfExtra = -1;
    int FMotStornoPartAnticip = -1;
    int FMotStornoScorpConto = -1;
    int FMotStornoAnnullaCheckIn = -1;
    // The chosen reason's code once confirmed; -1 before.
    int FMotStornoSelezionata = -1;

    // Reads the reasons that may be chosen, by code. Database errors raise.
    void Carica(Connection& connection);
    const QList<TMotivStorno>& Motivi() const { return m_motivi; }
    // A list read elsewhere, with the reserved codes already left out.
    void SetMotivi(QList<TMotivStorno> motivi) { m_motivi = std::move(motivi); }
    // OK with the reason at index (of Motivi()): true and the code kept; false (nothing
    // chosen, the dialog beeps and stays open) for an index outside the list.
    bool Conferma(int index);

private:
    QList<TMotivStorno> m_motivi;
};

} // namespace variz
