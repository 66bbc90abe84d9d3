#pragma once
// TGestoreComandeESCPOS: lays out kitchen tickets, cancellation tickets and messages for the
// ESC/POS printers and hands each, as one ready job, to the print manager it derives from.
// A job becomes visible to the print pass only after its last command; a job whose building
// failed is never printed and stays until deleted.
#include "hotel/restaurant/kitchen/escposprinterslist.h"
#include "hotel/restaurant/kitchen/escposprintmanager.h"
#include "hotel/restaurant/kitchen/oggetticomande.h"
#include <functional>
#include <optional>

namespace variz {

class Connection;

// The cut and style settings of the tickets, read once when the manager is made.
struct TImpostazioniComandeESCPOS
{
    bool IgnoreResponse = false;
    bool TagliaSequenza = false;
    bool TagliaPiatto = false;
    bool TagliaPiattoStampaHeaderFooter = false;
    TESCPOSFontStyleSet FontStyleLinea = epfsDoubleHeight | epfsDoubleWidth;
    TESCPOSFontStyleSet FontStyleVariazione = epfsDoubleWidth;
    TESCPOSFontStyleSet FontStyleLineaGlobale = epfsNormal;
    bool AbilitaPiattiMix = false;

    // The company settings ("R_ESCPOSPrinter_...", "R_AbilitaPiattiMIX").
    static TImpostazioniComandeESCPOS FromSettings();
};

class TGestoreComandeESCPOS : public TESCPOSPrintManager
{
public:
    // Parts of a mixed dish (PIATTI MODPIATTIMIX 1 or more gives NUMPIATTIMIX), none otherwise.
    using MixedDishLookup = std::function<std::optional<int>(int dishCode)>;
    // The lookup on the company's dish catalogue (PIATTI), on that connection.
    static MixedDishLookup MixedDishFromDatabase(Connection& company);

    TGestoreComandeESCPOS(int printThreadIntervalMs, const TImpostazioniComandeESCPOS& settings,
                          MixedDishLookup isMixedDish = {});

    void StampaComande(int idStampa, const comande::TDestinazioneComande& destinazione,
                       const TESCPOSPrinterInfo& printer, comande::TOrder& order);
    void StampaComandeStorno(int idStampa, const QString& sDestinazione, const TESCPOSPrinterInfo& printer,
                             comande::TOrder& order);
    void StampaMessaggio(int idStampa, const TESCPOSPrinterInfo& printer, const QString& sFrom,
                         const QString& sMessage);
    void EliminaCodaDiStampa(int idStampa) { DeleteQueue(idStampa); }
    void EliminaCodeDiStampa(const QString& nomeStampante) { DeleteQueuesOfPrinter(nomeStampante); }
    void SospendiThreadDiStampa() { StopPrintThread(); }
    void RiavviaThreadDiStampa() { StartPrintThread(); }
    bool CodeDiStampaPresenti() const { return QueueCount() > 0; }

    const TImpostazioniComandeESCPOS& Impostazioni() const { return FSettings; }

private:
    void AddHeader(int key, const QString& name, const comande::TOrder& order);
    void AddSequenceHeader(int key, int sequence);
    void AddFooter(int key, const comande::TOrder& order);
    void AddDishLine(int key, const comande::TDecimalValue& quantity, const QString& text);
    void AddComponentOfMenuLine(int key, const comande::TDecimalValue& quantity, const QString& text);
    void AddMenuComponentLine(int key, const QString& text);
    void AddVariationLine(int key, const QString& text);
    void AddGlobalLine(int key, const comande::TDecimalValue& quantity, const QString& text);
    void AddCut(int key);

    TImpostazioniComandeESCPOS FSettings;
    MixedDishLookup FIsMixedDish;
};

// The quantity, padded to three characters, a blank and the text; the text alone for 0.
QString FormatQuantityText(const comande::TDecimalValue& quantity, const QString& text);
// The text parts of an order line: the markers of its description become line feeds (the line
// keeps the changed text); the first part is the dish, the others its variations.
QStringList TextPartsOfLine(comande::TOrderLine& line);

} // namespace variz
