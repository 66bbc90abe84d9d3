#pragma once
// Small helpers shared by the JSON tests.
#include "common/core/errors.h"
#include "common/json/jsonvalue.h"
#include <QString>
#include <functional>

// The message of the variz::Exception that fn raises, or "<no exception>".
inline QString MessageOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const variz::Exception& e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}

inline variz::JsonValue Json(const char* text)
{
    return variz::JsonValue::parse(QString::fromUtf8(text));
}
