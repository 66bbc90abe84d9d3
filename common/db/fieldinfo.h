#pragma once
// FieldInfo: what the engine says about one column of a result row or one parameter.
#include <QString>

namespace variz {

struct FieldInfo
{
    QString name;      // the alias (what field(name) matches), upper case unless quoted
    QString column;    // the source column name ("" for expressions)
    QString relation;  // the source table or view ("" for expressions)
    QString owner;
    unsigned sqlType = 0;   // SQL_VARYING, SQL_INT64, ... without the null bit
    int subType = 0;        // blob sub-type (1 = text) or numeric/decimal marker
    int scale = 0;          // negative for NUMERIC/DECIMAL
    unsigned length = 0;    // bytes in the message (UTF8 text: 4 per character)
    unsigned charSet = 0;   // 0 none, 1 octets, 4 UTF8
    bool nullable = true;

    bool isText() const;    // CHAR/VARCHAR not of OCTETS, or a text blob
    bool isBlob() const;
    bool isScaled() const { return scale < 0; }
};

} // namespace variz
