#pragma once
// The files of the ribbon and of the translations kept in the configuration database's file
// store, in formats of our own:
// - "ConfRibbon.txt" (kind 13, company and workstation): the user's ribbon layout, a JSON
//   object {"formato":"variz-ribbon","versione":1,"schede":[tab titles in order],
//   "nascosti":[command names hidden by the user]}.
// - "Lingua.sib" (company, no workstation): the translation table, a JSON object
//   {"formato":"variz-lingua","versione":1,"lingue":[names of languages 1..n],
//   "testi":{"<id>":["text in language 1", "text in language 2", ...]}}; an id is a
//   text id ("IDS_156") or "<object name>.Caption".
// A file in another format (such as one written by an older program) is ignored with a log
// line; a file that cannot be read is reported as a warning and the start goes on.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace variz {

class TDBFileSystem;

inline const QString kFileConfRibbon = QStringLiteral("ConfRibbon.txt");
inline const QString kFileLingua = QStringLiteral("Lingua.sib");
constexpr int kTipoFileConfRibbon = 13;

struct TRibbonLayout
{
    QStringList schede;
    QStringList nascosti;

    QByteArray Salva() const;
    // nullopt for anything that is not our layout.
    static std::optional<TRibbonLayout> Leggi(const QByteArray& contenuto);
    bool operator==(const TRibbonLayout&) const = default;
};

// The layout of the company and workstation: nullopt when there is none, when it is in
// another format (logged) or cannot be read (the warning "Impossibile estrarre il file " +
// name + ": " + error through the prompt service).
std::optional<TRibbonLayout> CaricaLayoutRibbon(TDBFileSystem& store, const QString& azienda, const QString& postazione);
// Stores the layout, overwriting; raises "Durante il salvataggio della configurazione del
// menu si è verificato il seguente errore :\r\n" + the cause.
void SalvaLayoutRibbon(TDBFileSystem& store, const QString& azienda, const QString& postazione, const TRibbonLayout& layout);

// The translation table and the active language.
class TTabellaLingue
{
public:
    // The nine languages of the program, when no table says otherwise.
    static QStringList LingueProgramma();

    TTabellaLingue();
    // Loads our table; false (nothing changed) for any other content.
    bool Carica(const QByteArray& contenuto);
    bool Caricata() const { return m_caricata; }
    QByteArray Salva() const;

    QStringList Lingue() const { return m_lingue; }
    void Attiva(int lingua) { m_attiva = lingua; }
    int Attiva() const { return m_attiva; }
    void ImpostaTesto(const QString& id, int lingua, const QString& testo);
    // The text of the id in the active language; the default when the table has none (or an
    // empty one).
    QString Testo(const QString& id, const QString& predefinito = {}) const;

private:
    QStringList m_lingue;
    QHash<QString, QStringList> m_testi;
    int m_attiva = 1;
    bool m_caricata = false;
};

// Loads "Lingua.sib" of the company into the table: false when there is none, it is in
// another format (logged) or cannot be read (the warning above).
bool CaricaTabellaLingue(TDBFileSystem& store, const QString& azienda, TTabellaLingue& tabella);

// The machine-wide "Language" value of the edition (1 when there is none), and its write:
// only into an edition settings file that exists (none is created); false when nothing was
// written.
int LeggiLinguaMacchina(int edizione);
bool ScriviLinguaMacchina(int edizione, int lingua);

// The report folder of a language: its own for 2 to 9, the first one otherwise.
QString GetReportsDir(int lingua);

} // namespace variz
