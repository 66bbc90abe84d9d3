// Queries and table operations of the restaurant data module that are neither the order
// engine nor the kitchen tickets: the last bill of a table, dish prices, the cover dish of
// the hour, freeing a table by its map position, the counter-entry of a recalled line, and
// the rules of the flag fields, charge items, VAT rates, stock, sub-categories and time bands.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/text/rounding.h"
#include "hotel/restaurant/carichiproduzione.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/regoledataset.h"
#include "hotel/restaurant/regolecatalogo.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include <cmath>

namespace variz {

namespace {

// Milliseconds of a point in time, for comparisons of whole minutes and times of day that a
// double's binary error must not move.
qint64 msOf(TDateTime t)
{
    return qint64(std::llround(t * 86400000.0));
}

// A workstation setting that the settings object does not carry as a field.
int settingPostazione(const QString& key, int def)
{
    const TParametri* p = Parametri();
    return p && p->Context().azienda ? p->Context().azienda->Postazione().GetIntParam(key, def) : def;
}

bool settingPostazioneBool(const QString& key, bool def)
{
    const TParametri* p = Parametri();
    return p && p->Context().azienda ? p->Context().azienda->Postazione().GetBoolParam(key, def) : def;
}

void campiSiNo(DataSet& ds, const QStringList& fields)
{
    rist::SuiCampi(ds, [fields](DataSet& d) {
        for (const QString& name : fields)
            d[name].onSetText = [](Field& f, const QString& text) { f.setValue(Variant(FlagSiNo(text))); };
    });
}

} // namespace

void TdmRist::RegoleTavoliEListini()
{
    campiSiNo(tbCPiatti, {QStringLiteral("SUBTOTALE"), QStringLiteral("TOTASP"), QStringLiteral("RIEPCOMANDE"),
                          QStringLiteral("NONFISCALE"), QStringLiteral("NO_EXPORT_MENU_BROWSER")});
    campiSiNo(tbPiatti, {QStringLiteral("USAPERCENTUALE"), QStringLiteral("NONSTAMPARE"), QStringLiteral("VARIAZIONE"),
                         QStringLiteral("ESAURITO"), QStringLiteral("NOSERVIZIO"), QStringLiteral("MENU"),
                         QStringLiteral("CAMBIACOLTAV"), QStringLiteral("OBSOLETO")});
    campiSiNo(tbTavoli, {QStringLiteral("TAVTEMP"), QStringLiteral("NOEXPTERMINALI")});
    for (TableDataSet* ds : {&tbMovTav, &tbMovTavTemp, &tbPrzRistMov})
        campiSiNo(*ds, {QStringLiteral("NONSTAMPARE")});
    campiSiNo(tbVoc, {QStringLiteral("LISTINO")});
    campiSiNo(tbPiatti_Variazioni, {QStringLiteral("OBBLIGATORIO")});

    // The VAT rates are fixed: inserting or deleting one is dropped without a word.
    tbAliquoteIVA.beforeInsert = [](DataSet&) { throw EAbort(QString()); };
    tbAliquoteIVA.beforeDelete = [](DataSet&) { throw EAbort(QString()); };

    // A standard stock of at least one piece brings the current stock down to it, or up from 0.
    rist::SuiCampi(tbPiatti, [](DataSet& d) {
        d[QStringLiteral("GIACENZASTANDARD")].onChange = [](Field& f) {
            const double standard = std::nearbyint(f.asFloat()); // halves to even
            if (standard < 1)
                return;
            Field& attuale = f.dataSet()[QStringLiteral("GIACENZAATTUALE")];
            if (attuale.asFloat() == 0 || attuale.asFloat() > standard)
                attuale.setValue(Variant(standard));
        };
    });

    tbSubCPiatti.beforeEdit = [this](DataSet& d) { FAppSUBCPiattiAlias = rist::TestoDi(d[QStringLiteral("ALIAS")].value()); };
    tbSubCPiatti.beforePost = [this](DataSet& d) {
        if (AliasGiaPresente(d, QStringLiteral("SUBCPIATTI"), QStringLiteral("ID"), FAppSUBCPiattiAlias, false)) {
            MessageDlgBeep(QStringLiteral("Alias già presente."), MsgDlgType::Information, mbOK);
            throw EAbort(QString());
        }
    };

    // Time bands never overlap: a band touching another at one end is allowed, one that lies
    // within another, overlaps it at either end or wholly contains it is refused.
    rist::SuiCampi(tbFasceOrarie, [](DataSet& d) {
        d[QStringLiteral("CODICE")].setGenerator(QStringLiteral("FASCIAORARIARIST_CODICE_GEN"));
    });
    tbFasceOrarie.beforeEdit = [this](DataSet& d) {
        FAppFasciaOrariaDalle = d[QStringLiteral("DALLE")].value();
        FAppFasciaOrariaAlle = d[QStringLiteral("ALLE")].value();
    };
    tbFasceOrarie.beforePost = [this](DataSet& d) {
        const bool nuova = d.state() == DataSet::State::Insert;
        const Variant dalle = d[QStringLiteral("DALLE")].value();
        const Variant alle = d[QStringLiteral("ALLE")].value();
        auto uguale = [](const Variant& a, const Variant& b) {
            return a.isNullOrUnassigned() == b.isNullOrUnassigned() &&
                   (a.isNullOrUnassigned() || msOf(a.toDateTime()) == msOf(b.toDateTime()));
        };
        if (!nuova && uguale(dalle, FAppFasciaOrariaDalle) && uguale(alle, FAppFasciaOrariaAlle))
            return;
        QStringList sql{QStringLiteral("SELECT COUNT(*) FROM FASCIAORARIARISTORANTE"),
                        QStringLiteral("WHERE ((:DALLE BETWEEN DALLE AND ALLE AND :ALLE BETWEEN DALLE AND ALLE)"),
                        QStringLiteral("  OR (:DALLE >= DALLE AND :DALLE < ALLE)"),
                        QStringLiteral("  OR (:ALLE > DALLE AND :ALLE <= ALLE)"),
                        QStringLiteral("  OR (:DALLE <= DALLE AND :ALLE >= ALLE))")};
        if (!nuova)
            sql << QStringLiteral("AND CODICE <> :CODICE");
        Cursor cur(d.transaction().connection(), sql.join(u'\n'), &d.transaction());
        cur.setParam(QStringLiteral("DALLE"), dalle);
        cur.setParam(QStringLiteral("ALLE"), alle);
        if (!nuova)
            cur.setParam(QStringLiteral("CODICE"), d[QStringLiteral("CODICE")].value());
        cur.open();
        if (!cur.eof() && cur.field(0).toInt() > 0) {
            MessageDlgBeep(QStringLiteral("I limiti della fascia oraria impostata non sono conformi."),
                           MsgDlgType::Information, mbOK);
            throw EAbort(QString());
        }
    };
}

Currency TdmRist::get_totale_ultimo_conto(int tavolo)
{
    Cursor cur(*FDBAzienda, QStringLiteral("SELECT ALLE, TOTALE FROM MOVFISC WHERE CAMERA = :T AND DATA >= :DAL ORDER BY ALLE DESC"));
    cur.setParam(QStringLiteral("T"), Variant(tavolo));
    cur.setParam(QStringLiteral("DAL"), Variant::fromDateTime(std::floor(Now() - 1)));
    cur.open();
    if (cur.eof() || cur.field(0).isNullOrUnassigned())
        return Currency();
    const qint64 minuti = std::llabs(msOf(Now()) - msOf(cur.field(0).toDateTime())) / 60000;
    if (minuti > 180 || cur.field(1).isNullOrUnassigned())
        return Currency();
    return RoundCurrency(cur.field(1).toCurrency(), RoundNearest);
}

QString TdmRist::get_tipodoc_ultimo_conto(int tavolo)
{
    Cursor cur(*FDBAzienda, QStringLiteral("SELECT ALLE, TIPO FROM MOVFISC WHERE CAMERA = :T ORDER BY ALLE DESC"));
    cur.setParam(QStringLiteral("T"), Variant(tavolo));
    cur.open();
    if (cur.eof() || cur.field(0).isNullOrUnassigned())
        return QString();
    const qint64 minuti = std::llabs(msOf(Now()) - msOf(cur.field(0).toDateTime())) / 60000;
    return minuti > 180 ? QString() : rist::TestoDi(cur.field(1));
}

Currency TdmRist::getPrezzo(int codicePiatto, int codiceListino)
{
    return SQLValueDefConn(*FDBAzienda, QStringLiteral("SELECT PREZZO FROM LISTINIPIATTI WHERE CODICELISTINO = :L AND CODICEPIATTO = :P"),
                           {{QStringLiteral("L"), Variant(codiceListino)}, {QStringLiteral("P"), Variant(codicePiatto)}},
                           Variant(Currency()), true).toCurrency();
}

Currency TdmRist::getPrezzoPercentuale(int codicePiatto, int codiceListino)
{
    return SQLValueDefConn(*FDBAzienda, QStringLiteral("SELECT PREZZOPERCENTUALE FROM LISTINIPIATTI WHERE CODICELISTINO = :L AND CODICEPIATTO = :P"),
                           {{QStringLiteral("L"), Variant(codiceListino)}, {QStringLiteral("P"), Variant(codicePiatto)}},
                           Variant(Currency()), true).toCurrency();
}

int TdmRist::GetCodPiattoCopertoFromTime()
{
    const TParametri* p = Parametri();
    if (!p)
        return 0;
    if (p->codcoperto_colazione < 1 || p->codcoperto_pranzo < 1 || p->codcoperto_cena < 1)
        return p->codcoperto;
    const qint64 ms = msOf(Time());
    if (ms < 12 * 3600000LL)
        return p->codcoperto_colazione;
    if (ms < 18 * 3600000LL)
        return p->codcoperto_pranzo;
    return p->codcoperto_cena;
}

void TdmRist::sblocca_tavoloPosiz(Transaction& tr, const QString& posiz_tavolo)
{
    const SqlParamMap posizione{{QStringLiteral("POSIZ"), Variant(posiz_tavolo)}};
    ExecSQLTrans(tr.connection(), QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = NULL, TAVPRINC = NULL WHERE POSIZIONE = :POSIZ"),
                 posizione, &tr, -1);
    Cursor cur(tr.connection(), QStringLiteral("SELECT CODICE FROM TAVOLI WHERE POSIZIONE = :POSIZ"), &tr);
    cur.setParam(QStringLiteral("POSIZ"), Variant(posiz_tavolo));
    cur.open();
    const int codice = cur.eof() ? 0 : rist::InteroDi(cur.field(0));
    cur.close();
    if (codice != 0)
        ExecSQLTrans(tr.connection(), QStringLiteral("UPDATE TAVOLI SET TAVPRINC = NULL WHERE TAVPRINC = :CODICE"),
                     {{QStringLiteral("CODICE"), Variant(codice)}}, &tr, -1);
}

void TdmRist::StornaRigaCentriRicavo(Transaction& tr, int idStMovTav, bool alternativo)
{
    const TParametri* p = Parametri();
    if (alternativo || !p || !p->centriricavo)
        return;
    Connection& c = tr.connection();
    Cursor riga(c, QStringLiteral("SELECT TIPODOC, PIATTO, PREZZO, QUANT, DESCRIZIONE, IDCAMERIERE, CODCLI, CODAGENZIA, "
                                  "IDCENTRORICAVO, IDSETTORE, IDALIQUOTAIVA FROM STMOVTAV WHERE ID = :ID"), &tr);
    riga.setParam(QStringLiteral("ID"), Variant(idStMovTav));
    riga.open();
    if (riga.eof())
        return;
    const QString tipodoc = rist::TestoDi(riga.field(0));
    if ((tipodoc == u"P" && !settingPostazioneBool(QStringLiteral("R_ContabilizzaProforme"), false)) || tipodoc == u"Q")
        return;

    auto valore = [&](const QString& sql, const Variant& id) {
        return rist::TestoDi(SQLValueDefConn(c, sql, {{QStringLiteral("ID"), id}}, Variant(QString()), true));
    };
    auto positivo = [](const Variant& v) { return !v.isNullOrUnassigned() && v.toInt() > 0 ? v : Variant::null(); };
    const int piatto = rist::InteroDi(riga.field(1));
    // The charges history needs a heading: a line without a dish, or a dish whose category
    // has none, is counted under heading 0.
    const int voce = piatto > 0 ? rist::InteroDi(SQLValueDefConn(c, QStringLiteral("SELECT C.VOCEADD FROM PIATTI P "
                                                                          "INNER JOIN CPIATTI C ON C.CODICE = P.CATEGORIA WHERE P.CODICE = :ID"),
                                                        {{QStringLiteral("ID"), Variant(piatto)}}, Variant(0), true))
                                : 0;
    const double quant = std::nearbyint(riga.field(3).isNullOrUnassigned() ? 0.0 : riga.field(3).toDouble());
    const Currency prezzo = riga.field(2).isNullOrUnassigned() ? Currency() : riga.field(2).toCurrency();
    const int codcli = rist::InteroDi(riga.field(6));
    QString nome;
    if (codcli >= 1) {
        Cursor cli(c, QStringLiteral("SELECT COGNOME, NOME FROM CLIENTI WHERE CODICE = :ID"), &tr);
        cli.setParam(QStringLiteral("ID"), Variant(codcli));
        cli.open();
        if (!cli.eof())
            nome = (rist::TestoDi(cli.field(0)) + u' ' + rist::TestoDi(cli.field(1))).trimmed();
    } else {
        nome = valore(QStringLiteral("SELECT DESCRIZIONE FROM SETTORI WHERE ID = :ID"),
                      Variant(settingPostazione(QStringLiteral("HR_Settore"), -1)));
    }

    Statement ins(c, &tr);
    ins.setSql(QStringList{
        QStringLiteral("INSERT INTO STOADDEB (DATA, ORA, CODVOCE, IMPORTO, NOTE, UTENTE, QUANT, NOME, IDAGENZIA,"),
        QStringLiteral("  IDCENTRORICAVO, IDSETTORE, IDALIQUOTAIVA)"),
        QStringLiteral("VALUES (:DATA, :ORA, :CODVOCE, :IMPORTO, :NOTE, :UTENTE, :QUANT, :NOME, :IDAGENZIA,"),
        QStringLiteral("  :IDCENTRORICAVO, :IDSETTORE, :IDALIQUOTAIVA)")});
    const TDateTime adesso = Now();
    ins.setParam(QStringLiteral("DATA"), Variant::fromDateTime(std::floor(adesso)));
    ins.setParam(QStringLiteral("ORA"), Variant::fromDateTime(adesso - std::floor(adesso)));
    ins.setParam(QStringLiteral("CODVOCE"), Variant(voce));
    ins.setParam(QStringLiteral("IMPORTO"), Variant(RoundCurrency(Currency::fromDouble(-prezzo.toDouble() * quant), RoundNearest)));
    ins.setParam(QStringLiteral("NOTE"), Variant(rist::TestoDi(riga.field(4)).left(18)));
    ins.setParam(QStringLiteral("UTENTE"), Variant(valore(QStringLiteral("SELECT NOMINATIVO FROM ANAGRAF WHERE ID = :ID"),
                                                          riga.field(5)).left(12)));
    ins.setParam(QStringLiteral("QUANT"), Variant(quant));
    ins.setParam(QStringLiteral("NOME"), Variant(nome.left(80)));
    ins.setParam(QStringLiteral("IDAGENZIA"), positivo(riga.field(7)));
    ins.setParam(QStringLiteral("IDCENTRORICAVO"), positivo(riga.field(8)));
    ins.setParam(QStringLiteral("IDSETTORE"), positivo(riga.field(9)));
    ins.setParam(QStringLiteral("IDALIQUOTAIVA"), positivo(riga.field(10)));
    ins.execute();
}

void TdmRist::AsportoDeliveryUpdateOrdine()
{
    const int tipo = tbPrzRist[QStringLiteral("TIPO")].asInteger();
    const int peso = tbPrzRist[QStringLiteral("TOTDISHWEIGHT")].asInteger();
    // 0 pick-up, 1 delivery, 2 walk-in, 3 table; the waiting list has no workload.
    if (tbPrzRist[QStringLiteral("TIPO")].isNull() || tipo < 0 || tipo > 3 || peso == 0)
        return;
    const TParametri* p = Parametri();
    const CarichiProduzioneFactory& make = GetCarichiProduzioneFactory();
    if (!p || !make)
        throw Exception(QStringLiteral("Il servizio dei carichi di produzione non è disponibile."));
    std::unique_ptr<ICarichiProduzione> hub = make(p->notificationHub_UrlServizioIndex == 1, p->notificationHub_APIKey);
    const TDateTime dal = tbPrzRist[QStringLiteral("DATAINIZIO")].value().isNullOrUnassigned()
                              ? 0 : tbPrzRist[QStringLiteral("DATAINIZIO")].value().toDateTime();
    const TDateTime al = tbPrzRist[QStringLiteral("DATAFINE")].value().isNullOrUnassigned()
                             ? 0 : tbPrzRist[QStringLiteral("DATAFINE")].value().toDateTime();
    auto invia = [&](int quantita, int tipoCarico, const QString& cosa) {
        if (!hub->AddWorkLoad(quantita, dal, al, tipoCarico, false) && !hub->Response().isEmpty())
            throw Exception(QStringLiteral("Si è verificato un errore durante l'esportazione dei carichi di produzione (%1): \r\n%2")
                                .arg(cosa, hub->Response()));
    };
    invia(peso, 1, QStringLiteral("produzione"));
    if (tipo == 1)
        invia(1, 2, QStringLiteral("consegna"));
}

} // namespace variz
