#pragma once
// The system's exception hierarchy. Everything the system raises on purpose derives from
// Exception; the retry rule of the database helpers catches exactly these.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

namespace variz {

class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Text or value that cannot be converted (numbers, dates, variants).
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// An operation abandoned on purpose, shown to nobody.
class EAbort : public Exception
{
public:
    using Exception::Exception;
};

// An error reported by Firebird, with its status vector codes.
class EDatabaseError : public Exception
{
public:
    EDatabaseError(QString message, std::vector<intptr_t> gdsCodes = {}, int sqlCode = 0);
    const std::vector<intptr_t>& gdsCodes() const { return m_codes; }
    int sqlCode() const { return m_sqlCode; }
    bool hasCode(intptr_t gdsCode) const;
    bool isLockConflict() const;    // lock conflict / update conflict / deadlock
    bool isUniqueViolation() const; // unique or primary key violated
    bool isConnectionLost() const;  // network error, connection shut down

private:
    std::vector<intptr_t> m_codes;
    int m_sqlCode;
};

} // namespace variz
