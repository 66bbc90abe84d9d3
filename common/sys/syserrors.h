#pragma once
// Errors of files and of the operating system, raised by the file routines, the text logs
// and the service-state reader.
#include "common/core/errors.h"

namespace variz {

// A file that cannot be opened for reading.
class EFOpenError : public Exception
{
public:
    using Exception::Exception;
};

// A file that cannot be created or overwritten.
class EFCreateError : public Exception
{
public:
    using Exception::Exception;
};

// A read or write that failed half-way through a file.
class EInOutError : public Exception
{
public:
    using Exception::Exception;
};

// A failed call of the operating system or of one of its services; code is the system's
// error number when there is one, else 0.
class EOSError : public Exception
{
public:
    EOSError(QString message, int code = 0) : Exception(std::move(message)), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace variz
