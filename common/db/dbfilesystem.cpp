#include "common/db/dbfilesystem.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include <QThread>

namespace variz {

namespace {

// The names the system gives the variant types in its messages.
QString VariantTypeName(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Unassigned: return QStringLiteral("Empty");
    case Variant::Type::Null: return QStringLiteral("Null");
    case Variant::Type::Bool: return QStringLiteral("Boolean");
    case Variant::Type::Int: return QStringLiteral("Int64");
    case Variant::Type::Double: return QStringLiteral("Double");
    case Variant::Type::Currency: return QStringLiteral("Currency");
    case Variant::Type::Text: return QStringLiteral("UnicodeString");
    case Variant::Type::Bytes: return QStringLiteral("Array Byte");
    case Variant::Type::DateTime: return QStringLiteral("Date");
    }
    return QStringLiteral("Unknown");
}

// Texts are compared upper-cased by the database on both sides, so that a lookup agrees
// with the unique key (built on UPPER) for every letter, not only the ASCII ones.
const QString UpperParam = QStringLiteral("UPPER(CAST(:%1 AS VARCHAR(8191)))");

// A WHERE clause of column conditions with its bound values.
class Conditions
{
public:
    // Appends the condition on column for value: IS NULL for Null, a case-insensitive
    // comparison (or LIKE for a pattern) for text, equality for an integer; any other
    // value raises "Valore Variant non valido (...)!".
    void add(const QString& column, const Variant& value, bool pattern)
    {
        append(condition(column, value, pattern));
    }

    // The condition alone, its value bound in this clause, for the caller to combine.
    QString condition(const QString& column, const Variant& value, bool pattern)
    {
        switch (value.type()) {
        case Variant::Type::Null:
            return QStringLiteral("(") + column + QStringLiteral(" IS NULL)");
        case Variant::Type::Text: {
            const QString name = nextName();
            if (pattern) {
                m_params.insert(name, DBFilePattern(value.toString()));
                return QStringLiteral("(UPPER(") + column + QStringLiteral(") LIKE ")
                       + UpperParam.arg(name) + QStringLiteral(" ESCAPE '/')");
            }
            m_params.insert(name, value);
            return QStringLiteral("(UPPER(") + column + QStringLiteral(") = ") + UpperParam.arg(name)
                   + QStringLiteral(")");
        }
        case Variant::Type::Int: {
            const QString name = nextName();
            m_params.insert(name, value);
            return QStringLiteral("(") + column + QStringLiteral(" = :") + name + QStringLiteral(")");
        }
        default:
            throw Exception(QStringLiteral("Valore Variant non valido (") + VariantTypeName(value)
                            + QStringLiteral(")!"));
        }
    }

    void append(const QString& condition)
    {
        if (!m_sql.isEmpty())
            m_sql += QStringLiteral(" AND ");
        m_sql += condition;
    }

    const QString& sql() const { return m_sql; }
    const SqlParamMap& params() const { return m_params; }
    bool isEmpty() const { return m_sql.isEmpty(); }

private:
    QString nextName() { return QStringLiteral("C%1").arg(++m_count); }

    QString m_sql;
    SqlParamMap m_params;
    int m_count = 0;
};

// The conditions of a file's row; with several names, of the row of any of them.
Conditions FileRowConditions(const QStringList& nomi, const Variant& azienda, const Variant& postazione,
                             bool autoFallBack, int32_t lingua)
{
    Conditions c;
    c.add(QStringLiteral("ID_AZIENDA"), azienda, false);
    if (!autoFallBack || postazione.isNull()) {
        c.add(QStringLiteral("ID_POSTAZIONE"), postazione, false);
    } else {
        // The workstation's own row or the shared one; the caller orders the own row first.
        c.append(QStringLiteral("((ID_POSTAZIONE IS NULL) OR ")
                 + c.condition(QStringLiteral("ID_POSTAZIONE"), postazione, false) + QStringLiteral(")"));
    }
    QStringList names;
    for (const QString& nome : nomi)
        names << c.condition(QStringLiteral("NOME"), nome, false);
    c.append(names.size() == 1 ? names.first() : QStringLiteral("(") + names.join(QStringLiteral(" OR ")) + u')');
    c.add(QStringLiteral("LINGUA"), Variant(lingua), false);
    return c;
}

Conditions FileRowConditions(const QString& nome, const Variant& azienda, const Variant& postazione,
                             bool autoFallBack, int32_t lingua)
{
    return FileRowConditions(QStringList{nome}, azienda, postazione, autoFallBack, lingua);
}

// The workstation's own row before the shared one.
QString FallbackOrder(const Variant& postazione, bool autoFallBack)
{
    return autoFallBack && !postazione.isNull() ? QStringLiteral(" ORDER BY ID_POSTAZIONE NULLS LAST") : QString();
}

Conditions ListConditions(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                          const Variant& postazione)
{
    Conditions c;
    if (!azienda.isUnassigned())
        c.add(QStringLiteral("ID_AZIENDA"), azienda, true);
    if (!postazione.isUnassigned())
        c.add(QStringLiteral("ID_POSTAZIONE"), postazione, true);
    if (!nome.isUnassigned())
        c.add(QStringLiteral("NOME"), nome, true);
    if (!tipo.isEmpty()) {
        QStringList kinds;
        for (int k : tipo.members())
            kinds << QString::number(k);
        c.append(QStringLiteral("(TIPO IN (") + kinds.join(QStringLiteral(", ")) + QStringLiteral("))"));
    }
    return c;
}

// The statement text of a list operation, or empty when nothing is to be run.
QString ListSql(const QString& head, const Conditions& c, bool invertSelection)
{
    if (c.isEmpty())
        return invertSelection ? QString() : head;
    if (invertSelection)
        return head + QStringLiteral(" WHERE NOT (") + c.sql() + QStringLiteral(")");
    return head + QStringLiteral(" WHERE ") + c.sql();
}

const QString FileColumns = QStringLiteral("ID_AZIENDA, ID_POSTAZIONE, NOME, TIPO, LINGUA");
const QString ListOrder = QStringLiteral(" ORDER BY ID_AZIENDA, ID_POSTAZIONE, NOME");

Variant ContentValue(const QByteArray& content)
{
    return content.isEmpty() ? Variant::null() : Variant::fromBytes(content);
}

QByteArray ContentOf(Cursor& cursor)
{
    const Variant v = cursor.field(QStringLiteral("CONTENUTO"));
    return v.isNullOrUnassigned() ? QByteArray() : v.toBytes();
}

QString NotFoundMessage(const QString& nome, const Variant& azienda, const Variant& postazione)
{
    return QStringLiteral("DBFile %1\\%2\\%3 non trovato!")
        .arg(azienda.toString(), postazione.toString(), nome);
}

} // namespace

QString DBFilePattern(const QString& pattern)
{
    QString out;
    out.reserve(pattern.size() + 8);
    for (QChar c : pattern) {
        switch (c.unicode()) {
        case u'*': out += u'%'; break;
        case u'?': out += u'_'; break;
        case u'%': out += QStringLiteral("/%"); break;
        case u'_': out += QStringLiteral("/_"); break;
        // The escape character itself: left alone it would make the pattern invalid.
        case u'/': out += QStringLiteral("//"); break;
        default:
            if (c >= u'a' && c <= u'z')
                out += QChar(c.unicode() - u'a' + u'A');
            else
                out += c;
        }
    }
    return out;
}

TDBFileSystem::TDBFileSystem(Connection& connection, Transaction* transaction)
    : m_connection(&connection), m_transaction(transaction)
{
}

void TDBFileSystem::setAzienda(const Variant& azienda)
{
    if (azienda.type() != Variant::Type::Text && !azienda.isNull())
        throw Exception(QStringLiteral("Valore di tipo errato (") + VariantTypeName(azienda)
                        + QStringLiteral(") per l'Azienda!"));
    m_azienda = azienda;
}

void TDBFileSystem::setPostazione(const Variant& postazione)
{
    if (postazione.type() != Variant::Type::Text && !postazione.isNull())
        throw Exception(QStringLiteral("Valore di tipo errato (") + VariantTypeName(postazione)
                        + QStringLiteral(") per la Postazione!"));
    m_postazione = postazione;
}

std::unique_ptr<Cursor> TDBFileSystem::openFileRow(const QString& nome, const Variant& azienda,
                                                   const Variant& postazione, bool autoFallBack,
                                                   int32_t lingua, const QString& columns)
{
    const Conditions c = FileRowConditions(nome, azienda, postazione, autoFallBack, lingua);
    const QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM DBFILESYSTEM WHERE ") + c.sql()
                        + FallbackOrder(postazione, autoFallBack);
    auto cursor = std::make_unique<Cursor>(*m_connection, sql, m_transaction);
    BindParams(*cursor, c.params());
    cursor->open();
    if (cursor->eof()) {
        cursor->close();
        return nullptr;
    }
    return cursor;
}

bool TDBFileSystem::DBFileExists(const QString& nome, const Variant& azienda,
                                 const Variant& postazione, bool autoFallBack, int32_t lingua)
{
    auto row = openFileRow(nome, azienda, postazione, autoFallBack, lingua, QStringLiteral("NOME"));
    if (!row)
        return false;
    row->close();
    return true;
}

bool TDBFileSystem::DBFileExists(const QString& nome, bool autoFallBack)
{
    return DBFileExists(nome, m_azienda, m_postazione, autoFallBack, 1);
}

QByteArray TDBFileSystem::ReadDBFile(const QString& nome, const Variant& azienda,
                                     const Variant& postazione, bool autoFallBack, int32_t lingua)
{
    auto row = openFileRow(nome, azienda, postazione, autoFallBack, lingua, QStringLiteral("CONTENUTO"));
    if (!row)
        throw Exception(NotFoundMessage(nome, azienda, postazione));
    QByteArray content = ContentOf(*row);
    row->close();
    return content;
}

QByteArray TDBFileSystem::ReadDBFile(const QString& nome, bool autoFallBack)
{
    return ReadDBFile(nome, m_azienda, m_postazione, autoFallBack, 1);
}

QMap<QString, QByteArray> TDBFileSystem::ReadDBFiles(const QStringList& nomi, const Variant& azienda,
                                                     const Variant& postazione, bool autoFallBack, int32_t lingua)
{
    QMap<QString, QByteArray> files;
    if (nomi.isEmpty())
        return files;
    const Conditions c = FileRowConditions(nomi, azienda, postazione, autoFallBack, lingua);
    Cursor cursor(*m_connection, QStringLiteral("SELECT NOME, CONTENUTO FROM DBFILESYSTEM WHERE ") + c.sql()
                                     + FallbackOrder(postazione, autoFallBack),
                  m_transaction);
    BindParams(cursor, c.params());
    for (cursor.open(); !cursor.eof(); cursor.next()) {
        // The row's name is one of those asked, spelt in any case.
        const QString stored = cursor.field(0).toString();
        for (const QString& nome : nomi)
            if (!files.contains(nome) && stored.compare(nome, Qt::CaseInsensitive) == 0)
                files.insert(nome, ContentOf(cursor));
    }
    return files;
}

std::unique_ptr<TDBFile> TDBFileSystem::GetDBFile(const QString& nome, const Variant& azienda,
                                                  const Variant& postazione, bool autoFallBack,
                                                  int32_t lingua)
{
    auto row = openFileRow(nome, azienda, postazione, autoFallBack, lingua,
                           QStringLiteral("NOME, TIPO, CONTENUTO"));
    if (!row)
        throw Exception(NotFoundMessage(nome, azienda, postazione));
    auto file = std::make_unique<TDBFile>();
    file->setNome(nome);
    file->setAzienda(azienda);
    file->setPostazione(postazione);
    file->setTipo(uint8_t(row->field(QStringLiteral("TIPO")).toInt()));
    file->setLingua(lingua);
    file->setContenuto(ContentOf(*row));
    row->close();
    return file;
}

std::unique_ptr<TDBFile> TDBFileSystem::GetDBFile(const QString& nome, bool autoFallBack)
{
    return GetDBFile(nome, m_azienda, m_postazione, autoFallBack, 1);
}

void TDBFileSystem::SaveDBFile(const QString& nome, const Variant& azienda, const Variant& postazione,
                               int tipo, const QByteArray& contenuto, bool overwrite, int32_t lingua)
{
    if (nome.isEmpty())
        throw Exception(QStringLiteral("Impossibile salvare un DBFile senza nome!"));
    if (tipo < 0 || tipo > TDBFileTypes::MaxKind)
        throw Exception(QStringLiteral("Tipo di DBFile non valido: %1").arg(tipo));
    const Conditions where = FileRowConditions(nome, azienda, postazione, false, lingua);

    SqlParamMap values = where.params();
    values.insert(QStringLiteral("NEW_AZIENDA"), azienda.isUnassigned() ? Variant::null() : azienda);
    values.insert(QStringLiteral("NEW_POSTAZIONE"), postazione.isUnassigned() ? Variant::null() : postazione);
    values.insert(QStringLiteral("NEW_NOME"), nome);
    values.insert(QStringLiteral("NEW_TIPO"), tipo);
    values.insert(QStringLiteral("NEW_CONTENUTO"), ContentValue(contenuto));
    values.insert(QStringLiteral("NEW_LINGUA"), lingua);
    const QString update = QStringLiteral(
        "UPDATE DBFILESYSTEM SET ID_AZIENDA = :NEW_AZIENDA, ID_POSTAZIONE = :NEW_POSTAZIONE, "
        "NOME = :NEW_NOME, TIPO = :NEW_TIPO, CONTENUTO = :NEW_CONTENUTO, LINGUA = :NEW_LINGUA WHERE ")
        + where.sql();
    const QString insert = QStringLiteral(
        "INSERT INTO DBFILESYSTEM (ID_AZIENDA, ID_POSTAZIONE, NOME, TIPO, CONTENUTO, LINGUA) "
        "VALUES (:NEW_AZIENDA, :NEW_POSTAZIONE, :NEW_NOME, :NEW_TIPO, :NEW_CONTENUTO, :NEW_LINGUA)");
    SqlParamMap insertValues;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key().startsWith(QStringLiteral("NEW_")))
            insertValues.insert(it.key(), it.value());

    // Update the row if there is one, else insert it. Another workstation may insert the
    // same file between the two: the unique key refuses the second insert, and the next
    // attempt updates the row that won. A row being written by an open transaction
    // elsewhere shows up as a lock conflict or a duplicate; it is retried the same way.
    for (int attempt = 1;; ++attempt) {
        try {
            if (overwrite) {
                Statement st(*m_connection, update, m_transaction);
                BindParams(st, values);
                st.execute();
                if (st.rowsAffected() > 0)
                    return;
            }
            Statement st(*m_connection, insert, m_transaction);
            BindParams(st, insertValues);
            st.execute();
            return;
        } catch (const EDatabaseError& e) {
            if (e.isUniqueViolation() && !overwrite)
                throw Exception(QStringLiteral("DBFile già esistente e non sovrascrivibile!"));
            if (!(e.isUniqueViolation() || e.isLockConflict()) || attempt >= SaveAttempts)
                throw;
        }
        QThread::msleep(20 * attempt);
    }
}

void TDBFileSystem::SaveDBFile(const QString& nome, int tipo, const QByteArray& contenuto, bool overwrite)
{
    SaveDBFile(nome, m_azienda, m_postazione, tipo, contenuto, overwrite, 1);
}

void TDBFileSystem::SaveDBFile(const TDBFile& dbFile, bool overwrite)
{
    SaveDBFile(dbFile.nome(), dbFile.azienda(), dbFile.postazione(), dbFile.tipo(), dbFile.contenuto(),
               overwrite, dbFile.lingua());
}

bool TDBFileSystem::DeleteDBFile(const QString& nome, const Variant& azienda, const Variant& postazione,
                                 int32_t lingua)
{
    const Conditions where = FileRowConditions(nome, azienda, postazione, false, lingua);
    Statement st(*m_connection, QStringLiteral("DELETE FROM DBFILESYSTEM WHERE ") + where.sql(),
                 m_transaction);
    BindParams(st, where.params());
    st.execute();
    return st.rowsAffected() > 0;
}

bool TDBFileSystem::DeleteDBFile(const QString& nome)
{
    return DeleteDBFile(nome, m_azienda, m_postazione, 1);
}

uint32_t TDBFileSystem::FindDBFiles(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                                    const Variant& postazione, QStringList* fileList, bool invertSelection)
{
    const Conditions c = ListConditions(nome, tipo, azienda, postazione);
    const QString sql = ListSql(QStringLiteral("SELECT ") + FileColumns + QStringLiteral(" FROM DBFILESYSTEM"),
                                c, invertSelection);
    if (sql.isEmpty())
        return 0;
    Cursor cursor(*m_connection, sql + ListOrder, m_transaction);
    BindParams(cursor, c.params());
    cursor.open();
    uint32_t count = 0;
    for (; !cursor.eof(); cursor.next()) {
        ++count;
        if (fileList) {
            QStringList cells;
            for (int i = 0; i < 5; ++i)
                cells << cursor.field(i).toString();
            fileList->append(cells.join(u'|'));
        }
    }
    cursor.close();
    return count;
}

uint32_t TDBFileSystem::FindDBFiles(const Variant& nome, const TDBFileTypes& tipo, QStringList* fileList,
                                    bool invertSelection)
{
    return FindDBFiles(nome, tipo, m_azienda, m_postazione, fileList, invertSelection);
}

TDBFiles TDBFileSystem::GetDBFiles(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                                   const Variant& postazione, bool invertSelection)
{
    TDBFiles files;
    const Conditions c = ListConditions(nome, tipo, azienda, postazione);
    const QString sql = ListSql(QStringLiteral("SELECT ") + FileColumns
                                    + QStringLiteral(", CONTENUTO FROM DBFILESYSTEM"),
                                c, invertSelection);
    if (sql.isEmpty())
        return files;
    Cursor cursor(*m_connection, sql + ListOrder, m_transaction);
    BindParams(cursor, c.params());
    cursor.open();
    for (; !cursor.eof(); cursor.next()) {
        auto file = std::make_unique<TDBFile>();
        file->setNomeUnchecked(cursor.field(QStringLiteral("NOME")).toString());
        file->setAzienda(cursor.field(QStringLiteral("ID_AZIENDA")));
        file->setPostazione(cursor.field(QStringLiteral("ID_POSTAZIONE")));
        file->setTipo(uint8_t(cursor.field(QStringLiteral("TIPO")).toInt()));
        file->setLingua(cursor.field(QStringLiteral("LINGUA")).toInt());
        file->setContenuto(ContentOf(cursor));
        files.push_back(std::move(file));
    }
    cursor.close();
    return files;
}

TDBFiles TDBFileSystem::GetDBFiles(const Variant& nome, const TDBFileTypes& tipo, bool invertSelection)
{
    return GetDBFiles(nome, tipo, m_azienda, m_postazione, invertSelection);
}

void TDBFileSystem::DeleteDBFiles(const Variant& nome, const TDBFileTypes& tipo, const Variant& azienda,
                                  const Variant& postazione, bool invertSelection)
{
    const Conditions c = ListConditions(nome, tipo, azienda, postazione);
    const QString sql = ListSql(QStringLiteral("DELETE FROM DBFILESYSTEM"), c, invertSelection);
    if (sql.isEmpty())
        return;
    Statement st(*m_connection, sql, m_transaction);
    BindParams(st, c.params());
    st.execute();
}

void TDBFileSystem::DeleteDBFiles(const Variant& nome, const TDBFileTypes& tipo, bool invertSelection)
{
    DeleteDBFiles(nome, tipo, m_azienda, m_postazione, invertSelection);
}

} // namespace variz
