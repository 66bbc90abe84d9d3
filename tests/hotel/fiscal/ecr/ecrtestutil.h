#pragma once
// Small helpers of the register renderer tests: documents with lines, the message a call
// raised, a scripted prompt service for the test's length, a host reply.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "fakeregisterhost.h"
#include "hotel/fiscal/documents/fattura1.h"
#include <functional>

namespace variz::test {

inline Currency Cur(double v) { return Currency::fromDouble(v); }

inline QString Raised(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nothing raised)");
}

inline FakeRegisterHost::Reply Says(const QByteArray& bytes)
{
    return {{bytes, 0}};
}

struct ScriptedPrompts
{
    ScriptedPromptService service;
    ScriptedPrompts() { SetPromptService(&service); }
    ~ScriptedPrompts() { SetPromptService(nullptr); }
};

// A line with quantity and unit price, as the till adds it ("%6g" of the quantity first).
inline void Linea(TFattura1& f, const QString& descr, double quant, double prezzo, int reparto)
{
    f.AggiungiLineaEx(descr, quant, Cur(prezzo), false, reparto, Cur(10), Cur(10), 0, 0, false, false, 0);
}

// A plain line with an amount (a discount when negative).
inline void Importo(TFattura1& f, const QString& descr, double importo, int reparto)
{
    f.AggiungiLinea(descr, Cur(importo), Cur(10), Cur(10), false, reparto, {}, {});
}

} // namespace variz::test
