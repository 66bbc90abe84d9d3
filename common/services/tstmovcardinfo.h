#pragma once
// TStMovCardInfo: the loyalty or prepaid card and the customer of a restaurant sale, handed
// by the bill objects to the writer of the order-history rows, which copies each value that
// is given into its column and leaves the others null or to the bill's own data.
#include <cstdint>

namespace variz {

class TStMovCardInfo
{
public:
    TStMovCardInfo() = default; // nothing given: every value -1
    TStMovCardInfo(int32_t movCardId, int64_t codice, int32_t agenzia, int32_t cliente, int32_t tipo)
        : m_movCardId(movCardId), m_codice(codice), m_agenzia(agenzia), m_cliente(cliente), m_tipo(tipo)
    {
    }

    int32_t MovCardId() const { return m_movCardId; }
    int64_t Codice() const { return m_codice; }
    int32_t Agenzia() const { return m_agenzia; }
    int32_t Cliente() const { return m_cliente; }
    int32_t Tipo() const { return m_tipo; }
    void SetMovCardId(int32_t v) { m_movCardId = v; }
    void SetCodice(int64_t v) { m_codice = v; }
    void SetAgenzia(int32_t v) { m_agenzia = v; }
    void SetCliente(int32_t v) { m_cliente = v; }
    void SetTipo(int32_t v) { m_tipo = v; }

    // Whether each value is given: a card movement, agency and customer from 1, a card code
    // other than -1 and 0, a card type from 0.
    bool HasMovCardId() const { return m_movCardId >= 1; }
    bool HasCodice() const { return m_codice != -1 && m_codice != 0; }
    bool HasAgenzia() const { return m_agenzia >= 1; }
    bool HasCliente() const { return m_cliente >= 1; }
    bool HasTipo() const { return m_tipo >= 0; }

private:
    int32_t m_movCardId = -1;
    int64_t m_codice = -1;
    int32_t m_agenzia = -1;
    int32_t m_cliente = -1;
    int32_t m_tipo = -1;
};

} // namespace variz
