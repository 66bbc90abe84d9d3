#pragma once
// TRegisterPrintTable: the one table that says which renderer prints which kind of
// document for each of the 22 register protocols. The renderers register into it at
// start-up (before the first print; the table is not guarded for registration while
// printing); the print dispatch runs the renderer of the workstation's protocol. A protocol
// without a renderer for the kind raises the kind's "not supported" text and sends nothing.
//
// Job is the print dispatch's own argument (document, copies, prepared context): this
// layer does not know the document model, so the table is a template over it.
#include "common/core/errors.h"
#include "hotel/fiscal/register/registerprotocol.h"
#include <QString>
#include <array>
#include <functional>

namespace variz {

enum class TECRDocumento { Scontrino, Proforma, Fattura, FatturaFiscale };

// The text raised when the protocol prints no document of the kind.
inline QString NonSupportatoECR(TECRDocumento kind)
{
    switch (kind) {
    case TECRDocumento::Proforma:
        return QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle proforme.");
    case TECRDocumento::Fattura:
    case TECRDocumento::FatturaFiscale:
        return QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle fatture.");
    case TECRDocumento::Scontrino:
        break;
    }
    return QStringLiteral("Il registratore di cassa specificato non supporta la stampa richiesta.");
}

template <typename Job>
class TRegisterPrintTable
{
public:
    using Renderer = std::function<void(Job&)>;

    // Raises for a number outside 0 to 21 and for a second renderer of the same protocol
    // and kind (two renderers must never both claim a register).
    void Register(TECRDocumento kind, int protocol, Renderer renderer)
    {
        Renderer& slot = m_slots[index(kind)][checked(protocol)];
        if (slot)
            throw Exception(QStringLiteral("Stampa del protocollo %1 già registrata.").arg(protocol));
        slot = std::move(renderer);
    }
    // The same renderer for several protocols (3 and 7, 4 and 12 share theirs).
    void Register(TECRDocumento kind, std::initializer_list<int> protocols, const Renderer& renderer)
    {
        for (int p : protocols)
            Register(kind, p, renderer);
    }
    // Forgets every renderer (tests, and a start-up that is undone).
    void Clear() { m_slots = {}; }

    bool Supports(TECRDocumento kind, int protocol) const
    {
        return RegisterProtocols::IsKnown(protocol) && bool(m_slots[index(kind)][size_t(protocol)]);
    }
    // Runs the renderer; raises NonSupportatoECR(kind) when there is none.
    void Print(TECRDocumento kind, int protocol, Job& job) const
    {
        const Renderer& slot = m_slots[index(kind)][checked(protocol)];
        if (!slot)
            throw Exception(NonSupportatoECR(kind));
        slot(job);
    }

private:
    static constexpr size_t Kinds = 4;
    static size_t index(TECRDocumento kind) { return size_t(kind); }
    static size_t checked(int protocol)
    {
        RegisterProtocols::Get(protocol);   // raises for an unknown number
        return size_t(protocol);
    }

    std::array<std::array<Renderer, RegisterProtocols::Count>, Kinds> m_slots{};
};

} // namespace variz
