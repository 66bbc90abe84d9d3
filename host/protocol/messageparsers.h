#pragma once
// The generic reader and writer of a method's messages: a request class declares its method
// name and the table of its own "params" members, an answer class the table of its "result"
// members; both may add steps where a method departs from its table (ReadExtra, WriteExtra).
// The host reads requests and writes answers; clients use the opposite directions.
#include "host/protocol/commonobjectsparser.h"
#include "host/protocol/fieldtable.h"

namespace znh {

template <class R>
R ReadRequest(const TBaseRequestParser& parser)
{
    R request;
    static_cast<TBaseRequest&>(request) = parser.ToObject();
    R::ParamFields().Read(request, parser.GetParams());
    if constexpr (requires { R::ReadExtra(request, parser); })
        R::ReadExtra(request, parser);
    return request;
}

template <class R>
R ReadRequest(const QString& text)
{
    return ReadRequest<R>(TBaseRequestParser(text));
}

template <class R>
QString WriteRequest(const R& request)
{
    TBaseRequestParser parser(static_cast<const TBaseRequest&>(request));
    parser.SetMethod(request.Method());
    if (JsonValue* params = parser.MutableParams())
        R::ParamFields().Write(request, *params);
    if constexpr (requires { R::WriteExtra(request, parser); })
        R::WriteExtra(request, parser);
    return parser.ToString();
}

// On an error outcome no "result" member is written.
template <class A>
QString WriteResponse(const A& response)
{
    TBaseResponseParser parser(static_cast<const TBaseResponse&>(response));
    if (JsonValue* result = parser.MutableResult())
        A::ResultFields().Write(response, *result);
    if constexpr (requires { A::WriteExtra(response, parser); })
        A::WriteExtra(response, parser);
    return parser.ToString();
}

// An answer without "result" gives every member its absent value and the outcome of "error".
template <class A>
A ReadResponse(const QString& text)
{
    TBaseResponseParser parser(text);
    A response;
    static_cast<TBaseResponse&>(response) = parser.ToObject();
    A::ResultFields().Read(response, parser.GetResult());
    if constexpr (requires { A::ReadExtra(response, parser); })
        A::ReadExtra(response, parser);
    return response;
}

} // namespace znh
