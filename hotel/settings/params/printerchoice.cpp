#include "hotel/settings/params/printerchoice.h"
#include "common/core/formatsettings.h"
#include "hotel/settings/params/confstampanti.h"
#include "hotel/settings/params/printersystem.h"

namespace variz {

QPoint PlaceChooser(const QRect& controlOnScreen, const QSize& chooser, const QSize& screen)
{
    int left = controlOnScreen.left();
    int top = controlOnScreen.top() + controlOnScreen.height();
    if (left + chooser.width() > screen.width())
        left -= left + chooser.width() - screen.width();
    if (top + chooser.height() > screen.height())
        top -= top + chooser.height() - screen.height();
    return {left, top};
}

void Getmargini_stamp(const TConfStampanti* conf, const QString& printer, TMarginiStampante& fm)
{
    if (printer.isEmpty())
        return;
    const auto number = [](const QString& text, float def) {
        double v = 0;
        return TryStrToFloat(text, v, TFormatSettings::Italian()) ? float(v) : def;
    };
    try {
        if (!conf)
            throw std::runtime_error("no printer configuration");
        const QString ten = QStringLiteral("10");
        fm.sinistro = number(conf->GetStringValues(printer, QStringLiteral("MARGINE_SINISTRO"), ten), 10);
        fm.destro = number(conf->GetStringValues(printer, QStringLiteral("MARGINE_DESTRO"), ten), 10);
        fm.superiore = number(conf->GetStringValues(printer, QStringLiteral("MARGINE_SUPERIORE"), ten), 10);
        fm.inferiore = number(conf->GetStringValues(printer, QStringLiteral("MARGINE_INFERIORE"), ten), 10);
        fm.supfatt = number(conf->GetStringValues(printer, QStringLiteral("MARGINE_INTEST"), QStringLiteral("30")), 30);
    } catch (const std::exception&) {
        fm.sinistro = fm.destro = fm.superiore = fm.inferiore = fm.supfatt = 10;
    }
}

bool ScegliStampante(TPrinterChoiceState& state, const QRect& controlOnScreen, int kind,
                     bool forzaPredefinita, IPrinterSystem& printers, IPrinterChooser& chooser,
                     const TConfStampanti* conf)
{
    if (kind < 0 || kind >= StampanteCount)
        return false;
    const QPoint at = PlaceChooser(controlOnScreen, chooser.ChooserSize(), chooser.ScreenSize());
    const int selected = int(state.elencoStampanti.indexOf(state.stampanti[kind]));
    // The configured printer is not installed: the user must choose.
    if (selected < 0)
        state.richiediStampanti[kind] = true;

    if (!state.richiediStampanti[kind] || forzaPredefinita) {
        printers.SetPrinterIndex(selected);
        Getmargini_stamp(conf, state.stampanti[kind], state.fm);
        return true;
    }

    int chosen = -1;
    bool nonRipetere = false;
    if (!chooser.Execute(at, state.elencoStampanti, selected, chosen, nonRipetere))
        return false;
    if (chosen < 0 || chosen >= state.elencoStampanti.size())
        return false;
    printers.SetPrinterIndex(chosen);
    state.stampanti[kind] = state.elencoStampanti.at(chosen);
    state.richiediStampanti[kind] = !nonRipetere;
    Getmargini_stamp(conf, state.stampanti[kind], state.fm);
    return true;
}

} // namespace variz
