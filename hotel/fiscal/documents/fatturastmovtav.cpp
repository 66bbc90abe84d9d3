#include "common/core/clock.h"
#include "common/db/connection.h"
#include "common/services/tstmovcardinfo.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/scritturasql.h"
#include "hotel/fiscal/documents/transazionedocumento.h"

namespace variz {

namespace {

// The dish's VAT-rate id: its own, else that of its category's charge heading.
Variant AliquotaPiatto(TTransazioneDocumento& tx, int piatto)
{
    const Variant propria = Letto(tx, QStringLiteral("SELECT IDALIQUOTAIVA FROM PIATTI WHERE CODICE = :P"), piatto);
    if (!propria.isNull() && propria.toInt() > 0)
        return propria;
    const Variant voce = Letto(tx, QStringLiteral("SELECT v.IDALIQUOTAIVA FROM PIATTI p JOIN CPIATTI c ON "
                                                  "c.CODICE = p.CATEGORIA JOIN VOC v ON v.CODICE = c.VOCEADD "
                                                  "WHERE p.CODICE = :P"),
                               piatto);
    return voce.isNull() || voce.toInt() <= 0 ? Variant::null() : voce;
}

} // namespace

void TFattura::AggiornaStMovTav(TTransazioneDocumento& tx, const TArgomentiStMovTav& a,
                                std::unique_ptr<TStMovCardInfo> stMovCardInfo)
{
    const TImpostazioniDocumenti& imp = tx.impostazioni();
    const TStMovCardInfo card = stMovCardInfo ? *stMovCardInfo : TStMovCardInfo();
    stMovCardInfo.reset();

    if (a.piatto != 0 && (a.piatto == imp.codpiatto_RecuperoRomana || a.piatto == imp.artQuotaCSepAuto))
        return;
    if (a.compPiattoMix && imp.abilitaPiattiMix && !a.variazione)
        return;
    if (!(imp.storicomovimrist == 1 || (imp.storicomovimrist == 2 && tipo != tdProforma)))
        return;

    QString tipodoc = Gettipodocumento();
    if (tipodoc == QStringLiteral("P") && tx.archivioAlternativo())
        tipodoc = QStringLiteral("Q");

    TDateTime adesso = Time();
    const TDateTime arrivo = TimeOf(a.ora_arrivo);
    if (arrivo > adesso)
        adesso += 1;

    Variant codcli = Variant::null();
    if (card.HasCliente())
        codcli = card.Cliente();
    else if (beauty && a.clienteBeauty > 0)
        codcli = a.clienteBeauty;
    else if (a.cod_cliente_conto >= 1)
        codcli = a.cod_cliente_conto;
    Variant codagenzia = Variant::null();
    if (card.HasAgenzia())
        codagenzia = card.Agenzia();
    else if (a.cod_agenzia_conto >= 1)
        codagenzia = a.cod_agenzia_conto;

    int listino = a.listinoTavolo;
    if (card.Codice() != -1) {
        const std::vector<Variant>& r = tx.Cerca(QStringLiteral("SELECT LISTINO FROM TESSERE WHERE TCODE = :C"),
                                                 Variant(card.Codice()));
        if (!r.empty())
            listino = r[0].isNull() ? 0 : r[0].toInt();
    }

    Variant idAliquota = Variant::null();
    if (a.piatto > 0)
        idAliquota = a.aliquotaIva == Currency::fromUnits(-1) ? AliquotaPiatto(tx, a.piatto) : IdAliquota(tx, a.aliquotaIva);

    Variant sconto = Variant::null();
    if (a.omaggio) {
        if (a.prezzo != Currency())
            sconto = Currency::fromDouble(a.quant * a.prezzo.toDouble());
    } else if (a.scontoRipartito != Currency()) {
        sconto = a.scontoRipartito;
    }

    const bool perTavolo = a.tav < 0;
    EseguiScrittura(
        tx, QStringLiteral("STMOVTAV"),
        QStringLiteral("INSERT INTO STMOVTAV (TIPODOC, NUMDOC, DATADOC, TAVOLO, PIATTO, PREZZO, DESCRIZIONE, UNMIS, QUANT, "
                       "IDCAMERIERE, ORAARRIVO, DURATA, MOVCARD, CODCLI, CODAGENZIA, CODTESSERA, CONTABILIZZAPROFORMA, "
                       "AZIONETRIGGER, IDCENTRORICAVO, IDSETTORE, IDALIQUOTAIVA, SCONTORIPARTITO, DATAORACOMANDA, "
                       "IDPRZPIENISSIMO, KSQORDERID, IDPRZTLR, IDSEDE, SUFFISSO, IDSEZIONALE, TIPOASPORTO, EXTERNALRIDERID, "
                       "ORDERSOURCE, NOTE, EXTERNALID, CHANNELDESCRIPTION, DELIVERECTPHONEACCESSCODE, CHANNELORDERDISPLAYID, "
                       "CHANNELORDERID, DELIVERECTORDERID, DELIVERECTORDERSTATUS, UTENTE, LISTINO, IDMOTIVAZIONESCONTO) VALUES (:TIPODOC, :NUMDOC, "
                       ":DATADOC, :TAVOLO, :PIATTO, :PREZZO, :DESCR, :UNMIS, :QUANT, :CAM, :ARRIVO, :DURATA, :MOVCARD, "
                       ":CODCLI, :CODAG, :TESSERA, :CONTPROF, :AZIONE, :CENTRO, :SETTORE, :ALIQ, :SCONTO, :COMANDA, "
                       ":PIENISSIMO, :KSQ, :TLR, :SEDE, :SUFFISSO, :SEZIONALE, :ASPORTO, :RIDER, :SOURCE, :NOTE, :EXTID, "
                       ":CHDESCR, :PHONE, :CHDISPLAY, :CHORDER, :DLVORDER, :DLVSTATUS, :UTENTE, :LISTINO, :MOTIVO)"),
        {{QStringLiteral("TIPODOC"), tipodoc},
         {QStringLiteral("NUMDOC"), num},
         {QStringLiteral("DATADOC"), Variant::fromDateTime(DateOf(data))},
         {QStringLiteral("TAVOLO"), a.tav},
         {QStringLiteral("PIATTO"), a.piatto},
         {QStringLiteral("PREZZO"), a.prezzo},
         {QStringLiteral("DESCR"), NullSeVuoto(a.descr.left(30))},
         {QStringLiteral("UNMIS"), NullSeVuoto(a.unmis.left(2))},
         {QStringLiteral("QUANT"), a.reso ? -a.quant : a.quant},
         {QStringLiteral("CAM"), a.idcameriere},
         {QStringLiteral("ARRIVO"), Variant::fromDateTime(arrivo)},
         {QStringLiteral("DURATA"), Variant::fromDateTime(adesso - arrivo)},
         {QStringLiteral("MOVCARD"), card.HasMovCardId() ? Variant(card.MovCardId()) : Variant::null()},
         {QStringLiteral("CODCLI"), codcli},
         {QStringLiteral("CODAG"), codagenzia},
         {QStringLiteral("TESSERA"), card.HasCodice() ? Variant(card.Codice()) : Variant::null()},
         {QStringLiteral("CONTPROF"), (tipo == tdProforma && imp.contabilizzaProforme) ? 1 : 0},
         {QStringLiteral("AZIONE"), imp.centriricavo ? 1 : 2},
         {QStringLiteral("CENTRO"), NullSeZero(a.idCentroRicavo, true)},
         {QStringLiteral("SETTORE"), NullSeZero(imp.idSettore, true)},
         {QStringLiteral("ALIQ"), idAliquota},
         {QStringLiteral("SCONTO"), sconto},
         {QStringLiteral("COMANDA"), a.dataOraComanda == 0 ? Variant::null() : Variant::fromDateTime(a.dataOraComanda)},
         {QStringLiteral("PIENISSIMO"), NullSeZero(a.idPrzPienissimo)},
         {QStringLiteral("KSQ"), NullSeZero(a.ksqOrderId)},
         {QStringLiteral("TLR"), NullSeZero(a.idPrzTLR)},
         {QStringLiteral("SEDE"), NullSeZero(a.idSede)},
         {QStringLiteral("SUFFISSO"), NullSeVuoto(suffix.left(2))},
         {QStringLiteral("SEZIONALE"), NullSeZero(sezionale, true)},
         {QStringLiteral("ASPORTO"), tipoAsporto >= 0 ? Variant(tipoAsporto) : Variant::null()},
         {QStringLiteral("RIDER"), perTavolo ? Variant(a.externalRiderId ? QStringLiteral("S") : QStringLiteral(" ")) : Variant::null()},
         {QStringLiteral("SOURCE"), perTavolo ? Variant(a.orderSource) : Variant::null()},
         {QStringLiteral("NOTE"), NullSeVuoto(a.note)},
         {QStringLiteral("EXTID"), NullSeVuoto(a.externalId.left(50))},
         {QStringLiteral("CHDESCR"), NullSeVuoto(a.channelDescription.left(50))},
         {QStringLiteral("PHONE"), NullSeVuoto(a.deliverectPhoneAccessCode.left(50))},
         {QStringLiteral("CHDISPLAY"), NullSeVuoto(a.channelOrderDisplayId.left(50))},
         {QStringLiteral("CHORDER"), NullSeVuoto(a.channelOrderId.left(50))},
         {QStringLiteral("DLVORDER"), NullSeVuoto(a.deliverectOrderId.left(50))},
         {QStringLiteral("DLVSTATUS"), a.deliverectOrderStatus == -1 ? Variant::null() : Variant(a.deliverectOrderStatus)},
         {QStringLiteral("UTENTE"), NullSeVuoto(tx.impostazioni().utente.left(12))},
         {QStringLiteral("LISTINO"), listino >= 1 ? Variant(listino) : Variant::null()},
         {QStringLiteral("MOTIVO"), a.cod_mot_sconto == -1 ? Variant::null() : Variant(a.cod_mot_sconto)}});
}

} // namespace variz
