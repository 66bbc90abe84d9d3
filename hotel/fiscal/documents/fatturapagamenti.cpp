#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/text/rounding.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/scadenzapagamento.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/documents/scritturasql.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include <QUuid>

namespace variz {

namespace {

// What a payment row takes from its payment type.
struct TipoPagamento
{
    int giorni = -1;          // days to the due date; -1 none
    bool fineMese = false;    // the due date moves to the month's end
    Currency tassoCambio;     // units of the type's currency per unit of the document's
};

} // namespace

std::vector<TPagamentoStampa> TFattura::PagamentiStampa(Connection& conn, Transaction* transaction, int codMovFisc,
                                                        int segno, Currency* pagato)
{
    std::vector<TPagamentoStampa> out;
    Cursor pag(conn, QStringLiteral("SELECT T.DESCRIZIONE, M.IMPORTO, M.SCADENZA, M.PROGRSOSPESI FROM MOVPAG M "
                                    "LEFT JOIN TIPIPAGAMENTO T ON T.ID = M.IDTIPIPAGAMENTO WHERE M.CODMOVFISC = :C "
                                    "ORDER BY M.ID"),
               transaction);
    pag.setParam(QStringLiteral("C"), Variant(codMovFisc));
    for (pag.open(); !pag.eof(); pag.next()) {
        TPagamentoStampa p;
        p.descrizione = pag.field(0).isNullOrUnassigned() ? QString() : pag.field(0).toString();
        p.importo = (pag.field(1).isNullOrUnassigned() ? Currency() : pag.field(1).toCurrency()) * segno;
        p.scadenza = pag.field(2).isNullOrUnassigned() ? 0 : pag.field(2).toDateTime();
        if (pagato && pag.field(3).isNullOrUnassigned())
            *pagato += p.importo;
        out.push_back(p);
    }
    return out;
}

namespace {

TipoPagamento LeggiTipoPagamento(TTransazioneDocumento& tx, int id)
{
    const std::vector<Variant>& r = tx.Cerca(QStringLiteral("SELECT GIORNISCADENZA, SCADENZAFINEMESE, TASSOCAMBIO "
                                                            "FROM TIPIPAGAMENTO WHERE ID = :ID"),
                                             id);
    if (r.empty())
        throw Exception(QStringLiteral("Tipo pagamento %1 sconosciuto!").arg(id));
    TipoPagamento t;
    t.giorni = r[0].isNull() ? -1 : r[0].toInt();
    t.fineMese = r[1].toString().trimmed() == QStringLiteral("S");
    t.tassoCambio = r[2].isNull() ? Currency() : r[2].toCurrency();
    return t;
}

} // namespace

void TFattura::RegistraMovPag(TTransazioneDocumento& tx, int codMovFisc, int idTipiPagamento, Currency importo,
                              const QString& cliente, int cameriere, int progrSospesi, const QString& noteMov,
                              TDateTime dataOra, Currency pagatoContanti, int idPagamentoValuta, bool reso)
{
    const TImpostazioniDocumenti& imp = tx.impostazioni();
    const int segno = Segno(reso);
    const TipoPagamento tipoPag = LeggiTipoPagamento(tx, idTipiPagamento);
    const bool inValuta = idPagamentoValuta > 0 && pagatoContanti > Currency();
    const TipoPagamento tipoValuta = inValuta ? LeggiTipoPagamento(tx, idPagamentoValuta) : TipoPagamento();

    TDateTime giorno = DateOf(dataOra);
    TDateTime ora = TimeOf(dataOra);
    if (dataOra == 0 && codMovFisc == FLastIdMovFisc && codMovFisc > 0) {
        // The document's own date and closing time, as its head was just written.
        giorno = DateOf(data);
        ora = TimeOf(FAlleMovFisc);
    } else if (dataOra == 0) {
        // The date and closing time of another head.
        Cursor cur(tx.connection(), QStringLiteral("SELECT DATA, ALLE FROM MOVFISC WHERE CODICE = :C"), &tx.transaction());
        cur.setParam(QStringLiteral("C"), Variant(codMovFisc));
        cur.open();
        if (!cur.eof() && !cur.field(0).isNullOrUnassigned()) {
            giorno = DateOf(cur.field(0).toDateTime());
            ora = cur.field(1).isNullOrUnassigned() ? TimeOf(Now()) : TimeOf(cur.field(1).toDateTime());
        } else {
            giorno = DateOf(data != 0 ? data : Now());
            ora = TimeOf(Now());
        }
        cur.close();
    }
    auto riga = [&](int tipo, const TipoPagamento& t, Currency ammontare, const Variant& inValutaDelTipo) {
        EseguiScrittura(tx, QStringLiteral("MOVPAG"),
                        QStringLiteral("INSERT INTO MOVPAG (CODMOVFISC, IDTIPIPAGAMENTO, DATA, ORA, CLIENTE, IMPORTO, "
                                       "IMPORTOVALUTA, SCADENZA, PROGRSOSPESI, NOTE, IDSETTORE, UTENTE, IDCAMERIERE) VALUES "
                                       "(:COD, :TIPO, :DATA, :ORA, :CLIENTE, :IMPORTO, :VALUTA, :SCADENZA, :PROGR, :NOTE, "
                                       ":SETTORE, :UTENTE, :CAM)"),
                        {{QStringLiteral("COD"), NullSeZero(codMovFisc, true)},
                         {QStringLiteral("TIPO"), tipo},
                         {QStringLiteral("DATA"), Variant::fromDateTime(giorno)},
                         {QStringLiteral("ORA"), Variant::fromDateTime(ora)},
                         {QStringLiteral("CLIENTE"), NullSeVuoto(cliente.left(64))},
                         {QStringLiteral("IMPORTO"), ammontare * segno},
                         {QStringLiteral("VALUTA"), inValutaDelTipo},
                         {QStringLiteral("SCADENZA"), t.giorni >= 0 ? Variant::fromDateTime(DateOf(ScadenzaPagamento(giorno, t.giorni, t.fineMese)))
                                                                    : Variant::null()},
                         {QStringLiteral("PROGR"), NullSeZero(progrSospesi, true)},
                         {QStringLiteral("NOTE"), NullSeVuoto(noteMov.left(128))},
                         {QStringLiteral("SETTORE"), NullSeZero(imp.idSettore, true)},
                         {QStringLiteral("UTENTE"), NullSeVuoto(imp.utente.left(12))},
                         {QStringLiteral("CAM"), NullSeZero(cameriere, true)}});
    };
    if (inValuta) {
        // The foreign cash as taken in, in its own currency too; the rest (the change
        // given back) stays on the row of the payment type.
        const Currency valuta = RoundCurrency(pagatoContanti * tipoValuta.tassoCambio, RoundNearest);
        riga(idPagamentoValuta, tipoValuta, pagatoContanti,
             tipoValuta.tassoCambio > Currency() ? Variant(valuta * segno) : Variant::null());
        importo -= pagatoContanti;
    }
    riga(idTipiPagamento, tipoPag, importo, Variant::null());
}

void TFattura::RegistraMovPag(TTransazioneDocumento& tx, int codMovFisc, const TScelteDocumento& scelte,
                              const QString& cliente, int progrSospesi, const QString& noteMov, TDateTime dataOra,
                              Currency nonPagatoBeniMov, Currency nonPagatoServiziMov, int progrSospesiBeni,
                              int progrSospesiServizi)
{
    for (const TRigaPagamentoScelta& r : scelte.pagamenti)
        RegistraMovPag(tx, codMovFisc, r.idTipoPagamento, r.importo, cliente, 0,
                       r.tipo == u'D' ? progrSospesi : -1, noteMov, dataOra);
    const TImpostazioniDocumenti& imp = tx.impostazioni();
    if (nonPagatoBeniMov != Currency())
        RegistraMovPag(tx, codMovFisc, imp.tipoPagSospesiBeni, nonPagatoBeniMov, cliente, 0, progrSospesiBeni,
                       noteMov, dataOra);
    if (nonPagatoServiziMov != Currency())
        RegistraMovPag(tx, codMovFisc, imp.tipoPagSospesiServizi, nonPagatoServiziMov, cliente, 0,
                       progrSospesiServizi, noteMov, dataOra);
}

int TFattura::AggiungiSospeso(TTransazioneDocumento& tx, Currency importoSospeso, bool cliente_selezionato,
                              int codCliente, bool card_aziendale, int codAzienda, int64_t codTessera, bool reso)
{
    const int segno = Segno(reso);
    Variant tipocli = Variant::null();
    Variant codcli = Variant::null();
    if (cliente_selezionato) {
        tipocli = QStringLiteral("P");
        codcli = codCliente;
    } else if (card_aziendale) {
        tipocli = QStringLiteral("A");
        codcli = codAzienda;
    } else if (tipocliente == tcAgenzia) {
        tipocli = QStringLiteral("A");
        codcli = cod_agenzia;
    } else if (tipocliente == tcPrivato && cod_cliente > 0) {
        tipocli = QStringLiteral("P");
        codcli = cod_cliente;
    }
    SqlParamMap p{{QStringLiteral("TIPOCLI"), tipocli},
                  {QStringLiteral("CODCLI"), codcli},
                  {QStringLiteral("TIPODOC"), Gettipodocumento()},
                  {QStringLiteral("NUMDOC"), num},
                  {QStringLiteral("DATADOC"), Variant::fromDateTime(DateOf(data))},
                  {QStringLiteral("IMPORTO"), totale * segno},
                  {QStringLiteral("SOSPESO"), importoSospeso * segno},
                  {QStringLiteral("INTESTAZ"), NullSeVuoto(intestaz[0].left(60))},
                  {QStringLiteral("SUFFISSO"), NullSeVuoto(suffix.left(2))},
                  {QStringLiteral("IDSEDE"), NullSeZero(id_sede, true)},
                  {QStringLiteral("TESSERA"), NullSeZero(codTessera, true)}};
    for (int i = 1; i <= TImportiIva::Slots; ++i) {
        p.insert(QStringLiteral("IMPO%1").arg(i), imponibile[i] * segno);
        p.insert(QStringLiteral("IVA%1").arg(i), iva[i] * segno);
    }
    // TIPO "S": an amount still to collect, the open items every reader selects. PROGR is
    // the next of SOSPESI_PROGR_GEN (the key's trigger).
    return EseguiScrittura(tx, QStringLiteral("SOSPESI"),
                           QStringLiteral("INSERT INTO SOSPESI (TIPO, TIPOCLI, CODCLI, TIPODOC, NUMDOC, DATADOC, IMPORTO, "
                                          "SOSPESO, INTESTAZ, SUFFISSO, IMPO1, IVA1, IMPO2, IVA2, IMPO3, IVA3, IMPO4, IVA4, IDSEDE, "
                                          "CODTESSERA) VALUES ('S', :TIPOCLI, :CODCLI, :TIPODOC, :NUMDOC, :DATADOC, :IMPORTO, "
                                          ":SOSPESO, :INTESTAZ, :SUFFISSO, :IMPO1, :IVA1, :IMPO2, :IVA2, :IMPO3, :IVA3, :IMPO4, "
                                          ":IVA4, :IDSEDE, :TESSERA) RETURNING PROGR"),
                           p)
        .toInt();
}

void TFattura::AggiornaBuoniSospesi(TTransazioneDocumento& tx)
{
    const bool nonPagati = nonpagato > Currency();
    for (const TBuonoPasto& b : FBuoni) {
        EseguiScrittura(tx, QStringLiteral("BUONI"),
                        QStringLiteral("UPDATE BUONI SET QFATT = COALESCE(QFATT, 0) + :Q WHERE ID = :ID"),
                        {{QStringLiteral("Q"), b.quant}, {QStringLiteral("ID"), b.id}});
        if (nonPagati)
            EseguiScrittura(tx, QStringLiteral("BUONISOSP"),
                            QStringLiteral("INSERT INTO BUONISOSP (DATA, IDBUONO, QUANT, NUMDOC, SUFFISSO, IDAGENZIA) "
                                           "VALUES (:DATA, :ID, :Q, :NUM, :SUF, :AG)"),
                            {{QStringLiteral("DATA"), Variant::fromDateTime(DateOf(data))},
                             {QStringLiteral("ID"), b.id},
                             {QStringLiteral("Q"), b.quant},
                             {QStringLiteral("NUM"), num},
                             {QStringLiteral("SUF"), NullSeVuoto(suffix.left(2))},
                             {QStringLiteral("AG"), NullSeZero(b.id_ditta, true)}});
    }
}

void TFattura::RegistraPagamentiCodeUp(TTransazioneDocumento& tx, int codiceTavolo, const QString& metodoPagamento,
                                       Currency importo, const QString& lineePagate)
{
    EseguiScrittura(tx, QStringLiteral("PAGAMENTIQODEUP"),
                    QStringLiteral("INSERT INTO PAGAMENTIQODEUP (ID, CODICETAVOLO, METODOPAGAMENTO, VALORE, DATAORA, LINEEPAGATE) "
                                   "VALUES (:ID, :TAV, :METODO, :VALORE, :DATAORA, :LINEE)"),
                    {{QStringLiteral("ID"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                     {QStringLiteral("TAV"), codiceTavolo},
                     {QStringLiteral("METODO"), metodoPagamento},
                     {QStringLiteral("VALORE"), importo},
                     {QStringLiteral("DATAORA"), Variant::fromDateTime(Now())},
                     {QStringLiteral("LINEE"), NullSeVuoto(lineePagate)}});
}

void TFattura::RegistraLineePagateQodeUp(TTransazioneDocumento& tx, int codiceTavolo, int idMovTav, int piatto,
                                         const QString& descrizione, double quant, Currency prezzo, bool omaggioLinea,
                                         int origineOmaggio)
{
    const Variant esiste = LeggiValore(tx, QStringLiteral("SELECT COUNT(*) FROM LINEEPAGATEQODEUP WHERE IDMOVTAV = :ID"),
                                       {{QStringLiteral("ID"), idMovTav}});
    if (esiste.toInt() > 0) {
        EseguiScrittura(tx, QStringLiteral("LINEEPAGATEQODEUP"),
                        QStringLiteral("UPDATE LINEEPAGATEQODEUP SET QUANT = COALESCE(QUANT, 0) + :Q WHERE IDMOVTAV = :ID "
                                       "OR IDMOVCOLLEG = :ID OR IDMOVMENU = :ID OR IDPIATTOMIX = :ID OR CODPIATTOKIT = :ID"),
                        {{QStringLiteral("Q"), quant}, {QStringLiteral("ID"), idMovTav}});
        return;
    }
    EseguiScrittura(tx, QStringLiteral("LINEEPAGATEQODEUP"),
                    QStringLiteral("INSERT INTO LINEEPAGATEQODEUP (ID, CODICETAVOLO, PIATTO, DESCRIZIONE, QUANT, PREZZO, "
                                   "OMAGGIO, ORIGINEOMAGGIO, IDMOVTAV) VALUES (:ID, :TAV, :PIATTO, :DESCR, :Q, :PREZZO, "
                                   ":OMAGGIO, :ORIGINE, :IDMOV)"),
                    {{QStringLiteral("ID"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                     {QStringLiteral("TAV"), codiceTavolo},
                     {QStringLiteral("PIATTO"), NullSeZero(piatto, true)},
                     {QStringLiteral("DESCR"), NullSeVuoto(descrizione.left(80))},
                     {QStringLiteral("Q"), quant},
                     {QStringLiteral("PREZZO"), prezzo},
                     {QStringLiteral("OMAGGIO"), omaggioLinea ? 1 : 0},
                     {QStringLiteral("ORIGINE"), origineOmaggio},
                     {QStringLiteral("IDMOV"), idMovTav}});
    // The table movements linked to the line (variations, menu items, mix and kit parts).
    struct Collegata { int id; Variant piatto, descr, quant, prezzo, colleg, menu, pool, aliquota, mix, kit; };
    std::vector<Collegata> righe;
    {
        Cursor cur(tx.connection(),
                   QStringLiteral("SELECT ID, PIATTO, DESCRIZIONE, QUANT, PREZZO, IDMOVCOLLEG, IDMOVMENU, IDPOOLMENU, "
                                  "IDALIQUOTAIVA, IDPIATTOMIX, CODPIATTOKIT FROM MOVTAV WHERE IDMOVCOLLEG = :ID OR "
                                  "IDMOVMENU = :ID OR IDPIATTOMIX = :ID OR CODPIATTOKIT = :ID"),
                   &tx.transaction());
        cur.setParam(QStringLiteral("ID"), Variant(idMovTav));
        for (cur.open(); !cur.eof(); cur.next())
            righe.push_back({cur.field(0).toInt(), cur.field(1), cur.field(2), cur.field(3), cur.field(4), cur.field(5),
                             cur.field(6), cur.field(7), cur.field(8), cur.field(9), cur.field(10)});
        cur.close();
    }
    for (const Collegata& r : righe)
        EseguiScrittura(tx, QStringLiteral("LINEEPAGATEQODEUP"),
                        QStringLiteral("INSERT INTO LINEEPAGATEQODEUP (ID, CODICETAVOLO, PIATTO, DESCRIZIONE, QUANT, PREZZO, "
                                       "IDMOVCOLLEG, IDMOVMENU, IDPOOLMENU, IDALIQUOTAIVA, IDPIATTOMIX, CODPIATTOKIT, OMAGGIO, "
                                       "IDMOVTAV) VALUES (:ID, :TAV, :PIATTO, :DESCR, :Q, :PREZZO, :COLLEG, :MENU, :POOL, :ALIQ, "
                                       ":MIX, :KIT, 0, :IDMOV)"),
                        {{QStringLiteral("ID"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                         {QStringLiteral("TAV"), codiceTavolo},
                         {QStringLiteral("PIATTO"), r.piatto},
                         {QStringLiteral("DESCR"), r.descr},
                         {QStringLiteral("Q"), r.quant},
                         {QStringLiteral("PREZZO"), r.prezzo},
                         {QStringLiteral("COLLEG"), r.colleg},
                         {QStringLiteral("MENU"), r.menu},
                         {QStringLiteral("POOL"), r.pool},
                         {QStringLiteral("ALIQ"), r.aliquota},
                         {QStringLiteral("MIX"), r.mix},
                         {QStringLiteral("KIT"), r.kit},
                         {QStringLiteral("IDMOV"), r.id}});
}

} // namespace variz
