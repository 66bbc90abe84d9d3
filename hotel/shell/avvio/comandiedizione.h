#pragma once
// TComandiEdizione: which commands, ribbon items, toolbars, tabs and back-stage gallery items
// the main window shows for the parts of the program the installation uses (hotel,
// restaurant, beauty, beach) and the services switched on. Logic only: the main window reads
// the result to build its ribbon. The user's rights are a separate matter.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace variz {

struct TModuliAttivi
{
    bool hotel = false, rist = false, beauty = false, beach = false;
    bool syncArchivi = false;       // HR_NimbaraSyncArchivi_Attivo
    bool nimbara = false;           // HR_Nimbara_Attivo
    bool pulsantieraWeb = false;    // HR_PulsantieraWeb_Attivo
    bool listaSpesaWeb = false;     // the cloud hub's shopping-list web view
    bool gestioneLock = false;      // H_GestioneLock
    bool cassaAutomatica = false;   // any of the seven cash-machine settings
    int gestioneTassa = 0;          // tourist tax: 0 as charges
    bool teleassistenza = false;    // ZA_Teleassistenza not empty
    bool contatti = false;          // the file "ZA_Contatti.html" is in the file store
    int prgVersion = 1;
};

class TComandiEdizione
{
public:
    // Runs both blocks of rules over the elements of the window (every element starts visible).
    explicit TComandiEdizione(const TModuliAttivi& moduli);

    // Actions, items, toolbars and tabs: false when hidden. Unknown names are visible.
    bool Visibile(const QString& nome) const { return m_visibile.value(nome, true); }
    // Whether the rules say anything about the element's visibility.
    bool Impostato(const QString& nome) const { return m_visibile.contains(nome); }
    // Gallery items deleted from their group for the session.
    bool Eliminato(const QString& nome) const { return m_eliminati.contains(nome); }
    bool Abilitato(const QString& nome) const { return m_abilitato.value(nome, true); }
    // The actions of a category (the action list's category).
    static QStringList AzioniCategoria(const QString& categoria);

private:
    void nascondi(std::initializer_list<const char*> nomi) { imposta(nomi, false); }
    void mostra(std::initializer_list<const char*> nomi) { imposta(nomi, true); }
    void imposta(std::initializer_list<const char*> nomi, bool v);
    void elimina(std::initializer_list<const char*> nomi);

    QHash<QString, bool> m_visibile;
    QSet<QString> m_eliminati;
    QHash<QString, bool> m_abilitato;
};

} // namespace variz
