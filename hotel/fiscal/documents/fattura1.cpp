#include "hotel/fiscal/documents/fattura1.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/text/rounding.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/scritturasql.h"
#include "hotel/fiscal/documents/transazionedocumento.h"

namespace variz {

namespace {

constexpr int LunghezzaDettaglio = 40;

// Cuts a text at blanks into pieces of at most 40 characters; a longer word is cut.
QStringList Spezza(const QString& testo)
{
    QStringList pezzi;
    QString corrente;
    for (const QString& parola : testo.split(u' ', Qt::SkipEmptyParts)) {
        QString p = parola;
        while (p.size() > LunghezzaDettaglio) {
            if (!corrente.isEmpty()) {
                pezzi << corrente;
                corrente.clear();
            }
            pezzi << p.left(LunghezzaDettaglio);
            p = p.mid(LunghezzaDettaglio);
        }
        if (corrente.isEmpty())
            corrente = p;
        else if (corrente.size() + 1 + p.size() <= LunghezzaDettaglio)
            corrente += u' ' + p;
        else {
            pezzi << corrente;
            corrente = p;
        }
    }
    if (!corrente.isEmpty())
        pezzi << corrente;
    return pezzi;
}

QStringList PreparaDettaglio(const QString& testo)
{
    QString t = testo.trimmed();
    t.remove(QChar(0x20AC));
    return Spezza(TFattura1::NormalizzaTestoECR(t).trimmed());
}

Currency Aliquota(TTransazioneDocumento& tx, const QString& sql, int id)
{
    const Variant v = Letto(tx, sql, id);
    return v.isNull() ? Currency() : v.toCurrency();
}

} // namespace

TFattura1::TFattura1() = default;

TLineaFattura1& TFattura1::Get(int index)
{
    if (index < 0 || index >= NumLinee())
        throw Exception(QStringLiteral("Indice di riga fuori dai limiti (%1)").arg(index));
    return m_linee[size_t(index)];
}

const TLineaFattura1& TFattura1::Get(int index) const
{
    return const_cast<TFattura1*>(this)->Get(index);
}

TLineaFattura1* TFattura1::nuovaLinea(const QString& descr, TTipoLineaFormato formato)
{
    if (FNonAggiungere)
        return nullptr;
    TLineaFattura1& l = m_linee.emplace_back();
    l.descrizione = descr;
    l.articolo = descr;
    l.formato = formato;
    return &l;
}

TLineaFattura1* TFattura1::nuovaLineaImporto(const QString& descr, TTipoLineaFormato formato, Currency imp,
                                             Currency aliquota, Currency aliquotaVoc, bool tassaSoggiorno, int reparto)
{
    TLineaFattura1* l = nuovaLinea(descr, formato);
    if (l) {
        l->importo = imp;
        l->aliquota = aliquota;
        l->aliquotaVoc = aliquotaVoc;
        l->tassaSoggiorno = tassaSoggiorno;
        l->reparto = reparto;
    }
    return l;
}

void TFattura1::AggiungiLinea(const QString& descr, Currency imp, Currency aliquota, Currency aliquotaVoc,
                              bool tassaSoggiorno, int reparto, const QString& rifSospeso,
                              const QString& naturaEsenzione, TTipoLinea tipolineabase)
{
    if (TLineaFattura1* l = nuovaLineaImporto(descr, tlfSoloDescr, imp, aliquota, aliquotaVoc, tassaSoggiorno, reparto)) {
        l->rifSospeso = rifSospeso;
        l->naturaEsenzione = naturaEsenzione;
        l->tipobase = tipolineabase;
    }
}

void TFattura1::AggiungiLineaPr(TDateTime giorno, const QString& voce, const QString& descr, Currency imp,
                                Currency aliquota, Currency aliquotaVoc, bool tassaSoggiorno, int reparto)
{
    if (TLineaFattura1* l = nuovaLineaImporto(descr, tlfProforma, imp, aliquota, aliquotaVoc, tassaSoggiorno, reparto)) {
        l->giorno = giorno;
        l->voce = voce;
    }
}

void TFattura1::AggiungiLineaAg(const QString& voucher, const QString& tipoDoc, const QString& numDoc,
                                const QString& descr, TDateTime arrivo, TDateTime partenza, int pax, Currency imp,
                                Currency aliquota, Currency aliquotaVoc, bool tassaSoggiorno, int reparto)
{
    if (TLineaFattura1* l = nuovaLineaImporto(descr, tlfAgenzia, imp, aliquota, aliquotaVoc, tassaSoggiorno, reparto)) {
        l->voucher = voucher;
        l->tipoDocAg = tipoDoc;
        l->numDocAg = numDoc;
        l->arrivo = arrivo;
        l->partenza = partenza;
        l->pax = pax;
    }
}

void TFattura1::AggiungiLineaEx(const QString& descr, double quant, Currency prezzo, bool variaz, int reparto,
                                Currency aliquota, Currency aliquotaVoc, int codIoConto, int codicePiatto,
                                bool omaggioLinea, bool piattoCopertoNonStampare, int idCameriere)
{
    const Currency importo = RoundCurrency(prezzo.mulDouble(quant), RoundNearest);
    TLineaFattura1* l = nuovaLineaImporto(descr, tlfQuantita, importo, aliquota, aliquotaVoc, false, reparto);
    if (!l)
        return;
    if (variaz) {
        const bool negativa = prezzo < Currency();
        l->descrizione = QString(7, u' ') + (negativa ? u'-' : u'+') + descr;
    } else {
        l->descrizione = Format(QStringLiteral("%6g"), {Variant(quant)}, TFormatSettings::Italian()) + u' ' + descr;
    }
    l->quant = quant;
    l->prezzo = prezzo;
    l->variazione = variaz;
    l->CodIoConto = codIoConto;
    l->CodicePiatto = codicePiatto;
    l->omaggio = omaggioLinea;
    l->piattoCopertoNonStampare = piattoCopertoNonStampare;
    l->idCameriere = idCameriere;
}

void TFattura1::AggiungiLineaDescrittiva(const QString& descr, const QString& rifSospeso)
{
    if (TLineaFattura1* l = nuovaLinea(descr, tlfSoloDescr)) {
        l->rifSospeso = rifSospeso;
        l->tipobase = tlDescrittiva;
    }
}

void TFattura1::AggiungiLineaFatturaCortesia(const QString& descr)
{
    if (TLineaFattura1* l = nuovaLinea(descr, tlfSoloDescr))
        l->tipobase = tlFatturaCortesia;
}

void TFattura1::setDettaglioRettaHotelArray(const QString& testo)
{
    FDettaglioRettaHotel << PreparaDettaglio(testo);
}

void TFattura1::setDettaglioCaparraHotelArray(const QString& testo)
{
    FDettaglioCaparraHotel << PreparaDettaglio(testo);
}

void TFattura1::setDettaglioSplitPayment(const QString& testo)
{
    FDettaglioSplitPayment << PreparaDettaglio(testo);
}

void TFattura1::setDettaglioPagamentiHotelArray(const QString& testo)
{
    FPagamentiScontrinoHotel.clear();
    for (const QString& parte : testo.split(u'/'))
        FPagamentiScontrinoHotel << PreparaDettaglio(parte);
}

void TFattura1::aggiungiDettaglioPagamentiHotelArray(const QString& testo)
{
    FPagamentiScontrinoHotel << PreparaDettaglio(testo);
}

void TFattura1::SetPartitaIVA(const QString& s)
{
    const QString t = s.trimmed();
    FPartitaIVA = t.size() < 11 ? QString(11 - t.size(), u'0') + t : t;
}

Currency TFattura1::GetAliquotaFromId(TTransazioneDocumento& tx, int idAliquotaIva)
{
    return Aliquota(tx, QStringLiteral("SELECT ALIQUOTA FROM ALIQUOTEIVA WHERE ID = :ID"), idAliquotaIva);
}

Currency TFattura1::GetAliquotaVoce(TTransazioneDocumento& tx, int idVoce)
{
    return Aliquota(tx, QStringLiteral("SELECT a.ALIQUOTA FROM VOC v JOIN ALIQUOTEIVA a ON a.ID = v.IDALIQUOTAIVA "
                                       "WHERE v.CODICE = :ID"),
                    idVoce);
}

Currency TFattura1::GetAliquotaPiatto(TTransazioneDocumento& tx, int idPiatto)
{
    const Currency propria = Aliquota(tx, QStringLiteral("SELECT a.ALIQUOTA FROM PIATTI p JOIN ALIQUOTEIVA a ON "
                                                         "a.ID = p.IDALIQUOTAIVA WHERE p.CODICE = :ID"),
                                      idPiatto);
    if (propria != Currency())
        return propria;
    return Aliquota(tx, QStringLiteral("SELECT a.ALIQUOTA FROM PIATTI p JOIN CPIATTI c ON c.CODICE = p.CATEGORIA "
                                       "JOIN VOC v ON v.CODICE = c.VOCEADD JOIN ALIQUOTEIVA a ON a.ID = v.IDALIQUOTAIVA "
                                       "WHERE p.CODICE = :ID"),
                    idPiatto);
}

Currency TFattura1::GetAliquotaAddebito(TTransazioneDocumento& tx, int idAddebito)
{
    return Aliquota(tx, QStringLiteral("SELECT a.ALIQUOTA FROM ADDEBITI d JOIN VOC v ON v.CODICE = d.CODVOCE "
                                       "JOIN ALIQUOTEIVA a ON a.ID = v.IDALIQUOTAIVA WHERE d.CODICE = :ID"),
                    idAddebito);
}

int TFattura1::GetCodIoConto(TTransazioneDocumento& tx, int idPiatto)
{
    const Variant v = Letto(tx, QStringLiteral("SELECT CODICEIOCONTO FROM PIATTI WHERE CODICE = :ID"), idPiatto);
    return v.isNull() ? 0 : v.toInt();
}

QString TFattura1::NormalizzaTestoECR(const QString& testo)
{
    QString out;
    out.reserve(testo.size());
    for (QChar c : testo) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z') {
            out += QChar(u - 32);
            continue;
        }
        if (u == u' ' || u == u'!' || u == u'#' || u == u'$' || u == u'%' || (u >= 39 && u <= 127)) {
            out += c;
            continue;
        }
        QChar r = u' ';
        if (u == u'"' || u == 0x00B4)
            r = u'\'';
        else if (u == u'&')
            r = u'E';
        else if (u == 0x00A3)
            r = u'L';
        else if (u == 0x00A9 || u == 0x00C7 || u == 0x00E7)
            r = u'C';
        else if ((u >= 0x00C0 && u <= 0x00C4) || (u >= 0x00E0 && u <= 0x00E4))
            r = u'A';
        else if (u == 0x00C6 || u == 0x00E6 || (u >= 0x00C8 && u <= 0x00CB) || (u >= 0x00E8 && u <= 0x00EB) || u == 0x20AC)
            r = u'E';
        else if ((u >= 0x00CC && u <= 0x00CF) || (u >= 0x00EC && u <= 0x00EF))
            r = u'I';
        else if (u == 0x00D1 || u == 0x00F1)
            r = u'N';
        else if ((u >= 0x00D2 && u <= 0x00D6) || u == 0x00D8 || (u >= 0x00F2 && u <= 0x00F6) || u == 0x00F8)
            r = u'O';
        else if ((u >= 0x00D9 && u <= 0x00DC) || (u >= 0x00F9 && u <= 0x00FC))
            r = u'U';
        else if (u == 0x00DD || u == 0x00FD || u == 0x00FF)
            r = u'Y';
        else if (u == 0x00DF)
            r = u'B';
        else if (u == 0x0160 || u == 0x0161)
            r = u'S';
        else if (u == 0x017D || u == 0x017E)
            r = u'Z';
        out += r;
    }
    return out;
}

void TFattura1::RegistraLineeFattura(TTransazioneDocumento& tx, int codMovFisc, bool, bool)
{
    QString naturaCliente;
    if (tipocliente == tcAgenzia && cod_agenzia > 0) {
        const Variant v = Letto(tx, QStringLiteral("SELECT NATURAESENZIONE FROM AGENZIE WHERE CODICE = :C"), cod_agenzia);
        naturaCliente = v.isNull() ? QString() : v.toString().trimmed();
    }
    int numero = 0;
    for (const TLineaFattura1& l : m_linee) {
        ++numero;
        const bool descrittiva = l.tipobase == tlDescrittiva || l.tipobase == tlFatturaCortesia;
        const Variant idAliquota = descrittiva ? Variant::null() : IdAliquota(tx, l.aliquota);
        // An exemption nature says why no VAT is charged: it belongs to lines at rate 0.
        QString natura = l.naturaEsenzione;
        if (natura.isEmpty() && !descrittiva && l.aliquota == Currency())
            natura = naturaCliente;
        // A line given by its amount alone is one unit at that price: exports that send
        // quantity x price get the amount.
        const bool soloImporto = !descrittiva && l.quant == 0;
        EseguiScrittura(tx, QStringLiteral("LINEEFATTURE"),
                        QStringLiteral("INSERT INTO LINEEFATTURE (CODMOVFISC, NUMEROLINEA, DESCRIZIONE, IDALIQUOTAIVA, QUANT, "
                                       "PREZZO, IMPORTO, NATURAESENZIONE, VARIAZIONE, DESCRITTIVA, IDCAMERIERE) VALUES (:COD, "
                                       ":NUM, :DESCR, :ALIQ, :QUANT, :PREZZO, :IMPORTO, :NATURA, :VAR, :DESCRITTIVA, :CAM)"),
                        {{QStringLiteral("COD"), codMovFisc},
                         {QStringLiteral("NUM"), numero},
                         {QStringLiteral("DESCR"), NullSeVuoto(l.descrizione.left(80))},
                         {QStringLiteral("ALIQ"), idAliquota},
                         {QStringLiteral("QUANT"), soloImporto ? 1.0 : l.quant},
                         {QStringLiteral("PREZZO"), soloImporto ? l.importo : l.prezzo},
                         {QStringLiteral("IMPORTO"), l.importo},
                         {QStringLiteral("NATURA"), NullSeVuoto(natura.left(4))},
                         {QStringLiteral("VAR"), l.variazione ? QStringLiteral("S") : QStringLiteral(" ")},
                         {QStringLiteral("DESCRITTIVA"), descrittiva ? QStringLiteral("S") : QStringLiteral(" ")},
                         {QStringLiteral("CAM"), NullSeZero(l.idCameriere, true)}});
    }
}

} // namespace variz
