#include "hotel/shell/comandi/comandimain.h"
#include <QHash>

namespace variz {

namespace {

using T = TTipoComando;

struct Riga
{
    const char* nome;
    const char* caption;
    const char* diritto;
    bool cieco;
    T tipo;
    const char* finestra;
};

struct Categoria
{
    const char* nome;
    std::initializer_list<Riga> righe;
};

constexpr bool B = true;  // blind: refused to a user who closes the cash blind
constexpr bool _ = false;

const Categoria kCategorie[] = {
    {"Clienti", {
        {"actClientiPrenotazioni", "&Prenotazioni", "itmClientiPrenotaz", _, T::Mdi, "TfrmPrenotaz"},
        {"actClientiPubSic", "P&ubblica sicurezza", "itmClientiPubSic", _, T::Mdi, "TfrmPubSic"},
        {"actClientiQuadro", "&Quadro prenotazioni", "itmClientiQuadro", _, T::Mdi, "TfrmQuadro"},
        {"actClientiMCour", "Co&nti", "itmClientiMCour", _, T::Mdi, "TfrmMCour"},
        {"actClientiContoImmediato", "Conto &immediato", "itmClientiContoImmediato", _, T::Mdi, "TfrmContoImmed"},
        {"actClientiElencoPrenotazioni", "Elenco prenotazioni", "itmClientiElencoPrenotazioni", _, T::Mdi, "TfrmElencoPrenotaz"},
        {"actClientiExtra", "Inserimento &extra", "itmClientiExtra", _, T::Mdi, "TfrmExtra"},
        {"actClientiContoRistorante", "Conto &ristorante", "itmClientiContoRistorante", _, T::Mdi, "TfrmContoRistorante"},
        {"actClientiIncassiDiversi", "Incassi &diversi", "itmClientiIncassiDiversi", _, T::Mdi, "TfrmIncassiDiversi"},
        {"actClientiAgenzie", "&Agenzie/ditte", "itmClientiAgenzie", _, T::Mdi, "TfrmAgenzie"},
        {"actClientiContab", "Archivi &contabili", "itmClientiContab", B, T::Mdi, "TfrmContab"},
        {"actClientiSospesi", "&Sospesi", "itmClientiSospesi", _, T::Mdi, "TfrmSospesi"},
        {"actClientiRiepilogoGiornaliero", "Riepilogo giornaliero", "itmClientiRiepilogoGiornalierio", _, T::Mdi, "TfrmCruscotto"},
        {"actClientiStampeVarie", "Stampe &varie", "itmClientiStampeVarie", _, T::Mdi, "TfrmStampeVarie"},
        {"actClientiTabelle", "&Tabelle", "itmClientiTabelle", _, T::Mdi, "TfrmTabelle"},
        {"actClientiListino", "Listi&ni prezzi", "itmClientiListino", _, T::Mdi, "TfrmListino"},
        {"actClientiStatistiche", "Statistic&he", "itmClientiStatistiche", B, T::Mdi, "TfrmStatistiche"},
        {"actClientiSale", "Sa&le", "itmClientiSale", _, T::Mdi, "TfrmSale"},
        {"actClientiScorporiManuali", "&Scorpori Manuali", "itmClientiCercaSospesi", _, T::Mdi, "TfrmScorporiManuali"},
        {"actClientiGroupMaster", "&Group master", "itmClientiGroupMaster", _, T::Mdi, "TfrmGroupMaster"},
        {"actClientiAzzeramenti", "&Azzeramenti...", "itmClientiAzzeramenti", _, T::Esclusivo, "TfrmAzzeramento"},
        {"actClientiSituazCamere", "Situazione camere", "itmClientiSituazCamere", _, T::Mdi, "TfrmSituazCamere"},
        {"actClientiPianoCamere", "Piano Camere Giorn.", "itmClientiPianoCamere", _, T::Mdi, "TfrmPianoCamere"},
        {"actClientiPanelAttGiorn", "Pannello Controllo Giorn.", "itmClientiPanelAttGiorn", _, T::Mdi, "TfrmPannelloAttivitaGiorn"},
        {"actClientiPianoEventi", "Piano eventi", "itmClientiPianoEventi", _, T::Mdi, "TfrmPianoEventi"},
        {"actClientiPianoPrenotazSale", "Piano prenotazioni sale", "itmClientiPianoPrenotazSale", _, T::Mdi, "TfrmPianoPrenotazSale"},
        {"actClientiDettRicavi", "Produzione per C.R.", "itmClientiDettRicavi", _, T::Mdi, "TfrmStampaRicavi"},
        {"actClientiManagerReport", "Manager report", "itmClientiManagerReport", B, T::Modale, "TfrmManagerReport"},
        {"actClientiGestioneBudget", "Gestione budget", "itmClientiGestioneBudget", _, T::Modale, "TfrmEditorBudget"},
        {"actClientiCercaSospesi", "Fatturaz. Riep. Buoni / Sospesi", "itmClientiCercaSospesi", _, T::Mdi, "TfrmCercaSospesi"},
        {"actClientiChiusuraContabile", "Chiusure Contabili", "itmClientiChiusureContabili", B, T::Modale, "TfrmChiusuraContabile"},
        {"actClientiProdotti", "Pro&dotti", "itmClientiProdotti", _, T::Mdi, "TfrmProdotti"},
        {"actClientiListiniPrezziProdotti", "Prezzi &prodotti", "itmClientiListinoPrezziProdotti", _, T::Mdi, "TfrmListinoPrezziProdotti"},
        {"actClientiPacchetti", "Pac&chetti", "itmClientiPacchetti", _, T::Mdi, "TfrmPacchetti"},
        {"actClientiListiniPrezziPacchetti", "Prezzi pacche&tti", "itmClientiListinoPrezziPacchetti", _, T::Mdi, "TfrmListinoPrezziPacchetti"},
        {"actClientiSupplementiPacchetti", "Supp&lementi pacchetti", "itmClientiSupplementiPacchetti", _, T::Mdi, "TfrmPacchettiSupplementi"},
        {"actClientiPos", "Scarica addebiti POS", "", _, T::Routine, "ScaricaAddebitiPos"},
    }},
    {"Menu", {
        {"actMenuGestioneTavoli", "&Gestione tavoli e conto", "", _, T::Programma, "AvviaVisualOrlevo"},
        {"actMenuCassaRist", "Gestione &cassa e camerieri", "itmMenuCassaRist", _, T::Mdi, "TfrmCassaRist"},
        {"actMenuCassaCont", "Gesti&one cassa", "itmMenuCassaCont", _, T::Mdi, "TfrmCassaCont"},
        {"actMenuAnagrafCamerieri", "Anagrafica Camerieri", "itmMenuAnagrafCamerieri", _, T::Mdi, "TfrmAnagrafiche"},
        {"actMenuAnagrafDipendenti", "Operatori", "itmMenuAnagrafCamerieri", _, T::Mdi, "TfrmAnagrafiche"},
        {"actMenuPrenotaz", "&Prenotazioni", "itmMenuPrenotaz", _, T::Mdi, "TfrmPrenotazTavoli"},
        {"actMenuFormazione", "&Form. e stampa  menù", "itmMenuFormazione", _, T::Mdi, "TfrmMenu"},
        {"actMenuPiatti", "&Anagrafica articoli", "itmMenuPiatti", _, T::Mdi, "TfrmPiatti"},
        {"actMenuWizardArticoli", "Wizard articoli", "itmMenuPiatti", _, T::Mdi, "TfrmWizardArticoli"},
        {"actMenuWizardDestinazArticoli", "Wizard articoli - dest. di stampa", "", _, T::Mdi, "TfrmWizArticoliEditorDest"},
        {"actMenuWizardVariazioniUniversali", "Wizard variazioni universali", "", _, T::Mdi, "TfrmWizVariazioniUniversali"},
        {"actMenuConteggio", "C&onteggio piatti ordinati", "itmMenuConteggio", _, T::Mdi, "TfrmConteggioPiatti"},
        {"actMenuStampeVarie", "Stampe &varie", "itmMenuStampeVarie", _, T::Mdi, "TfrmStampeVarieRist"},
        {"actHACCPTabelle", "&Tabelle HACCP", "itmHACCPTabelle", _, T::Mdi, "TfrmTabelleHACCP"},
        {"actMenuStatistiche", "Statistic&he", "itmMenuStatistiche", B, T::Mdi, "TfrmStatisticheRist"},
        {"actMenuVendutoArticoli", "Venduto articoli", "itmMenuVendutoArticoli", B, T::Mdi, "TfrmVendutoArticoli"},
        {"actMenuSbloccaTavolo", "Sblocca tavolo...", "itmMenuSbloccaTavolo", _, T::Routine, "TSblocchi::SbloccaTavolo"},
        {"actMenuAzzeramenti", "A&zzeramenti...", "itmMenuAzzeramenti", _, T::Esclusivo, "TfrmAzzeramentiRist"},
        {"actMenuOttimizzazioneClientiNBR", "Ottimizzazione Clienti NBR", "itmMenuAzzeramenti", _, T::ModaleTimer, "TfrmAzzeramentoClientiNBR"},
        {"actMenuGestionePagine", "Gestione pagine menu", "itmMenuPagineMenu", _, T::Mdi, "TfrmPagineMenu"},
        {"actMenuGestionePaginaMenuGiorno", "Gestione pagina menu del giorno", "itmMenuPaginaMenuGiorno", _, T::Mdi, "TfrmMenuGiorno"},
        {"actMenuBudgetCostiRicavi", "Budget Costi e Ricavi", "itmMenuBudgetCostiRicavi", _, T::Modale, "TfrmEditorBudgetCostiRicavi"},
    }},
    {"Dirodo", {
        {"actBeautyPlanner", "Planner", "", _, T::Mdi, "TfrmBPlanner"},
        {"actBeautyVendita", "Vendita Prodotti", "", _, T::Programma, "AvviaVisualOrlevo"},
        {"actBeautyGestioneClienti", "Gestione Clienti", "itmMenuPrenotaz", _, T::Mdi, "TfrmPrenotazTavoli"},
    }},
    {"Beach", {
        {"actBeachMappa", "Mappa", "", _, T::Finestra, "TfrmMappa"},
        {"actBeachPrenotazioni", "Prenotazioni", "", _, T::Finestra, "TfrmPrenotazioni"},
        {"actBeachIngressi", "Ingressi", "", _, T::Finestra, "TfrmIngressi"},
        {"actBeachGiornalieri", "Giornalieri", "", _, T::Finestra, "TfrmGiornalieri"},
        {"actBeachQuadroGiornaliero", "Quadro Giornaliero", "", _, T::Finestra, "TfrmMappaCompleta"},
        {"actBeachPlanner", "Planner", "", _, T::Finestra, "TfrmQuadroBeach"},
        {"actBeachNoleggi", "Noleggi", "", _, T::Finestra, "TfrmPlannerRisorse"},
        {"actBeachClienti", "Clienti", "", _, T::Finestra, "TfrmClienti"},
        {"actBeachMeteo", "Meteo", "", _, T::Finestra, "TfrmMeteo"},
        {"actBeachSbloccaRisorsa", "Sblocca risorsa...", "", _, T::Modale, "TfrmSbloccaRisorse"},
        {"actBeachAzzeramentoContabile", "Azzeramento Contabile", "", _, T::ModaleTimer, "TfrmAzzeramentiRist"},
    }},
    {"Prima nota", {
        {"actPrimaNotaAnagraf", "Archivio &anagrafiche", "itmPrimaNotaAnagraf", _, T::Mdi, "TfrmAnagrafiche"},
        {"actPrimaNotaMovim", "&Movimenti di prima nota", "itmPrimaNotaMovim", _, T::Mdi, "TfrmPrimaNota"},
        {"actPrimaNotaSchede", "Schede contabili", "itmPrimaNotaSchede", _, T::Mdi, "TfrmSchedaContabile"},
        {"actPrimaNotaScadenziario", "Sca&denzario", "itmPrimaNotaScadenziario", _, T::Mdi, "TfrmScadenziario"},
        {"actPrimaNotaGestioneDipendenti", "Gestione dipendenti", "itmPrimaNotaGestioneDipendenti", _, T::Mdi, "TfrmGestioneDipendenti"},
        {"actPrimaNotaStampeAnagrafiche", "S&tampe anagrafiche", "itmPrimaNotaStampeAnagrafiche", _, T::Mdi, "TfrmStampeAnagrafiche"},
        {"actPrimaNotaRiepIVA", "Riepilogo IVA", "itmPrimaNotaRiepIVA", _, T::Modale, "TfrmRiepilogoIva"},
        {"actPrimaNotaCausali", "&Causali", "itmPrimaNotaCausali", _, T::Mdi, "TfrmCausali"},
        {"actPrimaNotaUtility", "Funzioni di &utilità...", "itmPrimaNotaUtility", _, T::Esclusivo, "TfrmUtilityPrimaNota"},
    }},
    {"Magazzino", {
        {"actMagazzinoArticoli", "Archivio &articoli", "itmMagazzinoArticoli", _, T::Mdi, "TfrmArticoli"},
        {"actMagazzinoMovim", "&Movimenti di magazzino", "itmMagazzinoMovim", _, T::Mdi, "TfrmMovMag"},
        {"actMagazzinoSchede", "&Schede articoli", "itmMagazzinoSchede", _, T::Mdi, "TfrmSchedaArticolo"},
        {"actMagazzinoInventario", "&Inventario", "itmMagazzinoInventario", _, T::Mdi, "TfrmInventario"},
        {"actMagazzinoTabelle", "&Tabelle", "itmMagazzinoTabelle", _, T::Mdi, "TfrmTabelleMagazzino"},
        {"actMagazzinoUtility", "Funzioni di &utilità...", "itmMagazzinoUtility", _, T::Esclusivo, "TfrmUtilityMagazzino"},
        {"actMagazzinoScarico", "S&carico automatico componenti", "itmMagazzinoScarico", _, T::Routine, "ProduzioneNegativi"},
    }},
    {"Sistema", {
        {"actSistemaRapporti", "Rapporti", "itmSistemaRapporti", _, T::Mdi, "TfrmLogs"},
        {"actGestoreStampeESCPOS", "Gestione stampanti ESCPOS", "", _, T::Mdi, "TfrmStampantiESCPOS"},
        {"actSistemaConfigurazioneKube", "Conf. layout tastiere Kube", "itmSistemaConfigurazione", _, T::ModaleTimer, "TfrmLayoutKube"},
        {"actSistemaNumerazioneProgressivi", "Default sezionali postazione", "itmSistemaNumerazioneProgressivi", _, T::Modale, "TfrmNumerazioneProgressivi"},
        {"actSistemaEditorAidoraPrivacy", "Editor Aidora Privacy", "", _, T::Modale, "TfrmAidoraPrivacy"},
        {"actSistemaEditorProfiliCardFidelity", "Editor profili card fidelity", "itmSistemaEditorProfiliCardFidelity", _, T::Mdi, "TfrmEditorProfiliCardFidelity"},
        {"actSistemaEditorProfiliPostazione", "Editor Profili Postazione", "itmSistemaEditorProfiliPostazione", _, T::Mdi, "TfrmEditorProfiliPostazione"},
        {"actSistemaEditorPromozioni", "Editor promozioni", "itmSistemaEditorPromozioni", _, T::Mdi, "TfrmEditorPromozioni"},
        {"actSistemaZentrocube", "Zentrocube", "", _, T::Programma, "Zentrocube"},
        {"actSistemaListaSpesa", "Lista della spesa", "", _, T::WebView, "facilitated_ordering_from_suppliers"},
        {"actSistemaListiniTempo", "Listini a tempo", "itmSistemaNumerazioneProgressivi", _, T::Modale, "TfrmListiniTempo"},
        {"actSistemaEditorSezionali", "Editor sezionali", "itmSistemaEditorSezionali", _, T::Mdi, "TfrmEditorSezionali"},
        {"actSistemaEsci", "Esci", "", _, T::Routine, "Close"},
        {"actSistemaMagazzinoNBR", "Magazzino Nimbara", "itmSistemaMagazzinoNBR", _, T::Modale, "TfrmModificaMagazzinoNBR"},
        {"actSistemaMessaggi", "Messaggi", "itmSistemaMessaggi", _, T::Mdi, "TfrmMessaggi"},
        {"actSistemaCalcolatrice", "Calcolatrice", "itmSistemaCalcolatrice", _, T::Finestra, "TfrmCalcolatrice"},
        {"actSistemaApplicazioni", "Applicazioni", "itmApplicazioni", _, T::Mdi, "TfrmApplicazioni"},
        {"actSistemaCambioUtente", "Cambio utente", "", _, T::Routine, "CambiaUtente"},
        {"actSistemaCasseAutomatiche", "Casse Automatiche", "itmSistemaCasseAutomatiche", _, T::Routine, "TCasseAutomatiche"},
        {"actSistemaCategorieKioskra", "Categorie Kioskra", "itmSistemaCategorieKioskra", _, T::Modale, "TfrmConfCatPagineMenuKSQ"},
        {"actSistemaPagineMenuKioskra", "Pagine Menu Kioskra", "itmSistemaCategorieKioskra", _, T::Modale, "TfrmConfCatPagineMenuKSQ"},
        {"actSistemaBeachExecute", "Lancia Beach", "", _, T::Programma, "Beach"},
        {"actSistemaConfigMenuRavuDad", "Conf. menu Orderman Sol", "itmSistemaConfigRavuDad", _, T::Modale, "TfrmSolMenuDesigner"},
        {"actSistemaDigitalSignage", "Digital Signage", "itmSistemaDigitalSignage", _, T::Mdi, "TfrmConfDigitalSignage"},
        {"actSistemaReportsAggiuntivi", "Reports Aggiuntivi", "itmSistemaReportsAggiuntivi", _, T::Mdi, "TfrmReportsAggiuntivi"},
        {"actSistemaSbloccaSezionale", "Sblocca sezionale...", "itmSistemaSbloccaSezionale", _, T::Routine, "TSblocchi::SbloccaSezionale"},
        {"actSistemaSbloccaCalcoloAddebiti", "Sblocca calcolo addebiti", "itmSistemaReportsAggiuntivi", _, T::Routine, "TSblocchi::SbloccaCalcoloAddebiti"},
        {"actSistemaSbloccaLock", "Sblocca lock...", "itmSistemaReportsAggiuntivi", _, T::Routine, "TSblocchi::SbloccaLock"},
        {"actSistemaStartScreen", "Start Screen", "", _, T::Routine, "SaveAppStyleParametri"},
        {"actSistemaAvviaStartScreen", "Avvia Start Screen", "itmSistemaAvviaStartScreen", _, T::Mdi, "TfrmMainModern"},
        {"actSistemaPersStartScreen", "Personalizza Start Screen", "itmSistemaPersStartScreen", _, T::Mdi, "TfrmPersStartScreen"},
        {"actSistemaEsportaArticoliPrestazioni", "Imp/Exp Articoli/Prest.", "", _, T::Modale, "TfrmImportExportBeauty"},
        {"actSistemaEsportaTabelle", "Esportazione tabelle", "itmSistemaEsportaTabelle", _, T::ModaleTimer, "TfrmEsportaTabelle"},
        {"actSistemaEsportazioneNimbara", "Esportazione dati in Nimbara", "", _, T::ModaleTimer, "TfrmEsportazioneNimbara"},
        {"actSistemaEsportazioneCardNimbara", "Esportazione card Nimbara", "", _, T::ModaleTimer, "TfrmEsportazioneCardNimbara"},
        {"actSistemaEsportazioneDocumentiNimbara", "Esportazione documenti Nimbara", "", _, T::ModaleTimer, "TfrmEsportazioneDocumentiNimbara"},
        {"actSistemaEsportazioneStayvaneCloud", "Esportazione dati in Stayvane Cloud", "", _, T::ModaleTimer, "TfrmEsportazioneStayvaneCloud"},
        {"actSistemaEsportazioneTillvane", "Esp. Tillvane", "itmSistemaEsportazioneTillvane", _, T::ModaleTimer, "TformExportRetail"},
        {"actSistemaImpPulsantiereWebNimbara", "Importazione pulsantiere web Nimbara", "", _, T::Modale, "TfrmEsportazionePulsantiereWebNimbara"},
        {"actSistemaTreeView", "TreeView", "", _, T::Routine, "tvMenuTree"},
    }},
    {"Window", {
        {"actWindowToolbar", "Barra degli strumenti", "", _, T::Routine, "HR_ShowToolbar"},
        {"actWindowStatusbar", "Barra di stato", "", _, T::Routine, "StatusBar"},
        {"actWindowBackground", "Sfondo", "", _, T::Routine, "imgBack"},
        {"actWindowRipristinaFinestre", "Ripristina pos. finestre", "", _, T::Routine, "EliminaPosizioniFinestre"},
        {"actWindowTile", "Affianca", "", _, T::Routine, "tileSubWindows"},
        {"actWindowCascade", "Disposizione a cascata", "", _, T::Routine, "cascadeSubWindows"},
        {"actWindowsMinimize", "Minimizza tutte", "", _, T::Routine, "showMinimized"},
    }},
};

struct Retail
{
    const char* nome;
    const char* caption;
    const char* categoria;
    const char* testo;
};

// The commands handed to the retail-shop program, with their command texts.
const Retail kRetail[] = {
    {"actMagazzinoDlxDocumenti", "Documenti", "MagazzinoDlx", "MAG_DOCUMENTI"},
    {"actMagazzinoDlxElencoDocumenti", "Elenco Documenti", "MagazzinoDlx", "MAG_ELENCODOCUMENTI"},
    {"actMagazzinoDlxSottoscorta", "Sotto-scorta", "MagazzinoDlx", "MAG_SOTTOSCORTA"},
    {"actMagazzinoDlxProgressiviArticolo", "Progressivi Articolo", "MagazzinoDlx", "MAG_PROGRARTICOLO"},
    {"actMagazzinoDlxMovimentiArticolo", "Movimenti Articolo", "MagazzinoDlx", "MAG_MOVARTICOLO"},
    {"actMagazzinoDlxInventario", "Inventario", "MagazzinoDlx", "MAG_INVENTARIO"},
    {"actMagazzinoDlxRiordiniAutomatici", "Riordini automatici", "MagazzinoDlx", "MAG_RIORDINI"},
    {"actMagazzinoDlxProduzioneAutomatica", "Produzione automatica", "MagazzinoDlx", "DIBA_PRODUZIONEAUTOMATICA"},
    {"actMagazzinoDlxStampeDiBa", "Stampe Distinta Base", "MagazzinoDlx", "DIBA_STAMPE"},
    {"actMagazzinoDlxUtilitaDiBa", "Utilità Distinta Base", "MagazzinoDlx", "DIBA_UTILITA"},
    {"actPrimaNotaDlxMovimenti", "Movimenti di Prima Nota", "PrimaNotaDlx", "PN_MOVIMENTI"},
    {"actPrimaNotaDlxSchedeContabili", "Schede contabili", "PrimaNotaDlx", "PN_SCHEDE"},
    {"actPrimaNotaDlxScadenzario", "Scadenzario", "PrimaNotaDlx", "PN_SCADENZE"},
    {"actPrimaNotaDlxStampeContabili", "Stampe contabili", "PrimaNotaDlx", "PN_STAMPECONTABILI"},
    {"actPrimaNotaDlxContabDocumenti", "Contabilizzazione Documenti", "PrimaNotaDlx", "PN_CONTABDOCUMENTI"},
    {"actMagazzinoDlxTillvane", "Tillvane", "MagazzinoDlx", ""},
};

std::vector<TComandoMain> costruisci()
{
    std::vector<TComandoMain> out;
    for (const Categoria& c : kCategorie)
        for (const Riga& r : c.righe)
            out.push_back({QString::fromLatin1(r.nome), QString::fromLatin1(c.nome), QString::fromUtf8(r.caption),
                           QString::fromLatin1(r.diritto), r.cieco, r.tipo, QString::fromLatin1(r.finestra), {}});
    for (const Retail& r : kRetail)
        out.push_back({QString::fromLatin1(r.nome), QString::fromLatin1(r.categoria), QString::fromUtf8(r.caption), {},
                       false, T::Programma, QStringLiteral("ShopvaneManager"), QString::fromLatin1(r.testo)});
    return out;
}

} // namespace

const std::vector<TComandoMain>& TabellaComandiMain()
{
    static const std::vector<TComandoMain> tabella = costruisci();
    return tabella;
}

const TComandoMain* CercaComando(const QString& nome)
{
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& t = TabellaComandiMain();
        for (int i = 0; i < int(t.size()); ++i)
            h.insert(t[i].nome, i);
        return h;
    }();
    const auto it = indice.constFind(nome);
    return it == indice.constEnd() ? nullptr : &TabellaComandiMain()[*it];
}

QString NomeComponente(const QString& classeFinestra)
{
    return classeFinestra.startsWith(u'T') ? classeFinestra.mid(1) : classeFinestra;
}

QString TestoPulsante(const QString& caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString MotivoNonDisponibile(const TComandoMain& c)
{
    switch (c.tipo) {
    case TTipoComando::Programma:
        return QStringLiteral("Il programma collegato (%1) non è disponibile in questa installazione.").arg(c.finestra);
    case TTipoComando::WebView:
        return QStringLiteral("La pagina del servizio cloud non è disponibile in questa installazione.");
    case TTipoComando::Routine:
        return QStringLiteral("Funzione non ancora disponibile in questa versione.");
    default:
        return QStringLiteral("La finestra %1 non è ancora disponibile in questa versione.").arg(NomeComponente(c.finestra));
    }
}

} // namespace variz
