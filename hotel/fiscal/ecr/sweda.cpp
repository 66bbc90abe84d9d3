#include "hotel/fiscal/ecr/sweda.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/swedamicropos.h"

namespace variz {

namespace {

// The lines the register prints: a cover charge of nothing and the gift dish are left out.
template <typename Riga>
void RigheStampate(const TFattura1& f, const TImpostazioniECR& imp, Riga riga)
{
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            continue;
        if (l.CodicePiatto == imp.codOmaggio)
            continue;
        // The first four characters of the description hold the quantity column.
        riga(CampoECR(l.descrizione.mid(4), TCampoECR::Fisso), l.reparto == 0 ? 1 : l.reparto, l.importo);
    }
}

const QString Chiusura[] = {QStringLiteral("KXST"), QStringLiteral("KXT1")};

} // namespace

QStringList ComandiScontrinoSweda(const TFattura1& f, const TImpostazioniECR& imp)
{
    QStringList c{QStringLiteral("KXCL"), QStringLiteral("KXAC"),
                  QStringLiteral("KXSETav: ") + CampoECR(f.tavolo, TCampoECR::Fisso),
                  QStringLiteral("KXSECam: ") + CampoECR(f.cameriere, TCampoECR::Fisso)};
    RigheStampate(f, imp, [&](const QString& descr, int reparto, Currency importo) {
        // Cents to the nearest, a half to the even cent; always plain digits (a "%g" would
        // turn 10,000.00 and more into an exponent the register cannot read).
        const int64_t cent = CentesimiPariECR(importo);
        if (cent > 0)
            c << QStringLiteral("KX%1R%2%3").arg(cent).arg(reparto).arg(descr.left(20));
        else if (cent < 0)
            c << QStringLiteral("KX- ") << QStringLiteral("KX%1GE").arg(-cent);
    });
    c << Chiusura[0] << Chiusura[1];
    return c;
}

QStringList ComandiScontrinoRS40(const TFattura1& f, const TImpostazioniECR& imp)
{
    QStringList c{QStringLiteral("KXCL")};
    RigheStampate(f, imp, [&](const QString& descr, int reparto, Currency importo) {
        c << QStringLiteral("KX%1R%2 %3").arg(CentesimiECR(importo)).arg(reparto).arg(descr.left(24));
    });
    c << Chiusura[0] << Chiusura[1];
    return c;
}

void RegistraRendererSweda(TTabellaStampaECR& tabella)
{
    const auto invio = [](void (*sender)(const QStringList&, const TRCSendContext&)) {
        return [sender](TLavoroECR& job, const QStringList& comandi) {
            TRCSendContext ctx;
            ctx.link = job.impostazioni->collegamento;
            sender(comandi, ctx);
        };
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {2},
        [](TLavoroECR& job) { return ComandiScontrinoSweda(*job.fattura, *job.impostazioni); },
        invio(&InviaComandiSwedaCRLF));
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {6},
        [](TLavoroECR& job) { return ComandiScontrinoRS40(*job.fattura, *job.impostazioni); },
        invio(&InviaComandiSwedaCR));
}

} // namespace variz
