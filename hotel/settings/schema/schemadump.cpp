#include "hotel/settings/schema/schemadump.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include <QStringList>

namespace variz {

namespace {

QStringList rows(Connection& conn, const QString& sql, int columns)
{
    QStringList out;
    Cursor c(conn, sql);
    for (c.open(); !c.eof(); c.next()) {
        QStringList parts;
        for (int i = 0; i < columns; ++i)
            parts << c.field(i).toString().trimmed();
        out << parts.join(u'|');
    }
    return out;
}

// The type of a field from RDB$FIELDS, as SQL writes it.
QString typeText(int type, int subType, int length, int charLength, int precision, int scale, int segLength)
{
    Q_UNUSED(segLength);
    if ((type == 7 || type == 8 || type == 16) && (subType == 1 || subType == 2 || scale < 0)) {
        const int p = precision > 0 ? precision : (type == 7 ? 4 : type == 8 ? 9 : 18);
        return QStringLiteral("%1(%2,%3)").arg(subType == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC")).arg(p).arg(-scale);
    }
    switch (type) {
    case 7: return QStringLiteral("SMALLINT");
    case 8: return QStringLiteral("INTEGER");
    case 16: return QStringLiteral("BIGINT");
    case 10: return QStringLiteral("FLOAT");
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 12: return QStringLiteral("DATE");
    case 13: return QStringLiteral("TIME");
    case 35: return QStringLiteral("TIMESTAMP");
    case 23: return QStringLiteral("BOOLEAN");
    case 14: return QStringLiteral("CHAR(%1)").arg(charLength > 0 ? charLength : length);
    case 37: return QStringLiteral("VARCHAR(%1)").arg(charLength > 0 ? charLength : length);
    case 261: return subType == 1 ? QStringLiteral("BLOB SUB_TYPE TEXT") : QStringLiteral("BLOB SUB_TYPE %1").arg(subType);
    default: return QStringLiteral("TYPE%1").arg(type);
    }
}

QString oneLine(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = s.split(u'\n');
    for (QString& l : lines)
        l = l.trimmed();
    lines.removeAll(QString());
    return lines.join(u' ');
}

} // namespace

QString DumpSchema(Connection& conn)
{
    QStringList out;
    // Domains of our own (not the generated ones behind every column).
    {
        Cursor c(conn, QStringLiteral(
            "SELECT TRIM(F.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), F.RDB$FIELD_LENGTH, "
            "COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
            "COALESCE(F.RDB$SEGMENT_LENGTH, 0), F.RDB$DEFAULT_SOURCE, COALESCE(F.RDB$NULL_FLAG, 0) "
            "FROM RDB$FIELDS F WHERE F.RDB$SYSTEM_FLAG = 0 AND F.RDB$FIELD_NAME NOT STARTING WITH 'RDB$' "
            "ORDER BY F.RDB$FIELD_NAME"));
        for (c.open(); !c.eof(); c.next()) {
            QString line = QStringLiteral("DOMAIN %1 %2").arg(c.field(0).toString(),
                typeText(c.field(1).toInt(), c.field(2).toInt(), c.field(3).toInt(), c.field(4).toInt(),
                         c.field(5).toInt(), c.field(6).toInt(), c.field(7).toInt()));
            if (!c.field(8).isNull())
                line += u' ' + oneLine(c.field(8).toString());
            if (c.field(9).toInt())
                line += QStringLiteral(" NOT NULL");
            out << line;
        }
    }
    // Tables and their columns.
    {
        Cursor c(conn, QStringLiteral(
            "SELECT TRIM(R.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), TRIM(RF.RDB$FIELD_SOURCE), "
            "F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), F.RDB$FIELD_LENGTH, COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
            "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$SEGMENT_LENGTH, 0), "
            "RF.RDB$DEFAULT_SOURCE, COALESCE(RF.RDB$NULL_FLAG, 0), F.RDB$COMPUTED_SOURCE, RF.RDB$FIELD_POSITION "
            "FROM RDB$RELATIONS R JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY R.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"));
        QString table;
        for (c.open(); !c.eof(); c.next()) {
            const QString t = c.field(0).toString();
            if (t != table) {
                out << QStringLiteral("TABLE %1").arg(t);
                table = t;
            }
            const QString source = c.field(2).toString();
            QString type = source.startsWith(QStringLiteral("RDB$"))
                ? typeText(c.field(3).toInt(), c.field(4).toInt(), c.field(5).toInt(), c.field(6).toInt(),
                           c.field(7).toInt(), c.field(8).toInt(), c.field(9).toInt())
                : source;
            QString line = QStringLiteral("  %1 %2").arg(c.field(1).toString(), type);
            if (!c.field(12).isNull())
                line = QStringLiteral("  %1 COMPUTED BY %2").arg(c.field(1).toString(), oneLine(c.field(12).toString()));
            if (!c.field(10).isNull())
                line += u' ' + oneLine(c.field(10).toString());
            if (c.field(11).toInt())
                line += QStringLiteral(" NOT NULL");
            out << line;
        }
    }
    // Constraints: primary and unique keys, references with their rules.
    out << rows(conn, QStringLiteral(
        "SELECT 'CONSTRAINT ' || TRIM(RC.RDB$CONSTRAINT_TYPE), TRIM(RC.RDB$RELATION_NAME), TRIM(RC.RDB$CONSTRAINT_NAME), "
        "(SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT SS.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS SS "
        "  WHERE SS.RDB$INDEX_NAME = RC.RDB$INDEX_NAME ORDER BY SS.RDB$FIELD_POSITION) S), "
        "COALESCE((SELECT TRIM(P.RDB$RELATION_NAME) || '(' || (SELECT LIST(TRIM(S2.RDB$FIELD_NAME), ',') FROM "
        "  (SELECT SS2.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS SS2 WHERE SS2.RDB$INDEX_NAME = P.RDB$INDEX_NAME "
        "  ORDER BY SS2.RDB$FIELD_POSITION) S2) || ') UPDATE ' || TRIM(RF.RDB$UPDATE_RULE) || ' DELETE ' || TRIM(RF.RDB$DELETE_RULE) "
        "  FROM RDB$REF_CONSTRAINTS RF JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = RF.RDB$CONST_NAME_UQ "
        "  WHERE RF.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME), '') "
        "FROM RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY') "
        "ORDER BY RC.RDB$RELATION_NAME, RC.RDB$CONSTRAINT_NAME"), 5);
    // Indexes that no constraint made.
    out << rows(conn, QStringLiteral(
        "SELECT 'INDEX', TRIM(I.RDB$RELATION_NAME), TRIM(I.RDB$INDEX_NAME), IIF(COALESCE(I.RDB$UNIQUE_FLAG, 0) = 1, 'UNIQUE', ''), "
        "COALESCE(I.RDB$EXPRESSION_SOURCE, (SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT SS.RDB$FIELD_NAME FROM "
        "  RDB$INDEX_SEGMENTS SS WHERE SS.RDB$INDEX_NAME = I.RDB$INDEX_NAME ORDER BY SS.RDB$FIELD_POSITION) S)) "
        "FROM RDB$INDICES I WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC "
        "  WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME) ORDER BY I.RDB$RELATION_NAME, I.RDB$INDEX_NAME"), 5);
    // Generators and their values.
    {
        Cursor c(conn, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                      "ORDER BY RDB$GENERATOR_NAME"));
        QStringList names;
        for (c.open(); !c.eof(); c.next())
            names << c.field(0).toString();
        c.close();
        for (const QString& n : names)
            out << QStringLiteral("GENERATOR %1 = %2").arg(n).arg(
                conn.selectValue(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(n)).toInt64());
    }
    // Triggers with their source.
    {
        Cursor c(conn, QStringLiteral(
            "SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
            "COALESCE(RDB$TRIGGER_INACTIVE, 0), RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
            "ORDER BY RDB$TRIGGER_NAME"));
        for (c.open(); !c.eof(); c.next())
            out << QStringLiteral("TRIGGER %1 ON %2 TYPE %3 POSITION %4%5 %6")
                       .arg(c.field(0).toString(), c.field(1).toString())
                       .arg(c.field(2).toInt64())
                       .arg(c.field(3).toInt())
                       .arg(c.field(4).toInt() ? QStringLiteral(" INACTIVE") : QString())
                       .arg(oneLine(c.field(5).toString()));
    }
    // Rights granted to users (not those the engine keeps for owners and system objects), and
    // the roles they were given (privilege M), system roles included.
    out << rows(conn, QStringLiteral(
        "SELECT DISTINCT 'GRANT', TRIM(RDB$USER), TRIM(RDB$PRIVILEGE), TRIM(RDB$RELATION_NAME), COALESCE(RDB$GRANT_OPTION, 0) "
        "FROM RDB$USER_PRIVILEGES WHERE RDB$USER_TYPE = 8 "
        "AND (RDB$PRIVILEGE = 'M' OR (RDB$RELATION_NAME NOT STARTING WITH 'RDB$' "
        "AND RDB$RELATION_NAME NOT STARTING WITH 'MON$' AND RDB$RELATION_NAME NOT STARTING WITH 'SEC$')) "
        "ORDER BY 2, 4, 3, 5"), 5);
    return out.join(u'\n') + u'\n';
}

} // namespace variz
