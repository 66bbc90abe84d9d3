// Opening a table booking, take-away or delivery order (PRZRIST), its link to the open table,
// and the compaction of its dish lines.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_valori.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include <cmath>

namespace variz {

using namespace rist;

namespace {


Variant testoONull(const QString& s)
{
    return s.isEmpty() ? Variant::null() : Variant(s);
}

// Goods sold by weight or volume are never merged.
bool isUnitaMisuraPeso(const QString& unmis)
{
    const QString u = unmis.trimmed().toLower();
    return u == u"g" || u == u"hg" || u == u"kg" || u == u"l" || u == u"lt" || u == u"**";
}

} // namespace

void TdmRist::apri_prenotaz(TDatiPrenotazRist& d)
{
    const QString pendingRule = QStringLiteral(
        "  PENDING = :PENDING, TIPOPAG = :TIPOPAG,\n"
        "  TMPTAVOLO = CASE WHEN :PEND = 1 THEN CASE WHEN :TAVPRE >= 1 THEN CAST(:TAVPRE AS SMALLINT) END\n"
        "                   WHEN :TAVPRE <> 0 AND :IDTLR = 0 THEN CAST(:TAVPRE AS SMALLINT) ELSE TMPTAVOLO END,\n"
        "  CITTA = COALESCE(:CITTA, CITTA), INDIRIZZO = COALESCE(:INDIRIZZO, INDIRIZZO), CAP = COALESCE(:CAP, CAP),\n"
        "  PROMOCODE = COALESCE(:PROMOCODE, PROMOCODE),\n"
        "  DISCOUNTVALUE = COALESCE(:DISCOUNTVALUE, DISCOUNTVALUE),\n"
        "  DISCOUNTPERCENTAGE = COALESCE(:DISCOUNTPERCENTAGE, DISCOUNTPERCENTAGE),\n"
        "  EXTERNALRIDERID = :RIDER, ORDERSOURCE = :ORDERSOURCE, KSQORDERID = COALESCE(:KSQ, KSQORDERID),\n"
        "  DELIVERECTPHONEACCESSCODE = CASE WHEN :DLV = 1 THEN CAST(:DLVPHONE AS VARCHAR(50)) ELSE DELIVERECTPHONEACCESSCODE END,\n"
        "  DELIVERECTORDERID = CASE WHEN :DLV = 1 THEN CAST(:DLVORDER AS VARCHAR(50)) ELSE DELIVERECTORDERID END,\n"
        "  DELIVERECTORDERSTATUS = CASE WHEN :DLV = 1 THEN CAST(:DLVSTATUS AS SMALLINT) ELSE DELIVERECTORDERSTATUS END,\n"
        "  CHANNELDESCRIPTION = CASE WHEN :CHN = 1 THEN CAST(:CHNDESC AS VARCHAR(50)) ELSE CHANNELDESCRIPTION END,\n"
        "  CHANNELORDERDISPLAYID = CASE WHEN :CHN = 1 THEN CAST(:CHNDISPLAY AS VARCHAR(50)) ELSE CHANNELORDERDISPLAYID END,\n"
        "  CHANNELORDERID = CASE WHEN :CHN = 1 THEN CAST(:CHNORDER AS VARCHAR(50)) ELSE CHANNELORDERID END\n");
    auto bindScrittura = [&](Statement& st) {
        st.setParam(QStringLiteral("PENDING"), d.pending ? QStringLiteral("S") : QStringLiteral(" "));
        st.setParam(QStringLiteral("PEND"), d.pending ? 1 : 0);
        st.setParam(QStringLiteral("TIPOPAG"), d.tipoPag);
        st.setParam(QStringLiteral("TAVPRE"), d.tavoloPrenotaz);
        st.setParam(QStringLiteral("IDTLR"), d.idPrzTLR);
        st.setParam(QStringLiteral("CITTA"), testoONull(d.citta));
        st.setParam(QStringLiteral("INDIRIZZO"), testoONull(d.indirizzo));
        st.setParam(QStringLiteral("CAP"), testoONull(d.cap));
        st.setParam(QStringLiteral("PROMOCODE"), testoONull(d.promoCode));
        st.setParam(QStringLiteral("DISCOUNTVALUE"), d.discountValue == Currency() ? Variant::null() : Variant(d.discountValue));
        st.setParam(QStringLiteral("DISCOUNTPERCENTAGE"),
                    d.discountPercentage == Currency() ? Variant::null() : Variant(d.discountPercentage));
        st.setParam(QStringLiteral("RIDER"), QString::number(d.externalRiderId).left(1));
        st.setParam(QStringLiteral("ORDERSOURCE"), d.orderSource);
        st.setParam(QStringLiteral("KSQ"), d.KSQOrderId ? Variant(d.KSQOrderId) : Variant::null());
        const bool dlv = !d.deliverectOrderId.isEmpty();
        st.setParam(QStringLiteral("DLV"), dlv ? 1 : 0);
        st.setParam(QStringLiteral("DLVPHONE"), d.deliverectPhoneAccessCode);
        st.setParam(QStringLiteral("DLVORDER"), d.deliverectOrderId);
        st.setParam(QStringLiteral("DLVSTATUS"), d.deliverectOrderStatus);
        st.setParam(QStringLiteral("CHN"), dlv && !d.channelOrderId.isEmpty() ? 1 : 0);
        st.setParam(QStringLiteral("CHNDESC"), d.channelDescription);
        st.setParam(QStringLiteral("CHNDISPLAY"), d.channelOrderDisplayId);
        st.setParam(QStringLiteral("CHNORDER"), d.channelOrderId);
    };

    if (d.codpre == 0 && d.idPrzTLR != 0) {
        Statement st(DBAzienda(), QStringLiteral("SELECT FIRST 1 CODICE FROM PRZRIST WHERE IDPRZTLR = :ID ORDER BY CODICE"), &trTavoli());
        st.setParam(QStringLiteral("ID"), d.idPrzTLR);
        st.execute();
        if (st.hasRow()) {
            // A reservation imported again updates its booking; dates, persons and colour stay.
            d.codpre = Intero(st.field(0));
            bloccaPrenotazione(d.codpre);
            Statement up(DBAzienda(),
                         QStringLiteral("UPDATE PRZRIST SET DATAINS = :ADESSO, CODCLI = :CODCLI, TIPO = :TIPO, CODCAM = :CODCAM,\n"
                                        "  LISTINO = :LISTINO, NOTE = :NOTE,\n")
                             + pendingRule + QStringLiteral("WHERE CODICE = :CODICE"),
                         &trTavoli());
            bindScrittura(up);
            up.setParam(QStringLiteral("CODCLI"), d.codcli);
            up.setParam(QStringLiteral("TIPO"), d.tipo);
            up.setParam(QStringLiteral("CODCAM"), d.codcam);
            up.setParam(QStringLiteral("LISTINO"), d.listino);
            up.setParam(QStringLiteral("NOTE"), d.note.left(250));
            up.setParam(QStringLiteral("ADESSO"), Variant::fromDateTime(Now()));
            up.setParam(QStringLiteral("CODICE"), d.codpre);
            up.execute();
        }
    } else if (d.codpre != 0) {
        bloccaPrenotazione(d.codpre);
        Statement st(DBAzienda(),
                     QStringLiteral("SELECT CODCLI, TIPO, DATAINIZIO, DATAFINE, CODCAM, LISTINO, NOTE, PERSONE, COLORE,\n"
                                    "  DISCOUNTVALUE, DISCOUNTPERCENTAGE, PROMOCODE, EXTERNALRIDERID, ORDERSOURCE, KSQORDERID,\n"
                                    "  IDPRZTLR, EXTERNALID, DELIVERECTPHONEACCESSCODE, DELIVERECTORDERID, DELIVERECTORDERSTATUS,\n"
                                    "  CHANNELDESCRIPTION, CHANNELORDERDISPLAYID, CHANNELORDERID\n"
                                    "FROM PRZRIST WHERE CODICE = :CODICE"),
                     &trTavoli());
        st.setParam(QStringLiteral("CODICE"), d.codpre);
        st.execute();
        if (!st.hasRow())
            throw Exception(QStringLiteral("Prenotazione non trovata"));
        d.codcli = Intero(st.field(0));
        d.tipo = Intero(st.field(1));
        d.datainizio = st.field(2).isNull() ? 0 : st.field(2).toDateTime();
        d.datafine = st.field(3).isNull() ? 0 : st.field(3).toDateTime();
        d.codcam = Intero(st.field(4));
        d.listino = Intero(st.field(5));
        d.note = Testo(st.field(6));
        d.persone = Intero(st.field(7));
        d.colore = Intero(st.field(8));
        d.discountValue = Importo(st.field(9));
        d.discountPercentage = Importo(st.field(10));
        d.promoCode = Testo(st.field(11));
        d.externalRiderId = Testo(st.field(12)).trimmed().toInt();
        d.orderSource = Intero(st.field(13));
        d.KSQOrderId = Intero(st.field(14));
        d.idPrzTLR = st.field(15).isNull() ? 0 : Intero64(st.field(15));
        d.externalId = Testo(st.field(16));
        d.deliverectPhoneAccessCode = Testo(st.field(17));
        d.deliverectOrderId = Testo(st.field(18));
        d.deliverectOrderStatus = Intero(st.field(19));
        d.channelDescription = Testo(st.field(20));
        d.channelOrderDisplayId = Testo(st.field(21));
        d.channelOrderId = Testo(st.field(22));
    }
    if (d.codpre == 0) {
        Statement gen(DBAzienda(), QStringLiteral("SELECT GEN_ID(PRZRIST_CODICE_GEN, 1) FROM RDB$DATABASE"), &trTavoli());
        gen.execute();
        d.codpre = Intero(gen.field(0));
        Statement ins(DBAzienda(),
                      QStringLiteral("INSERT INTO PRZRIST (CODICE, DATAINS, CODCLI, TIPO, DATAINIZIO, DATAFINE, CODCAM, LISTINO,\n"
                                     "  NOTE, PERSONE, COLORE, PENDING, IDPRZTLR, EXTERNALID, LOCKEDBY, LOCKOWNER)\n"
                                     "VALUES (:CODICE, :ADESSO, :CODCLI, :TIPO, :DATAINIZIO, :DATAFINE, :CODCAM, :LISTINO,\n"
                                     "  :NOTE, :PERSONE, :COLORE, ' ', :IDPRZTLR, :EXTERNALID, :UTENTE, :PROPRIETARIO)"),
                      &trTavoli());
        ins.setParam(QStringLiteral("CODICE"), d.codpre);
        ins.setParam(QStringLiteral("ADESSO"), Variant::fromDateTime(Now()));
        ins.setParam(QStringLiteral("CODCLI"), d.codcli);
        ins.setParam(QStringLiteral("TIPO"), d.tipo);
        ins.setParam(QStringLiteral("DATAINIZIO"), Variant::fromDateTime(d.datainizio));
        ins.setParam(QStringLiteral("DATAFINE"), Variant::fromDateTime(d.datafine));
        ins.setParam(QStringLiteral("CODCAM"), d.codcam);
        ins.setParam(QStringLiteral("LISTINO"), d.listino);
        ins.setParam(QStringLiteral("NOTE"), d.note.left(250));
        ins.setParam(QStringLiteral("PERSONE"), d.persone);
        ins.setParam(QStringLiteral("COLORE"), d.colore);
        ins.setParam(QStringLiteral("IDPRZTLR"), d.idPrzTLR ? Variant(d.idPrzTLR) : Variant::null());
        ins.setParam(QStringLiteral("EXTERNALID"), testoONull(d.externalId));
        ins.setParam(QStringLiteral("UTENTE"), utenteBlocco());
        ins.setParam(QStringLiteral("PROPRIETARIO"), proprietarioBlocco());
        ins.execute();
        Statement up(DBAzienda(),
                     QStringLiteral("UPDATE PRZRIST SET\n") + pendingRule + QStringLiteral("WHERE CODICE = :CODICE"), &trTavoli());
        bindScrittura(up);
        up.setParam(QStringLiteral("CODICE"), d.codpre);
        up.execute();
    }
    apriSeChiuso(tbPrzRist);
    tbPrzRist.refresh();
    tbPrzRist.locate(QStringLiteral("CODICE"), {Variant(d.codpre)});
    filtraMovPrenotaz(d.codpre);
    FPrenotazCorrente = d.codpre;
}

void TdmRist::imposta_prenotaz_tavolo(int tavolo, int idprz)
{
    filtraMovTav(tavolo);
    if (!tbTavoli.isOpen() || tbTavoli.isEmpty())
        return;
    const int codice = tbTavoli[QStringLiteral("CODICE")].asInteger();
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET IDPRENOTAZ = :IDPRZ WHERE CODICE = :CODICE"),
              {{QStringLiteral("IDPRZ"), idprz}, {QStringLiteral("CODICE"), codice}});
    posizionaTavolo(codice);
}

void TdmRist::eliminaMovimentoPrenotaz(int id)
{
    eseguiSql(QStringLiteral("DELETE FROM PRZRISTMOV WHERE IDMOVCOLLEG = :ID OR IDMOVMENU = :ID OR ID = :ID"),
              {{QStringLiteral("ID"), id}});
}

void TdmRist::compatta_movimenti_prenotaz()
{
    if (FPrenotazCorrente < 0)
        return;
    Statement pre(DBAzienda(), QStringLiteral("SELECT LOCKEDBY FROM PRZRIST WHERE CODICE = :CODICE"), &trTavoli());
    pre.setParam(QStringLiteral("CODICE"), FPrenotazCorrente);
    pre.execute();
    if (!pre.hasRow() || Testo(pre.field(0)).trimmed().isEmpty())
        return;

    struct Riga
    {
        int id;
        int piatto;
        QString descr;
        Currency prezzo;
        double quant;
        QString unmis;
        bool accorpato = false;
        bool comppiattomix = false;
        bool mainpmix = false;
    };
    const bool soloTotali = PostazioneTesto(QStringLiteral("R_BETA_SALTAACCORPAMENTI")).compare(u"si", Qt::CaseInsensitive) == 0;
    const bool mix = AziendaBool(QStringLiteral("R_AbilitaPiattiMIX"), false);
    const bool nonRaggruppare = PostazioneBool(QStringLiteral("R_DisabilitaRaggruppaPiatti"), false);

    Cursor cur(DBAzienda(),
               QStringLiteral("SELECT M.ID, M.PIATTO, M.DESCRIZIONE, M.PREZZO, M.QUANT, M.UNMIS, M.IDMOVCOLLEG, M.IDMOVMENU,\n"
                              "  M.IDPIATTOMIX, P.MODPIATTIMIX, P.DISHWEIGHT, C.TOTASP\n"
                              "FROM PRZRISTMOV M LEFT JOIN PIATTI P ON P.CODICE = M.PIATTO\n"
                              "  LEFT JOIN CPIATTI C ON C.CODICE = P.CATEGORIA\n"
                              "WHERE M.CODPRE = :CODPRE ORDER BY M.ID"),
               &trTavoli());
    cur.setParam(QStringLiteral("CODPRE"), FPrenotazCorrente);
    std::vector<Riga> righe;
    int totPiatti = 0;
    int totPeso = 0;
    bool nessunaRiga = true;
    auto escludi = [&](const Variant& id, bool primo) {
        if (id.isNull())
            return;
        for (Riga& r : righe) {
            if (primo || r.id == id.toInt()) {
                r.id = -1;
                return;
            }
        }
    };
    for (cur.open(); !cur.eof(); cur.next()) {
        nessunaRiga = false;
        const Variant colleg = cur.field(6);
        const Variant menu = cur.field(7);
        const bool variazione = !colleg.isNull() && colleg.toInt() > 0;
        const bool componente = !menu.isNull() && menu.toInt() > 0;
        if (variazione || componente) {
            if (!soloTotali) {
                if (variazione)
                    escludi(colleg, false);
                else
                    escludi(menu, nonRaggruppare);
            }
            continue;
        }
        const double quant = Reale(cur.field(4));
        if (Testo(cur.field(11)) == u"S") {
            totPiatti += int(std::nearbyint(quant));
            const int peso = Intero(cur.field(10));
            totPeso += int(std::nearbyint(peso != 0 ? quant * peso : quant));
        }
        if (soloTotali)
            continue;
        Riga r{Intero(cur.field(0)), Intero(cur.field(1)), Testo(cur.field(2)), Importo(cur.field(3)), quant,
               Testo(cur.field(5))};
        r.comppiattomix = Intero(cur.field(8)) > 0;
        r.mainpmix = Intero(cur.field(9)) > 0;
        righe.push_back(r);
    }
    cur.close();
    if (nessunaRiga)
        return;

    if (!soloTotali) {
        auto unibile = [&](const Riga& r) {
            return r.id != -1 && !isUnitaMisuraPeso(r.unmis) && !(mix && (r.comppiattomix || r.mainpmix));
        };
        for (size_t i = 0; i < righe.size(); ++i) {
            if (!unibile(righe[i]))
                continue;
            for (size_t k = i + 1; k < righe.size(); ++k) {
                Riga& b = righe[k];
                if (!unibile(b) || b.piatto != righe[i].piatto || b.descr != righe[i].descr || b.prezzo != righe[i].prezzo)
                    continue;
                righe[i].quant += b.quant;
                righe[i].accorpato = true;
                eseguiSql(QStringLiteral("DELETE FROM PRZRISTMOV WHERE ID = :ID"), {{QStringLiteral("ID"), b.id}});
                b.id = -1;
            }
        }
        for (const Riga& r : righe) {
            if (!r.accorpato || r.id == -1)
                continue;
            if (r.quant != 0)
                eseguiSql(QStringLiteral("UPDATE PRZRISTMOV SET QUANT = :QUANT WHERE ID = :ID"),
                          {{QStringLiteral("QUANT"), r.quant}, {QStringLiteral("ID"), r.id}});
            else
                eliminaMovimentoPrenotaz(r.id);
        }
    }
    eseguiSql(QStringLiteral("UPDATE PRZRIST SET TOTPIATTI = :TOT, TOTDISHWEIGHT = :PESO WHERE CODICE = :CODICE"),
              {{QStringLiteral("TOT"), totPiatti}, {QStringLiteral("PESO"), totPeso}, {QStringLiteral("CODICE"), FPrenotazCorrente}});
    if (tbPrzRistMov.isOpen())
        tbPrzRistMov.refresh();
    if (tbPrzRist.isOpen())
        tbPrzRist.refresh();
}

} // namespace variz
