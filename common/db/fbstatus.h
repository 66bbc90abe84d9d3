#pragma once
// FbStatus: a status vector for calls into the Firebird object API that turns an error
// into EDatabaseError (formatted message, gds codes, SQL code). For code of this layer
// and of the database helpers (service manager) that talks to the client API directly.
#include "common/core/errors.h"
#include <firebird/Interface.h>

namespace variz {

class FbStatus
{
public:
    FbStatus();
    ~FbStatus();
    FbStatus(const FbStatus&) = delete;
    FbStatus& operator=(const FbStatus&) = delete;

    Firebird::CheckStatusWrapper* get() { return &m_wrapper; }
    operator Firebird::CheckStatusWrapper*() { return &m_wrapper; }
    bool failed() const;
    // Raises EDatabaseError when the last call failed; clears the status otherwise.
    void check();
    // The error of the last call as an exception object (valid only when failed()). A lost
    // connection is explained in Italian before the engine's words unless explainLost is
    // false (an attachment that never came about was not lost: its caller says what failed).
    EDatabaseError error(bool explainLost = true) const;
    void clear();

    // Builds the exception of a status vector (what check() raises).
    static EDatabaseError toError(const Firebird::IStatus* status, bool explainLost = true);

private:
    Firebird::IStatus* m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

} // namespace variz
