#include "common/ui/testigriglia.h"
#include <QHash>

namespace variz {

namespace {

struct Testo
{
    ContestoGriglia contesto;
    const char* inglese;
    const char* italiano;
};

// Leading blanks are part of the texts.
const Testo kTesti[] = {
    {ContestoGriglia::Filtro, "Equals", "uguale"},
    {ContestoGriglia::Filtro, "Does not equal", "non è uguale"},
    {ContestoGriglia::Filtro, "Is less than", "è inferiore a"},
    {ContestoGriglia::Filtro, "Is less than or equal to", "è inferiore o uguale a"},
    {ContestoGriglia::Filtro, "Is greater than", "è superiore a"},
    {ContestoGriglia::Filtro, "Is greater than or equal to", "è superiore o uguale a"},
    {ContestoGriglia::Filtro, "Is like", "simile"},
    {ContestoGriglia::Filtro, "Is not like", "non simile"},
    {ContestoGriglia::Filtro, "Is between", "tra"},
    {ContestoGriglia::Filtro, "Is not between", "non tra"},
    {ContestoGriglia::Filtro, "Is any of", "in"},
    {ContestoGriglia::Filtro, "Is none of", "non in"},
    {ContestoGriglia::Filtro, "Is yesterday", "è ieri"},
    {ContestoGriglia::Filtro, "Is today", "è oggi"},
    {ContestoGriglia::Filtro, "Is tomorrow", "è domani"},
    {ContestoGriglia::Filtro, "Is last 7 days", "sono gli ultimi 7 giorni"},
    {ContestoGriglia::Filtro, "Is last week", "è la scorsa settimane"},
    {ContestoGriglia::Filtro, "Is last 14 days", "sono gli ultimi 14 giorni"},
    {ContestoGriglia::Filtro, "Is last two weeks", "sono le ultime 2 settimane"},
    {ContestoGriglia::Filtro, "Is last 30 days", "sono gli ultimi 30 giorni"},
    {ContestoGriglia::Filtro, "Is last month", "è l'ultimo mese"},
    {ContestoGriglia::Filtro, "Is last year", "è l'ultimo anno"},
    {ContestoGriglia::Filtro, "Is past", "è passato"},
    {ContestoGriglia::Filtro, "Is this week", "è questa settimana"},
    {ContestoGriglia::Filtro, "Is this month", "è questo mese"},
    {ContestoGriglia::Filtro, "Is this year", "è questo anno"},
    {ContestoGriglia::Filtro, "Is next 7 days", "sono i prossimi 7 giorni"},
    {ContestoGriglia::Filtro, "Is next week", "è la prossima settimana"},
    {ContestoGriglia::Filtro, "Is next 14 days", "sono i prossimi 14 giorni"},
    {ContestoGriglia::Filtro, "Is next two weeks", "sono le prossime 2 settimane"},
    {ContestoGriglia::Filtro, "Is next 30 days", "sono i prossimi 30 giorni"},
    {ContestoGriglia::Filtro, "Is next month", "è il prossimo mese"},
    {ContestoGriglia::Filtro, "Is next year", "è il prossimo anno"},
    {ContestoGriglia::Filtro, "Is future", "è il futuro"},
    {ContestoGriglia::Filtro, "And", "and"},
    {ContestoGriglia::Filtro, "Or", "or"},
    {ContestoGriglia::Filtro, "Not", "not"},
    {ContestoGriglia::Filtro, "Blank", "blank"},
    {ContestoGriglia::Filtro, "Is blank", "è vuoto"},
    {ContestoGriglia::Filtro, "Is not blank", "non è vuoto"},
    {ContestoGriglia::Filtro, "Begins with", "inizia con"},
    {ContestoGriglia::Filtro, "Does not begin with", "non inizia con"},
    {ContestoGriglia::Filtro, "Ends with", "finisce con"},
    {ContestoGriglia::Filtro, "Does not end with", "non finisce con"},
    {ContestoGriglia::Filtro, "Contains", "contiene"},
    {ContestoGriglia::Filtro, "Does not contain", "non contiene"},
    {ContestoGriglia::Filtro, "(All)", "(Tutti)"},
    {ContestoGriglia::Filtro, "(Custom...)", "(Personalizzato...)"},
    {ContestoGriglia::Filtro, "(Blanks)", "(Vuoto)"},
    {ContestoGriglia::Filtro, "(NonBlanks)", "(Pieno)"},
    {ContestoGriglia::OperatoreLogico, "And", "AND"},
    {ContestoGriglia::OperatoreLogico, "Or", "OR"},
    {ContestoGriglia::OperatoreLogico, "Not And", "NOT AND"},
    {ContestoGriglia::OperatoreLogico, "Not Or", "NOT OR"},
    {ContestoGriglia::CostruttoreFiltro, "Filter", "Filtro"},
    {ContestoGriglia::CostruttoreFiltro, "Add &Condition", "Aggiungi &Condizione"},
    {ContestoGriglia::CostruttoreFiltro, "Add &Group", "Aggiungi &Gruppo"},
    {ContestoGriglia::CostruttoreFiltro, "&Remove Row", "&Rimuovi Riga"},
    {ContestoGriglia::CostruttoreFiltro, "Clear &All", "Svuota &Tutto"},
    {ContestoGriglia::CostruttoreFiltro, "press the button to add a new condition", "premi il pulsante per aggiungere una nuova condizione"},
    {ContestoGriglia::CostruttoreFiltro, "applies to the following conditions", "si applica alle seguenti condizioni"},
    {ContestoGriglia::CostruttoreFiltro, "<empty>", "<svuota>"},
    {ContestoGriglia::CostruttoreFiltro, "Can't build filter from source", "Impossibile creare un filtro dalla sorgente"},
    {ContestoGriglia::CostruttoreFiltro, "Custom Filter", "Filtro Personalizzato"},
    {ContestoGriglia::CostruttoreFiltro, "Invalid value", "Valore non Valido"},
    {ContestoGriglia::CostruttoreFiltro, "Use", "Usa"},
    {ContestoGriglia::CostruttoreFiltro, "to represent any single character", "per rappresentare un singolo carattere"},
    {ContestoGriglia::CostruttoreFiltro, "to represent any series of characters", "per rappresentare una qualunque serie di caratteri"},
    {ContestoGriglia::CostruttoreFiltro, "Show rows where:", "Mostra le righe dove:"},
    {ContestoGriglia::CostruttoreFiltro, "Filter builder", "Costruttore di filtri"},
    {ContestoGriglia::CostruttoreFiltro, "Open an existing filter", "Apri un filtro esistente"},
    {ContestoGriglia::CostruttoreFiltro, "Save the active filter to file", "Salva il filtro attivo nel file"},
    {ContestoGriglia::CostruttoreFiltro, "&Save As...", "&Salva come..."},
    {ContestoGriglia::CostruttoreFiltro, "Save As|Saves the active filter with a new name", "Salva Come|Salva il filtro attivo con un nuovo nome"},
    {ContestoGriglia::CostruttoreFiltro, "&Open...", "&Apri..."},
    {ContestoGriglia::CostruttoreFiltro, "Open|Opens an existing filter", "Apri|Apri un filtro esistente"},
    {ContestoGriglia::CostruttoreFiltro, "&Apply", "&Applica"},
    {ContestoGriglia::CostruttoreFiltro, "Cancel", "Annulla"},
    {ContestoGriglia::CostruttoreFiltro, "Filters (*.flt)|*.flt", "Filtri (*.flt)|*.flt"},
    {ContestoGriglia::Vista, "You cannot create recursive levels", "Non è possibile creare livelli ricorsivi"},
    {ContestoGriglia::Vista, "Delete record?", "Eliminare il record?"},
    {ContestoGriglia::Vista, "Delete all selected records?", "Eliminare tutti i record selezionati?"},
    {ContestoGriglia::Vista, "<No data to display>", "<Non ci sono dati da visualizzare>"},
    {ContestoGriglia::Vista, "Click here to define a filter", "Clicca qui per impostare il filtro"},
    {ContestoGriglia::Vista, "Click here to add a new row", "Clicca qui per aggiungere una nuova riga"},
    {ContestoGriglia::Vista, "Clear", "Pulisci"},
    {ContestoGriglia::Vista, "Find", "Trova"},
    {ContestoGriglia::Vista, "Enter text to search...", "Inserisci il testo da ricercare..."},
    {ContestoGriglia::Vista, "<Filter is Empty>", "<Il Filtro è vuoto>"},
    {ContestoGriglia::Vista, "Customization", "Personalizzazione"},
    {ContestoGriglia::Vista, "Columns", "Colonne"},
    {ContestoGriglia::Vista, "Drag a column header here to group by that column", "Trascina qui un'intestazione per raggruppare per quella colonna"},
    {ContestoGriglia::Vista, "Apply Filter", "Applica Filtro"},
    {ContestoGriglia::Vista, "Customize...", "Personalizza..."},
    {ContestoGriglia::Vista, "Click here to show/hide/move columns", "Clicca qui per mostrare/nascondere/muovere le colonne"},
    {ContestoGriglia::Vista, "Bands", "Bande"},
    {ContestoGriglia::Vista, "Click here to show/hide/move bands", "Clicca qui per mostrare/nascondere/muovere le bande"},
    {ContestoGriglia::Vista, "Rows", "Righe"},
    {ContestoGriglia::Vista, "Missing an intermediary component!\nPlease add a %s component to the form.", "Manca un componente intermedio!\nPerfavore aggiungi un %s componente alla form."},
    {ContestoGriglia::Vista, "cxGrid does not exist", "cxGrid non esiste"},
    {ContestoGriglia::Vista, "Component does not exist", "Componente non esiste"},
    {ContestoGriglia::Vista, "Import error", "Errore d'importazione"},
    {ContestoGriglia::Vista, "Grid view does not exist", "Grid view non esiste"},
    {ContestoGriglia::Date, "Yesterday", "Ieri"},
    {ContestoGriglia::Date, "Today", "Oggi"},
    {ContestoGriglia::Date, "Tomorrow", "Domani"},
    {ContestoGriglia::Date, "Last 30 days", "Ultimi 30 giorni"},
    {ContestoGriglia::Date, "Last 14 days", "Ultimi 14 giorni"},
    {ContestoGriglia::Date, "Last 7 days", "Ultimi 7 giorni"},
    {ContestoGriglia::Date, "Next 7 days", "Prossimi 7 giotni"},
    {ContestoGriglia::Date, "Next 14 days", "Prossimi 14 giorni"},
    {ContestoGriglia::Date, "Next 30 days", "Prossimi 30 giorni"},
    {ContestoGriglia::Date, "Last two weeks", "Ultime due settimane"},
    {ContestoGriglia::Date, "Last week", "Ultima settimana"},
    {ContestoGriglia::Date, "This week", "Questa settimana"},
    {ContestoGriglia::Date, "Next week", "Prossima settimana"},
    {ContestoGriglia::Date, "Next two weeks", "Prossime due settimane"},
    {ContestoGriglia::Date, "Last month", "Ultimo mese"},
    {ContestoGriglia::Date, "This month", "Questo mese"},
    {ContestoGriglia::Date, "Next month", "Prossimo mese"},
    {ContestoGriglia::Date, "Last year", "Ultimo anno"},
    {ContestoGriglia::Date, "This year", "Questo anno"},
    {ContestoGriglia::Date, "Next year", "Prossimo anno"},
    {ContestoGriglia::Date, "Past", "Passato"},
    {ContestoGriglia::Date, "Future", "Futuro"},
    {ContestoGriglia::Grafico, "select value", "selezionare valore"},
    {ContestoGriglia::Grafico, "Customize Chart", "Personalizza Grafico"},
    {ContestoGriglia::Grafico, "No diagram", "Nessun diagramma"},
    {ContestoGriglia::Grafico, "Column diagram", "Diagramma a colonne Column diagram"},
    {ContestoGriglia::Grafico, "Bar diagram", "Diagramma a barre"},
    {ContestoGriglia::Grafico, "Line diagram", "Diagramma a linee"},
    {ContestoGriglia::Grafico, "Area diagram", "Diagramma di area"},
    {ContestoGriglia::Grafico, "Pie diagram", "Diagramma a torta"},
    {ContestoGriglia::Grafico, "Stacked Bars diagram", "Diagramma a barre impilate"},
    {ContestoGriglia::Grafico, "Stacked Columns diagram", "Diagramma di colonne in pila"},
    {ContestoGriglia::Grafico, "Stacked Area diagram", "Diagramma di area impilata"},
    {ContestoGriglia::Grafico, "Series", "Serie"},
    {ContestoGriglia::Grafico, "Sort by:", "Ordina per:"},
    {ContestoGriglia::Grafico, "<none series>", "<nessuna serie>"},
    {ContestoGriglia::Grafico, "Data Groups", "Gruppi di dati"},
    {ContestoGriglia::Grafico, "Options", "Opzioni"},
    {ContestoGriglia::Grafico, "Legend", "Legenda"},
    {ContestoGriglia::Grafico, "Position", "Posizione"},
    {ContestoGriglia::Grafico, "None", "Nessuno"},
    {ContestoGriglia::Grafico, "Left", "Sinistra"},
    {ContestoGriglia::Grafico, "Top", "Superiore"},
    {ContestoGriglia::Grafico, "Right", "Destra"},
    {ContestoGriglia::Grafico, "Bottom", "Inferiore"},
    {ContestoGriglia::Grafico, "Alignment", "Alignamento"},
    {ContestoGriglia::Grafico, "Start", "Inizio"},
    {ContestoGriglia::Grafico, "Center", "Centro"},
    {ContestoGriglia::Grafico, "End", "Fine"},
    {ContestoGriglia::Grafico, "Orientation", "Orientamento"},
    {ContestoGriglia::Grafico, "Horizontal", "Orizzontale"},
    {ContestoGriglia::Grafico, "Vertical", "Verticale"},
    {ContestoGriglia::Grafico, "Border", "Bordo"},
    {ContestoGriglia::Grafico, "Title", "Titolo"},
    {ContestoGriglia::Grafico, "ToolBox", "Strumenti"},
    {ContestoGriglia::Grafico, "Diagram Selector", "Selettore diagramma"},
    {ContestoGriglia::Grafico, "Other", "Altro"},
    {ContestoGriglia::Layout, "Cancel", "Annulla"},
    {ContestoGriglia::Layout, "Apply", "Applica"},
    {ContestoGriglia::Layout, "The layout has been changed. Do you want to save changes?", "Il layout è stato cambiato. Vuoi salvare le modifiche?"},
    {ContestoGriglia::Layout, "Template Layout", "Template Card"},
    {ContestoGriglia::Layout, "View Layout", "Visualizza il layout"},
    {ContestoGriglia::Layout, "Please wait...", "Attendere prego..."},
    {ContestoGriglia::Layout, "Cancel", "Annulla"},
    {ContestoGriglia::Layout, "Close", "Chiudi"},
    {ContestoGriglia::Layout, "Update", "Aggiorna"},
    {ContestoGriglia::Layout, "Your data is modified. Do you want to save the changes?", "I tuoi dati sono modificati Vuoi salvare le modifiche?"},
    {ContestoGriglia::MenuColonne, "Unfix", "Non fissare"},
    {ContestoGriglia::MenuColonne, "Fix to Top", "Fissa in alto"},
    {ContestoGriglia::MenuColonne, "Fix to Bottom", "Fissa in basso"},
    {ContestoGriglia::MenuColonne, "None", "Nessuno"},
    {ContestoGriglia::MenuColonne, "Sort Ascending", "Ordine Crescente"},
    {ContestoGriglia::MenuColonne, "Sort Descending", "Ordine Decrescente"},
    {ContestoGriglia::MenuColonne, "Clear Sorting", "Cancella ordinamento"},
    {ContestoGriglia::MenuColonne, "Group By This Field", "Raggruppa Per Questo Campo"},
    {ContestoGriglia::MenuColonne, "Remove from grouping", "Rimuovi dal raggruppamento"},
    {ContestoGriglia::MenuColonne, "Group By Box", "Raggruppa per casella"},
    {ContestoGriglia::MenuColonne, "Alignment", " Allineamento"},
    {ContestoGriglia::MenuColonne, "Align Left", "Allinea a Sinistra"},
    {ContestoGriglia::MenuColonne, "Align Right", "Allinea a Destra"},
    {ContestoGriglia::MenuColonne, "Align Center", "Allinea al centro"},
    {ContestoGriglia::MenuColonne, "Remove This Column", "Rimuovi Questa Colonna"},
    {ContestoGriglia::MenuColonne, "Field Chooser", "Selezione Campi"},
    {ContestoGriglia::MenuColonne, "Best Fit", "Il più adatto"},
    {ContestoGriglia::MenuColonne, "Best Fit (all columns)", "Il più adatto(tutte le colonne)"},
    {ContestoGriglia::MenuColonne, "Footer", "Piede"},
    {ContestoGriglia::MenuColonne, "Group Footers", "Piè di pagina di gruppo"},
    {ContestoGriglia::MenuColonne, "Full Expand", "Espansione Completa"},
    {ContestoGriglia::MenuColonne, "Full Collapse", "Comprimi Tutto"},
    {ContestoGriglia::MenuColonne, "Clear Grouping", "Cancella raggruppamento"},
    {ContestoGriglia::MenuColonne, "Hide Group By Box", "Nascondi Raggruppa per Casella"},
    {ContestoGriglia::MenuColonne, "None", "Nessuno"},
    {ContestoGriglia::MenuColonne, "Sum", "Somma"},
    {ContestoGriglia::MenuColonne, "Min", "Minimo"},
    {ContestoGriglia::MenuColonne, "Max", "Massimo"},
    {ContestoGriglia::MenuColonne, "Average", "Media"},
    {ContestoGriglia::MenuColonne, "Sort by Group Value", "Ordina per il Valore di Gruppo"},
    {ContestoGriglia::MenuColonne, "Sort by Group Summary:", "Ordina per riepilogo di gruppo:"},
    {ContestoGriglia::MenuColonne, "%s for %s", "%s per %s"},
};

bool g_italiano = false;

const QHash<QPair<int, QString>, QString>& Tabella()
{
    static const QHash<QPair<int, QString>, QString> table = [] {
        QHash<QPair<int, QString>, QString> t;
        for (const Testo& testo : kTesti)
            t.insert({int(testo.contesto), QString::fromUtf8(testo.inglese)}, QString::fromUtf8(testo.italiano));
        return t;
    }();
    return table;
}

} // namespace

void TraduciFiltriGriglia(int lingua)
{
    if (lingua == 1)
        g_italiano = true;
}

QString TestoGriglia(ContestoGriglia contesto, const QString& inglese)
{
    if (!g_italiano)
        return inglese;
    return Tabella().value({int(contesto), inglese}, inglese);
}

void RipristinaTestiGriglia()
{
    g_italiano = false;
}

} // namespace variz
