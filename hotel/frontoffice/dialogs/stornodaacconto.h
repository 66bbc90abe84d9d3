#pragma once
// TStornoDaAcconto: the amount to reverse from an agency's generic advance, never above the
// largest reversible amount the agencies window computes.
#include "common/core/currency.h"
#include "common/core/formatsettings.h"

namespace variz {

class TStornoDaAcconto
{
public:
    explicit TStornoDaAcconto(Currency massimo) : FImporto(massimo), m_importo(massimo) {}

    Currency FImporto;   // the largest reversible amount

    Currency Importo() const { return m_importo; }
    void SetImporto(Currency importo) { m_importo = importo; }
    // "OK": an amount above the maximum is put back to the maximum and refused (Exception).
    void Conferma(const TFormatSettings& fs = TFormatSettings::Italian());
    Currency GetImporto() const { return m_importo; }

private:
    Currency m_importo;
};

} // namespace variz
