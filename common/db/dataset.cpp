#include "common/db/dataset.h"
#include "common/core/errors.h"
#include <QRegularExpression>
#include <algorithm>

namespace variz {

namespace {

QStringList splitFieldList(const QString& list)
{
    QStringList names;
    for (const QString& part : list.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool isNumber(Variant::Type t)
{
    return t == Variant::Type::Int || t == Variant::Type::Double || t == Variant::Type::Currency ||
           t == Variant::Type::Bool;
}

bool sameValue(const Variant& a, const Variant& b, const LocateOptions& options)
{
    if (a.isNullOrUnassigned() || b.isNullOrUnassigned())
        return a.isNullOrUnassigned() && b.isNullOrUnassigned();
    if (a.type() == Variant::Type::Text || b.type() == Variant::Type::Text) {
        const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString x = a.toString(), y = b.toString();
        return options.partialKey ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
    }
    if (a.type() == b.type())
        return a == b;
    if (isNumber(a.type()) && isNumber(b.type()))
        return a.toCurrency() == b.toCurrency() || a.toDouble() == b.toDouble();
    return false;
}

// Reads one row in place of the current one for the length of a scope.
class RowOverride
{
public:
    RowOverride(int& slot, bool& calcValid, std::vector<Variant>& calc, int row)
        : m_slot(slot), m_calcValid(calcValid), m_calc(calc), m_savedRow(slot), m_savedValid(calcValid),
          m_savedCalc(calc)
    {
        m_slot = row;
        m_calcValid = false;
    }
    ~RowOverride()
    {
        m_slot = m_savedRow;
        m_calcValid = m_savedValid;
        m_calc = std::move(m_savedCalc);
    }
    RowOverride(const RowOverride&) = delete;
    RowOverride& operator=(const RowOverride&) = delete;

private:
    int& m_slot;
    bool& m_calcValid;
    std::vector<Variant>& m_calc;
    int m_savedRow;
    bool m_savedValid;
    std::vector<Variant> m_savedCalc;
};

} // namespace

DataSet::DataSet(const QString& name) : m_name(name) {}

DataSet::~DataSet()
{
    for (DataSetObserver* o : std::vector<DataSetObserver*>(m_observers))
        o->dataSetDestroyed();
    if (m_master)
        std::erase(m_master->m_details, this);
    for (DataSet* d : m_details)
        d->m_master = nullptr;
    // A lookup never reads a dataset that is gone.
    for (const auto& f : m_fields)
        if (DataSet* source = f->m_lookupDataSet; source && source != this)
            std::erase(source->m_lookupUsers, f.get());
    for (Field* user : m_lookupUsers)
        user->m_lookupDataSet = nullptr;
}

// ---- fields -------------------------------------------------------------------------

Field& DataSet::addField(const QString& name, FieldType type, int size, FieldKind kind)
{
    checkInactive("aggiungere campi");
    if (findField(name))
        throw EDatabaseError(QStringLiteral("Il campo %1 esiste già in %2").arg(name, m_name));
    m_fields.push_back(std::make_unique<Field>(*this, name, type, size, kind));
    m_fields.back()->m_index = int(m_fields.size()) - 1;
    return *m_fields.back();
}

Field& DataSet::addLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet,
                               const QString& keyFields, const QString& lookupKeyFields, const QString& resultField)
{
    return addField(name, type, size, FieldKind::Lookup).setLookup(lookupDataSet, keyFields, lookupKeyFields, resultField);
}

Field& DataSet::field(int index) const
{
    if (index < 0 || index >= int(m_fields.size()))
        throw EDatabaseError(QStringLiteral("Indice di campo non valido: %1").arg(index));
    return *m_fields[size_t(index)];
}

Field* DataSet::findField(const QString& name) const
{
    for (const auto& f : m_fields)
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& DataSet::field(const QString& name) const
{
    if (Field* f = findField(name))
        return *f;
    throw EDatabaseError(QStringLiteral("%1: campo '%2' non trovato").arg(m_name, name));
}

void DataSet::bindFields(const std::vector<Column>& columns)
{
    m_columnCount = int(columns.size());
    bool declared = false;
    for (const auto& f : m_fields)
        declared = declared || f->isData();
    if (!declared) {
        std::vector<std::unique_ptr<Field>> made;
        for (int c = 0; c < int(columns.size()); ++c) {
            made.push_back(std::make_unique<Field>(*this, columns[size_t(c)].name, columns[size_t(c)].type,
                                                   columns[size_t(c)].size, FieldKind::Data));
            made.back()->m_column = c;
        }
        m_defaultFields = int(made.size());
        m_fields.insert(m_fields.begin(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_fields[i]->m_index = int(i);
        return;
    }
    for (const auto& f : m_fields) {
        if (!f->isData())
            continue;
        f->m_column = -1;
        for (int c = 0; c < int(columns.size()); ++c)
            if (columns[size_t(c)].name.compare(f->name(), Qt::CaseInsensitive) == 0)
                f->m_column = c;
        if (f->m_column < 0)
            throw EDatabaseError(QStringLiteral("%1: il campo %2 non esiste nei dati").arg(m_name, f->name()));
    }
}

void DataSet::dropDefaultFields()
{
    m_fields.erase(m_fields.begin(), m_fields.begin() + m_defaultFields);
    m_defaultFields = 0;
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->m_index = int(i);
}

// ---- opening and closing ---------------------------------------------------------------

void DataSet::checkInactive(const char* what) const
{
    if (isOpen())
        throw EDatabaseError(QStringLiteral("%1: impossibile %2 a dataset aperto").arg(m_name, QLatin1String(what)));
}

void DataSet::checkActive() const
{
    if (!isOpen())
        throw EDatabaseError(QStringLiteral("%1: il dataset non è aperto").arg(m_name));
}

void DataSet::checkEditing() const
{
    if (!isEditing())
        throw EDatabaseError(QStringLiteral("%1: il dataset non è in modifica o inserimento").arg(m_name));
}

void DataSet::open()
{
    if (isOpen())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    const std::vector<Column> columns = readRows();
    try {
        bindFields(columns);
    } catch (...) {
        releaseRows();
        throw;
    }
    m_state = State::Browse;
    m_edit.clear();
    m_modified = false;
    buildVisible();
    setCurrentRow(m_visible.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_visible.empty();
    if (afterOpen)
        afterOpen(*this);
    notifyReset();
    detailsFollow();
}

void DataSet::close()
{
    doClose(true);
}

void DataSet::doClose(bool notifyDetails)
{
    if (!isOpen())
        return;
    if (isEditing())
        cancel();
    if (beforeClose)
        beforeClose(*this);
    releaseRows();
    dropDefaultFields();
    m_state = State::Inactive;
    m_visible.clear();
    m_pos = -1;
    m_bof = m_eof = true;
    m_calcValid = false;
    if (afterClose)
        afterClose(*this);
    notifyReset();
    if (notifyDetails)
        detailsFollow();
}

void DataSet::reread(bool keepPosition)
{
    std::vector<Variant> keys;
    QStringList keyNames;
    const int oldPos = m_pos;
    if (keepPosition && m_pos >= 0) {
        for (const QString& k : keyFieldNames()) {
            const Field* f = findField(k);
            if (!f) { // a key column the dataset does not show: fall back to the position
                keyNames.clear();
                keys.clear();
                break;
            }
            keyNames << k;
            keys.push_back(f->value());
        }
    }
    m_visible.clear();
    m_pos = -1;
    try {
        const std::vector<Column> columns = readRows();
        if (int(columns.size()) != m_columnCount)
            throw EDatabaseError(QStringLiteral("%1: le colonne dei dati sono cambiate").arg(m_name));
    } catch (...) {
        doClose(true);
        throw;
    }
    buildVisible();
    int pos = m_visible.empty() ? -1 : 0;
    if (keepPosition && !m_visible.empty()) {
        const int row = keyNames.isEmpty() ? -1 : findRow(keyNames, keys, {});
        pos = row >= 0 ? positionOfRow(row) : std::clamp(oldPos, 0, int(m_visible.size()) - 1);
    }
    setCurrentRow(pos);
    m_bof = pos <= 0;
    m_eof = m_visible.empty();
    notifyReset();
    detailsFollow();
}

void DataSet::refresh()
{
    checkActive();
    checkBrowseMode();
    reread(true);
}

void DataSet::masterChanged()
{
    checkBrowseMode();
    reread(false);
}

void DataSet::detailsFollow()
{
    for (DataSet* d : std::vector<DataSet*>(m_details))
        if (d->isOpen())
            d->masterChanged();
}

// ---- rows and navigation ---------------------------------------------------------------

void DataSet::buildVisible()
{
    m_visible.clear();
    const int n = rowCount();
    for (int r = 0; r < n; ++r)
        if (rowPasses(r))
            m_visible.push_back(r);
}

bool DataSet::rowPasses(int row)
{
    if (m_master && !masterLinkInQuery()) {
        const std::vector<Variant> values = masterValues();
        for (int i = 0; i < m_detailFields.size(); ++i)
            if (!sameValue(rowFieldValue(row, field(m_detailFields[i])), values[size_t(i)], {}))
                return false;
    }
    if (!m_filtered || !onFilterRecord)
        return true;
    RowOverride over(m_rowOverride, m_calcValid, m_calc, row);
    return onFilterRecord(*this);
}

int DataSet::positionOfRow(int row) const
{
    const auto it = std::find(m_visible.begin(), m_visible.end(), row);
    return it == m_visible.end() ? -1 : int(it - m_visible.begin());
}

void DataSet::setCurrentRow(int pos)
{
    m_pos = pos;
    m_calcValid = false;
}

void DataSet::scrolled()
{
    if (afterScroll)
        afterScroll(*this);
    detailsFollow();
}

void DataSet::checkBrowseMode()
{
    checkActive();
    if (!isEditing())
        return;
    if (m_modified)
        post();
    else
        cancel();
}

void DataSet::first()
{
    checkBrowseMode();
    setCurrentRow(m_visible.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_visible.empty();
    scrolled();
}

void DataSet::last()
{
    checkBrowseMode();
    setCurrentRow(int(m_visible.size()) - 1);
    m_eof = true;
    m_bof = m_visible.empty();
    scrolled();
}

void DataSet::next()
{
    checkBrowseMode();
    if (m_pos + 1 >= int(m_visible.size())) {
        m_eof = true;
        return;
    }
    setCurrentRow(m_pos + 1);
    m_bof = m_eof = false;
    scrolled();
}

void DataSet::prior()
{
    checkBrowseMode();
    if (m_pos <= 0) {
        m_bof = true;
        return;
    }
    setCurrentRow(m_pos - 1);
    m_bof = m_eof = false;
    scrolled();
}

void DataSet::moveTo(int recNo)
{
    checkBrowseMode();
    if (recNo < 1 || recNo > int(m_visible.size()))
        throw EDatabaseError(QStringLiteral("%1: numero di record non valido: %2").arg(m_name).arg(recNo));
    const bool moved = recNo - 1 != m_pos;
    setCurrentRow(recNo - 1);
    m_bof = m_eof = false;
    if (moved)
        scrolled();
}

Variant DataSet::rowFieldValue(int row, const Field& field) const
{
    if (field.isData())
        return rowValue(row, field.m_column);
    auto* self = const_cast<DataSet*>(this);
    RowOverride over(self->m_rowOverride, self->m_calcValid, self->m_calc, row);
    return currentValue(field);
}

int DataSet::findRow(const QStringList& fields, const std::vector<Variant>& values, LocateOptions options) const
{
    if (!isOpen())
        return -1;
    if (int(values.size()) != fields.size())
        throw EDatabaseError(QStringLiteral("%1: numero di valori diverso dal numero di campi").arg(m_name));
    std::vector<const Field*> fs;
    for (const QString& name : fields)
        fs.push_back(&field(name));
    for (int row : m_visible) {
        bool match = true;
        for (size_t i = 0; match && i < fs.size(); ++i)
            match = sameValue(rowFieldValue(row, *fs[i]), values[i], options);
        if (match)
            return row;
    }
    return -1;
}

bool DataSet::locate(const QString& fields, const std::vector<Variant>& values, LocateOptions options)
{
    checkBrowseMode();
    const int row = findRow(splitFieldList(fields), values, options);
    if (row < 0)
        return false;
    const int pos = positionOfRow(row);
    const bool moved = pos != m_pos;
    setCurrentRow(pos);
    m_bof = m_eof = false;
    if (moved)
        scrolled();
    return true;
}

Variant DataSet::lookup(const QString& fields, const std::vector<Variant>& values, const QString& resultField) const
{
    const int row = findRow(splitFieldList(fields), values, {});
    return row < 0 ? Variant() : rowFieldValue(row, field(resultField));
}

Variant DataSet::valueAt(int recNo, const Field& field)
{
    checkActive();
    if (recNo < 1 || recNo > int(m_visible.size()))
        throw EDatabaseError(QStringLiteral("%1: numero di record non valido: %2").arg(m_name).arg(recNo));
    if (recNo - 1 == m_pos && m_state != State::Insert)
        return currentValue(field);
    return rowFieldValue(m_visible[size_t(recNo - 1)], field);
}

QString DataSet::textAt(int recNo, const Field& field, bool displayText)
{
    checkActive();
    if (recNo < 1 || recNo > int(m_visible.size()))
        throw EDatabaseError(QStringLiteral("%1: numero di record non valido: %2").arg(m_name).arg(recNo));
    if (recNo - 1 == m_pos && m_state != State::Insert)
        return displayText ? field.displayText() : field.editText();
    RowOverride over(m_rowOverride, m_calcValid, m_calc, m_visible[size_t(recNo - 1)]);
    return displayText ? field.displayText() : field.editText();
}

// ---- field values -------------------------------------------------------------------

Variant DataSet::currentValue(const Field& field) const
{
    if (field.isData()) {
        if (m_rowOverride >= 0)
            return rowValue(m_rowOverride, field.m_column);
        if (isEditing())
            return m_edit[size_t(field.m_index)];
        if (m_pos < 0)
            return Variant();
        return rowValue(m_visible[size_t(m_pos)], field.m_column);
    }
    // Lookups are read afresh, so that they follow their source dataset (opened, moved,
    // edited) without the row being read again; calculated values are kept per row.
    if (field.kind() == FieldKind::Lookup && !m_calculating) {
        const bool hasRow = m_rowOverride >= 0 || isEditing() || m_pos >= 0;
        return hasRow ? lookupValue(field) : Variant();
    }
    if (!m_calculating && !m_calcValid)
        computeCalc();
    return size_t(field.m_index) < m_calc.size() ? m_calc[size_t(field.m_index)] : Variant();
}

Variant DataSet::currentOldValue(const Field& field) const
{
    if (!field.isData() || m_state == State::Insert)
        return field.isData() ? Variant::null() : Variant();
    if (m_rowOverride >= 0)
        return rowValue(m_rowOverride, field.m_column);
    if (m_pos < 0)
        return Variant();
    return rowValue(m_visible[size_t(m_pos)], field.m_column);
}

void DataSet::computeCalc() const
{
    m_calc.assign(m_fields.size(), Variant());
    m_calcValid = true;
    const bool hasRow = m_rowOverride >= 0 || isEditing() || m_pos >= 0;
    if (!hasRow)
        return;
    for (const auto& f : m_fields)
        if (!f->isData())
            m_calc[size_t(f->m_index)] = Variant::null();
    struct Calculating
    {
        bool& flag;
        explicit Calculating(bool& f) : flag(f) { flag = true; }
        ~Calculating() { flag = false; }
    } calculating(m_calculating);
    for (const auto& f : m_fields)
        if (f->kind() == FieldKind::Lookup)
            m_calc[size_t(f->m_index)] = lookupValue(*f);
    if (onCalcFields)
        onCalcFields(const_cast<DataSet&>(*this));
}

Variant DataSet::lookupValue(const Field& f) const
{
    DataSet* source = f.lookupDataSet();
    if (!source || !source->isOpen())
        return Variant::null();
    const QStringList keys = splitFieldList(f.keyFields());
    std::vector<Variant> values;
    for (const QString& k : keys) {
        const Variant v = field(k).value();
        if (v.isNullOrUnassigned())
            return Variant::null();
        values.push_back(v);
    }
    const Variant result = source->lookup(f.lookupKeyFields(), values, f.lookupResultField());
    return result.isUnassigned() ? Variant::null() : result;
}

void DataSet::assign(Field& field, const Variant& value)
{
    if (!field.isData()) {
        if (!m_calculating)
            throw EDatabaseError(QStringLiteral("Il campo '%1' è calcolato: non si può modificare").arg(field.displayLabel()));
        m_calc[size_t(field.m_index)] = field.converted(value);
        return;
    }
    checkEditing();
    if (field.readOnly())
        throw EDatabaseError(QStringLiteral("Il campo '%1' è in sola lettura").arg(field.displayLabel()));
    const Variant v = field.converted(value);
    field.checkRange(v);
    Variant& slot = m_edit[size_t(field.m_index)];
    const Variant previous = slot;
    slot = v;
    if (field.onValidate) {
        try {
            field.onValidate(field);
        } catch (...) {
            m_edit[size_t(field.m_index)] = previous;
            throw;
        }
    }
    m_assigned[size_t(field.m_index)] = true;
    m_modified = true;
    m_calcValid = false;
    if (field.onChange)
        field.onChange(field);
    notifyRecord(recNo());
}

// ---- editing ------------------------------------------------------------------------

void DataSet::edit()
{
    checkActive();
    if (isEditing())
        return;
    if (m_visible.empty()) {
        insert();
        return;
    }
    checkCanModify();
    if (beforeEdit)
        beforeEdit(*this);
    const int row = m_visible[size_t(m_pos)];
    m_edit.assign(m_fields.size(), Variant());
    for (const auto& f : m_fields)
        if (f->isData())
            m_edit[size_t(f->m_index)] = rowValue(row, f->m_column);
    m_assigned.assign(m_fields.size(), false);
    m_modified = false;
    m_state = State::Edit;
    m_calcValid = false;
    if (afterEdit)
        afterEdit(*this);
    notifyRecord(recNo());
}

void DataSet::insert()
{
    beginInsert(false);
}

void DataSet::append()
{
    beginInsert(true);
}

void DataSet::beginInsert(bool atEnd)
{
    checkBrowseMode();
    checkCanModify();
    if (beforeInsert)
        beforeInsert(*this);
    m_edit.assign(m_fields.size(), Variant());
    for (const auto& f : m_fields)
        if (f->isData())
            m_edit[size_t(f->m_index)] = Variant::null();
    m_assigned.assign(m_fields.size(), false);
    m_insertAtEnd = atEnd || m_pos < 0;
    m_insertBefore = m_insertAtEnd ? rowCount() : m_visible[size_t(m_pos)];
    m_state = State::Insert;
    m_calcValid = false;
    try {
        for (const auto& f : m_fields) {
            if (!f->isData())
                continue;
            const size_t i = size_t(f->m_index);
            if (!f->defaultValue().isUnassigned()) {
                m_edit[i] = f->converted(f->defaultValue());
                m_assigned[i] = true;
            }
            if (!f->generator().isEmpty()) {
                m_edit[i] = f->converted(nextGeneratorValue(f->generator()));
                m_assigned[i] = true;
            }
        }
        if (m_master) {
            const std::vector<Variant> values = masterValues();
            for (int i = 0; i < m_detailFields.size(); ++i) {
                const Field& f = field(m_detailFields[i]);
                m_edit[size_t(f.m_index)] = values[size_t(i)];
                m_assigned[size_t(f.m_index)] = true;
            }
        }
        m_modified = false;
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        m_state = State::Browse;
        m_edit.clear();
        m_modified = false;
        m_calcValid = false;
        throw;
    }
    if (afterInsert)
        afterInsert(*this);
    notifyReset();
}

void DataSet::columnValues(std::vector<Variant>& values, std::vector<bool>& assigned) const
{
    values.assign(size_t(m_columnCount), Variant());
    assigned.assign(size_t(m_columnCount), false);
    for (const auto& f : m_fields)
        if (f->isData()) {
            values[size_t(f->m_column)] = m_edit[size_t(f->m_index)];
            assigned[size_t(f->m_column)] = m_assigned[size_t(f->m_index)];
        }
}

void DataSet::post()
{
    checkActive();
    if (!isEditing())
        return;
    const State state = m_state;
    const int pos = m_pos;
    const std::vector<int> visible = m_visible;
    const bool owner = beginWrite();
    int written = -1;
    std::vector<Variant> previous;
    try {
        if (beforePost)
            beforePost(*this);
        for (const auto& f : m_fields)
            if (f->isData() && f->required() && m_edit[size_t(f->m_index)].isNullOrUnassigned())
                throw EDatabaseError(QStringLiteral("Il campo '%1' deve avere un valore").arg(f->displayLabel()));
        std::vector<Variant> values;
        std::vector<bool> assigned;
        columnValues(values, assigned);
        if (state == State::Edit) {
            const int row = m_visible[size_t(m_pos)];
            previous = rowValues(row);
            written = writeEdit(row, values, assigned);
        } else {
            written = writeInsert(m_insertBefore, values, assigned);
            for (int& r : m_visible)
                if (r >= written)
                    ++r;
            const auto at = std::lower_bound(m_visible.begin(), m_visible.end(), written);
            m_pos = int(at - m_visible.begin());
            m_visible.insert(at, written);
        }
        m_state = State::Browse;
        m_calcValid = false;
        if (afterPost)
            afterPost(*this);
        endWrite(owner, true);
    } catch (...) {
        endWrite(owner, false);
        if (written >= 0) {
            if (state == State::Edit)
                undoEdit(written, std::move(previous));
            else
                undoInsert(written);
        }
        m_visible = visible;
        m_pos = pos;
        m_state = state;
        m_calcValid = false;
        notifyReset();
        bool dropChanges = false;
        try {
            throw;
        } catch (const ECancelPost&) {
            dropChanges = true;
        } catch (...) {
        }
        if (dropChanges)
            cancel();
        throw;
    }
    m_edit.clear();
    m_assigned.clear();
    m_modified = false;
    m_bof = m_eof = false;
    if (state == State::Insert)
        notifyReset();
    else
        notifyRecord(recNo());
    detailsFollow();
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = m_state == State::Insert;
    m_state = State::Browse;
    m_edit.clear();
    m_assigned.clear();
    m_modified = false;
    m_calcValid = false;
    if (afterCancel)
        afterCancel(*this);
    if (inserting)
        notifyReset();
    else
        notifyRecord(recNo());
}

void DataSet::deleteRecord()
{
    checkActive();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_visible.empty())
        throw EDatabaseError(QStringLiteral("%1: nessun record da eliminare").arg(m_name));
    checkBrowseMode();
    checkCanModify();
    const bool owner = beginWrite();
    const int pos = m_pos;
    const int row = m_visible[size_t(pos)];
    const std::vector<int> visible = m_visible;
    const std::vector<Variant> previous = rowValues(row);
    bool deleted = false;
    try {
        if (beforeDelete)
            beforeDelete(*this);
        writeDelete(row);
        deleted = true;
        m_visible.erase(m_visible.begin() + pos);
        for (int& r : m_visible)
            if (r > row)
                --r;
        setCurrentRow(std::min(pos, int(m_visible.size()) - 1));
        m_bof = m_eof = m_visible.empty();
        if (afterDelete)
            afterDelete(*this);
        endWrite(owner, true);
    } catch (...) {
        endWrite(owner, false);
        if (deleted)
            undoDelete(row, previous);
        m_visible = visible;
        setCurrentRow(pos);
        notifyReset();
        throw;
    }
    notifyReset();
    scrolled();
}

void DataSet::endWrite(bool, bool) {}

Variant DataSet::nextGeneratorValue(const QString& generator)
{
    throw EDatabaseError(QStringLiteral("%1: il generatore %2 richiede un database").arg(m_name, generator));
}

// ---- filter, master link, transactions -------------------------------------------------

void DataSet::setFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    m_filtered = filtered;
    if (isOpen())
        refilter();
}

void DataSet::refilter()
{
    checkBrowseMode();
    buildVisible();
    setCurrentRow(m_visible.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_visible.empty();
    notifyReset();
    scrolled();
}

void DataSet::setMasterLink(DataSet* master, const QString& masterFields, const QString& detailFields)
{
    checkInactive("cambiare il master");
    const QStringList mf = splitFieldList(masterFields), df = splitFieldList(detailFields);
    if (master && (mf.isEmpty() || mf.size() != df.size()))
        throw EDatabaseError(QStringLiteral("%1: campi del collegamento al master non validi").arg(m_name));
    for (DataSet* m = master; m; m = m->m_master)
        if (m == this)
            throw EDatabaseError(QStringLiteral("%1: collegamento al master circolare").arg(m_name));
    if (m_master)
        std::erase(m_master->m_details, this);
    m_master = master;
    m_masterFields = master ? mf : QStringList();
    m_detailFields = master ? df : QStringList();
    if (master)
        master->m_details.push_back(this);
}

std::vector<Variant> DataSet::masterValues() const
{
    std::vector<Variant> values;
    for (const QString& name : m_masterFields) {
        Variant v;
        if (m_master && m_master->isOpen())
            v = m_master->field(name).value();
        values.push_back(v.isUnassigned() ? Variant::null() : v);
    }
    return values;
}

void DataSet::setTransaction(Transaction*)
{
    throw EDatabaseError(QStringLiteral("%1: il dataset non lavora su un database").arg(m_name));
}

void DataSet::bindTransaction(Transaction* callerTransaction)
{
    setTransaction(callerTransaction);
}

Transaction& DataSet::transaction()
{
    throw EDatabaseError(QStringLiteral("%1: il dataset non lavora su un database").arg(m_name));
}

// ---- observers ----------------------------------------------------------------------

void DataSet::addObserver(DataSetObserver* observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void DataSet::removeObserver(DataSetObserver* observer)
{
    std::erase(m_observers, observer);
}

void DataSet::notifyReset()
{
    for (DataSetObserver* o : std::vector<DataSetObserver*>(m_observers))
        o->dataSetReset();
}

void DataSet::notifyRecord(int recNo)
{
    if (recNo < 1)
        return;
    for (DataSetObserver* o : std::vector<DataSetObserver*>(m_observers))
        o->recordChanged(recNo);
}

// ---- use count ----------------------------------------------------------------------

void OpenDataSet(DataSet& dataSet)
{
    if (dataSet.useCount() == 0 && !dataSet.isOpen())
        dataSet.open();
    dataSet.setUseCount(dataSet.useCount() + 1);
}

void CloseDataSet(DataSet& dataSet)
{
    if (dataSet.useCount() < 1)
        return;
    const int count = dataSet.useCount();
    dataSet.setUseCount(count - 1);
    if (count == 1 && dataSet.isOpen())
        dataSet.close();
}

} // namespace variz
