#include "hotel/restaurant/cards/funzionicard.h"

#include "common/core/errors.h"
#include "common/text/crc32.h"

#include <QByteArray>
#include <QStringList>
#include <iterator>

namespace variz {

namespace {

struct TipoCardInfo
{
    const char16_t* desc;
    const char16_t* breve;
};

constexpr TipoCardInfo kTipi[] = {
    {u"promozionale", u"PROMO"},
    {u"aziendale a credito", u"AZ.CR"},
    {u"aziendale prepagata", u"AZ.PP"},
    {u"privata a credito", u"PR.CR"},
    {u"privata prepagata", u"PR.PP"},
    {u"aziendale credito + prepagato", u"AZ+PR"},
    {u"privata prepagata ad accumulo sconto", u"PR.AC"},
};
constexpr int kNumTipi = int(std::size(kTipi));

// Bit sets over the kind codes.
constexpr unsigned kMaskCredito = 42;    // 1, 3, 5
constexpr unsigned kMaskPrepagata = 116; // 2, 4, 5, 6
constexpr unsigned kMaskAziendale = 38;  // 1, 2, 5

int lowByte(int tipo)
{
    return tipo & 0xFF;
}

bool inMask(unsigned mask, int tipo)
{
    const int t = lowByte(tipo);
    return t < kNumTipi && (mask >> t) & 1u;
}

const TipoCardInfo& info(int tipo)
{
    const int t = lowByte(tipo);
    if (t >= kNumTipi)
        throw Exception(QStringLiteral("GetCardDesc(%1): tipo card sconosciuto!").arg(t));
    return kTipi[t];
}

constexpr const char16_t* kAbbreviazioni[] = {u"Lun", u"Mar", u"Mer", u"Gio", u"Ven", u"Sab", u"Dom"};

} // namespace

QString GetCardDesc(int tipo)
{
    return QString::fromUtf16(info(tipo).desc);
}

QString GetCardDescBreve(int tipo)
{
    return QString::fromUtf16(info(tipo).breve);
}

bool IsCardCredito(int tipo)
{
    return inMask(kMaskCredito, tipo);
}

bool IsCardPrepagata(int tipo)
{
    return inMask(kMaskPrepagata, tipo);
}

bool IsCardAziendale(int tipo)
{
    return inMask(kMaskAziendale, tipo);
}

bool IsCardPromozionale(int tipo)
{
    return lowByte(tipo) == 0;
}

bool IsCardNonPromozionale(int tipo)
{
    return !IsCardPromozionale(tipo);
}

int GiorniValiditaToInt(TGiorniValidita giorni)
{
    return giorni.toInt() & GiorniValiditaTutti;
}

TGiorniValidita IntToGiorniValidita(int mask)
{
    return TGiorniValidita::fromInt(mask & GiorniValiditaTutti);
}

TGiornoValidita GiornoValiditaDaGiornoIso(int giornoIso)
{
    return TGiornoValidita(1 << ((giornoIso - 1) % 7));
}

QString GiorniValiditaToStr(int mask)
{
    const int m = mask & GiorniValiditaTutti;
    if (m == GiorniValiditaTutti)
        return QStringLiteral("Tutti");
    QStringList giorni;
    for (int bit = 0; bit < 7; ++bit)
        if (m & (1 << bit))
            giorni << QString::fromUtf16(kAbbreviazioni[bit]);
    return giorni.join(u' ');
}

int32_t CodiceDaTesto(const QString& testo)
{
    QString t = testo;
    for (;;) {
        // QString holds UTF-16 in the machine's order; the rule reads the little-endian form.
        QByteArray utf16le;
        utf16le.reserve(t.size() * 2);
        for (const QChar c : t) {
            utf16le.append(char(c.unicode() & 0xFF));
            utf16le.append(char(c.unicode() >> 8));
        }
        const int32_t codice = int32_t(CalcCRC32(utf16le.constData(), t.size()));
        if (codice != 0 && codice != -1)
            return codice;
        t.append(QChar(0x00FF));
    }
}

} // namespace variz
