#pragma once
// The ribbon's look: the six look choices of the style list, the colour schemes each ribbon
// style offers, the accents and the ScreenTip rows, and the rules of the back-stage lists
// and the options dialog. Every change is written at once as a workstation setting; filling
// the lists writes nothing.
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

// The ribbon's own drawing styles.
enum class TRibbonStile { rs2007, rs2010, rs2013, rs2016, rs2016Tablet, rs2019 };

// The look choice of the style list (position = value).
enum class TRibbonDemoStyle { rdsOffice2007 = 0, rdsOffice2010, rdsOffice2013, rdsOffice2016, rdsOffice2016Tablet, rdsScenic };

struct TRibbonLookState
{
    TRibbonStile stile = TRibbonStile::rs2007;
    bool vetroSchede = false;       // tab glass effect
    int accento = 0;                // 0 Yellow .. 4 Purple
    QString schema = QStringLiteral("Blue");
    bool suggerimenti = true;       // ScreenTips shown
    bool descrizioni = true;        // ScreenTips carry descriptions
    bool didascalia2010 = false;    // back-stage tab caption of the 2010 look
    bool didascalia2013 = false;    // ... of the 2013 looks
    bool schedaOpzioni = false;     // back-stage options tab (else the Options button)
};

// The six list texts, the five accents, the three ScreenTip rows.
QStringList TestiStiliRibbon();
QStringList AccentiRibbon();
QStringList RigheScreenTip();
// Sets the look of a choice (values outside 0 to 5 count as 0).
void ImpostaRibbonDemoStyle(TRibbonLookState& s, int valore);
// The choice read back from the ribbon's style (rs2010 without glass is Scenic).
int LeggiRibbonDemoStyle(const TRibbonLookState& s);
// The colour schemes of the ribbon style of a choice, in the skins' registration order.
QStringList SchemiColore(int demoStyle);
// The ScreenTip row of the hint and description switches, and back.
int RigaScreenTip(bool suggerimenti, bool descrizioni);

struct TListaLook
{
    QStringList voci;
    int indice = -1;
    bool abilitata = true;
    QString testo() const { return indice >= 0 && indice < voci.size() ? voci[indice] : QString(); }
};

// The four back-stage lists over the look, with their change rules. Settings are read
// through leggi (key, default) and written through scrivi (key, value).
class TRibbonLook
{
public:
    using Lettore = std::function<QString(const QString&, const QString&)>;
    using Scrittore = std::function<void(const QString&, const QString&)>;

    explicit TRibbonLook(Scrittore scrivi) : m_scrivi(std::move(scrivi)) {}

    // Applies HR_RibbonStyle, HR_RibbonColorSchemeAccent, HR_RibbonShowScreenTips,
    // HR_RibbonShowDescripitons, HR_RibbonColorSchemeName and fills the lists (no write).
    void CaricaImpostazioni(const Lettore& leggi);
    void PopolaOpzioni();

    void StileCambiato(int posizione);
    void SchemaCambiato(const QString& schema);
    void AccentoCambiato(int posizione);
    void ScreenTipCambiato(int riga);

    // The options dialog's answers (after OK): applied, lists refilled, five settings written.
    struct Opzioni
    {
        int stile = 0;
        QString schema;
        int accento = 0;
        bool suggerimenti = true;
        bool descrizioni = true;
    };
    Opzioni OpzioniCorrenti() const;
    void ApplicaOpzioni(const Opzioni& o);

    const TRibbonLookState& Stato() const { return m_stato; }
    const TListaLook& ListaStili() const { return m_stili; }
    const TListaLook& ListaSchemi() const { return m_schemi; }
    const TListaLook& ListaAccenti() const { return m_accenti; }
    const TListaLook& ListaScreenTip() const { return m_screenTip; }

private:
    void riempiSchemi(const QString& scelto);
    void scriviScreenTip();
    TRibbonLookState m_stato;
    TListaLook m_stili, m_schemi, m_accenti, m_screenTip;
    Scrittore m_scrivi;
};

} // namespace variz
