#include "hotel/shell/look/ribbonlook.h"

namespace variz {

namespace {

struct Scelta
{
    const char* testo;
    TRibbonStile stile;
    bool vetro;
};

const Scelta kScelte[] = {
    {"Office 2007", TRibbonStile::rs2007, false},
    {"Office 2010", TRibbonStile::rs2010, true},
    {"Office 2013", TRibbonStile::rs2013, true},
    {"Office 2016", TRibbonStile::rs2016, true},
    {"Office 2016 Tablet", TRibbonStile::rs2016Tablet, true},
    {"Scenic", TRibbonStile::rs2010, false},
};

struct Skin
{
    const char* nome;
    TRibbonStile stile;
};

// The skins of our ribbon, in registration order.
const Skin kSkin[] = {
    {"Blue", TRibbonStile::rs2007},        {"Black", TRibbonStile::rs2007},
    {"Silver", TRibbonStile::rs2007},      {"Blue", TRibbonStile::rs2010},
    {"Black", TRibbonStile::rs2010},       {"Silver", TRibbonStile::rs2010},
    {"White", TRibbonStile::rs2013},       {"LightGray", TRibbonStile::rs2013},
    {"DarkGray", TRibbonStile::rs2013},    {"Colorful", TRibbonStile::rs2016},
    {"White", TRibbonStile::rs2016},       {"DarkGray", TRibbonStile::rs2016},
    {"Black", TRibbonStile::rs2016},       {"Colorful", TRibbonStile::rs2016Tablet},
    {"White", TRibbonStile::rs2016Tablet}, {"DarkGray", TRibbonStile::rs2016Tablet},
    {"Black", TRibbonStile::rs2016Tablet}, {"Colorful", TRibbonStile::rs2019},
    {"White", TRibbonStile::rs2019},
};

int valido(int v) { return v >= 0 && v <= 5 ? v : 0; }

QString siNo(bool b) { return b ? QStringLiteral("si") : QStringLiteral("no"); }

} // namespace

QStringList TestiStiliRibbon()
{
    QStringList out;
    for (const Scelta& s : kScelte)
        out << QString::fromLatin1(s.testo);
    return out;
}

QStringList AccentiRibbon()
{
    return {QStringLiteral("Yellow"), QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Orange"), QStringLiteral("Purple")};
}

QStringList RigheScreenTip()
{
    return {QStringLiteral("Show feature descriptions in ScreenTips"), QStringLiteral("Don't show feature descriptions in ScreenTips"),
            QStringLiteral("Don't show ScreenTips")};
}

void ImpostaRibbonDemoStyle(TRibbonLookState& s, int valore)
{
    const int v = valido(valore);
    s.stile = kScelte[v].stile;
    s.vetroSchede = kScelte[v].vetro;
    s.didascalia2010 = v == 1;
    s.didascalia2013 = v >= 2 && v <= 4;
    const int letto = LeggiRibbonDemoStyle(s);
    s.schedaOpzioni = letto >= 2 && letto <= 4;
}

int LeggiRibbonDemoStyle(const TRibbonLookState& s)
{
    switch (s.stile) {
    case TRibbonStile::rs2007: return 0;
    case TRibbonStile::rs2010: return s.vetroSchede ? 1 : 5;
    case TRibbonStile::rs2013: return 2;
    case TRibbonStile::rs2016: return 3;
    case TRibbonStile::rs2016Tablet: return 4;
    case TRibbonStile::rs2019: return 5;
    }
    return 0;
}

QStringList SchemiColore(int demoStyle)
{
    const TRibbonStile stile = kScelte[valido(demoStyle)].stile;
    QStringList out;
    for (const Skin& k : kSkin) {
        const QString nome = QString::fromLatin1(k.nome);
        if (k.stile == stile && !out.contains(nome))
            out << nome;
    }
    return out;
}

int RigaScreenTip(bool suggerimenti, bool descrizioni)
{
    return !suggerimenti ? 2 : descrizioni ? 0 : 1;
}

void TRibbonLook::CaricaImpostazioni(const Lettore& leggi)
{
    ImpostaRibbonDemoStyle(m_stato, leggi(QStringLiteral("HR_RibbonStyle"), QStringLiteral("0")).toInt());
    const int accento = leggi(QStringLiteral("HR_RibbonColorSchemeAccent"), QStringLiteral("0")).toInt();
    m_stato.accento = accento >= 0 && accento <= 4 ? accento : 0;
    m_stato.suggerimenti = leggi(QStringLiteral("HR_RibbonShowScreenTips"), QStringLiteral("si")).compare(QStringLiteral("no"), Qt::CaseInsensitive) != 0;
    m_stato.descrizioni = leggi(QStringLiteral("HR_RibbonShowDescripitons"), QStringLiteral("si")).compare(QStringLiteral("no"), Qt::CaseInsensitive) != 0;
    m_stato.schema = leggi(QStringLiteral("HR_RibbonColorSchemeName"), QStringLiteral("Blue"));
    PopolaOpzioni();
}

void TRibbonLook::PopolaOpzioni()
{
    m_stili.voci = TestiStiliRibbon();
    m_stili.indice = LeggiRibbonDemoStyle(m_stato);
    riempiSchemi(m_stato.schema);
    m_accenti.voci = AccentiRibbon();
    m_accenti.indice = m_stato.accento;
    m_accenti.abilitata = m_stili.indice > 0;
    m_screenTip.voci = RigheScreenTip();
    m_screenTip.indice = RigaScreenTip(m_stato.suggerimenti, m_stato.descrizioni);
}

void TRibbonLook::riempiSchemi(const QString& scelto)
{
    m_schemi.voci = SchemiColore(LeggiRibbonDemoStyle(m_stato));
    m_schemi.indice = m_schemi.voci.isEmpty() ? -1 : qMax(0, int(m_schemi.voci.indexOf(scelto)));
}

void TRibbonLook::scriviScreenTip()
{
    m_scrivi(QStringLiteral("HR_RibbonShowScreenTips"), siNo(m_screenTip.indice != 2));
    m_scrivi(QStringLiteral("HR_RibbonShowDescripitons"), siNo(m_screenTip.indice == 0));
}

void TRibbonLook::StileCambiato(int posizione)
{
    const int pos = valido(posizione);
    ImpostaRibbonDemoStyle(m_stato, pos);
    m_stili.indice = pos;
    m_stato.accento = qMax(0, m_accenti.indice);
    m_stato.suggerimenti = m_screenTip.indice != 2;
    m_stato.descrizioni = m_screenTip.indice == 0;
    m_accenti.abilitata = pos > 0;
    // The scheme kept when the new style offers it, else its first one.
    riempiSchemi(m_schemi.testo());
    m_stato.schema = m_schemi.testo();
    m_scrivi(QStringLiteral("HR_RibbonStyle"), QString::number(pos));
    m_scrivi(QStringLiteral("HR_RibbonColorSchemeName"), m_schemi.testo());
    if (pos < 1) {
        // The 2007 look has no accent: it is stored as the first one whatever the list shows.
        m_stato.accento = 0;
        m_accenti.indice = 0;
        m_scrivi(QStringLiteral("HR_RibbonColorSchemeAccent"), QStringLiteral("0"));
    } else {
        m_scrivi(QStringLiteral("HR_RibbonColorSchemeAccent"), QString::number(m_accenti.indice));
    }
    scriviScreenTip();
}

void TRibbonLook::SchemaCambiato(const QString& schema)
{
    m_stato.schema = schema;
    riempiSchemi(schema);
    m_scrivi(QStringLiteral("HR_RibbonColorSchemeName"), schema);
}

void TRibbonLook::AccentoCambiato(int posizione)
{
    m_accenti.indice = posizione >= 0 && posizione <= 4 ? posizione : 0;
    m_stato.accento = m_accenti.indice;
    m_accenti.abilitata = m_stili.indice > 0;
    m_scrivi(QStringLiteral("HR_RibbonColorSchemeAccent"), QString::number(m_accenti.indice));
}

void TRibbonLook::ScreenTipCambiato(int riga)
{
    m_screenTip.indice = riga >= 0 && riga <= 2 ? riga : 0;
    m_stato.suggerimenti = m_screenTip.indice != 2;
    m_stato.descrizioni = m_screenTip.indice == 0;
    scriviScreenTip();
}

TRibbonLook::Opzioni TRibbonLook::OpzioniCorrenti() const
{
    return {LeggiRibbonDemoStyle(m_stato), m_stato.schema, m_stato.accento, m_stato.suggerimenti, m_stato.descrizioni};
}

void TRibbonLook::ApplicaOpzioni(const Opzioni& o)
{
    ImpostaRibbonDemoStyle(m_stato, o.stile);
    m_stato.accento = o.accento >= 0 && o.accento <= 4 ? o.accento : 0;
    m_stato.suggerimenti = o.suggerimenti;
    m_stato.descrizioni = o.suggerimenti && o.descrizioni;
    m_stato.schema = o.schema;
    PopolaOpzioni();
    m_scrivi(QStringLiteral("HR_RibbonStyle"), QString::number(LeggiRibbonDemoStyle(m_stato)));
    m_scrivi(QStringLiteral("HR_RibbonColorSchemeName"), m_stato.schema);
    m_scrivi(QStringLiteral("HR_RibbonColorSchemeAccent"), QString::number(m_stato.accento));
    m_scrivi(QStringLiteral("HR_RibbonShowScreenTips"), siNo(m_stato.suggerimenti));
    m_scrivi(QStringLiteral("HR_RibbonShowDescripitons"), siNo(m_stato.descrizioni));
}

} // namespace variz
