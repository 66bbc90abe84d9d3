#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

using namespace comande;

namespace {
const QString kSeparator(41, u'_');
const TESCPOSFontStyleSet kBig = epfsDoubleHeight | epfsDoubleWidth;
const TESCPOSFontStyleSet kBigBold = epfsBold | epfsDoubleHeight | epfsDoubleWidth;
const QString kMenuComponent = QStringLiteral(" (M)");
const QString kMenuArrow = QStringLiteral("-->");

QString FormatDataOra(TDateTime value)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), value, TFormatSettings::Italian());
}
} // namespace

TImpostazioniComandeESCPOS TImpostazioniComandeESCPOS::FromSettings()
{
    // Company settings; their defaults when the settings store is not loaded (varizctl).
    const TParametriAzienda* company = ParametriAzienda();
    auto setting = [company](const QString& key, bool def) { return company ? company->GetBoolParam(key, def) : def; };
    auto flag = [&setting](const char* name, bool def) {
        return setting(QStringLiteral("R_ESCPOSPrinter_") + QLatin1String(name), def);
    };
    auto style = [&flag](const char* prefix, bool fontB, bool doubleH, bool doubleW, bool bold) {
        const QString p = QLatin1String(prefix);
        TESCPOSFontStyleSet s = epfsNormal;
        if (flag((p + "FontB").toLatin1().constData(), fontB)) s |= epfsFontB;
        if (flag((p + "DoubleH").toLatin1().constData(), doubleH)) s |= epfsDoubleHeight;
        if (flag((p + "DoubleW").toLatin1().constData(), doubleW)) s |= epfsDoubleWidth;
        if (flag((p + "Bold").toLatin1().constData(), bold)) s |= epfsBold;
        return s;
    };
    TImpostazioniComandeESCPOS s;
    s.IgnoreResponse = flag("IgnoreResponse", false);
    s.TagliaSequenza = flag("TagliaSequenza", false);
    s.TagliaPiatto = flag("TagliaPiatto", false);
    s.TagliaPiattoStampaHeaderFooter = flag("TagliaPiattoStampaHeaderFooter", false);
    s.FontStyleLinea = style("Linea", false, true, true, false);
    s.FontStyleVariazione = style("Variazione", false, false, true, false);
    s.FontStyleLineaGlobale = style("Globale", false, false, false, false);
    s.AbilitaPiattiMix = setting(QStringLiteral("R_AbilitaPiattiMIX"), false);
    return s;
}

TGestoreComandeESCPOS::TGestoreComandeESCPOS(int printThreadIntervalMs, const TImpostazioniComandeESCPOS& settings,
                                             MixedDishLookup isMixedDish)
    : TESCPOSPrintManager(printThreadIntervalMs, settings.IgnoreResponse), FSettings(settings),
      FIsMixedDish(std::move(isMixedDish))
{
}

TGestoreComandeESCPOS::MixedDishLookup TGestoreComandeESCPOS::MixedDishFromDatabase(Connection& company)
{
    return [&company](int dishCode) -> std::optional<int> {
        const Variant mix = SQLValueConn(company, QStringLiteral("SELECT NUMPIATTIMIX FROM PIATTI WHERE CODICE = :C "
                                                                 "AND MODPIATTIMIX >= 1"),
                                         {{QStringLiteral("C"), dishCode}});
        if (mix.isUnassigned())
            return std::nullopt;
        return mix.isNull() ? 0 : mix.toInt();
    };
}

QString FormatQuantityText(const TDecimalValue& quantity, const QString& text)
{
    if (quantity.Value == 0)
        return text;
    const QString q = FloatToStr(quantity.ToCurrency().toDouble(), TFormatSettings::Italian());
    return q.rightJustified(3, u' ') + u' ' + text;
}

QStringList TextPartsOfLine(TOrderLine& line)
{
    line.Description.replace(kLineBreakMarker, QStringLiteral("\n"));
    return line.Description.split(u'\n');
}

void TGestoreComandeESCPOS::AddHeader(int key, const QString& name, const TOrder& order)
{
    const QString lineA = name + QString(14, u' ') + FormatDataOra(order.CreationDateTime.ToDateTime());
    QString lineB = QStringLiteral("Tavolo ") + QString(order.ResourceDescription).replace(kLineBreakMarker, "\n");
    if (!order.ResourceNotes.isEmpty())
        lineB += u'\n' + order.ResourceNotes;
    const TDateTime delivery = order.DeliveryDateTime.ToDateTime();
    if (delivery > 0)
        lineB += u'\n' + FormatDateTime(QStringLiteral("hh:nn"), delivery, TFormatSettings::Italian());
    QString lineC = order.OperatorName;
    if (order.CustomersCount > 0)
        lineC += QString(14, u' ') + QStringLiteral("Coperti: ") + QString::number(order.CustomersCount);
    AddPrintLine(key, lineA, epfsNormal, epsjCenter, false);
    AddPrintLine(key, kSeparator, epfsNormal, epsjCenter, false);
    AddPrintLine(key, lineB, kBig, epsjCenter, false);
    AddPrintLine(key, kSeparator, epfsNormal, epsjCenter, false);
    AddPrintLine(key, lineC, epfsNormal, epsjCenter, false);
}

void TGestoreComandeESCPOS::AddSequenceHeader(int key, int sequence)
{
    AddPaperFeed(key, 2);
    AddPrintLine(key, sequence > 0 ? QStringLiteral(">>SEQUENZA %1").arg(sequence) : QStringLiteral(">>IMMEDIATO"),
                 kBigBold, epsjLeft, false);
    AddPrintLine(key, kSeparator, epfsNormal, epsjLeft, false);
}

void TGestoreComandeESCPOS::AddCut(int key)
{
    AddPaperFeed(key, 5);
    AddPaperCut(key);
}

void TGestoreComandeESCPOS::AddFooter(int key, const TOrder& order)
{
    if (order.ReferenceId > 0) {
        AddPaperFeed(key, 1);
        AddPrintLine(key, kSeparator, epfsNormal, epsjLeft, false);
        AddPrintLine(key, QStringLiteral("N. comanda: %1").arg(order.ReferenceId), kBig, epsjLeft, false);
    }
    AddCut(key);
}

void TGestoreComandeESCPOS::AddDishLine(int key, const TDecimalValue& quantity, const QString& text)
{
    AddPrintLine(key, FormatQuantityText(quantity, text), FSettings.FontStyleLinea, epsjLeft, quantity.Value < 0);
}

void TGestoreComandeESCPOS::AddComponentOfMenuLine(int key, const TDecimalValue& quantity, const QString& text)
{
    const int arrow = text.indexOf(kMenuArrow);
    AddDishLine(key, quantity, text.left(arrow));
    AddPrintLine(key, QStringLiteral("  ") + text.mid(arrow).toUpper(), epfsNormal, epsjLeft, false);
}

void TGestoreComandeESCPOS::AddMenuComponentLine(int key, const QString& text)
{
    AddPrintLine(key, QStringLiteral("    ") + QString(text).remove(kMenuComponent), FSettings.FontStyleLinea,
                 epsjLeft, false);
}

void TGestoreComandeESCPOS::AddVariationLine(int key, const QString& text)
{
    AddPrintLine(key, QStringLiteral("  ") + text, FSettings.FontStyleVariazione, epsjLeft, false);
}

void TGestoreComandeESCPOS::AddGlobalLine(int key, const TDecimalValue& quantity, const QString& text)
{
    AddPrintLine(key, FormatQuantityText(quantity, text), FSettings.FontStyleLineaGlobale, epsjLeft,
                 quantity.Value < 0);
}

void TGestoreComandeESCPOS::StampaComande(int idStampa, const TDestinazioneComande& destinazione,
                                          const TESCPOSPrinterInfo& printer, TOrder& order)
{
    CreateQueue(idStampa, printer.IpAddress, printer.Port, printer.Description);
    auto printsHere = [&destinazione](const TOrderLine& l) {
        return l.DestinationId == destinazione.Id || (destinazione.Globale && !l.NoDestination);
    };
    auto linesOfSequence = [&](int sequence) {
        return std::count_if(order.OrderLines.begin(), order.OrderLines.end(),
                             [&](const TOrderLine& l) { return l.Sequence == sequence && printsHere(l); });
    };
    bool headerPrinted = false;
    int currentSequence = -1, lastDish = -1, lastLine = -1, mixedLeft = 0;
    for (TOrderLine& line : order.OrderLines) {
        if (line.Sequence > currentSequence) {
            currentSequence = line.Sequence;
            if (!headerPrinted || FSettings.TagliaSequenza || FSettings.TagliaPiatto) {
                if (headerPrinted)
                    AddFooter(idStampa, order);
                AddHeader(idStampa, destinazione.Descrizione, order);
                headerPrinted = true;
            }
            if (linesOfSequence(currentSequence) > 0)
                AddSequenceHeader(idStampa, currentSequence);
        } else if (FSettings.TagliaPiatto) {
            const QStringList parts = TextPartsOfLine(line);
            if (line.DestinationId == destinazione.Id && (line.ItemId != lastDish || line.Id != lastLine)
                && lastDish != -1 && !parts.first().contains(kMenuComponent) && mixedLeft == 0) {
                if (FSettings.TagliaPiattoStampaHeaderFooter) {
                    AddFooter(idStampa, order);
                    AddHeader(idStampa, destinazione.Descrizione, order);
                } else {
                    AddCut(idStampa);
                }
            }
        }
        const QStringList parts = TextPartsOfLine(line);
        if (line.DestinationId == destinazione.Id) {
            lastDish = line.ItemId;
            lastLine = line.Id;
            if (FSettings.AbilitaPiattiMix && mixedLeft > 0) {
                AddDishLine(idStampa, line.Quantity, parts.first());
                for (int i = 1; i < parts.size(); ++i)
                    AddVariationLine(idStampa, parts.at(i));
                --mixedLeft;
                continue;
            }
            if (FSettings.AbilitaPiattiMix && FIsMixedDish) {
                if (const std::optional<int> count = FIsMixedDish(line.ItemId)) {
                    mixedLeft = *count;
                    AddDishLine(idStampa, line.Quantity, parts.first());
                    continue;
                }
            }
            if (parts.first().contains(kMenuComponent))
                AddMenuComponentLine(idStampa, parts.first());
            else if (parts.first().contains(kMenuArrow))
                AddComponentOfMenuLine(idStampa, line.Quantity, parts.first());
            else
                AddDishLine(idStampa, line.Quantity, parts.first());
            for (int i = 1; i < parts.size(); ++i)
                AddVariationLine(idStampa, parts.at(i));
        } else if (destinazione.Globale && !line.NoDestination) {
            AddGlobalLine(idStampa, line.Quantity, parts.first());
        }
    }
    AddFooter(idStampa, order);
    SetQueueReady(idStampa);
}

void TGestoreComandeESCPOS::StampaComandeStorno(int idStampa, const QString& sDestinazione,
                                                const TESCPOSPrinterInfo& printer, TOrder& order)
{
    CreateQueue(idStampa, printer.IpAddress, printer.Port, printer.Description);
    order.OrderLines.SortBySequence();
    bool headerPrinted = false;
    int currentSequence = -1;
    for (TOrderLine& line : order.OrderLines) {
        if (line.Sequence > currentSequence) {
            currentSequence = line.Sequence;
            if (!headerPrinted || FSettings.TagliaSequenza) {
                if (headerPrinted)
                    AddFooter(idStampa, order);
                AddHeader(idStampa, sDestinazione, order);
                headerPrinted = true;
            }
            AddSequenceHeader(idStampa, currentSequence);
        }
        if (line.Quantity.Value > 0)
            line.Quantity.Value = -line.Quantity.Value;
        const QStringList parts = TextPartsOfLine(line);
        AddDishLine(idStampa, line.Quantity, parts.first());
        for (int i = 1; i < parts.size(); ++i)
            AddVariationLine(idStampa, parts.at(i));
    }
    AddFooter(idStampa, order);
    SetQueueReady(idStampa);
}

void TGestoreComandeESCPOS::StampaMessaggio(int idStampa, const TESCPOSPrinterInfo& printer, const QString& sFrom,
                                            const QString& sMessage)
{
    CreateQueue(idStampa, printer.IpAddress, printer.Port, printer.Description);
    AddPrintLine(idStampa, FormatDataOra(Now()) + QStringLiteral(" Messaggio da ") + sFrom, epfsBold, epsjLeft, false);
    AddPaperFeed(idStampa, 1);
    AddPrintLine(idStampa, sMessage, kBig, epsjLeft, false);
    AddPaperFeed(idStampa, 4);
    AddPaperCut(idStampa);
    SetQueueReady(idStampa);
}

} // namespace variz
