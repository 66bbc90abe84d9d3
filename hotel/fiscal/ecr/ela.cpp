#include "hotel/fiscal/ecr/ela.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/services/qrcode.h"
#include "common/core/variant.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/inviacomandiela.h"

namespace variz {

namespace {

// A length or size as the DirectIO commands carry it: one character of code 32 + n.
QChar Lunghezza(qsizetype n)
{
    return QChar(char16_t(32 + n));
}

class ComandiELA
{
public:
    explicit ComandiELA(const TImpostazioniECR& imp) : m_imp(imp) {}

    ComandiELA& operator<<(const QString& comando)
    {
        m_lista << ComandoELA(comando);
        return *this;
    }
    QString F(Currency v) const { return CurrToStrF(v, FloatFormat::Fixed, 2, m_imp.formato); }
    void Stampa(const QString& testo) { *this << QStringLiteral("<PRINT><MESSAGE>%1</MESSAGE></PRINT>").arg(TestoELA(testo)); }
    QStringList& Lista() { return m_lista; }

private:
    const TImpostazioniECR& m_imp;
    QStringList m_lista;
};

// The cash amount: what was tendered, or the rest that the other payments leave.
std::optional<Currency> Contanti(const TFattura1& f, const TImpostazioniECR& imp, Currency resto)
{
    if (f.pagatocontanti > Currency())
        return (!imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency())
                   ? f.pagatocontanti + f.importocardutilizzato
                   : f.pagatocontanti;
    if (imp.pagatocardsospeso && f.pagatocard > Currency()) {
        const Currency v = resto - f.totbuoni - f.pagatocard;
        return v > Currency() ? std::optional(v) : std::nullopt;
    }
    const Currency v = resto - f.totbuoni - f.nonpagato;
    return v > Currency() || f.totale == Currency() ? std::optional(v) : std::nullopt;
}

// The foot groups: standard frames each group before and after, management only before.
void Piede(ComandiELA& c, const TFattura1& f, const TImpostazioniECR& imp, bool gestionale)
{
    const QString cornice = QStringLiteral("<PRINT><MESSAGE>*</MESSAGE></PRINT>");
    const auto gruppo = [&](const std::function<void()>& righe) {
        c << cornice;
        righe();
        if (!gestionale)
            c << cornice;
    };
    if (imp.progr_scontrini && f.num > 0)
        gruppo([&] {
            c.Stampa(f.suffix.isEmpty() ? QStringLiteral("** Rif.Int.Num. %1").arg(f.num)
                                        : QStringLiteral("** Rif.Int.Num. %1-%2").arg(f.num).arg(f.suffix));
        });
    if (imp.progr_comande)
        gruppo([&] { c << QStringLiteral("<PRINT><MESSAGE>** Ord: %1</MESSAGE><ATTRIBUTE>8</ATTRIBUTE></PRINT>").arg(f.progr_comanda); });
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        gruppo([&] { c.Stampa(QStringLiteral("** Tav: ") + f.tavolo); });
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        gruppo([&] { c.Stampa(QStringLiteral("** Cam: ") + f.cameriere); });
    if (imp.stampa_numerocard && f.numerocard != 0)
        gruppo([&] { c.Stampa(QStringLiteral("** Numero Card: %1").arg(f.numerocard)); });
    if (imp.stampa_residuocard && !f.note[4].trimmed().isEmpty())
        gruppo([&] { c.Stampa(QStringLiteral("** Saldo Card: ") + c.F(f.residuoCard)); });
    if (imp.stampa_punticard && f.punticard > 0)
        gruppo([&] { c.Stampa(QStringLiteral("** Punti card: %1").arg(f.punticard)); });
    if (imp.stampa_nomecard && !f.nomecard.trimmed().isEmpty()) {
        const qsizetype sep = f.nomecard.indexOf(QStringLiteral("§"));
        if (sep < 0) {
            gruppo([&] { c.Stampa(QStringLiteral("** Nome card: ") + f.nomecard); });
        } else if (gestionale) {
            gruppo([&] { c.Stampa(QStringLiteral("** Nome card: ") + f.nomecard.left(sep)); });
            gruppo([&] { c.Stampa(QStringLiteral("**          : ") + f.nomecard.mid(sep + 1)); });
        } else {
            gruppo([&] { c.Stampa(QStringLiteral("** Nome card: ") + f.nomecard.left(sep)); });
            gruppo([&] { c.Stampa(QStringLiteral("** Nome card: ") + f.nomecard.mid(sep + 1)); });
        }
    }
    if (!imp.noteFisseScontrino.isEmpty())
        gruppo([&] { c.Stampa(imp.noteFisseScontrino); });
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        gruppo([&] { c.Stampa(QStringLiteral("** %1: %2").arg(imp.desc_nomeutente, imp.utente)); });
}

} // namespace

QString TestoELA(const QString& testo)
{
    return CampoECR(testo, TCampoECR::Tag);
}

QString ComandoELA(const QString& comando)
{
    return TFattura1::NormalizzaTestoECR(comando);
}

QStringList DisplayTotaleELA(Currency totale, const TImpostazioniECR& imp, int larghezza)
{
    QStringList c;
    const QString tot =
        Format(QStringLiteral("TOT %*.2f"), {Variant(larghezza), Variant(totale)}, imp.formato).replace(u',', u'.');
    if (imp.protocollo == 3)
        c << QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOTALE</MESSAGE></SHOWCLIENT>")
          << QStringLiteral("<SHOWCLIENT><ROW>2</ROW><MESSAGE>'%1'</MESSAGE></SHOWCLIENT>")
                 .arg(Format(QStringLiteral("%16.2f"), {Variant(totale)}, imp.formato));
    else
        c << QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>%1</MESSAGE></SHOWCLIENT>").arg(tot);
    if (imp.elaDisplayOperatore)
        c << QStringLiteral("<SHOWOPERATOR><ROW>1</ROW><MESSAGE>%1</MESSAGE></SHOWOPERATOR>").arg(tot);
    return c;
}

QStringList ComandiScontrinoELA(const TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati)
{
    const bool g = imp.elaGestionale;
    ComandiELA c(imp);
    if (g)
        c << QStringLiteral("<E_OPENDRAWER><DRAWER>1</DRAWER></E_OPENDRAWER>")
          << QStringLiteral("<E_TICKETOPEN><OPTYPE>1</OPTYPE></E_TICKETOPEN>");
    else
        c << QStringLiteral("<OPENDRAWER><DRAWER>1</DRAWER></OPENDRAWER>") << QStringLiteral("<FISCALOPEN/>");

    const bool cf = !f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA;
    if (cf || !f.FPartitaIVA.isEmpty()) {
        const QString codice = cf ? f.FCodiceFiscale : f.FPartitaIVA;
        if (g) {
            c << QStringLiteral("<E_FISCALCODE><FISCALCODE>%1</FISCALCODE></E_FISCALCODE>").arg(TestoELA(codice));
        } else {
            c.Stampa(QStringLiteral("-"));
            c.Stampa((cf ? QStringLiteral("C.F. ") : QStringLiteral("P.I. ")) + codice);
            if (!cf && !f.intestaz[0].isEmpty())
                c.Stampa(f.intestaz[0]);
            c.Stampa(QStringLiteral("-"));
        }
    }

    const int larghezza = imp.LarghezzaDescrizione(18);
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        const int reparto = l.reparto < 1 ? 1 : l.reparto;
        const QString descr =
            TestoELA((g ? Format(QStringLiteral("%.0fx %s"), {Variant(l.quant), Variant(l.articolo)}, imp.formato)
                        : Format(QStringLiteral("%g  %s"), {Variant(l.quant), Variant(l.articolo)}, imp.formato))
                         .left(larghezza));
        if (l.importo >= Currency()) {
            if (g)
                c << QStringLiteral("<E_SALE><OPTYPE>1</OPTYPE><BARCODETYPE></BARCODETYPE><NUMBER>%1</NUMBER><LISTPRICE></LISTPRICE>"
                                    "<SALETYPE>1</SALETYPE><DESCRIPTION>%2</DESCRIPTION><AMOUNT>%3</AMOUNT>"
                                    "<QUANTITY_1></QUANTITY_1><QUANTITY_2></QUANTITY_2><QUANTITY_3></QUANTITY_3>"
                                    "<QUANTITY_4></QUANTITY_4><M_QUANTITY></M_QUANTITY><S_QUANTITY></S_QUANTITY></E_SALE>")
                         .arg(reparto)
                         .arg(descr, c.F(l.importo));
            else if (imp.ela152)
                c << QStringLiteral("<SALESPEC><AMOUNT>%1</AMOUNT><DESCRIPTION>%2</DESCRIPTION><ID>%3</ID></SALESPEC>")
                         .arg(c.F(l.importo), descr)
                         .arg(reparto);
            else
                c << QStringLiteral("<SALE><AMOUNT>%1</AMOUNT><DESCRIPTION>%2</DESCRIPTION></SALE>").arg(c.F(l.importo), descr);
        } else if (g) {
            c << QStringLiteral("<E_SUBTOTAL/>")
              << QStringLiteral("<E_DISCOUNT><P_TYPE>2</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>Sconto</DESCRIPTION>"
                                "<AMOUNT>%1</AMOUNT></E_DISCOUNT>")
                     .arg(c.F(-l.importo));
        } else {
            c << QStringLiteral("<SUBTOTAL/>")
              << QStringLiteral("<DISCOUNT><AMOUNT>%1</AMOUNT><DESCRIPTION>''</DESCRIPTION></DISCOUNT>").arg(c.F(-l.importo));
        }
    }

    const QString altri = TestoELA(dati.DescrizionePagamento(f.cod_AltriPag).value_or(QStringLiteral("Altri pagamenti")));
    const QString pendenti = TestoELA(dati.DescrizionePagamento(f.cod_PagPendenti).value_or(QStringLiteral("Carta di Credito")));
    Currency resto = f.totale;
    if (!g) {
        const auto pagamento = [&](Currency v, const QString& descr) {
            c << QStringLiteral("<PAYMENT><AMOUNT>%1</AMOUNT><DESCRIPTION>%2</DESCRIPTION></PAYMENT>").arg(c.F(v), descr);
        };
        const auto nonPagato = [&](const QString& descr, Currency v) {
            c << QStringLiteral("<NOPAYMENT><DESCRIPTION>%1</DESCRIPTION><AMOUNT>%2</AMOUNT></NOPAYMENT>").arg(descr, c.F(v));
        };
        for (auto [v, descr] : {std::pair{f.imp_ccr, QStringLiteral("Carta di Credito")}, std::pair{f.imp_AltriPag, altri},
                                std::pair{f.imp_PagPendenti, pendenti}})
            if (v > Currency()) {
                pagamento(v, descr);
                resto -= v;
            }
        if (f.totbuoni > Currency())
            nonPagato(QStringLiteral("Buoni"), f.totbuoni);
        if (imp.pagatocardsospeso && f.pagatocard > Currency())
            nonPagato(QStringLiteral("Credito"), f.pagatocard);
        else if (f.nonpagato > Currency())
            nonPagato(QStringLiteral("Credito"), f.nonpagato);
        if (const auto contanti = Contanti(f, imp, resto))
            pagamento(*contanti, QStringLiteral("Contanti"));
        Piede(c, f, imp, false);
        c << QStringLiteral("<FISCALCLOSE/>");
    } else {
        Piede(c, f, imp, true);
        const auto pagamento = [&](int tipo, const QString& descr, const QString& importo) {
            c << QStringLiteral("<E_PAYMENT><P_TYPE>%1</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>%2</DESCRIPTION><AMOUNT>%3</AMOUNT></E_PAYMENT>")
                     .arg(tipo)
                     .arg(descr, importo);
        };
        for (auto [v, tipo, descr] : {std::tuple{f.imp_ccr, 4, QStringLiteral("Carta di Credito")}, std::tuple{f.imp_AltriPag, 1, altri},
                                      std::tuple{f.imp_PagPendenti, 4, pendenti}})
            if (v > Currency()) {
                pagamento(tipo, descr, c.F(v));
                resto -= v;
            }
        if (const auto contanti = Contanti(f, imp, resto))
            pagamento(1, QStringLiteral("Contanti"), c.F(*contanti));
        if (f.totbuoni > Currency())
            pagamento(6, QStringLiteral("Buoni"), c.F(f.totbuoni));
        if ((imp.pagatocardsospeso && f.pagatocard > Currency()) || f.nonpagato > Currency())
            pagamento(5, QString(), QString());
    }
    for (const QString& d : DisplayTotaleELA(f.totale, imp))
        c << d;
    return c.Lista();
}

QStringList DirectIOQRCodeELA(const QString& esadecimale, int larghezza, int altezza)
{
    const QString w = QString::number(larghezza), h = QString::number(altezza);
    QStringList c{QStringLiteral("#150") + Lunghezza(h.size()) + h + Lunghezza(w.size()) + w + QStringLiteral("!1")};
    constexpr qsizetype Pezzo = 200;
    for (qsizetype i = 0; i < esadecimale.size(); i += Pezzo) {
        const QString pezzo = esadecimale.mid(i, Pezzo);
        if (i + Pezzo < esadecimale.size())
            c << QStringLiteral("#151!0") + Lunghezza(Pezzo) + pezzo;
        else
            c << QStringLiteral("#151!1") + Lunghezza(pezzo.size()) + pezzo;
    }
    return c;
}


namespace {

// The document builders' pieces: D is the description width (36 unless set).
class DocumentoELA : public ComandiELA
{
public:
    explicit DocumentoELA(const TImpostazioniECR& imp) : ComandiELA(imp), D(imp.LarghezzaDescrizione(36)), m_imp(imp) {}

    const int D;
    QString A(Currency v) const { return ImportoTestoECR(v, u','); }
    void Vuota() { Stampa(SpaziECR(D)); }
    void Stelle() { *this << QStringLiteral("<PRINT><MESSAGE>*</MESSAGE></PRINT>"); }
    void Trattini() { Stampa(QString(D, u'_')); }
    void Cassetto() { *this << QStringLiteral("<OPENDRAWER><DRAWER>1</DRAWER></OPENDRAWER>"); }
    void Attributo8(const QString& testo)
    {
        *this << QStringLiteral("<PRINT><MESSAGE>%1</MESSAGE><ATTRIBUTE>8</ATTRIBUTE></PRINT>").arg(TestoELA(testo));
    }
    void Intestazione(const TFattura1& f)
    {
        for (size_t i = 0; i < 3; ++i)
            if (f.intestaz[i].trimmed().isEmpty())
                Trattini();
            else
                Stampa(f.intestaz[i]);
    }
    void Cortesia(const QStringList& prima, DatiFatturaECR& dati, bool stelle)
    {
        stelle ? Stelle() : Vuota();
        for (const QString& r : prima)
            Stampa(r);
        stelle ? Stelle() : Vuota();
        for (const QByteArray& r : dati.righeCortesia)
            Stampa(QString::fromLatin1(r).leftJustified(D, u' ', true));
    }
    QStringList Fine(Currency totale)
    {
        for (const QString& d : DisplayTotaleELA(totale, m_imp, 6))
            *this << d;
        return Lista();
    }
    QString Articolo(const TLineaFattura1& l) const
    {
        return Format(QStringLiteral("%.0fx %s"), {Variant(l.quant), Variant(l.articolo)}, m_imp.formato).left(D);
    }

private:
    const TImpostazioniECR& m_imp;
};

// The certified-mail address and recipient code of the courtesy block, when given.
QStringList RecapitiFE(const DatiFatturaECR& dati, const QString& pec, const QString& sdi, int larghezza = 0)
{
    QStringList r;
    const auto riga = [&](const QString& t) { r << (larghezza > 0 ? t.leftJustified(larghezza, u' ', true) : t); };
    if (!dati.emailPec.trimmed().isEmpty())
        riga(pec + dati.emailPec);
    if (!dati.codDestPa.trimmed().isEmpty())
        riga(sdi + dati.codDestPa);
    return r;
}

QString Numero(const TFattura1& f, const TImpostazioniECR& imp)
{
    return QString::number(f.num) + (imp.suffissoAzFattura.isEmpty() ? QString() : u'-' + imp.suffissoAzFattura) +
           (f.suffix.isEmpty() ? QString() : u'-' + f.suffix);
}

} // namespace

QStringList ComandiProformaELA(const TFattura1& f, const TImpostazioniECR& imp)
{
    DocumentoELA c(imp);
    c.Cassetto();
    c << QStringLiteral("<NOFISCALOPEN/>");
    if (!f.FPartitaIVA.isEmpty()) {
        c.Stampa(QStringLiteral("-"));
        c.Stampa(QStringLiteral("P.I. ") + f.FPartitaIVA);
        if (!f.intestaz[0].isEmpty())
            c.Stampa(f.intestaz[0]);
        c.Stampa(QStringLiteral("-"));
    }
    c.Vuota();
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        const QString a = c.A(l.importo);
        if (l.importo > Currency()) {
            const QString t = c.Articolo(l);
            c.Stampa(t + SpaziECR(c.D - int(t.size()) - int(a.size()) + 6) + a);
        } else if (l.importo < Currency()) {
            c.Stampa(QStringLiteral("SCONTO") + SpaziECR(c.D - int(a.size())) + a);
        }
    }
    if (imp.progr_comande) {
        c.Stelle();
        c.Attributo8(QStringLiteral("** Ord: %1").arg(f.progr_comanda));
    }
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo)) {
        c.Stelle();
        c.Attributo8(QStringLiteral("** Tav: ") + f.tavolo);
    }
    if (imp.stampa_cameriere && !f.cameriere.isEmpty()) {
        c.Stelle();
        c.Attributo8(QStringLiteral("** Cam: ") + f.cameriere);
    }
    if (imp.stampa_residuocard) {
        c.Stelle();
        c.Attributo8(QStringLiteral("** Nom.Card: ") + f.nomecard);
        c.Attributo8(QStringLiteral("** Res.Card: ") + f.residuoCard.toString(imp.formato.DecimalSeparator));
    }
    if (imp.stampa_nomeutente && !imp.utente.isEmpty()) {
        c.Stelle();
        c.Attributo8(QStringLiteral("** %1: %2").arg(imp.desc_nomeutente, imp.utente));
    }
    c.Stelle();
    const QString tot = c.A(f.totale);
    c << QStringLiteral("<PRINT><MESSAGE>TOTALE EURO%1%2</MESSAGE><ATTRIBUTE>10</ATTRIBUTE></PRINT>")
             .arg(SpaziECR(c.D - int(tot.size()) - 5), tot);
    if (imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency()) {
        c.Stelle();
        c.Attributo8(f.note[3]);
    }
    if (!f.replyQRCode.isEmpty()) {
        c.Stelle();
        c.Stelle();
        c.Stampa(QStringLiteral("N.DOC.") + f.replyQRCode.mid(23, 5));
        QString pubblicita = imp.qrAdText;
        pubblicita.remove(u'\r');
        if (!pubblicita.trimmed().isEmpty())
            for (const QString& r : pubblicita.split(u'\n'))
                if (!r.isEmpty())
                    c.Stampa(r);
        c << QStringLiteral("<_DIRECTIOCOMMAND>#119!1!1!2</_DIRECTIOCOMMAND>");
    }
    c << QStringLiteral("<NOFISCALCLOSE/>");
    c.Cassetto();
    return c.Fine(f.totale);
}

QStringList DirectIOProformaELA(const TFattura1& f, const TImpostazioniECR& imp)
{
    if (f.replyQRCode.isEmpty())
        return {};
    TQRCodeGenerator qr;
    qr.SetModule(5);
    QString esadecimale;
    int w = 0, h = 0;
    qr.GenerateQRCode(imp.qrLandingPage + f.replyQRCode, esadecimale, w, h, imp.qrDimensione, imp.qrBGImage, imp.qrTop,
                      imp.qrLeft);
    return DirectIOQRCodeELA(esadecimale, w, h);
}

QStringList ComandiFatturaELA(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    const TFattura1& f = *dati.fattura;
    DocumentoELA c(imp);
    c.Cassetto();
    if (!imp.disIntestEsercente) {
        c.Vuota();
        c.Stampa(imp.ragioneSociale);
        c.Stampa(imp.indirizzo);
        c.Stampa(imp.cap + u' ' + imp.citta);
        if (!imp.partitaIva.trimmed().isEmpty())
            c.Stampa(QStringLiteral("P.IVA: ") + imp.partitaIva);
        if (!imp.codFisc.trimmed().isEmpty())
            c.Stampa(QStringLiteral("CF: ") + imp.codFisc);
    }
    c.Vuota();
    c.Stampa((f.notaCredito ? QStringLiteral("NOTA CREDITO N.") : QStringLiteral("FATTURA N.")) + Numero(f, imp));
    int a = 0, m = 0, g = 0;
    DecodeDate(f.data, a, m, g);
    c.Stampa(QStringLiteral("DEL %1/%2/%3")
                 .arg(g, 2, 10, QLatin1Char('0'))
                 .arg(m, 2, 10, QLatin1Char('0'))
                 .arg(a % 100, 2, 10, QLatin1Char('0')));
    c.Vuota();
    c.Stampa(QStringLiteral("SPETT.LE:"));
    c.Intestazione(f);
    if (!f.intestaz[3].trimmed().isEmpty()) {
        c.Stampa(dati.intestazPrimaDiCF);
        c.Stampa(dati.intestazDaCF);
    } else {
        c.Trattini();
    }
    if (CortesiaFatturaECR(f, dati, imp, c.D))
        c.Cortesia(RecapitiFE(dati, QStringLiteral("PEC "), QStringLiteral("SdI ")), dati, false);
    c.Vuota();
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            continue;
        const QString a = c.A(l.importo);
        if (l.importo >= Currency())
            c.Stampa(c.Articolo(l).leftJustified(c.D) + SpaziECR(6 - int(a.size())) + a);
        else
            c.Stampa(QStringLiteral("SCONTO") + SpaziECR(c.D - int(a.size()) - 6) + a);
    }
    if (imp.progr_comande) {
        c.Stelle();
        c.Attributo8(QStringLiteral("** Ord: %1").arg(f.progr_comanda));
        c.Stelle();
    }
    const QString tot = c.A(f.totale);
    c << QStringLiteral("<PRINT><MESSAGE>TOTALE EURO%1%2</MESSAGE><ATTRIBUTE>10</ATTRIBUTE></PRINT>")
             .arg(SpaziECR(c.D - int(tot.size()) - 11), tot);
    c.Vuota();
    const QChar sep = imp.formato.DecimalSeparator;
    for (int i = 1; i <= 3; ++i) {
        if (f.perciva[i] == Currency())
            continue;
        const QString imponibile = ImportoTestoECR(f.imponibile[i], sep), iva = ImportoTestoECR(f.iva[i], sep);
        c.Stampa(QStringLiteral("IMPONIB.") + SpaziECR(c.D - int(imponibile.size()) - 8) + imponibile);
        c.Stampa(QStringLiteral("IVA(%1)").arg(ImportoTestoECR(f.perciva[i], sep)) + SpaziECR(c.D - int(iva.size()) - 10) + iva);
    }
    for (int i = 0; i < 4; ++i)
        c.Vuota();
    c << QStringLiteral("<PAPERCUT/>");
    c.Cassetto();
    return c.Fine(f.totale);
}

QStringList ComandiFatturaFiscaleELA(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp)
{
    TFattura1& f = *dati.fattura;
    DocumentoELA c(imp);
    const auto G = [&](const Variant& v) { return Format(QStringLiteral("%g"), {v}, imp.formato); };
    const auto nota = [&] {
        if (!f.FNoteFattura.isEmpty()) {
            c.Stelle();
            c.Stampa(f.FNoteFattura);
            c.Stelle();
        }
    };
    for (int i = 0; i < f.NumLinee(); ++i)
        if (f.Get(i).quant == 0.0 && !(f.Get(i).piattoCopertoNonStampare && f.Get(i).importo == Currency()))
            f.Get(i).quant = 1;
    c.Cassetto();
    if (!imp.elaGestionale) {
        c << QStringLiteral("<SLIPNUMDOCINFO><ACTION>WRITE</ACTION><DOCTYPE>INVOICE</DOCTYPE><NUMDOC>%1</NUMDOC></SLIPNUMDOCINFO>").arg(f.num)
          << QStringLiteral("<SLIPOPEN><PRINTPOST>ENABLE</PRINTPOST><DOCTYPE>LOCALINVOICE</DOCTYPE></SLIPOPEN>");
        c.Vuota();
        c.Stampa(QStringLiteral("Intestatario:"));
        c.Stampa(QStringLiteral("SPETT.LE:"));
        c.Intestazione(f);
        if (!f.intestaz[3].trimmed().isEmpty()) {
            c.Stampa(QStringLiteral("P.IVA: ") + dati.partitaIvaCliente);
            c.Stampa(QStringLiteral("C.F.: ") + dati.codFiscCliente);
        } else {
            c.Trattini();
        }
        c.Vuota();
        nota();
        if (CortesiaFatturaECR(f, dati, imp, c.D))
            c.Cortesia(RecapitiFE(dati, QStringLiteral("PEC: "), QStringLiteral("SdI: ")), dati, true);
        for (int i = 0; i < f.NumLinee(); ++i) {
            const TLineaFattura1& l = f.Get(i);
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            c << QStringLiteral("<SLIPSETITEM><QUANTITY>%1</QUANTITY><AMOUNT>%2</AMOUNT></SLIPSETITEM>")
                     .arg(G(Variant(l.quant)), G(Variant(l.importo.mulDouble(1.0 / l.quant))))
              << QStringLiteral("<SALE><AMOUNT>%1</AMOUNT><DESCRIPTION>%2</DESCRIPTION><VATVALUE>%3</VATVALUE></SALE>")
                     .arg(G(Variant(l.importo)), TestoELA(l.descrizione.left(c.D)), G(Variant(l.aliquota)));
        }
        c << QStringLiteral("<PAYMENT><AMOUNT /><DESCRIPTION /></PAYMENT>") << QStringLiteral("<SLIPCLOSE><TYPE>1</TYPE></SLIPCLOSE>");
        return c.Fine(f.totale);
    }

    int a = 0, m = 0, g = 0;
    DecodeDate(Date(), a, m, g);
    const QString destinatario = !dati.partitaIvaCliente.isEmpty() ? dati.partitaIvaCliente : dati.codFiscCliente;
    c << QStringLiteral("<E_TICKETOPEN_A><OPTYPE>21</OPTYPE><DOCNUM>%1</DOCNUM><DOCDATE>%2%3%4</DOCDATE><DOCDESCRIPTOR></DOCDESCRIPTOR>"
                        "<NAME>%5</NAME><ADDRESS>%6</ADDRESS><CAP></CAP><CFPIDEST>%7</CFPIDEST><CFPICOOWNER></CFPICOOWNER>"
                        "</E_TICKETOPEN_A>")
             .arg(f.num)
             .arg(g, 2, 10, QLatin1Char('0'))
             .arg(m, 2, 10, QLatin1Char('0'))
             .arg(a, 4, 10, QLatin1Char('0'))
             .arg(TestoELA(f.intestaz[0]), TestoELA(f.intestaz[1] + u' ' + f.intestaz[2]), TestoELA(destinatario));
    nota();
    if (CortesiaFatturaECR(f, dati, imp, c.D))
        c.Cortesia(RecapitiFE(dati, QStringLiteral("PEC "), QStringLiteral("SdI "), c.D), dati, true);
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            continue;
        if (l.importo >= Currency())
            c << QStringLiteral("<E_SALE_A><OPTYPE>1</OPTYPE><BARCODETYPE></BARCODETYPE><NUMBER>%1</NUMBER><LISTPRICE></LISTPRICE>"
                                "<SALETYPE>1</SALETYPE><DESCRIPTION>%2</DESCRIPTION><AMOUNT>%3</AMOUNT>"
                                "<QUANTITY_1>%4</QUANTITY_1><QUANTITY_2></QUANTITY_2><QUANTITY_3></QUANTITY_3><QUANTITY_4></QUANTITY_4>"
                                "<M_QUANTITY></M_QUANTITY><S_QUANTITY></S_QUANTITY><RAEETYPE></RAEETYPE><RAEEVALUE></RAEEVALUE></E_SALE_A>")
                     .arg(l.reparto < 1 ? 1 : l.reparto)
                     .arg(TestoELA(l.descrizione), c.F(l.importo.mulDouble(1.0 / l.quant)), G(Variant(l.quant)));
        else
            c << QStringLiteral("<E_SUBTOTAL/>")
              << QStringLiteral("<E_DISCOUNT><P_TYPE>2</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>Sconto</DESCRIPTION><AMOUNT>%1</AMOUNT></E_DISCOUNT>")
                     .arg(c.F(-l.importo));
    }
    c << QStringLiteral("<E_PAYMENT><P_TYPE>1</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>Contanti</DESCRIPTION><AMOUNT>%1</AMOUNT></E_PAYMENT>")
             .arg(c.F(f.totale));
    return c.Fine(f.totale);
}

void RegistraRendererELA(TTabellaStampaECR& tabella)
{
    const auto invia = [](TLavoroECR& job, const QStringList& comandi) {
        InviaComandiELA(comandi, nullptr, job.impostazioni->invio);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {3, 7},
        [](TLavoroECR& job) { return ComandiProformaELA(*job.fattura, *job.impostazioni); },
        [](TLavoroECR& job, const QStringList& comandi) {
            const QStringList directIO = DirectIOProformaELA(*job.fattura, *job.impostazioni);
            InviaComandiELA(comandi, directIO.isEmpty() ? nullptr : &directIO, job.impostazioni->invio);
        });
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {3, 7},
        [](TLavoroECR& job) { return ComandiFatturaELA(*job.datiFattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {3, 7},
        [](TLavoroECR& job) { return ComandiFatturaFiscaleELA(*job.datiFattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {3, 7},
        [](TLavoroECR& job) { return ComandiScontrinoELA(*job.fattura, *job.impostazioni, *job.dati); },
        [](TLavoroECR& job, const QStringList& comandi) { InviaComandiELA(comandi, nullptr, job.impostazioni->invio); });
}

} // namespace variz
