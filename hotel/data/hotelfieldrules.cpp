#include "hotel/data/hotelfieldrules.h"
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/field.h"
#include <cmath>

namespace variz {

namespace {

const TFormatSettings& settings()
{
    return TFormatSettings::Italian();
}

// The stored integer of an integer-date field; 0 when null.
int integerDate(const Field& f)
{
    return f.isNull() ? 0 : f.asInteger();
}

int weekdayOf(const Field& f)
{
    const int v = f.isNull() ? 0 : f.asInteger();
    return v >= 0 && v <= 7 ? v : 0;
}

} // namespace

void THotelFieldRules::BoolFieldSetText(Field& sender, const QString& text)
{
    bool yes = false;
    if (!text.isEmpty()) {
        QChar c = text.at(0);
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
        yes = c == u'S' || c == u'T' || c == u'V' || c == u'Y';
    }
    sender.setValue(Variant(yes ? QStringLiteral("S") : QStringLiteral(" ")));
}

void THotelFieldRules::DataGetText(Field& sender, QString& text, bool displayText)
{
    const int v = integerDate(sender);
    if (v < 0)
        text = QString::number(-v);
    else if (v == 0)
        text.clear();
    else
        text = FormatDateTime(displayText ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("ddmmyyyy"), TDateTime(v),
                              settings());
}

void THotelFieldRules::DataSetText(Field& sender, const QString& text)
{
    switch (text.size()) {
    case 0:
        sender.setValue(Variant(0));
        return;
    case 2:
        sender.setValue(Variant(-(StrToInt(text) + 1900)));
        return;
    case 4:
        sender.setValue(Variant(-StrToInt(text)));
        return;
    case 6:
    case 8: {
        const QString sep(settings().DateSeparator);
        const QString rebuilt = text.mid(0, 2) + sep + text.mid(2, 2) + sep + text.mid(4);
        TDateTime day;
        if (!TryStrToDate(rebuilt, day, settings()))
            throw EConvertError(QStringLiteral("'%1' non è una data valida").arg(rebuilt));
        sender.setValue(Variant(int(std::floor(double(day)))));
        return;
    }
    default:
        throw EConvertError(QStringLiteral("Data non valida"));
    }
}

void THotelFieldRules::EmptyValidate(Field& sender)
{
    if (sender.asString().trimmed().isEmpty())
        throw Exception(QStringLiteral("Questo campo non può essere vuoto."));
}

void THotelFieldRules::tbGetTextPercent(Field& sender, QString& text, bool displayText)
{
    const double v = sender.isNull() ? 0 : sender.asFloat();
    if (!sender.isNull() && v > 0 && v < 1 && displayText)
        text = FloatToStr(v * 100, settings()) + u'%';
    else
        text = sender.formatValue(sender.value(), displayText);
}

void THotelFieldRules::tbAgenzieRicFiscGetText(Field& sender, QString& text, bool)
{
    text = sender.asString() == QStringLiteral("S") ? QStringLiteral("Ric. fisc.") : QStringLiteral("Fattura");
}

void THotelFieldRules::tbAgenzieRicFiscSetText(Field& sender, const QString& text)
{
    sender.setValue(Variant(text == QStringLiteral("Ric. fisc.") ? QStringLiteral("S") : QStringLiteral(" ")));
}

void THotelFieldRules::tbVincoliGInizioGetText(Field& sender, QString& text, bool)
{
    const int v = weekdayOf(sender);
    text = v == 0 ? QStringLiteral("non definito") : settings().LongDayNames.value(v - 1);
}

void THotelFieldRules::tbVincoliGInizioSetText(Field& sender, const QString& text)
{
    const QStringList& days = settings().LongDayNames;
    int found = 0;
    for (int i = 0; i < days.size() && found == 0; ++i)
        if (text.compare(days.at(i), Qt::CaseInsensitive) == 0)
            found = i + 1;
    sender.setValue(Variant(found));
}

void THotelFieldRules::BindBool(Field& field)
{
    field.onSetText = &BoolFieldSetText;
}

void THotelFieldRules::BindIntegerDate(Field& field)
{
    field.onGetText = &DataGetText;
    field.onSetText = &DataSetText;
}

void THotelFieldRules::BindRequiredName(Field& field)
{
    field.onValidate = &EmptyValidate;
}

void THotelFieldRules::BindPercent(Field& field)
{
    field.onGetText = &tbGetTextPercent;
}

void THotelFieldRules::BindRicFisc(Field& field)
{
    field.onGetText = &tbAgenzieRicFiscGetText;
    field.onSetText = &tbAgenzieRicFiscSetText;
}

void THotelFieldRules::BindWeekday(Field& field)
{
    field.onGetText = &tbVincoliGInizioGetText;
    field.onSetText = &tbVincoliGInizioSetText;
}

} // namespace variz
