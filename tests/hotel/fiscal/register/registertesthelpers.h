#pragma once
// Small helpers shared by the register tests.
#include "common/core/errors.h"
#include "fakeregisterhost.h"
#include <QString>
#include <functional>

namespace variz::test {

// A host reply sent in one piece, at once.
inline FakeRegisterHost::Reply says(const QByteArray& bytes)
{
    return {{bytes, 0}};
}

// The message of the Exception that f raises, or "(nothing raised)".
inline QString raised(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nothing raised)");
}

} // namespace variz::test
