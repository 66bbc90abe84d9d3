#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/scritturasql.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/settings/company/azienda.h"

namespace variz {

namespace {

// An amount with two decimals (rounded half away from zero) and the given separator.
QString Importo2(Currency value, QChar separatore)
{
    int64_t raw = value.raw();
    const bool negative = raw < 0;
    if (negative)
        raw = -raw;
    const int64_t cents = (raw + 50) / 100;
    QString s = QString::number(cents / 100) + separatore + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    return (negative && cents != 0) ? u'-' + s : s;
}

// A field of a "~"-separated record: a "~" inside it would shift every field after it.
QString Campo(const Variant& v)
{
    QString s = v.isNullOrUnassigned() ? QString() : v.toString();
    s.replace(u'~', u' ');
    return s;
}

QString DatiAnagrafica(TTransazioneDocumento& tx, const QString& sql, int codice, bool agenzia)
{
    Cursor cur(tx.connection(), sql, &tx.transaction());
    cur.setParam(QStringLiteral("CODICE"), Variant(codice));
    cur.open();
    if (cur.eof())
        return QString();
    QStringList f;
    f << QString::number(codice);
    if (agenzia) {
        f << Campo(cur.field(QStringLiteral("RAGSOC")));
    } else {
        f << Campo(Variant((cur.field(QStringLiteral("COGNOME")).toString() + u' ' +
                            cur.field(QStringLiteral("NOME")).toString()).trimmed()));
    }
    f << Campo(cur.field(QStringLiteral("INDIRIZZO"))) << Campo(cur.field(QStringLiteral("CAP")))
      << Campo(cur.field(QStringLiteral("CITTA"))) << Campo(cur.field(QStringLiteral("PROVINCIA")))
      << Campo(cur.field(QStringLiteral("PARTIVA"))).trimmed() << Campo(cur.field(QStringLiteral("TELEFONO")))
      << Campo(cur.field(QStringLiteral("TELEFAX"))) << Campo(cur.field(QStringLiteral("NAZIONE")))
      << Campo(cur.field(QStringLiteral("CODFISC")));
    cur.close();
    return f.join(u'~');
}

} // namespace

QString TFattura::GetDatiClienteECR(TTransazioneDocumento& tx, int codice)
{
    return DatiAnagrafica(tx, QStringLiteral("SELECT COGNOME, NOME, INDIRIZZO, CAP, CITTA, PROVINCIA, CODFISC, TELEFONO, "
                                             "TELEFAX, PARTIVA, NAZIONE FROM CLIENTI WHERE CODICE = :CODICE"),
                          codice, false);
}

QString TFattura::GetDatiAgenziaECR(TTransazioneDocumento& tx, int codice)
{
    return DatiAnagrafica(tx, QStringLiteral("SELECT RAGSOC, INDIRIZZO, CAP, CITTA, PROVINCIA, PARTIVA, TELEFONO, "
                                             "TELEFAX, NAZIONE, CODFISC FROM AGENZIE WHERE CODICE = :CODICE"),
                          codice, true);
}

QString TFattura::RecordContabile(TTransazioneDocumento& tx, int codMovFisc, const TArgomentiMovFisc& a)
{
    const QChar sep = tx.impostazioni().formato.DecimalSeparator;
    const int segno = Segno(a.reso);
    auto imp = [&](Currency c) { return Importo2(c * segno, sep); };

    QStringList f;
    f << QString::number((a.docOrlevo || ristorante) ? 2 : 1);
    f << FormatDateTime(QStringLiteral("ddmmyyyy"), data, tx.impostazioni().formato);
    f << (suffix.isEmpty() ? QString::number(num) : QString::number(num) + u'/' + suffix);
    f << Gettipodocumento();
    f << imp(tipo == tdProforma ? totale : pagato);
    f << imp(nonpagato + totbuoni);
    f << QString::number(tipocliente == tcAgenzia ? a.codClienteAgenzia : 0);
    for (int i = 1; i <= TImportiIva::Slots; ++i)
        f << imp(imponibile[i]) << imp(iva[i]);
    QString record = f.join(u'~') + a.moreContab;

    if (tipo == tdFattura || (tipo == tdRicevuta && nonpagato + totbuoni > Currency())) {
        record += u'~';
        record += tipocliente == tcAgenzia ? GetDatiAgenziaECR(tx, a.codClienteAgenzia)
                                           : GetDatiClienteECR(tx, a.codClienteAgenzia);
        if (tipo == tdFattura)
            record += notaCredito ? QStringLiteral("~N") : QStringLiteral("~F");
        else
            record += u'~';
        record += u'~' + QString::number(codMovFisc);
    }
    return record;
}

int TFattura::AggiornaMovFisc(TTransazioneDocumento& tx, const TArgomentiMovFisc& a)
{
    const TImpostazioniDocumenti& imp = tx.impostazioni();
    const int segno = Segno(a.reso);
    const TDateTime adesso = Now();

    SqlParamMap p;
    QStringList cols;
    auto set = [&](const QString& col, const Variant& v) {
        cols << col;
        p.insert(col, v);
    };
    // The document's external unique code, or the next of MOVFISC_CODICE_GEN (the key's
    // trigger) returned by the insert.
    if (FExternalUniqueId_Codice > 0)
        set(QStringLiteral("CODICE"), FExternalUniqueId_Codice);
    set(QStringLiteral("TIPO"), LetteraMovFisc(tipo, a.confermato, a.contabilizzaScontrini));
    set(QStringLiteral("NUMERO"), num);
    set(QStringLiteral("DATA"), Variant::fromDateTime(DateOf(data)));
    set(QStringLiteral("SUFFISSO"), NullSeVuoto(suffix.left(2)));
    set(QStringLiteral("TIPOPAG"), NullSeVuoto(a.tipoPag.left(1)));
    if (tipocliente == tcPrivato || tipocliente == tcAgenzia) {
        set(QStringLiteral("TIPOCLI"), tipocliente == tcPrivato ? QStringLiteral("P") : QStringLiteral("A"));
        set(QStringLiteral("CODCLI"), a.codClienteAgenzia);
    } else {
        set(QStringLiteral("TIPOCLI"), Variant::null());
        set(QStringLiteral("CODCLI"), Variant::null());
    }
    set(QStringLiteral("TOTALE"), totale * segno);
    for (int i = 1; i <= TImportiIva::Slots; ++i) {
        set(QStringLiteral("IMPO%1").arg(i), imponibile[i] * segno);
        set(QStringLiteral("IVA%1").arg(i), iva[i] * segno);
        set(QStringLiteral("OMAG%1").arg(i), omaggio[i] * segno);
    }
    set(QStringLiteral("CAMERA"), NullSeZero(a.num_cam));
    set(QStringLiteral("SOSPESO"), nonpagato * segno);
    set(QStringLiteral("IDCAMERIERE"), NullSeZero(a.cameriere));
    set(QStringLiteral("UTENTE"), NullSeVuoto(imp.utente.left(12)));
    set(QStringLiteral("DALLE"), Variant::fromDateTime(a.dalle == 0 ? adesso : a.dalle));
    const TDateTime alle = a.alle == 0 ? adesso : a.alle;
    set(QStringLiteral("ALLE"), Variant::fromDateTime(alle));
    set(QStringLiteral("IDSETTORE"), NullSeZero(imp.idSettore, true));
    set(QStringLiteral("DOCORLEVO"), a.docOrlevo ? QStringLiteral("S") : QStringLiteral(" "));
    set(QStringLiteral("MAGAZZINO"), NullSeZero(imp.magazzinoScarico, true));
    set(QStringLiteral("IDSEZIONALE"), NullSeZero(sezionale, true));
    set(QStringLiteral("SPLITPAYMENT"), splitPayment ? QStringLiteral("S") : QStringLiteral(" "));
    set(QStringLiteral("NOTE"), NullSeVuoto(FNoteFattura.left(50)));
    set(QStringLiteral("FLAG_EMESSOTAXFREE"), QStringLiteral(" "));
    set(QStringLiteral("CODTESSERA"), NullSeZero(a.codTessera));
    if (fiscalReceiptNumber > 0) {
        set(QStringLiteral("SCONTRINORT"), QStringLiteral("%1-%2").arg(ZReportNumber, 4, 10, QLatin1Char('0'))
                                              .arg(fiscalReceiptNumber, 4, 10, QLatin1Char('0')));
        set(QStringLiteral("NRSCONTRINOECR"), fiscalReceiptNumber);
    }
    set(QStringLiteral("MATRICOLART"), NullSeVuoto(matricolaRT.left(11)));
    set(QStringLiteral("SEZIONE"), FSezione >= 0 ? Variant(FSezione) : Variant::null());
    set(QStringLiteral("IDDOCUMENTO"), NullSeVuoto(FIdDocumento.left(20)));
    set(QStringLiteral("CODICECUP"), NullSeVuoto(FCodiceCUP.left(15)));
    set(QStringLiteral("CODICECIG"), NullSeVuoto(FCodiceCIG.left(15)));
    set(QStringLiteral("RIFAMMINISTRAZIONE"), NullSeVuoto(FRifAmministrazione.left(15)));
    set(QStringLiteral("ALLEGATI"), FAllegati ? QStringLiteral("S") : QStringLiteral(" "));
    set(QStringLiteral("TIPOFATTURA"), NullSeVuoto(tipoFattura.left(1)));
    if (tipoAsporto >= 0) {
        set(QStringLiteral("TIPOASPORTO"), tipoAsporto);
        set(QStringLiteral("KSQORDERID"), NullSeZero(a.ksqOrderId));
        set(QStringLiteral("EXTERNALRIDERID"), a.externalRiderId ? QStringLiteral("S") : QStringLiteral(" "));
        set(QStringLiteral("ORDERSOURCE"), a.orderSource);
    }
    set(QStringLiteral("PROMOCODE"), NullSeVuoto(a.promoCode.left(50)));
    set(QStringLiteral("DIGITALTICKETURL"), NullSeVuoto(a.digitalTicketUrl.left(255)));
    set(QStringLiteral("ALIASNBRDOCUMENT"), NullSeVuoto(a.documentTypeExternalAlias.left(10)));
    set(QStringLiteral("IDNBRWAREHOUSECAUSE"), NullSeZero(a.warehouseCauseId));
    set(QStringLiteral("GOODSTOTAL"), a.goodsTotal);
    set(QStringLiteral("IDSEDE"), NullSeZero(a.idSede));
    set(QStringLiteral("IDPRZTLR"), NullSeZero(a.idPrzTLR));
    set(QStringLiteral("IDSCONTRINOFATTURATO"), NullSeZero(a.idScontrino, true));
    if (!a.deliverectOrderId.isEmpty()) {
        set(QStringLiteral("CHANNELDESCRIPTION"), NullSeVuoto(a.channelDescription.left(50)));
        set(QStringLiteral("DELIVERECTPHONEACCESSCODE"), NullSeVuoto(a.deliverectPhoneAccessCode.left(50)));
        set(QStringLiteral("CHANNELORDERDISPLAYID"), NullSeVuoto(a.channelOrderDisplayId.left(50)));
        set(QStringLiteral("CHANNELORDERID"), NullSeVuoto(a.channelOrderId.left(50)));
        set(QStringLiteral("DELIVERECTORDERID"), a.deliverectOrderId.left(50));
        set(QStringLiteral("DELIVERECTORDERSTATUS"), a.deliverectOrderStatus);
    }
    set(QStringLiteral("INVIATONBR"), QStringLiteral(" "));
    set(QStringLiteral("POSTAZIONE"), NullSeVuoto(imp.postazione.left(32)));

    QStringList markers;
    for (const QString& c : cols)
        markers << u':' + c;
    const int codice = EseguiScrittura(tx, QStringLiteral("MOVFISC"),
                                       QStringLiteral("INSERT INTO MOVFISC (%1) VALUES (%2) RETURNING CODICE")
                                           .arg(cols.join(QStringLiteral(", ")), markers.join(QStringLiteral(", "))),
                                       p)
                           .toInt();
    FLastIdMovFisc = codice;
    FAlleMovFisc = alle;
    if (tipo == tdScontrino && stampaScontrinoFattura)
        fiscalReceiptId = codice;

    const bool contabile = tipo == tdRicevuta || tipo == tdFattura || tipo == tdProforma || tipo == tdScontrino;
    if (a.confermato && contabile && a.contabilizzaScontrini && tx.azienda().settings().export_contab)
        tx.EsportaContabilita(RecordContabile(tx, codice, a));
    return codice;
}

} // namespace variz
