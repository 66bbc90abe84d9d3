#include "hotel/shell/avvio/comandiedizione.h"

namespace variz {

namespace {

// The front-office actions (category "Clienti") of the main window.
const char* const kClienti[] = {
    "actClientiPrenotazioni", "actClientiPlanning", "actClientiArrivi", "actClientiPartenze", "actClientiConti",
    "actClientiSituazCamere", "actClientiIncassiDiversi", "actClientiAgenzie", "actClientiContab",
    "actClientiSospesi", "actClientiCercaSospesi", "actClientiStampeVarie", "actClientiTabelle",
    "actClientiElencoPrenotazioni", "actClientiScorporiManuali", "actClientiPos", "actClientiAnagrafica",
};

} // namespace

QStringList TComandiEdizione::AzioniCategoria(const QString& categoria)
{
    QStringList out;
    if (categoria == QLatin1String("Clienti"))
        for (const char* n : kClienti)
            out << QString::fromLatin1(n);
    return out;
}

void TComandiEdizione::imposta(std::initializer_list<const char*> nomi, bool v)
{
    for (const char* n : nomi)
        m_visibile.insert(QString::fromLatin1(n), v);
}

void TComandiEdizione::elimina(std::initializer_list<const char*> nomi)
{
    for (const char* n : nomi)
        m_eliminati.insert(QString::fromLatin1(n));
}

TComandiEdizione::TComandiEdizione(const TModuliAttivi& m)
{
    // First block: after the settings are loaded.
    if (!m.rist)
        nascondi({"actMenuGestioneTavoli", "actMenuPrenotaz", "actMenuCassaRist", "actMenuCassaCont", "actMenuStampeVarie",
                  "actMenuStatistiche", "actMenuSbloccaTavolo", "dxBarManagerFORistorante"});
    if (!m.rist && !m.hotel) {
        nascondi({"actMenuGestioneTavoli", "actMenuCassaCont", "dxBarManagerFORistorante", "actClientiCercaSospesi",
                  "actMenuPrenotaz", "actMenuConteggio", "actMenuStampeVarie", "actMenuVendutoArticoli",
                  "dxBarManagerBORistorante", "actMenuStatistiche", "actMenuBudgetCostiRicavi", "dxBarManagerMARistorante",
                  "dxBarManagerTARistorante", "actSistemaConfigurazioneKube", "actSistemaConfigMenuRavuDad",
                  "actSistemaCategorieKioskra"});
        if (!m.beauty)
            elimina({"bvgcExportImpExpArticoliPrest"});
        elimina({"bvgcUtilityAzzeramentiRistorante", "bvgcUtilityAzzeramentiSbloccaTavolo"});
    }
    imposta({"actMenuOttimizzazioneClientiNBR"}, m.syncArchivi);
    if (!m.syncArchivi)
        elimina({"bvgcUtilityAzzeramentiOttimizzazioneClientiNBR"});
    if (!m.hotel) {
        for (const char* n : kClienti)
            m_visibile.insert(QString::fromLatin1(n), false);
        nascondi({"dxBarManagerFOHotel", "dxBarManagerBOHotel", "dxBarManagerMAHotel", "dxBarManagerCOHotel",
                  "dxRibbonCongressi", "dxBarManagerTAHotel"});
        elimina({"bvgcUtilityAzzeramentiHotel"});
        mostra({"actClientiIncassiDiversi", "actClientiAgenzie", "actClientiContab", "actClientiSospesi",
                "actClientiCercaSospesi", "actClientiStampeVarie", "actClientiTabelle"});
        nascondi({"actMenuConteggio"});
        mostra({"actClientiElencoPrenotazioni", "actClientiScorporiManuali"});
        elimina({"bvgcUtilitySbloccaCalcoloAddebiti"});
        if (!m.listaSpesaWeb)
            elimina({"bvgcUtilityListaSpesa"});
        nascondi({"actSistemaEsportazioneStayvaneCloud"});
        elimina({"bvgcExportEsportazioneStayvaneCloud"});
        if (!m.rist && !m.beauty && m.beach)
            nascondi({"actClientiIncassiDiversi", "actClientiAgenzie", "actClientiSospesi", "actClientiCercaSospesi",
                      "actClientiStampeVarie", "actClientiElencoPrenotazioni", "actHACCPTabelle", "actMenuFormazione",
                      "actMenuGestionePaginaMenuGiorno"});
        mostra({"dxBarManagerPrimaNota", "dxRibbonPrimaNota", "dxBarManagerMagazzino", "dxRibbonMagazzino"});
    }
    if (m.beauty) {
        mostra({"actMenuPrenotaz", "actClientiStampeVarie", "actMenuStampeVarie", "actMenuVendutoArticoli"});
    } else {
        nascondi({"itmPlanningTrattamenti", "itmVenditaProdotti", "itmArchivioClienti", "dxBarManagerFOBeauty",
                  "StatisticheBeauty", "dxBarManagerMABeauty", "itmTabelleBeauty", "dxBarManagerTABeauty"});
        elimina({"bvgcUtilityAzzeramentiBeauty"});
    }
    if (m.beach) {
        mostra({"dxBarManagerFOBeach", "dxBarManagerBOBeach", "dxBarManagerMABeach", "dxBarManagerTABeach"});
    } else {
        nascondi({"actBeachMappa", "actBeachPrenotazioni", "actBeachGiornalieri", "actBeachIngressi", "itmBeachQuadro",
                  "itmBeachPlanning", "actBeachNoleggi", "actBeachClienti", "itmBeach", "dxBarManagerFOBeach",
                  "itmBeachDitte", "itmPrenotazioniDitte", "itmBeachStampe", "actBeachMeteo", "dxBarManagerBOBeach",
                  "itmBeachConsuntivi", "dxBarManagerMABeach", "itmBeachTabelleBeach", "itmBeachConfigurazione",
                  "dxBarManagerTABeach"});
        elimina({"bvgcUtilityAzzeramentiBeach", "bvgcUtilityAzzeramentiSbloccaRisorsa"});
    }
    if (m.hotel && m.gestioneTassa == 0)
        nascondi({"itmClientiIncassoImmTassaSoggSep"});
    for (const char* n : {"bvgcConfigAvanzateEditorPromozioni", "bvgcConfigAvanzateEditorProfCardFidelity",
                          "bvgcConfigAvanzateCategorieKSQ"})
        m_abilitato.insert(QString::fromLatin1(n), m.rist || m.beauty);
    imposta({"actSistemaSbloccaLock"}, m.gestioneLock);
    if (!m.gestioneLock)
        elimina({"bvgcUtilitySbloccaLock"});
    imposta({"actSistemaCasseAutomatiche", "itmSistemaCasseAutomatiche"}, m.cassaAutomatica);
    if (!m.cassaAutomatica)
        elimina({"bvgcConfigAvanzateCasseAutomatiche"});
    const bool magazzinoNBR = m.nimbara && m.syncArchivi;
    imposta({"actSistemaMagazzinoNBR", "itmSistemaMagazzinoNBR"}, magazzinoNBR);
    if (!magazzinoNBR)
        elimina({"bvgcConfigAvanzateMagazzinoNBR"});

    // Second block: after the outside services were set up.
    m_abilitato.insert(QStringLiteral("actSistemaAggiornamentoInternet"), true);
    m_abilitato.insert(QStringLiteral("bvgcUtilityAggiornamentoInternet"), true);
    mostra({"itmClientiChiusureContabili"});
    nascondi({"itmBeach"});
    imposta({"itmClientiPianoEventi", "itmClientiGroupMaster", "itmClientiDettRicavi", "itmClientiManagerReport",
             "itmClientiGestioneBudget"}, m.prgVersion == 1 || m.prgVersion == 3);
    mostra({"dxRibbonPrimaNota", "dxRibbonMagazzino"});
    if (m.nimbara) {
        if (!m.pulsantieraWeb)
            elimina({"bvgcExportImportazionePulsantiereWebNimbara"});
        if (!m.syncArchivi)
            elimina({"bvgcExportEsportazioneCardNimbara"});
    } else {
        elimina({"bvgcExportEsportazioneNimbara", "bvgcExportEsportazioneDocumentiNimbara",
                 "bvgcExportEsportazioneCardNimbara", "bvgcExportImportazionePulsantiereWebNimbara"});
    }
    imposta({"itmBeachMappa", "itmBeachPrenotazioni", "itmBeachGiornalieri", "itmBeachIngressi", "itmBeachQuadro",
             "itmBeachPlanning", "itmBeachNoleggi", "itmBeachClienti", "itmBeachMeteo"}, m.beach);
    if (!m.teleassistenza)
        nascondi({"actHelpTeleassistenza", "btnHelpTeleassistenza"});
    if (!m.contatti)
        nascondi({"actHelpContatti", "btnHelpContatti"});
}

} // namespace variz
