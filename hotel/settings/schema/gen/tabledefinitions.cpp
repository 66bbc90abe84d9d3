#include "tabledefinitions.h"
#include <QCryptographicHash>
#include <QRegularExpression>
#include <set>

namespace schemagen {

namespace {

[[noreturn]] void fail(const QString& file, int line, const QString& what)
{
    throw ParseError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what).toStdString());
}

const QRegularExpression& identifier()
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    return re;
}

QString checkedName(const QString& name, const QString& file, int line)
{
    if (!identifier().match(name).hasMatch())
        fail(file, line, QStringLiteral("nome non valido: %1").arg(name));
    if (name.size() > 31)
        fail(file, line, QStringLiteral("nome oltre 31 caratteri: %1").arg(name));
    return name;
}

} // namespace

QString ObjectName(const QString& wanted)
{
    if (wanted.size() <= 31)
        return wanted;
    const QByteArray hash = QCryptographicHash::hash(wanted.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper();
    return wanted.left(26) + u'_' + QString::fromLatin1(hash.left(4));
}

Definitions Definitions::parse(const QString& text, const QString& file)
{
    Definitions d;
    Table* current = nullptr;
    const QStringList lines = text.split(u'\n');
    static const QRegularExpression refRe(
        QStringLiteral("^ref\\s+(\\w+)\\s*->\\s*(\\w+)\\((\\w+)\\)(?:\\s+on delete (cascade|set null|no action))?$"));
    static const QRegularExpression idxRe(
        QStringLiteral("^(unique|index)\\s+(\\S+)\\s+(?:computed\\s+\\((.*)\\)|\\((.*)\\))$"));
    static const QRegularExpression touchRe(QStringLiteral("^touch\\s+(\\w+)\\((\\w+)\\)\\s*=\\s*(\\w+)$"));
    for (int i = 0; i < lines.size(); ++i) {
        const int ln = i + 1;
        QString raw = lines[i];
        const int hash = raw.indexOf(u'#');
        if (hash >= 0 && !raw.left(hash).contains(u'\''))
            raw = raw.left(hash);
        const QString s = raw.trimmed();
        if (s.isEmpty())
            continue;
        const bool indented = raw.startsWith(u' ');
        if (!indented) {
            current = nullptr;
            const QStringList w = s.split(QRegularExpression(QStringLiteral("\\s+")));
            if (w[0] == u"domain" && w.size() >= 3) {
                checkedName(w[1], file, ln);
                d.domains << s.mid(7).trimmed();
            } else if (w[0] == u"generator" && (w.size() == 2 || (w.size() == 4 && w[2] == u"="))) {
                Generator g{checkedName(w[1], file, ln), 0, false};
                if (w.size() == 4) {
                    bool ok = false;
                    g.value = w[3].toLongLong(&ok);
                    if (!ok)
                        fail(file, ln, QStringLiteral("valore non numerico"));
                    g.hasValue = true;
                }
                d.generators.push_back(g);
            } else if (w[0] == u"table" && (w.size() == 2 || (w.size() == 3 && w[2] == u"copy"))) {
                Table t;
                t.name = checkedName(w[1], file, ln);
                t.line = ln;
                if (w.size() == 3)
                    t.copyOf = QStringLiteral("company");
                if (d.find(t.name))
                    fail(file, ln, QStringLiteral("tabella ripetuta: %1").arg(t.name));
                d.tables.push_back(t);
                current = &d.tables.back();
            } else {
                fail(file, ln, QStringLiteral("riga non riconosciuta: %1").arg(s));
            }
            continue;
        }
        if (!current)
            fail(file, ln, QStringLiteral("riga rientrata fuori da una tabella"));
        Table& t = *current;
        if (s.at(0).isUpper()) {
            const QString name = s.section(u' ', 0, 0);
            checkedName(name, file, ln);
            if (t.columnNames.contains(name))
                fail(file, ln, QStringLiteral("colonna ripetuta: %1.%2").arg(t.name, name));
            t.columns << s;
            t.columnNames << name;
        } else if (s.startsWith(u"key ")) {
            t.key = s.mid(4).trimmed();
        } else if (s.startsWith(u"autokey ")) {
            const QStringList w = s.split(u' ', Qt::SkipEmptyParts);
            if (w.size() != 3)
                fail(file, ln, QStringLiteral("autokey <colonna> <generatore>"));
            t.autoKeyColumn = w[1];
            t.autoKeyGenerator = checkedName(w[2], file, ln);
        } else if (s == u"stamp" || s.startsWith(u"stamp name ")) {
            t.stamp = true;
            t.stampTrigger = s == u"stamp" ? ObjectName(QStringLiteral("AIU_%1_200").arg(t.name))
                                           : checkedName(s.mid(11).trimmed(), file, ln);
        } else if (s == u"dates") {
            t.dates = true;
        } else if (auto m = touchRe.match(s); m.hasMatch()) {
            t.parents.push_back({m.captured(1), m.captured(2), m.captured(3)});
        } else if (auto m = refRe.match(s); m.hasMatch()) {
            Reference r{m.captured(1), m.captured(2), m.captured(3), m.captured(4).toUpper()};
            if (r.onDelete == u"NO ACTION")
                r.onDelete.clear();
            t.references.push_back(r);
        } else if (auto m = idxRe.match(s); m.hasMatch()) {
            IndexDef x;
            x.unique = m.captured(1) == u"unique";
            x.name = m.captured(2);
            x.computed = m.captured(3);
            x.columns = m.captured(4);
            t.indexes.push_back(x);
        } else {
            fail(file, ln, QStringLiteral("riga non riconosciuta: %1").arg(s));
        }
    }
    // Cross checks: keys and references name existing columns and tables.
    for (const Table& t : d.tables) {
        if (!t.copyOf.isEmpty())
            continue;
        auto hasCol = [&](const Table& tt, const QString& c) { return tt.columnNames.contains(c); };
        for (const QString& k : t.key.split(u',', Qt::SkipEmptyParts))
            if (!hasCol(t, k.trimmed()))
                fail(file, t.line, QStringLiteral("chiave su colonna assente: %1.%2").arg(t.name, k.trimmed()));
        if (!t.autoKeyColumn.isEmpty() && !hasCol(t, t.autoKeyColumn))
            fail(file, t.line, QStringLiteral("autokey su colonna assente: %1").arg(t.name));
        if ((t.stamp || !t.parents.empty()) && !hasCol(t, QStringLiteral("LAST_UPDATE")) && t.stamp)
            fail(file, t.line, QStringLiteral("stamp senza LAST_UPDATE: %1").arg(t.name));
        for (const ParentStamp& p : t.parents) {
            const Table* pt = d.find(p.parent);
            if (!pt || !hasCol(*pt, p.parentColumn) || !hasCol(t, p.childColumn)
                || !hasCol(*pt, QStringLiteral("LAST_UPDATE")))
                fail(file, t.line, QStringLiteral("touch non valido in %1").arg(t.name));
        }
        for (const Reference& r : t.references) {
            const Table* rt = d.find(r.table);
            if (!hasCol(t, r.column) || !rt || !hasCol(*rt, r.targetColumn))
                fail(file, t.line, QStringLiteral("riferimento non valido: %1.%2").arg(t.name, r.column));
            const QString def = t.columns.at(t.columnNames.indexOf(r.column));
            if (r.onDelete == u"SET NULL" && def.contains(QStringLiteral("NOT NULL")))
                fail(file, t.line, QStringLiteral("%1.%2 non può diventare null").arg(t.name, r.column));
        }
    }
    return d;
}

const Table* Definitions::find(const QString& name) const
{
    for (const Table& t : tables)
        if (t.name == name)
            return &t;
    return nullptr;
}

void Definitions::resolveCopies(const Definitions& source)
{
    for (Table& t : tables) {
        if (t.copyOf.isEmpty())
            continue;
        const Table* s = source.find(t.name);
        if (!s)
            throw ParseError(QStringLiteral("tabella da copiare assente: %1").arg(t.name).toStdString());
        QStringList extraCols = t.columns, extraNames = t.columnNames;
        t.columns = s->columns;
        t.columnNames = s->columnNames;
        for (int i = 0; i < extraNames.size(); ++i) {
            if (!t.columnNames.contains(extraNames[i])) {
                t.columns << extraCols[i];
                t.columnNames << extraNames[i];
            }
        }
        if (t.key.isEmpty())
            t.key = s->key;
    }
}

std::vector<Generator> Definitions::allGenerators() const
{
    std::vector<Generator> out = generators;
    for (const Table& t : tables)
        if (!t.autoKeyGenerator.isEmpty())
            out.push_back({t.autoKeyGenerator, 0, false});
    return out;
}

QString Definitions::baselineSql(const QStringList& users, const QString& restoreUser) const
{
    QStringList out;
    auto add = [&](const QString& s) { out << s; };
    for (const QString& dom : domains)
        add(QStringLiteral("CREATE DOMAIN %1;").arg(dom));
    for (const Table& t : tables) {
        QStringList body;
        for (const QString& c : t.columns)
            body << QStringLiteral("  ") + c;
        if (!t.key.isEmpty())
            body << QStringLiteral("  CONSTRAINT %1 PRIMARY KEY (%2)").arg(ObjectName(QStringLiteral("PK_") + t.name), t.key);
        add(QStringLiteral("CREATE TABLE %1 (\n%2\n);").arg(t.name, body.join(QStringLiteral(",\n"))));
    }
    std::set<QString> seen;
    for (const Generator& g : allGenerators()) {
        if (!seen.insert(g.name).second)
            continue;
        add(QStringLiteral("CREATE SEQUENCE %1;").arg(g.name));
        if (g.hasValue)
            add(QStringLiteral("SET GENERATOR %1 TO %2;").arg(g.name).arg(g.value));
    }
    for (const Table& t : tables) {
        for (const IndexDef& x : t.indexes) {
            const QString name = x.name.contains(u'-') ? u'"' + x.name + u'"' : x.name;
            if (x.computed.isEmpty())
                add(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4);")
                        .arg(x.unique ? QStringLiteral("UNIQUE ") : QString(), name, t.name, x.columns));
            else
                add(QStringLiteral("CREATE %1INDEX %2 ON %3 COMPUTED BY (%4);")
                        .arg(x.unique ? QStringLiteral("UNIQUE ") : QString(), name, t.name, x.computed));
        }
    }
    for (const Table& t : tables) {
        for (const Reference& r : t.references) {
            QString actions;
            if (!r.onDelete.isEmpty())
                actions = QStringLiteral(" ON UPDATE CASCADE ON DELETE ") + r.onDelete;
            add(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)%6;")
                    .arg(t.name, ObjectName(QStringLiteral("FK_%1_%2").arg(t.name, r.column)), r.column, r.table,
                         r.targetColumn, actions));
        }
    }
    QStringList triggers;
    for (const Table& t : tables) {
        if (!t.autoKeyColumn.isEmpty()) {
            triggers << QStringLiteral(
                "CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT POSITION 0 AS\n"
                "BEGIN\n"
                "  IF (NEW.%3 IS NULL) THEN\n"
                "    NEW.%3 = NEXT VALUE FOR %4;\n"
                "END^")
                            .arg(ObjectName(QStringLiteral("AI_%1_%2").arg(t.name, t.autoKeyColumn)), t.name,
                                 t.autoKeyColumn, t.autoKeyGenerator);
        }
        if (t.dates) {
            triggers << QStringLiteral(
                "CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE POSITION 100 AS\n"
                "BEGIN\n"
                "  IF (INSERTING) THEN\n"
                "    NEW.CREATIONDATE = CURRENT_DATE;\n"
                "  NEW.LASTMODIFIEDDATE = CURRENT_DATE;\n"
                "END^")
                            .arg(ObjectName(QStringLiteral("TR_%1_BINSUPD100").arg(t.name)), t.name);
        }
        if (t.stamp || !t.parents.empty()) {
            QStringList body;
            if (t.stamp)
                body << QStringLiteral("  NEW.LAST_UPDATE = CURRENT_TIMESTAMP;");
            for (const ParentStamp& p : t.parents)
                body << QStringLiteral("  UPDATE %1 SET LAST_UPDATE = CURRENT_TIMESTAMP WHERE %2 = NEW.%3;")
                            .arg(p.parent, p.parentColumn, p.childColumn);
            const QString name = t.stamp ? t.stampTrigger : ObjectName(QStringLiteral("AIU_%1_200").arg(t.name));
            triggers << QStringLiteral("CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE POSITION 200 AS\n"
                                       "BEGIN\n%3\nEND^")
                            .arg(name, t.name, body.join(u'\n'));
        }
    }
    if (!triggers.isEmpty()) {
        add(QStringLiteral("SET TERM ^ ;"));
        out << triggers;
        add(QStringLiteral("SET TERM ; ^"));
    }
    for (const Table& t : tables) {
        for (const QString& u : users) {
            const bool grantOption = u == restoreUser;
            add(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, REFERENCES ON %1 TO %2%3;")
                    .arg(t.name, u, grantOption ? QStringLiteral(" WITH GRANT OPTION") : QString()));
        }
        add(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, REFERENCES ON %1 TO SYSDBA WITH GRANT OPTION;").arg(t.name));
    }
    // The connected-users check must see every attachment, and the monitoring tables show a
    // user only his own unless he works in role RDB$ADMIN; the restore user owns the database
    // and sees them all already.
    QStringList monitors;
    for (const QString& u : users)
        if (u != restoreUser)
            monitors << u;
    if (!monitors.isEmpty())
        add(QStringLiteral("GRANT RDB$ADMIN TO %1;").arg(monitors.join(QStringLiteral(", "))));
    return out.join(u'\n') + u'\n';
}

QString Definitions::baselineFb3Sql(const QStringList& users, const QString& restoreUser) const
{
    QStringList out;
    std::set<QString> seen;
    for (const Generator& g : allGenerators()) {
        if (!seen.insert(g.name).second)
            continue;
        for (const QString& u : users)
            out << QStringLiteral("GRANT USAGE ON SEQUENCE %1 TO %2%3;")
                       .arg(g.name, u, u == restoreUser ? QStringLiteral(" WITH GRANT OPTION") : QString());
    }
    for (const QString& u : users)
        out << QStringLiteral("GRANT CREATE VIEW TO %1;").arg(u);
    return out.join(u'\n') + u'\n';
}

} // namespace schemagen
