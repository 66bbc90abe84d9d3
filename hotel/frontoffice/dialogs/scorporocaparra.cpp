#include "hotel/frontoffice/dialogs/scorporocaparra.h"
#include "common/core/errors.h"
#include "common/core/variant.h"

namespace variz {

TScorporoCaparra::TScorporoCaparra(Currency caparra) : m_caparra(caparra) {}

QString TScorporoCaparra::Intestazione(const TFormatSettings& fs) const
{
    return Format(QStringLiteral("Alla prenotazione originale è associata una <B>caparra</B> di <B>%m</B>: "
                                 "come si desidera scorporarla?"),
                  {Variant(m_caparra)}, fs);
}

void TScorporoCaparra::SetTrasferisci(bool trasferisci)
{
    // Once forced, keeping the deposit is no longer a choice.
    m_trasferisci = trasferisci || m_forzato;
}

void TScorporoCaparra::ForzaTrasferimento()
{
    m_forzato = true;
    m_trasferisci = true;
    m_importo = m_caparra;
}

Currency TScorporoCaparra::GetImporto() const
{
    return m_trasferisci ? m_importo : Currency();
}

bool TScorporoCaparra::DaTrasferire() const
{
    return GetImporto() >= Currency::fromRaw(1);
}

void TScorporoCaparra::Conferma() const
{
    if (m_trasferisci && m_importo > m_caparra)
        throw Exception(QStringLiteral("Importo non valido: non è possibile scorporare un importo superiore "
                                       "all'ammontare dell'intera caparra!"));
}

void TScorporoCaparra::ControllaChiusura(bool ok) const
{
    if (m_forzato && !(ok && m_trasferisci && m_importo == m_caparra))
        throw Exception(QStringLiteral("Ultima prenotazione. E' obbligatorio il trasferimento di tutta la caparra!"));
}

} // namespace variz
