#pragma once
// TLineaFattura2: one day of a hotel document laid out by day and charge heading.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include <QString>
#include <array>

namespace variz {

struct TLineaFattura2
{
    static constexpr int Colonne = 15;

    TDateTime Data = 0;
    QString Trattam;
    // Amount of heading column i, 1 to 15.
    Currency& Importo(int i) { return m_importo[index(i)]; }
    Currency Importo(int i) const { return m_importo[index(i)]; }

private:
    static size_t index(int i)
    {
        if (i < 1 || i > Colonne)
            throw Exception(QStringLiteral("Colonna %1 fuori dall'intervallo 1..15").arg(i));
        return size_t(i - 1);
    }
    std::array<Currency, Colonne> m_importo{};
};

} // namespace variz
