#include "hotel/fiscal/paper/letturadocumento.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "hotel/fiscal/documents/fattura1.h"
#include <cmath>
#include <set>

namespace variz {

namespace {

QString Testo(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString().trimmed();
}

Currency Importo(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

// The kind and confirmation behind a MOVFISC.TIPO letter.
TTipoDocumento TipoDaLettera(const QString& lettera)
{
    for (int t = tdRicevuta; t <= tdRimborsoCard; ++t)
        for (bool confermato : {true, false})
            for (bool contabile : {true, false})
                if (LetteraMovFisc(TTipoDocumento(t), confermato, contabile) == lettera)
                    return TTipoDocumento(t);
    throw Exception(QStringLiteral("Tipo documento \"%1\" sconosciuto").arg(lettera));
}

void LeggiIntestazione(Connection& c, Transaction* tx, TFattura1& d, bool agenzia, int codice)
{
    Cursor cur(c,
               agenzia ? QStringLiteral("SELECT RAGSOC, '', INDIRIZZO, CAP, CITTA, PROVINCIA, PARTIVA, CODFISC "
                                        "FROM AGENZIE WHERE CODICE = :C")
                       : QStringLiteral("SELECT COGNOME, NOME, INDIRIZZO, CAP, CITTA, PROVINCIA, PARTIVA, CODFISC "
                                        "FROM CLIENTI WHERE CODICE = :C"),
               tx);
    cur.setParam(QStringLiteral("C"), Variant(codice));
    cur.open();
    if (cur.eof())
        return;
    QString provincia = Testo(cur.field(5));
    d.intestaz[0] = (Testo(cur.field(0)) + u' ' + Testo(cur.field(1))).trimmed();
    d.intestaz[1] = Testo(cur.field(2));
    d.intestaz[2] = (Testo(cur.field(3)) + u' ' + Testo(cur.field(4)) +
                     (provincia.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(provincia)))
                        .trimmed();
    const QString piva = Testo(cur.field(6)), cf = Testo(cur.field(7));
    d.intestaz[3] = !piva.isEmpty() ? QStringLiteral("P.IVA ") + piva
                                    : (cf.isEmpty() ? QString() : QStringLiteral("C.F. ") + cf);
}

} // namespace

std::unique_ptr<TFattura1> LeggiDocumento(Connection& c, int codice, Transaction* tx)
{
    auto d = std::make_unique<TFattura1>();
    d->FNonAggiungere = false;
    Cursor head(c, QStringLiteral("SELECT TIPO, NUMERO, DATA, SUFFISSO, TIPOCLI, CODCLI, TOTALE, IMPO1, IVA1, OMAG1, "
                                  "IMPO2, IVA2, OMAG2, IMPO3, IVA3, OMAG3, IMPO4, IVA4, OMAG4, SOSPESO, NOTE, "
                                  "IDSEZIONALE, SPLITPAYMENT, TIPOFATTURA FROM MOVFISC WHERE CODICE = :C"),
                tx);
    head.setParam(QStringLiteral("C"), Variant(codice));
    head.open();
    if (head.eof())
        throw Exception(QStringLiteral("Documento %1 inesistente").arg(codice));
    d->tipo = TipoDaLettera(Testo(head.field(0)));
    d->num = head.field(1).toInt();
    d->data = head.field(2).toDateTime();
    d->suffix = Testo(head.field(3));
    const QString tipoCli = Testo(head.field(4));
    const int codCli = head.field(5).isNullOrUnassigned() ? 0 : head.field(5).toInt();
    Currency totale = Importo(head.field(6));
    d->notaCredito = d->tipo == tdFattura && totale < Currency();
    // The head carries the sign of the document; the model keeps it in the kind.
    const int segno = d->Segno();
    d->totale = totale * segno;
    for (int i = 1; i <= TImportiIva::Slots; ++i) {
        d->imponibile[i] = Importo(head.field(4 + 3 * i)) * segno;
        d->iva[i] = Importo(head.field(5 + 3 * i)) * segno;
        d->omaggio[i] = Importo(head.field(6 + 3 * i)) * segno;
        d->totimponibile += d->imponibile[i];
        d->totiva += d->iva[i];
    }
    d->nonpagato = Importo(head.field(19)) * segno;
    d->FNoteFattura = Testo(head.field(20));
    d->sezionale = head.field(21).isNullOrUnassigned() ? 0 : head.field(21).toInt();
    d->splitPayment = Testo(head.field(22)) == u"S";
    d->tipoFattura = Testo(head.field(23));
    head.close();
    d->FLastIdMovFisc = codice;
    if (tipoCli == u"P" || tipoCli == u"A") {
        d->tipocliente = tipoCli == u"A" ? tcAgenzia : tcPrivato;
        (d->tipocliente == tcAgenzia ? d->cod_agenzia : d->cod_cliente) = codCli;
        LeggiIntestazione(c, tx, *d, d->tipocliente == tcAgenzia, codCli);
    }

    std::set<Currency> aliquote;
    Cursor linee(c, QStringLiteral("SELECT L.DESCRIZIONE, L.QUANT, L.PREZZO, L.IMPORTO, A.ALIQUOTA, L.NATURAESENZIONE, "
                                   "L.VARIAZIONE, L.DESCRITTIVA, L.IDCAMERIERE FROM LINEEFATTURE L LEFT JOIN ALIQUOTEIVA A "
                                   "ON A.ID = L.IDALIQUOTAIVA WHERE L.CODMOVFISC = :C ORDER BY L.NUMEROLINEA"),
                    tx);
    linee.setParam(QStringLiteral("C"), Variant(codice));
    for (linee.open(); !linee.eof(); linee.next()) {
        TLineaFattura1 l;
        l.descrizione = linee.field(0).isNullOrUnassigned() ? QString() : linee.field(0).toString();
        l.articolo = l.descrizione;
        l.quant = linee.field(1).isNullOrUnassigned() ? 0 : linee.field(1).toDouble();
        l.prezzo = Importo(linee.field(2));
        l.importo = Importo(linee.field(3));
        l.aliquota = Importo(linee.field(4));
        l.aliquotaVoc = l.aliquota;
        l.naturaEsenzione = Testo(linee.field(5));
        l.variazione = Testo(linee.field(6)) == u"S";
        if (Testo(linee.field(7)) == u"S")
            l.tipobase = tlDescrittiva;
        else if (!linee.field(4).isNullOrUnassigned())
            aliquote.insert(l.aliquota);
        l.idCameriere = linee.field(8).isNullOrUnassigned() ? 0 : linee.field(8).toInt();
        d->AggiungiLineaRipristinata(l);
    }
    linee.close();
    for (int i = 1; i <= TImportiIva::Slots; ++i) {
        if (d->imponibile[i] == Currency())
            continue;
        const double quota = d->iva[i].toDouble() / d->imponibile[i].toDouble() * 100;
        Currency migliore = Currency::fromDouble(std::round(quota * 100) / 100);
        double distanza = 1e9;
        for (const Currency& a : aliquote)
            if (std::abs(a.toDouble() - quota) < distanza) {
                distanza = std::abs(a.toDouble() - quota);
                migliore = a;
            }
        d->perciva[i] = migliore;
    }

    d->pagamentiStampa = TFattura::PagamentiStampa(c, tx, codice, segno, &d->pagato);
    return d;
}

} // namespace variz
