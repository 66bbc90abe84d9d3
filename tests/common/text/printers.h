#pragma once
// Readable gtest output for Qt strings, and the u"..."_s literals for the tests.
#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << "\" (hex " << b.toHex().toStdString() << ')';
}

using namespace Qt::StringLiterals;
