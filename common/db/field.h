#pragma once
// Field: one typed column of a DataSet, as a window or a rule reads and writes it. A data
// field is bound to a column of the dataset's rows; a calculated field is filled by the
// dataset's onCalcFields event; a lookup field shows a column of another dataset's row
// found by key. A field checks what is assigned to it (type, size of a text, range, the
// onValidate rule) and refuses with an EDatabaseError whose Italian message names the field
// by its display label; the row keeps the value it had.
//
// Texts: displayText() is what a grid shows (onGetText, else the display format), editText()
// what an editor starts from (onGetText with displayText false, else the edit format), and
// setText() parses what the user typed (onSetText, else by type, Italian settings). Only the
// case rule of an edit mask (">" upper, "<" lower) is applied here; the rest of the mask
// is for the editor widgets.
//
// A rule that assigns the field whose onChange it is running (or any field whose handler
// must not fire) detaches the handler for the assignment with Field::ChangeHandlerOff.
#include "common/core/variant.h"
#include <QString>
#include <functional>

namespace variz {

class DataSet;

enum class FieldType { String, Memo, SmallInt, Integer, LargeInt, Float, Currency, Date, Time, DateTime, Boolean, Bytes };
enum class FieldKind { Data, Calculated, Lookup };

class Field
{
public:
    using ChangeEvent = std::function<void(Field&)>;
    // Called with the new value already in the field (value()); raising refuses it.
    using ValidateEvent = std::function<void(Field&)>;
    using GetTextEvent = std::function<void(Field&, QString& text, bool displayText)>;
    using SetTextEvent = std::function<void(Field&, const QString& text)>;

    Field(DataSet& dataSet, const QString& name, FieldType type, int size, FieldKind kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    DataSet& dataSet() const { return *m_dataSet; }
    const QString& name() const { return m_name; }
    FieldType type() const { return m_type; }
    FieldKind kind() const { return m_kind; }
    int size() const { return m_size; } // characters of a text field; 0 = unbounded
    int index() const { return m_index; }
    bool isData() const { return m_kind == FieldKind::Data; }

    // Declaration, chainable: ds.addField("CAP", FieldType::String, 9).setRequired().setEditMask(">");
    Field& setDisplayLabel(const QString& label) { m_label = label; return *this; }
    Field& setRequired(bool required = true) { m_required = required; return *this; }
    Field& setReadOnly(bool readOnly = true) { m_readOnly = readOnly; return *this; }
    Field& setDisplayFormat(const QString& format) { m_displayFormat = format; return *this; }
    Field& setEditFormat(const QString& format) { m_editFormat = format; return *this; }
    Field& setEditMask(const QString& mask) { m_editMask = mask; return *this; }
    Field& setCurrency(bool currency = true) { m_currency = currency; return *this; } // money display
    Field& setDefaultValue(const Variant& value) { m_default = value; return *this; }   // on insert
    Field& setRange(const Variant& minValue, const Variant& maxValue);
    // The value of a new row comes from this generator (GEN_ID(name, 1)) when the row is
    // inserted, so that detail rows can use it before the post.
    Field& setGenerator(const QString& generator) { m_generator = generator; return *this; }
    // Lookup: the resultField of the row of lookupDataSet whose lookupKeyFields equal this
    // dataset's keyFields (";"-separated lists of the same length). Empty when that dataset
    // is closed or has no such row.
    Field& setLookup(DataSet* lookupDataSet, const QString& keyFields, const QString& lookupKeyFields,
                     const QString& resultField);

    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    bool required() const { return m_required; }
    bool readOnly() const { return m_readOnly; }
    const QString& displayFormat() const { return m_displayFormat; }
    const QString& editFormat() const { return m_editFormat; }
    const QString& editMask() const { return m_editMask; }
    bool currency() const { return m_currency; }
    const Variant& defaultValue() const { return m_default; }
    const QString& generator() const { return m_generator; }
    DataSet* lookupDataSet() const { return m_lookupDataSet; }
    const QString& keyFields() const { return m_keyFields; }
    const QString& lookupKeyFields() const { return m_lookupKeyFields; }
    const QString& lookupResultField() const { return m_lookupResultField; }

    // Values of the current row (the edited values while editing). Unassigned when the
    // dataset has no current row.
    Variant value() const;
    // The value at the start of the edit (the stored row); null on a row being inserted.
    Variant oldValue() const;
    bool isNull() const { return value().isNullOrUnassigned(); }
    QString asString() const { return value().toString(); }
    int asInteger() const;                  // 0 when null
    double asFloat() const;                 // 0 when null
    // Assigning: converts to the field's type (empty text to null), checks size and range,
    // runs onValidate, stores, then runs onChange. The dataset must be in edit or insert
    // (or computing calculated fields, for calculated fields).
    void setValue(const Variant& value);
    void clear() { setValue(Variant::null()); }

    QString displayText() const;
    QString editText() const;
    void setText(const QString& text);

    ChangeEvent onChange;
    ValidateEvent onValidate;
    GetTextEvent onGetText;
    SetTextEvent onSetText;

    // Detaches onChange for a scope: the handler is put back when the guard ends, also
    // when the assignment raises.
    class ChangeHandlerOff
    {
    public:
        explicit ChangeHandlerOff(Field& field) : m_field(field), m_saved(std::move(field.onChange)) { field.onChange = nullptr; }
        ~ChangeHandlerOff() { m_field.onChange = std::move(m_saved); }
        ChangeHandlerOff(const ChangeHandlerOff&) = delete;
        ChangeHandlerOff& operator=(const ChangeHandlerOff&) = delete;

    private:
        Field& m_field;
        ChangeEvent m_saved;
    };

    // The value converted to this field's type, or EDatabaseError naming the field.
    Variant converted(const Variant& value) const;
    // The text of a value by the field's formats (display or edit), without onGetText.
    QString formatValue(const Variant& value, bool displayText) const;

private:
    friend class DataSet;
    void checkRange(const Variant& value) const;
    Variant parseText(const QString& text) const;

    DataSet* m_dataSet;
    QString m_name;
    FieldType m_type;
    int m_size;
    FieldKind m_kind;
    int m_index = -1;  // position in the dataset's field list
    int m_column = -1; // data fields: column of the dataset's rows
    QString m_label;
    bool m_required = false;
    bool m_readOnly = false;
    QString m_displayFormat;
    QString m_editFormat;
    QString m_editMask;
    bool m_currency = false;
    Variant m_default;
    Variant m_min, m_max;
    QString m_generator;
    DataSet* m_lookupDataSet = nullptr;
    QString m_keyFields, m_lookupKeyFields, m_lookupResultField;
};

} // namespace variz
