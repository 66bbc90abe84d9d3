#pragma once
// TSblocchi: the unlock commands of the main window, after their dialogs chose what to free:
// restaurant tables by number or position, document number series one by one, of this
// workstation or of every workstation. Before anything is freed the holder of each mark is
// read and its session checked: marks of this session or of an ended session are freed at
// once, a mark whose session is alive elsewhere (or cannot be told) only after the double
// confirmation, since its holder may still be working on it. Each update is conditional on
// the holder that was shown, so a mark taken again meanwhile stays. The message says that a
// mark was freed only when a row changed; positions and ids reach the database as bound
// values.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace variz {

class Connection;
class Variant;
class TAzienda;

struct TDetentore
{
    enum Stato { Libero, QuestaSessione, Terminata, Attiva, Sconosciuta };
    Stato stato = Libero;
    QString nome;          // who the row names (the user for tables, the owner for series)
    QString postazione;    // the workstation of the owner
    QString proprietario;  // the owner text as stored ("HOST|session" or a bare name)

    // Needs the double confirmation before it is freed.
    bool DaConfermare() const { return stato == Attiva || stato == Sconosciuta; }
    // "MARIO sulla postazione PC2 (sessione attiva)".
    QString Descrizione() const;
};

class TSblocchi
{
public:
    // postazione: this workstation's name, the host part of this program's lock owners.
    TSblocchi(Connection& azienda, const QString& postazione);

    // The holder of a mark from the row's name and owner texts (both empty: free); the
    // session is looked up among the attachments of conn (the company database by default).
    TDetentore Detentore(const QString& nome, const QString& proprietario) const
    { return Detentore(m_conn, nome, proprietario); }
    TDetentore Detentore(Connection& conn, const QString& nome, const QString& proprietario) const;

    // A text that is not a number does nothing and shows nothing.
    void SbloccaTavolo(const QString& numero);
    // An empty position (after trimming) does nothing and shows nothing.
    void SbloccaTavoloPosizione(const QString& posizione);
    void SbloccaSezionale(int id);
    // Every series held by this workstation, or by any workstation.
    void SbloccaSezionaliPostazione();
    void SbloccaTuttiSezionali();
    // The lock manager's locks (LOCKS) of this workstation, or of every workstation.
    void SbloccaLock(bool tutteLePostazioni);
    // The company's charge-posting lock (HR_LockCalcoloAddebiti of the configuration database).
    void SbloccaCalcoloAddebiti(Connection& config, const QString& azienda);

private:
    struct Segno
    {
        int id = 0;
        QString descrizione;
        QString nome, proprietario;
        TDetentore detentore;
    };
    // The marks to free, after the double confirmation for those still held elsewhere.
    QList<Segno> daLiberare(const QList<Segno>& segni, const QString& cosa) const;
    QList<Segno> sezionaliBloccati(bool soloPostazione) const;
    // The tables whose column (CODICE or POSIZIONE) has the value; principale: the table
    // whose joined tables are freed even when it has no row.
    void sbloccaTavoli(const QString& colonna, const Variant& valore, const QString& etichetta,
                       std::optional<int> principale);
    int liberaSezionali(const QList<Segno>& segni);

    Connection& m_conn;
    QString m_postazione;
};

} // namespace variz
