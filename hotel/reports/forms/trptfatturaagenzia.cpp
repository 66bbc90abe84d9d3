#include "hotel/reports/forms/trptfatturaagenzia.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/lineafattura1.h"
#include "hotel/reports/forms/formatovalutareport.h"

namespace variz {

namespace {

QString Data(TDateTime d)
{
    return d == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yy"), d, TFormatSettings::Italian());
}

} // namespace

TrptFatturaAgenzia::TrptFatturaAgenzia(const TImpostazioniFormDocumenti& imp) : TrptFattura(imp)
{
    CostruisciDettaglio();
}

std::vector<TrptFattura::Colonna> TrptFatturaAgenzia::Colonne() const
{
    const double w = Larghezza();
    return {{QStringLiteral("NOMINATIVO"), QStringLiteral("Nominativo"), 0, w - 125, false},
            {QStringLiteral("VOUCHER"), QStringLiteral("Voucher"), w - 125, 25, false},
            {QStringLiteral("ARRIVO"), QStringLiteral("Arr."), w - 100, 20, false},
            {QStringLiteral("PARTENZA"), QStringLiteral("Part."), w - 80, 20, false},
            {QStringLiteral("PAX"), QStringLiteral("Pax"), w - 60, 15, true},
            {QStringLiteral("IMPORTO"), QStringLiteral("[lblImp]"), w - 45, 45, true}};
}

std::vector<Variant> TrptFatturaAgenzia::Riga(const TLineaFattura1& l) const
{
    return {Variant(l.descrizione), Variant(l.voucher), Variant(Data(l.arrivo)), Variant(Data(l.partenza)),
            Variant(l.pax > 0 ? QString::number(l.pax) : QString()),
            Variant(l.importo == Currency() ? QString() : FormatoValutaReport(l.importo))};
}

} // namespace variz
