// Produces the typed fields of the settings object, the key table and the dump from the
// settings catalogue (catalogue.tsv), so that each key, level, type, default and field is
// written in that one table only.
//
//   cataloguegen <catalogue.tsv> <output folder>
//
// Writes parametrirecords.inc (record types), parametrifields.inc (members of TParametri),
// catalogueentries.inc (the key table), parametridump.inc and parametridumpfields.inc (the
// JSON dump of the records and of every field).
// Refuses, with the line number, a row whose type is unknown, whose field is declared twice
// with different types, or whose path names an undeclared field, member or index.
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Row
{
    int line = 0;
    QString key, level, type, store, def, field, step, flags, meaning;
    bool hasFlag(const QString& f) const
    {
        const QStringList parts = flags.split(u',', Qt::SkipEmptyParts);
        return parts.contains(f);
    }
    QString when() const
    {
        for (const QString& p : flags.split(u',', Qt::SkipEmptyParts))
            if (p.startsWith(u"when="))
                return p.mid(5);
        return {};
    }
};

[[noreturn]] void fail(const Row& r, const QString& message)
{
    std::fprintf(stderr, "catalogue.tsv:%d: %s\n", r.line, qPrintable(message));
    std::exit(1);
}

// A declared type: a scalar, an array of scalars or records (lower bound 0 or 1, or
// dynamic), a record, or one of the list types.
struct Decl
{
    QString base;        // scalar name, record name, "textlist", "intlist", "tablemap"
    int lower = 0;       // first index of an array
    int size = -1;       // -1 not an array, 0 dynamic, else element count (upper + 1 for 1-based)
    bool secret = false;
    QString fieldDefault; // initialiser for keyless declarations
};

const QSet<QString> kScalars = {"bool", "int", "text", "single", "double", "currency", "time",
                                "date", "datetime", "byte", "tristate", "printer", "paper",
                                "destid"};
const QSet<QString> kLists = {"textlist", "intlist", "tablemap"};

bool isScalar(const QString& t)
{
    return kScalars.contains(t) || t.startsWith(u"enum:") || t.startsWith(u"report:");
}

QString cppScalar(const QString& t)
{
    if (t == u"bool") return "bool";
    if (t == u"int" || t == u"tristate" || t == u"destid") return "int";
    if (t == u"single") return "float";
    if (t == u"double") return "double";
    if (t == u"currency") return "Currency";
    if (t == u"time" || t == u"date" || t == u"datetime") return "TDateTime";
    if (t == u"byte") return "uint8_t";
    if (t.startsWith(u"enum:")) return t.mid(5);
    return "QString"; // text, printer, paper, report:*
}

QString cppOf(const Decl& d)
{
    QString elem;
    if (d.base == u"textlist") return "QStringList";
    if (d.base == u"intlist") return "QList<int>";
    if (d.base == u"tablemap") return "QMap<int, QStringList>";
    elem = isScalar(d.base) ? cppScalar(d.base) : d.base;
    if (d.size < 0) return elem;
    if (d.size == 0) return QStringLiteral("QList<%1>").arg(elem);
    return QStringLiteral("std::array<%1, %2>").arg(elem).arg(d.size);
}

Decl parseDecl(const QString& type)
{
    static const QRegularExpression arr(QStringLiteral(R"(^([A-Za-z:]+)\[(?:(\d+)\.\.)?(\d*)\]$)"));
    Decl d;
    const auto m = arr.match(type);
    if (m.hasMatch()) {
        d.base = m.captured(1);
        if (m.captured(3).isEmpty()) {
            d.size = 0;
        } else if (!m.captured(2).isEmpty()) {
            d.lower = m.captured(2).toInt();
            d.size = m.captured(3).toInt() + 1;
        } else {
            d.size = m.captured(3).toInt();
        }
    } else {
        d.base = type;
    }
    return d;
}

QString cString(const QString& s)
{
    QString out = QStringLiteral("u\"");
    for (QChar c : s) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

QString levelName(const QString& l)
{
    static const QHash<QString, QString> m = {
        {"C", "Company"}, {"W", "Workstation"}, {"I", "Installation"}, {"A", "AnyWorkstation"},
        {"S", "ArchiveServer"}, {"F", "File"}, {"-", "None"}};
    return "TCatLevel::" + m.value(l);
}

QString typeName(const QString& t)
{
    if (t.startsWith(u"enum:")) return "TCatType::Enum";
    if (t.startsWith(u"report:")) return "TCatType::Report";
    static const QHash<QString, QString> m = {
        {"bool", "Bool"}, {"int", "Int"}, {"text", "Text"}, {"single", "Single"},
        {"double", "Double"}, {"currency", "Currency"}, {"time", "Time"}, {"date", "Date"},
        {"datetime", "DateTime"}, {"byte", "Byte"}, {"tristate", "TriState"},
        {"printer", "Printer"}, {"paper", "Paper"}, {"destid", "DestId"}};
    return "TCatType::" + m.value(t, "Other");
}

const QHash<QString, int> kReportKinds = {{"rRF", 0}, {"rProforme", 1}, {"rFattAgenzie", 2},
                                          {"rComande", 3}, {"rMessaggi", 4}, {"rScontrini", 5},
                                          {"rAsporto", 6}, {"rSchedine", 7}};

QString literalFor(const Decl& d)
{
    const QString& v = d.fieldDefault;
    if (v.isEmpty() || d.size >= 0 || !isScalar(d.base))
        return {};
    const QString t = d.base;
    if (t == u"bool") return v == u"true" ? "true" : "false";
    if (t == u"int" || t == u"tristate" || t == u"byte" || t == u"destid") return v;
    if (t == u"single") return v + (v.contains(u'.') ? "f" : ".0f");
    if (t == u"double" || t == u"time" || t == u"date" || t == u"datetime") return v;
    if (t == u"currency") return QStringLiteral("Currency::fromRaw(%1)").arg(qint64(v.toDouble() * 10000.0 + (v.toDouble() < 0 ? -0.5 : 0.5)));
    return "QString::fromUtf16(" + cString(v) + ")";
}

void write(const QString& path, const QString& text)
{
    QFile f(path);
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        if (f.readAll() == text.toUtf8())
            return; // unchanged: keep the timestamp, so that nothing rebuilds
        f.close();
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    f.write(text.toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cataloguegen <catalogue.tsv> <output folder>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Row> rows;
    int lineNo = 0;
    for (const QByteArray& raw : in.readAll().split('\n')) {
        ++lineNo;
        const QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList c = line.split(u'\t');
        Row r;
        r.line = lineNo;
        if (c.size() != 9)
            fail(r, QStringLiteral("expected 9 columns, found %1").arg(c.size()));
        r.key = c[0]; r.level = c[1]; r.type = c[2]; r.store = c[3]; r.def = c[4];
        r.field = c[5]; r.step = c[6]; r.flags = c[7]; r.meaning = c[8];
        rows.push_back(r);
    }

    // Records first (level "."), then top-level fields in order of first appearance.
    QMap<QString, std::vector<std::pair<QString, Decl>>> records;
    QStringList recordOrder;
    QStringList fieldOrder;
    QHash<QString, Decl> fields;
    QHash<QString, bool> explicitDecl;
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
    static const QRegularExpression pathRe(QStringLiteral(
        R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\[(\d+)\])?(?:\.([A-Za-z_][A-Za-z0-9_]*)(?:\[(\d+)\])?)?$)"));

    for (const Row& r : rows) {
        if (r.level != u".")
            continue;
        const int dot = r.field.indexOf(u'.');
        if (dot < 0)
            fail(r, "record member without record name");
        const QString rec = r.field.left(dot), member = r.field.mid(dot + 1);
        if (!records.contains(rec))
            recordOrder << rec;
        Decl d = parseDecl(r.type);
        if (!isScalar(d.base))
            fail(r, "record members must be scalars or arrays of scalars: " + r.type);
        d.secret = r.hasFlag("secret");
        records[rec].push_back({member, d});
    }
    auto isType = [&](const QString& b) { return isScalar(b) || kLists.contains(b) || records.contains(b); };

    for (const Row& r : rows) {
        if (r.level == u"." || r.field.isEmpty())
            continue;
        const bool keyless = r.level == u"-";
        if (plain.match(r.field).hasMatch()) {
            Decl d = parseDecl(r.type);
            if (!isType(d.base))
                fail(r, "unknown type " + r.type);
            d.secret = r.hasFlag("secret");
            if (keyless)
                d.fieldDefault = r.def;
            if (fields.contains(r.field)) {
                Decl& old = fields[r.field];
                if (cppOf(old) != cppOf(d))
                    fail(r, "field " + r.field + " declared with another type");
                old.secret = old.secret || d.secret;
                if (keyless) {
                    if (explicitDecl.value(r.field))
                        fail(r, "field " + r.field + " declared twice");
                    old.fieldDefault = d.fieldDefault;
                }
            } else {
                fields.insert(r.field, d);
                fieldOrder << r.field;
            }
            explicitDecl[r.field] = explicitDecl.value(r.field) || keyless;
            continue;
        }
        const auto m = pathRe.match(r.field);
        if (!m.hasMatch() || keyless)
            fail(r, "bad field path " + r.field);
        const QString top = m.captured(1);
        if (!fields.contains(top))
            fail(r, "field " + top + " is not declared before use");
        const Decl& d = fields[top];
        QString elemType = d.base;
        if (!m.captured(2).isEmpty()) {
            const int idx = m.captured(2).toInt();
            if (d.size <= 0 || idx < d.lower || idx >= d.size)
                fail(r, "index out of range in " + r.field);
        } else if (d.size >= 0) {
            fail(r, "array field used without index: " + r.field);
        }
        if (!m.captured(3).isEmpty()) {
            if (!records.contains(elemType))
                fail(r, top + " is not a record");
            bool found = false;
            for (const auto& [name, md] : records[elemType]) {
                if (name != m.captured(3))
                    continue;
                found = true;
                const bool indexed = !m.captured(4).isEmpty();
                if (indexed != (md.size >= 0))
                    fail(r, "member index mismatch in " + r.field);
                const QString want = cppScalar(md.base);
                if (cppScalar(r.type) != want)
                    fail(r, "type " + r.type + " does not match the member's type");
            }
            if (!found)
                fail(r, "unknown member in " + r.field);
        } else if (cppScalar(r.type) != cppScalar(elemType)) {
            fail(r, "type " + r.type + " does not match the element type of " + top);
        }
        if (r.hasFlag("secret") && d.size < 0 && m.captured(3).isEmpty())
            fields[top].secret = true;
    }

    QString recOut, fieldsOut, entriesOut, dumpOut;
    QTextStream rs(&recOut), fs(&fieldsOut), es(&entriesOut), ds(&dumpOut);
    const QString banner = "// Generated from catalogue.tsv by cataloguegen: do not edit.\n";
    rs << banner;
    for (const QString& rec : recordOrder) {
        rs << "struct " << rec << "\n{\n";
        for (const auto& [name, md] : records[rec])
            rs << "    " << cppOf(md) << " " << name << "{};\n";
        rs << "};\n\n";
    }

    fs << banner;
    for (const QString& f : fieldOrder) {
        const Decl& d = fields[f];
        const QString lit = literalFor(d);
        fs << "    " << cppOf(d) << " " << f << (lit.isEmpty() ? QString("{}") : "{" + lit + "}") << ";\n";
    }

    es << banner;
    for (const Row& r : rows) {
        if (r.level == u"." || (r.level == u"-"))
            continue;
        const QString rk = r.type.startsWith(u"report:") ? QString::number(kReportKinds.value(r.type.mid(7), -1)) : "-1";
        if (r.type.startsWith(u"report:") && rk == u"-1")
            fail(r, "unknown report kind " + r.type);
        const QString store = r.store == u"encoded" ? "TCatStore::Encoded"
                            : r.store == u"enciphered" ? "TCatStore::Enciphered"
                            : "TCatStore::Plain";
        if (!r.store.isEmpty() && r.store != u"encoded" && r.store != u"enciphered")
            fail(r, "unknown store " + r.store);
        const QString target = r.field.isEmpty()
            ? QString("nullptr")
            : "[](TParametri& p) -> void* { return &p." + r.field + "; }";
        es << "    {" << cString(r.key) << ", " << levelName(r.level) << ", " << typeName(r.type) << ", "
           << store << ", " << rk << ", " << cString(r.def) << ", " << cString(r.field) << ", "
           << cString(r.step) << ", " << cString(r.when()) << ", "
           << (r.hasFlag("secret") ? "true" : "false") << ", " << (r.hasFlag("custom") ? "true" : "false")
           << ", " << (r.hasFlag("write") ? "true" : "false") << ", " << cString(r.meaning) << ", "
           << target << "},\n";
    }

    ds << banner;
    for (const QString& rec : recordOrder) {
        ds << "void dumpRecord(nlohmann::ordered_json& o, const " << rec << "& v)\n{\n";
        for (const auto& [name, md] : records[rec])
            ds << "    o[\"" << name << "\"] = " << (md.secret ? "dumpSecret(v." : "dumpValue(v.") << name
               << (md.secret ? ")" : ", TCatType::" + typeName(md.base).mid(10) + ")") << ";\n";
        ds << "}\n\n";
    }
    QString dumpFieldsOut;
    QTextStream ff(&dumpFieldsOut);
    ff << banner;
    ff << "void dumpFields(nlohmann::ordered_json& o, const TParametri& p)\n{\n";
    for (const QString& f : fieldOrder) {
        const Decl& d = fields[f];
        if (d.secret)
            ff << "    o[\"" << f << "\"] = dumpSecret(p." << f << ");\n";
        else if (records.contains(d.base) && d.size < 0)
            ff << "    o[\"" << f << "\"] = dumpRecordValue(p." << f << ");\n";
        else if (records.contains(d.base))
            ff << "    o[\"" << f << "\"] = dumpRecords(p." << f << ", " << d.lower << ");\n";
        else if (kLists.contains(d.base))
            ff << "    o[\"" << f << "\"] = dumpList(p." << f << ");\n";
        else if (d.size >= 0)
            ff << "    o[\"" << f << "\"] = dumpArray(p." << f << ", " << d.lower << ", TCatType::" << typeName(d.base).mid(10) << ");\n";
        else
            ff << "    o[\"" << f << "\"] = dumpValue(p." << f << ", TCatType::" << typeName(d.base).mid(10) << ");\n";
    }
    ff << "}\n";

    const QString outDir = QString::fromLocal8Bit(argv[2]);
    write(outDir + "/parametrirecords.inc", recOut);
    write(outDir + "/parametrifields.inc", fieldsOut);
    write(outDir + "/catalogueentries.inc", entriesOut);
    write(outDir + "/parametridump.inc", dumpOut);
    write(outDir + "/parametridumpfields.inc", dumpFieldsOut);
    return 0;
}
