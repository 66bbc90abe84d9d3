#pragma once
// The table definitions of one database kind, read from a ".tables" file, and the SQL of the
// baseline step produced from them (tables, keys, references, generators, key and change-stamp
// triggers, grants). Used only at build time by schemagen.
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace schemagen {

struct Reference
{
    QString column;
    QString table;
    QString targetColumn;
    QString onDelete; // "CASCADE", "SET NULL" or "" (no action)
};

struct IndexDef
{
    QString name;
    bool unique = false;
    QString columns;  // "A, B"; empty when computed
    QString computed; // expression of an expression index
};

struct ParentStamp
{
    QString parent;
    QString parentColumn;
    QString childColumn;
};

struct Table
{
    QString name;
    QStringList columns;      // column definitions, verbatim
    QStringList columnNames;
    QString key;              // "A, B"
    QString autoKeyColumn;
    QString autoKeyGenerator;
    bool stamp = false;
    QString stampTrigger;
    std::vector<ParentStamp> parents;
    bool dates = false;       // creation and last-modified dates
    std::vector<Reference> references;
    std::vector<IndexDef> indexes;
    QString copyOf;           // "company": columns and key taken from that kind's table
    int line = 0;
};

struct Generator
{
    QString name;
    qint64 value = 0;
    bool hasValue = false;
};

class ParseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Definitions
{
    QStringList domains;                // "NAME TYPE..."
    std::vector<Generator> generators;  // standalone generators
    std::vector<Table> tables;

    static Definitions parse(const QString& text, const QString& fileName);
    const Table* find(const QString& name) const;
    // Copies columns and key of the tables marked "copy" from source.
    void resolveCopies(const Definitions& source);

    // The statements of the baseline: one text for every server and one for Firebird 3 and later.
    QString baselineSql(const QStringList& users, const QString& restoreUser) const;
    QString baselineFb3Sql(const QStringList& users, const QString& restoreUser) const;

    std::vector<Generator> allGenerators() const;
};

// A name of at most 31 characters (the engine's limit); a longer one is shortened with a hash.
QString ObjectName(const QString& wanted);

} // namespace schemagen
