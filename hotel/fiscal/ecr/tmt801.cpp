#include "hotel/fiscal/ecr/tmt801.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/rccoreepsontmt801fv.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include <vector>

namespace variz {

namespace {

using Pdu = TRCCoreEpsonTMT801FV;

// A free text of a command: its delimiter (CR) and other control characters become
// blanks, and it never ends with "/", which would swallow its CR and join the next field.
QString Testo(const QString& t, int larghezza)
{
    QString s = CampoFissoECR(t, larghezza);
    if (s.endsWith(u'/'))
        s[s.size() - 1] = u' ';
    return s;
}

QString Libero(const QString& t)
{
    return Testo(t, int(t.size()));
}

QString Importo(Currency c)
{
    TFormatSettings punto = TFormatSettings::Italian();
    punto.DecimalSeparator = u'.';
    return CurrToStr(c, punto);
}

QString Lettera(IDatiECR& dati, Currency aliquota)
{
    switch (dati.IdAliquota(aliquota).value_or(3)) {
    case 1: return QStringLiteral("A");
    case 2: return QStringLiteral("B");
    case 3: return QStringLiteral("C");
    case 4: return QStringLiteral("D");
    default: return {};
    }
}

Currency Per(Currency prezzo, double quant)
{
    return Currency::fromDouble(prezzo.toDouble() * quant);
}

QString Voce(IDatiECR& dati, int posizione, const QString& descrizione, double quant, Currency prezzo, Currency importo,
             Currency aliquota, const TImpostazioniECR& imp, int larghezza)
{
    return Pdu::Pdu({QString::number(posizione)}, QStringLiteral("$l"),
                    {Testo(descrizione, larghezza), FloatToStr(quant, imp.formato),
                     Lettera(dati, aliquota) + u'/' + Importo(prezzo) + u'/' + Importo(importo) + u'/'});
}

} // namespace

QStringList ComandiScontrinoTMT801FV(const TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati)
{
    QStringList c{Pdu::Pdu({QStringLiteral("0")}, QStringLiteral("$h"), {})};
    Currency lordo, sconto, pagato;
    int contatore = 0;
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        if (l.importo < Currency()) {
            sconto -= l.importo;
            continue;
        }
        const double q = l.quant == 0 ? 1 : l.quant;
        lordo += Per(l.prezzo, q);
        c << Voce(dati, ++contatore, l.descrizione.mid(f.FContoRomana ? 5 : 7).left(20), q, l.prezzo, Per(l.prezzo, q),
                  l.aliquota, imp, imp.LarghezzaDescrizione(40));
    }

    Currency resto = lordo - sconto;
    const auto paga = [&](int tipo, const char* etichetta, Currency v) {
        c << Pdu::Pdu({QStringLiteral("1"), QString::number(tipo)}, QStringLiteral("$b"),
                      {Importo(v) + u'/' + QLatin1String(etichetta)});
        pagato += v;
    };
    const auto contanti = [&](Currency v) { paga(0, "CASH", v); };
    if (f.imp_ccr > Currency()) {
        paga(1, "CARD", f.imp_ccr);
        resto -= f.imp_ccr;
    }
    if (f.totbuoni > Currency()) {
        paga(3, "COUPON", f.totbuoni);
        resto -= f.totbuoni;
    }
    const auto credito = [&](Currency v) {
        paga(5, "KREDYT", v);
        resto -= v;
        if (resto > Currency())
            contanti(f.pagatocontanti > Currency() ? f.pagatocontanti : resto);
    };
    if (imp.pagatocardsospeso && f.pagatocard > Currency())
        credito(f.pagatocard);
    else if (f.nonpagato > Currency())
        credito(f.nonpagato);
    else if (resto > Currency() || (resto == Currency() && f.imp_ccr == Currency() && f.totbuoni == Currency()))
        contanti(f.pagatocontanti > Currency()
                     ? (!imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency()
                            ? f.pagatocontanti + f.importocardutilizzato
                            : f.pagatocontanti)
                     : resto);

    c << Pdu::Pdu({"0", "3", "0", "0", sconto != Currency() ? "3" : "0", "0", "0", "0", "0", "0", "1", "0"},
                  QStringLiteral("$y"),
                  {QString(), QString(), QString(),
                   Importo(lordo) + QStringLiteral("/1/") + Importo(sconto) + u'/' + Importo(pagato) + QStringLiteral("/0/")});

    const auto riga = [&](int k, const QString& testo) {
        c << Pdu::Pdu({QStringLiteral("20"), QString::number(k)}, QStringLiteral("$z"), {testo});
    };
    if (imp.progr_scontrini && f.num > 0)
        riga(3, Libero(f.suffix.isEmpty() ? QString::number(f.num) : QStringLiteral("%1-%2").arg(f.num).arg(f.suffix)));
    if (imp.progr_comande)
        riga(13, Testo(QStringLiteral("*** %1 ***").arg(f.progr_comanda), 25));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        riga(25, Testo(QStringLiteral("*** Tab.: ") + f.tavolo, 25));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        riga(15, Testo(QStringLiteral("*** Kel.: ") + f.cameriere, 25));
    if (imp.stampa_residuocard && !f.note[4].trimmed().isEmpty())
        riga(25, Testo(QStringLiteral("*** karta poz.: ") +
                           Format(QStringLiteral("%.2f"), {Variant(f.residuoCard.toDouble())}, imp.formato),
                       25));
    if (imp.stampa_punticard && f.punticard > 0)
        riga(2, Testo(QStringLiteral("*** %1").arg(f.punticard), 25));
    if (imp.stampa_nomecard && !f.nomecard.trimmed().isEmpty())
        riga(5, Testo(QStringLiteral("*** ") + f.nomecard, 25));
    if (imp.stampa_numerocard && f.numerocard != 0)
        riga(5, Testo(QStringLiteral("*** %1").arg(f.numerocard), 25));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        riga(15, Testo(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente), 25));
    if (!imp.noteFisseScontrino.isEmpty())
        riga(25, Testo(QStringLiteral("*** ") + imp.noteFisseScontrino, 25));
    c << Pdu::Pdu({QStringLiteral("28"), QStringLiteral("0")}, QStringLiteral("$z"), {});
    return c;
}

QStringList ComandiFatturaFiscaleTMT801FV(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp, IDatiECR& tabelle)
{
    const TFattura1& f = *dati.fattura;
    const int L = imp.larghezzaEpsonFP > 0 ? imp.larghezzaEpsonFP : 40;
    QStringList c{Pdu::Pdu({QStringLiteral("1")}, QStringLiteral("$d"), {QString()})};
    QString numero = QString::number(f.num);
    if (!imp.suffissoAzFattura.isEmpty())
        numero += u'/' + imp.suffissoAzFattura;
    if (!f.suffix.isEmpty())
        numero += u'/' + f.suffix;
    QStringList testa{Testo(numero, 15)};
    for (int i = 0; i < 3; ++i) {
        const QString& r = f.intestaz[size_t(i)];
        testa << (r.trimmed().isEmpty() ? QString(L, u'_') : Testo(r, L));
    }
    testa << (f.intestaz[3].trimmed().isEmpty() ? QString(20, u'_') : Testo(dati.partitaIvaCliente, 20));
    c << Pdu::Pdu({QString::number(f.NumLinee()), QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("$h"), testa);

    // The sold lines, with the discounts taken off them.
    struct Venduta
    {
        const TLineaFattura1* l;
        Currency importo;
    };
    std::vector<Venduta> vendute;
    for (int i = 0; i < f.NumLinee(); ++i)
        if (f.Get(i).importo > Currency())
            vendute.push_back({&f.Get(i), f.Get(i).importo});
    const auto togli = [&](Currency& resto, bool stessaAliquota, Currency aliquota) {
        for (auto it = vendute.rbegin(); it != vendute.rend() && resto > Currency(); ++it) {
            if (stessaAliquota && it->l->aliquota != aliquota)
                continue;
            const Currency parte = std::min(resto, it->importo);
            it->importo -= parte;
            resto -= parte;
        }
    };
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.importo >= Currency())
            continue;
        Currency resto = -l.importo;
        togli(resto, true, l.aliquota);
        togli(resto, false, Currency());
    }

    Currency totale;
    int posizione = 0;
    for (const Venduta& v : vendute) {
        if (v.importo == Currency())
            continue;
        const double q = v.l->quant == 0 ? 1 : v.l->quant;
        const Currency prezzo = v.importo == v.l->importo ? v.l->prezzo : Currency::fromDouble(v.importo.toDouble() / q);
        totale += v.importo;
        c << Voce(tabelle, ++posizione, v.l->descrizione, q, prezzo, v.importo, v.l->aliquota, imp,
                  imp.LarghezzaDescrizione(40));
    }
    QStringList chiusura{QString()};
    const bool nota = !f.FNoteFattura.isEmpty();
    if (nota)
        chiusura << QStringLiteral("*") << Libero(f.FNoteFattura) << QStringLiteral("*");
    chiusura << Importo(totale) + u'/' + Importo(totale) + u'/';
    c << Pdu::Pdu({QStringLiteral("1"), QStringLiteral("0"), nota ? QStringLiteral("3") : QStringLiteral("0"), QStringLiteral("0")},
                  QStringLiteral("$e"), chiusura);
    return c;
}

void InviaComandiTMT801FV(TRCCoreEpsonTMT801FV& link, const QStringList& comandi)
{
    TRCCoreEpsonTMT801FV::Operation op(link);
    for (const QString& pdu : comandi)
        InviaComandoTMT801FV(link, pdu);
}

void RegistraRendererTMT801FV(TTabellaStampaECR& tabella)
{
    const auto invio = [](bool scontrino) {
        return [scontrino](TLavoroECR& job, const QStringList& comandi) {
            const TCollegamento& c = job.impostazioni->collegamento;
            TRCCoreEpsonTMT801FV link(c.port, c.baud, c.databits, c.parity, c.stopbits, c.flowcontrol);
            try {
                link.Connect();
            } catch (const Exception& e) {
                if (scontrino)
                    throw EStampaNonEseguita(e.message());
                RaiseErroreCollegamentoECR(e.message());
            }
            InviaComandiTMT801FV(link, comandi);
        };
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {17},
        [](TLavoroECR& job) { return ComandiScontrinoTMT801FV(*job.fattura, *job.impostazioni, *job.dati); }, invio(true));
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {17},
        [](TLavoroECR& job) { return ComandiFatturaFiscaleTMT801FV(*job.datiFattura, *job.impostazioni, *job.dati); },
        invio(false));
}

} // namespace variz
