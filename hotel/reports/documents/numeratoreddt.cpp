#include "hotel/reports/documents/numeratoreddt.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/azienda.h"

namespace variz {

namespace {
class BloccoDDT
{
public:
    explicit BloccoDDT(TAzienda& a) : m_a(a) { m_a.Lock(TProgrParams::ppHotelDDT); }
    ~BloccoDDT()
    {
        try {
            m_a.Unlock(TProgrParams::ppHotelDDT);
        } catch (...) {
        }
    }

private:
    TAzienda& m_a;
};
} // namespace

int EmettiConNumeroDDT(TAzienda& azienda, const std::function<void(int)>& scrivi)
{
    BloccoDDT blocco(azienda);
    const int numero = azienda.prossimo_ddt();
    azienda.setProssimo_ddt(numero + 1);
    try {
        scrivi(numero);
    } catch (...) {
        try {
            if (azienda.prossimo_ddt() == numero + 1)
                azienda.setProssimo_ddt(numero);
            else
                WriteLog(QStringLiteral("Numero DDT %1 non restituito: numerazione già avanzata").arg(numero), true);
        } catch (...) {
            WriteLog(QStringLiteral("Numero DDT %1 non restituito").arg(numero), true);
        }
        throw;
    }
    return numero;
}

} // namespace variz
