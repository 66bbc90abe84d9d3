#include "hotel/shell/look/startscreen.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"

namespace variz {

namespace {

struct Preferito
{
    const char* titolo;
    const char* sottotitolo;
    const char* comando;
};

const Preferito kPreferiti[] = {
    {"- NESSUN QUADRO -", "- NESSUN QUADRO -", ""},
    {"Agenzie/Ditte", "Gestione Agenzie/Ditte", "actClientiAgenzie"},
    {"Controllo Giornaliero", "Pannello di Controllo Giornaliero", "actClientiPanelAttGiorn"},
    {"Prenotazioni", "Gestione Prenotazioni", "actClientiPrenotazioni"},
    {"Quadro prenotazioni", "Prospetto Quadro Prenotazioni", "actClientiQuadro"},
    {"Situazione Camere", "Situazione Camere", "actClientiSituazCamere"},
    {"Pubblica Sicurezza", "Gestione P.Sicurezza", "actClientiPubSic"},
    {"Stampe Varie", "Gestione Stampe Varie", "actClientiStampeVarie"},
    {"Chiusura Contabile", "Chiusura Contabile", "actClientiChiusuraContabile"},
    {"Archivi Contabili", "Gestione Archivi Contabili", "actClientiContab"},
    {"Main courante", "Gestione Main Courante", "actClientiMCour"},
    {"Inserimento Extra", "Inserimento Extra", "actClientiExtra"},
    {"Piano Eventi", "Gestione Piano Eventi", "actClientiPianoEventi"},
    {"Piano Pren. sale", "Piano prenotazioni sale", "actClientiPianoPrenotazSale"},
    {"Prima Nota", "Movimenti Prima Nota", "actPrimaNotaMovim"},
    {"Tavoli e conto", "Gestione Tavoli e Conto", "actMenuGestioneTavoli"},
    {"Clienti e banchetti", "Gestione Clienti", "actMenuPrenotaz"},
    {"Articoli", "Anagrafica Articoli", "actMenuPiatti"},
    {"Orlevo - Stampe Varie", "Stampe Varie", "actMenuStampeVarie"},
    {"Sblocca Tavolo", "Sblocca Tavolo", "actMenuSbloccaTavolo"},
    {"Dirodo - Planner", "Planner", "actBeautyPlanner"},
    {"Dirodo - Clienti", "Gestione Clienti", "actBeautyGestioneClienti"},
    {"Dirodo - Prodotti", "Vendita Prodotti", "actBeautyVendita"},
    {"Beach - Mappa G.", "Mappa Giornaliera", "actBeachMappa"},
    {"Beach - Prenotazioni", "Prenotazioni", "actBeachPrenotazioni"},
    {"Beach - Giornalieri", "Giornalieri", "actBeachGiornalieri"},
    {"Beach - Ingressi", "Ingressi", "actBeachIngressi"},
    {"Beach - Clienti", "Gestione Clienti", "actBeachClienti"},
};
constexpr int kCodici = int(sizeof(kPreferiti) / sizeof(kPreferiti[0]));

TVociMenu primi(TVociMenu voci, int quanti)
{
    if (voci.size() > quanti)
        voci.resize(quanti);
    return voci;
}

} // namespace

TModernPreferito CreaModernPreferito(int codice)
{
    if (codice < 0 || codice >= kCodici)
        return {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    const QString titolo = QString::fromUtf8(kPreferiti[codice].titolo);
    return {titolo, titolo, QString::fromUtf8(kPreferiti[codice].sottotitolo)};
}

QString ComandoPreferito(int codice)
{
    return codice >= 1 && codice < kCodici ? QString::fromLatin1(kPreferiti[codice].comando) : QString();
}

std::optional<TLayoutPreferiti> CaricaPreferitiModern(Connection& azienda, const QString& utente)
{
    QString colonne = QStringLiteral("TITOLOGRUPPO1, TITOLOGRUPPO2, TITOLOGRUPPO3, TITOLOGRUPPO4, TITOLOGRUPPO5, TITOLOGRUPPO6");
    for (int p = 1; p <= 12; ++p)
        colonne += QStringLiteral(", PREF%1").arg(p);
    Cursor c(azienda, QStringLiteral("SELECT FIRST 1 %1 FROM PREFMODERN WHERE USERNAME = :U AND PREDEFINITO = 'S' ORDER BY ID").arg(colonne));
    c.setParam(QStringLiteral("U"), utente);
    c.open();
    if (c.eof())
        return std::nullopt;
    TLayoutPreferiti l;
    for (int g = 0; g < 6; ++g) {
        const Variant v = c.field(g);
        if (!v.isNullOrUnassigned())
            l.titoli[g] = v.toString();
    }
    for (int p = 0; p < 12; ++p) {
        const Variant v = c.field(6 + p);
        l.codici[p] = v.isNullOrUnassigned() ? 0 : int(v.toInt());
    }
    return l;
}

TVociMenu VociModuli(const TVociMenu& moduli)
{
    return primi(moduli, kTileModuli);
}

TVociMenu VociFunzioni(const TVociMenu& funzioni, int modulo)
{
    TVociMenu out;
    for (const TVoceMenu& v : funzioni)
        if (v.nTagMenu == modulo)
            out << v;
    return primi(out, kTileFunzioni);
}

TVociMenu VociSottoVoci(const TVociMenu& sottoVoci, int modulo, int funzione)
{
    TVociMenu out;
    for (const TVoceMenu& v : sottoVoci)
        if (v.nTagMenu == modulo && v.nTagFunz == funzione)
            out << v;
    return primi(out, kTileSottoVoci);
}

void TNavigazioneModern::FormShow()
{
    m_mode = 0;
    ActionFooterBar();
}

void TNavigazioneModern::ActionFooterBar()
{
    switch (m_mode) {
    case -1:
        m_app = !m_app;
        m_slider = !m_app;
        break;
    case 0:
        m_app = false;
        m_slider = true;
        break;
    case 1:
        m_slider = false;
        m_app = true;
        break;
    default:
        break;
    }
}

void TNavigazioneModern::ActionChangePage()
{
    if (m_mode == 3)
        m_preferiti = true;
    else if (m_mode == 4)
        m_preferiti = false;
}

void TNavigazioneModern::ImgLeftClick()
{
    m_mode = 3;
    ActionChangePage();
}

void TNavigazioneModern::ImgRightClick()
{
    m_mode = 4;
    ActionChangePage();
}

void TNavigazioneModern::Gesture(Swipe s)
{
    switch (s) {
    case Swipe::Sinistra:
        if (m_mode != 1)
            m_mode = 4;
        break;
    case Swipe::Destra:
        if (m_mode != 1)
            m_mode = 3;
        break;
    case Swipe::Su: m_mode = 1; break;
    case Swipe::Giu: m_mode = 0; break;
    }
    if (m_mode == 0 || m_mode == 1)
        ActionFooterBar();
    else
        ActionChangePage();
}

void TNavigazioneModern::Tasto(bool escape)
{
    m_mode = escape ? -1 : 0;
    ActionFooterBar();
}

void TNavigazioneModern::Click()
{
    m_mode = 0;
    ActionFooterBar();
}

std::array<int, 3> ImmaginiNavigazione(const QString& stile)
{
    static const char* const stili[] = {"Cyan Dusk", "Iceberg Classico", "Luna", "Windows"};
    for (int i = 0; i < 4; ++i)
        if (stile == QLatin1String(stili[i]))
            return {i * 3, i * 3 + 1, i * 3 + 2};
    return {12, 13, 14};
}

} // namespace variz
