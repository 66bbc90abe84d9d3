#include "common/core/formatsettings.h"

namespace variz {

const TFormatSettings& TFormatSettings::Italian()
{
    static const TFormatSettings it = [] {
        TFormatSettings fs;
        fs.DecimalSeparator = u',';
        fs.ThousandSeparator = u'.';
        fs.DateSeparator = u'/';
        fs.TimeSeparator = u':';
        fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        fs.LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
        fs.ShortTimeFormat = QStringLiteral("hh:nn");
        fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
        fs.CurrencyString = QStringLiteral("€");
        fs.CurrencyFormat = 3;
        fs.NegCurrFormat = 8;
        fs.CurrencyDecimals = 2;
        fs.LongMonthNames = QStringList{
            QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
            QStringLiteral("aprile"), QStringLiteral("maggio"), QStringLiteral("giugno"),
            QStringLiteral("luglio"), QStringLiteral("agosto"), QStringLiteral("settembre"),
            QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre")};
        fs.ShortMonthNames = QStringList{
            QStringLiteral("gen"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
            QStringLiteral("mag"), QStringLiteral("giu"), QStringLiteral("lug"), QStringLiteral("ago"),
            QStringLiteral("set"), QStringLiteral("ott"), QStringLiteral("nov"), QStringLiteral("dic")};
        fs.LongDayNames = QStringList{
            QStringLiteral("domenica"), QStringLiteral("lunedì"), QStringLiteral("martedì"),
            QStringLiteral("mercoledì"), QStringLiteral("giovedì"), QStringLiteral("venerdì"),
            QStringLiteral("sabato")};
        fs.ShortDayNames = QStringList{
            QStringLiteral("dom"), QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mer"),
            QStringLiteral("gio"), QStringLiteral("ven"), QStringLiteral("sab")};
        return fs;
    }();
    return it;
}

} // namespace variz
