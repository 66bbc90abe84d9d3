#pragma once
// THotelFieldRules: the generic text rules of the hotel fields: one-character flags ('S' or a
// blank), dates of birth and of documents kept as integers that may hold a year alone,
// required names, fractions shown as percentages, an agency's document kind and a stay
// constraint's weekday. Each is a field-event handler; Bind* attach them to a field, and the
// hotel data module binds them to its datasets' fields when they open. The conventions
// (date separator and pattern, decimal separator, day names) are the program's Italian ones.
#include <QString>

namespace variz {

class Field;

class THotelFieldRules
{
public:
    // Entered text: 'S' when its first character (letters upper-cased) is S, T, V or Y
    // ("Sì", "true", "vero", "yes"), else a blank (also for an empty text).
    static void BoolFieldSetText(Field& sender, const QString& text);

    // Integer dates: 0 = no date, > 0 the day number (days since 30/12/1899), < 0 minus a year.
    // Display: the year for a year, "" for 0, "dd/mm/yyyy" (display) or "ddmmyyyy" (editing).
    static void DataGetText(Field& sender, QString& text, bool displayText);
    // Entry by length: "" → 0; "yy" → -(1900 + yy); "yyyy" → -yyyy; "ddmmyy" or "ddmmyyyy" →
    // that day; any other length is refused with EConvertError "Data non valida". A text of
    // those lengths that is not a number or a date is refused with the conversion error.
    static void DataSetText(Field& sender, const QString& text);

    // Validation: a value that is empty once trimmed is refused with
    // "Questo campo non può essere vuoto.".
    static void EmptyValidate(Field& sender);

    // Display of a fraction strictly between 0 and 1 as a percentage ("10%", "12,5%"); any
    // other value, and the editing text, is the plain number.
    static void tbGetTextPercent(Field& sender, QString& text, bool displayText);

    // AGENZIE.RICFISC: "Ric. fisc." for 'S', "Fattura" otherwise; only exactly "Ric. fisc."
    // stores 'S'.
    static void tbAgenzieRicFiscGetText(Field& sender, QString& text, bool displayText);
    static void tbAgenzieRicFiscSetText(Field& sender, const QString& text);

    // VINCOLI.GINIZIO: 0 "non definito", 1..7 the long day names from Sunday (a value out of
    // 0..7 counts as 0); entry matches a day name regardless of case, else stores 0.
    static void tbVincoliGInizioGetText(Field& sender, QString& text, bool displayText);
    static void tbVincoliGInizioSetText(Field& sender, const QString& text);

    static void BindBool(Field& field);
    static void BindIntegerDate(Field& field);
    static void BindRequiredName(Field& field);
    static void BindPercent(Field& field);
    static void BindRicFisc(Field& field);
    static void BindWeekday(Field& field);
};

} // namespace variz
