#include "hotel/data/dmhotel.h"
#include "hotel/data/hotelfieldrules.h"
#include "hotel/data/addresscompletion.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "common/db/modulenames.h"
#include "common/db/programcontext.h"
#include "hotel/data/cardcipher.h"
#include "hotel/data/cardnumbers.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "common/core/errors.h"

namespace variz {

namespace {

ModuleNameNumbers hotelNames;

Connection& companyOf(Connection* azienda, Connection* config)
{
    return ModuleCompanyConnection(azienda, config);
}

void table(TableDataSet& ds, const QString& name, const QString& order = QString())
{
    ds.setTableName(name);
    if (!order.isEmpty())
        ds.setIndexFieldNames(order);
}

TDateTime dateOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toDateTime();
}

Currency currOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

int intOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

double doubleOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}

QString textOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

// Calls row(recNo) for every visible row of the dataset, opened for the call with a counted
// open, without moving its current row.
template <class F>
void forEachRow(DataSet& ds, F row)
{
    OpenDataSet(ds);
    try {
        for (int r = 1; r <= ds.recordCount(); ++r)
            row(r);
    } catch (...) {
        CloseDataSet(ds);
        throw;
    }
    CloseDataSet(ds);
}

} // namespace

TdmHotel::TdmHotel(Connection* dbSourceAzienda, Connection* dbSourceConfig)
    : m_dbAzienda(&companyOf(dbSourceAzienda, dbSourceConfig))
    , m_dbConfig(dbSourceAzienda && dbSourceConfig ? dbSourceConfig
                                                   : Parametri() ? Parametri()->Context().configConn : nullptr)
    , m_transaction(*m_dbAzienda)
    , tbClienti(QStringLiteral("tbClienti"), *m_dbAzienda)
    , tbPrenotaz(QStringLiteral("tbPrenotaz"), *m_dbAzienda)
    , tbCampre(QStringLiteral("tbCampre"), *m_dbAzienda)
    , tbDettpren(QStringLiteral("tbDettpren"), *m_dbAzienda)
    , tbDettPaxRetta(QStringLiteral("tbDettPaxRetta"), *m_dbAzienda)
    , tbDettSupRetta(QStringLiteral("tbDettSupRetta"), *m_dbAzienda)
    , tbAddebiti(QStringLiteral("tbAddebiti"), *m_dbAzienda)
    , tbTipoCamPre(QStringLiteral("tbTipoCamPre"), *m_dbAzienda)
    , tbStoAddebiti(QStringLiteral("tbStoAddebiti"), *m_dbAzienda)
    , tbTotGiorn(QStringLiteral("tbTotGiorn"), *m_dbAzienda)
    , tbTotVoc(QStringLiteral("tbTotVoc"), *m_dbAzienda)
    , tbMovFisc(QStringLiteral("tbMovFisc"), *m_dbAzienda)
    , tbCamere(QStringLiteral("tbCamere"), *m_dbAzienda)
    , tbTip(QStringLiteral("tbTip"), *m_dbAzienda)
    , tbVoc(QStringLiteral("tbVoc"), *m_dbAzienda)
    , tbLse(QStringLiteral("tbLse"), *m_dbAzienda)
    , qryLseSubVoc(QStringLiteral("qryLseSubVoc"), *m_dbAzienda)
    , tbSubVoc(QStringLiteral("tbSubVoc"), *m_dbAzienda)
    , tbSup(QStringLiteral("tbSup"), *m_dbAzienda)
    , tbReparti(QStringLiteral("tbReparti"), *m_dbAzienda)
    , tbAliquoteIVA(QStringLiteral("tbAliquoteIVA"), *m_dbAzienda)
    , tbListini(QStringLiteral("tbListini"), *m_dbAzienda)
    , tbListsupp(QStringLiteral("tbListsupp"), *m_dbAzienda)
    , tbListrid(QStringLiteral("tbListrid"), *m_dbAzienda)
    , tbProdotti(QStringLiteral("tbProdotti"), *m_dbAzienda)
    , tbListProdotti(QStringLiteral("tbListProdotti"), *m_dbAzienda)
    , tbListRiduzioni(QStringLiteral("tbListRiduzioni"), *m_dbAzienda)
    , tbListTipoCam(QStringLiteral("tbListTipoCam"), *m_dbAzienda)
    , tbPacchettiPrezzi(QStringLiteral("tbPacchettiPrezzi"), *m_dbAzienda)
    , tbAgenzie(QStringLiteral("tbAgenzie"), *m_dbAzienda)
    , tbGroupMaster(QStringLiteral("tbGroupMaster"), *m_dbAzienda)
    , tbGroupMaster_Sale(QStringLiteral("tbGroupMaster_Sale"), *m_dbAzienda)
    , tbGroupMaster_Prenotaz(QStringLiteral("tbGroupMaster_Prenotaz"), *m_dbAzienda)
    , tbGroupMaster_PrzTav(QStringLiteral("tbGroupMaster_PrzTav"), *m_dbAzienda)
    , tbSale(QStringLiteral("tbSale"), *m_dbAzienda)
    , tbPrzSale(QStringLiteral("tbPrzSale"), *m_dbAzienda)
    , tbAllotment(QStringLiteral("tbAllotment"), *m_dbAzienda)
    , tbAddAuto(QStringLiteral("tbAddAuto"), *m_dbAzienda)
    , tbBuoni(QStringLiteral("tbBuoni"), *m_dbAzienda)
    , tbBuoniSosp(QStringLiteral("tbBuoniSosp"), *m_dbAzienda)
    , tbMessaggiPredefiniti(QStringLiteral("tbMessaggiPredefiniti"), *m_dbAzienda)
    , tbSezionali(QStringLiteral("tbSezionali"), *m_dbAzienda)
    , tbSospesi(QStringLiteral("tbSospesi"), *m_dbAzienda)
    , tbTessere(QStringLiteral("tbTessere"), *m_dbAzienda)
    , tbTipiPagamento(QStringLiteral("tbTipiPagamento"), *m_dbAzienda)
    , tbCcr(QStringLiteral("tbCcr"), *m_dbAzienda)
    , tbTipiPax(QStringLiteral("tbTipiPax"), *m_dbAzienda)
    , tbSedi(QStringLiteral("tbSedi"), *m_dbAzienda)
    , tbPubsic(QStringLiteral("tbPubsic"), *m_dbAzienda)
    , tbComponPS(QStringLiteral("tbComponPS"), *m_dbAzienda)
    , tbVincoli(QStringLiteral("tbVincoli"), *m_dbAzienda)
    , tbNaz(QStringLiteral("tbNaz"), *m_dbAzienda)
    , tbComuni(QStringLiteral("tbComuni"), *m_dbAzienda)
    , cdsNaturaPag(QStringLiteral("cdsNaturaPag"))
{
    m_nameNumber = hotelNames.take();
    m_name = QStringLiteral("dmHotel%1").arg(m_nameNumber);
    try {
        table(tbClienti, QStringLiteral("CLIENTI"));
        tbClienti.afterOpen = [this](DataSet& ds) { bindCardNumber(ds); };
        table(tbPrenotaz, QStringLiteral("PRENOTAZ"), QStringLiteral("CODCLI"));
        tbPrenotaz.setMasterLink(&tbClienti, QStringLiteral("CODICE"), QStringLiteral("CODCLI"));
        table(tbCampre, QStringLiteral("CAMPRE"), QStringLiteral("CODPRE;ARRIVO;CODCAM"));
        tbCampre.setMasterLink(&tbPrenotaz, QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
        table(tbDettpren, QStringLiteral("DETTPREN"), QStringLiteral("CODPRE;DAL;TRATT"));
        tbDettpren.setMasterLink(&tbPrenotaz, QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
        table(tbDettPaxRetta, QStringLiteral("DETTPAXRETTA"), QStringLiteral("ID"));
        tbDettPaxRetta.setMasterLink(&tbDettpren, QStringLiteral("ID"), QStringLiteral("IDDETTPREN"));
        table(tbDettSupRetta, QStringLiteral("DETTSUPRETTA"), QStringLiteral("ID"));
        tbDettSupRetta.setMasterLink(&tbDettpren, QStringLiteral("ID"), QStringLiteral("IDDETTPREN"));
        table(tbAddebiti, QStringLiteral("ADDEBITI"), QStringLiteral("CODPRE;DATA;TRATT;ORA"));
        tbAddebiti.setMasterLink(&tbPrenotaz, QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
        table(tbTipoCamPre, QStringLiteral("TIPOCAMPRE"), QStringLiteral("CODPRE;ARRIVO;TIPOCAM"));
        tbTipoCamPre.setMasterLink(&tbPrenotaz, QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
        table(tbStoAddebiti, QStringLiteral("STOADDEB"), QStringLiteral("DATA;ORA"));
        table(tbTotGiorn, QStringLiteral("TOTGIORN"), QStringLiteral("DATA"));
        table(tbTotVoc, QStringLiteral("TOTVOC"), QStringLiteral("DATA;CODVOCE"));
        table(tbMovFisc, QStringLiteral("MOVFISC"), QStringLiteral("CODICE"));
        table(tbCamere, QStringLiteral("CAMERE"));
        table(tbTip, QStringLiteral("TIP"));
        table(tbVoc, QStringLiteral("VOC"), QStringLiteral("CODICE"));
        table(tbLse, QStringLiteral("LSE"));
        tbLse.setCondition(QStringLiteral("OBSOLETO <> 'S'"));
        tbLse.beforeOpen = [this](DataSet&) {
            OpenDataSet(tbVoc);
            try {
                qryLseSubVoc.open();
            } catch (...) {
                CloseDataSet(tbVoc);
                throw;
            }
        };
        tbLse.afterClose = [this](DataSet&) {
            qryLseSubVoc.close();
            CloseDataSet(tbVoc);
        };
        qryLseSubVoc.setSql(QStringList{QStringLiteral("SELECT ID, DESCRIZIONE"), QStringLiteral("FROM SUBVOC"),
                                        QStringLiteral("ORDER BY ID")});
        table(tbSubVoc, QStringLiteral("SUBVOC"));
        tbSubVoc.beforeOpen = [this](DataSet&) { OpenDataSet(tbVoc); };
        tbSubVoc.afterClose = [this](DataSet&) { CloseDataSet(tbVoc); };
        table(tbSup, QStringLiteral("SUP"));
        tbSup.beforeOpen = [this](DataSet&) { OpenDataSet(tbProdotti); };
        tbSup.beforeClose = [this](DataSet&) { CloseDataSet(tbProdotti); };
        table(tbReparti, QStringLiteral("REPARTI"));
        tbReparti.beforeOpen = [this](DataSet&) { OpenDataSet(tbAliquoteIVA); };
        tbReparti.afterClose = [this](DataSet&) { CloseDataSet(tbAliquoteIVA); };
        table(tbAliquoteIVA, QStringLiteral("ALIQUOTEIVA"));
        tbAliquoteIVA.beforeInsert = [](DataSet&) { throw EAbort(QString()); };
        tbAliquoteIVA.beforeDelete = [](DataSet&) { throw EAbort(QString()); };
        table(tbListini, QStringLiteral("LISTINI"));
        table(tbListsupp, QStringLiteral("LISTSUPP"));
        table(tbListrid, QStringLiteral("LISTRID"));
        for (TableDataSet* ds : {&tbListini, &tbListsupp, &tbListrid})
            filterOnListino(*ds);
        table(tbProdotti, QStringLiteral("PRODOTTI"), QStringLiteral("ORDINE;DESCRIZIONE"));
        table(tbListProdotti, QStringLiteral("LIST_PRODOTTI"), QStringLiteral("DATAINIZIO;DATAFINE"));
        tbListProdotti.onFilterRecord = [this](DataSet& ds) {
            return !m_filtroProdotti || (intOf(ds[QStringLiteral("CODLIS")].value()) == m_filtroProdotti->first &&
                                         intOf(ds[QStringLiteral("ID_PRODOTTO")].value()) == m_filtroProdotti->second);
        };
        tbListProdotti.setFiltered(true);
        table(tbListRiduzioni, QStringLiteral("LIST_RIDUZIONI"), QStringLiteral("ID"));
        table(tbListTipoCam, QStringLiteral("LIST_TIPOCAM"), QStringLiteral("ID"));
        table(tbPacchettiPrezzi, QStringLiteral("PACCHETTI_PREZZI"), QStringLiteral("DATAINIZIO;DATAFINE"));
        tbPacchettiPrezzi.onFilterRecord = [this](DataSet& ds) {
            return !m_filtroPacchetti || (intOf(ds[QStringLiteral("CODLIS")].value()) == m_filtroPacchetti->first &&
                                          intOf(ds[QStringLiteral("ID_PACCHETTO")].value()) == m_filtroPacchetti->second);
        };
        tbPacchettiPrezzi.setFiltered(true);
        table(tbAgenzie, QStringLiteral("AGENZIE"), QStringLiteral("RAGSOC"));
        table(tbGroupMaster, QStringLiteral("GROUPMASTER"), QStringLiteral("ID"));
        table(tbGroupMaster_Sale, QStringLiteral("PRZSALE"), QStringLiteral("ARRIVO;CODICE"));
        table(tbGroupMaster_Prenotaz, QStringLiteral("PRENOTAZ"), QStringLiteral("ARRIVO;CODICE"));
        table(tbGroupMaster_PrzTav, QStringLiteral("PRZTAV"), QStringLiteral("DATA;CODICE"));
        for (TableDataSet* ds : {&tbGroupMaster_Sale, &tbGroupMaster_Prenotaz, &tbGroupMaster_PrzTav})
            ds->setMasterLink(&tbGroupMaster, QStringLiteral("ID"), QStringLiteral("IDMASTER"));
        table(tbSale, QStringLiteral("SALE"), QStringLiteral("CODICE"));
        table(tbPrzSale, QStringLiteral("PRZSALE"), QStringLiteral("CODSALA;ARRIVO"));
        tbPrzSale.setMasterLink(&tbSale, QStringLiteral("CODICE"), QStringLiteral("CODSALA"));
        table(tbAllotment, QStringLiteral("ALLOTMENT"), QStringLiteral("ID"));
        table(tbAddAuto, QStringLiteral("ADDAUTO"), QStringLiteral("ID"));
        tbAddAuto.setMasterLink(&tbPrenotaz, QStringLiteral("CODICE"), QStringLiteral("CODPRE"));
        table(tbBuoni, QStringLiteral("BUONI"), QStringLiteral("ID"));
        table(tbBuoniSosp, QStringLiteral("BUONISOSP"), QStringLiteral("ID"));
        table(tbMessaggiPredefiniti, QStringLiteral("MESSAGGIPREDEFINITI"), QStringLiteral("CODICE"));
        table(tbSezionali, QStringLiteral("SEZIONALI"), QStringLiteral("ID"));
        table(tbSospesi, QStringLiteral("SOSPESI"), QStringLiteral("PROGR"));
        table(tbTessere, QStringLiteral("TESSERE"), QStringLiteral("TCODE"));
        table(tbTipiPagamento, QStringLiteral("TIPIPAGAMENTO"), QStringLiteral("ID"));
        table(tbCcr, QStringLiteral("CCR"), QStringLiteral("CODICE"));
        table(tbTipiPax, QStringLiteral("TIPIPAX"), QStringLiteral("ID"));
        table(tbSedi, QStringLiteral("SEDI"), QStringLiteral("CODICEAGENZIA;ID"));
        tbSedi.setMasterLink(&tbAgenzie, QStringLiteral("CODICE"), QStringLiteral("CODICEAGENZIA"));
        table(tbPubsic, QStringLiteral("PUBSIC"), QStringLiteral("CODCLI"));
        tbPubsic.setMasterLink(&tbClienti, QStringLiteral("CODICE"), QStringLiteral("CODCLI"));
        table(tbComponPS, QStringLiteral("COMPONPS"), QStringLiteral("CODPS"));
        tbComponPS.setMasterLink(&tbPubsic, QStringLiteral("CODICE"), QStringLiteral("CODPS"));
        table(tbVincoli, QStringLiteral("VINCOLI"));
        tbVincoli.beforeOpen = [this](DataSet&) { OpenDataSet(tbTip); };
        tbVincoli.afterClose = [this](DataSet&) { CloseDataSet(tbTip); };
        table(tbNaz, QStringLiteral("NAZ"));
        table(tbComuni, QStringLiteral("COMUNI"));
        tbAgenzie.onNewRecord = [](DataSet& ds) {
            for (const char* flag : {"PRIVACY", "SPLITPAYMENT", "OBSOLETO"})
                ds[QLatin1String(flag)].setValue(Variant(QStringLiteral(" ")));
        };
        tbClienti.addCalcField(QStringLiteral("COGNOMENOME"), FieldType::String, 51);
        tbClienti.onCalcFields = [](DataSet& ds) {
            ds[QStringLiteral("COGNOMENOME")].setValue(
                Variant((ds[QStringLiteral("COGNOME")].asString() + u' ' + ds[QStringLiteral("NOME")].asString()).left(51)));
        };
        tbClienti.onNewRecord = [](DataSet& ds) {
            for (const char* flag : {"PRIVACY", "OBSOLETO", "MARKETING", "TERZEPARTI"})
                ds[QLatin1String(flag)].setValue(Variant(QStringLiteral(" ")));
        };
        for (DbDataSet* ds : databaseDataSets())
            ds->setTransaction(&m_transaction);
        bindFieldRules();
        bindReservationRules();
        bindChargeRules();
        bindAgencyRules();
        bindPoliceCardRules();
        bindLookupTableRules();
        bindOtherRules();
        bindHallBookingRules();
        bindGroupMasterRules();

        m_idNazItalia = SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT ID FROM NAZ WHERE (SIGLA = 'I')"), -1, true).toInt();

        cdsNaturaPag.addField(QStringLiteral("ID"), FieldType::Integer);
        cdsNaturaPag.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 50);
        cdsNaturaPag.appendRow({Variant(0), Variant(QStringLiteral("Altro"))});
        cdsNaturaPag.appendRow({Variant(1), Variant(QStringLiteral("Contanti"))});
        cdsNaturaPag.appendRow({Variant(2), Variant(QStringLiteral("Carta di credito"))});
        cdsNaturaPag.first();
        readTassaSoggiornoExtra();
    } catch (...) {
        hotelNames.release(m_nameNumber);
        throw;
    }
}

TdmHotel::~TdmHotel()
{
    // Details and the datasets that use companions first, so that no master move re-reads a
    // detail that is going away and every counted close finds its companion still open.
    std::vector<DbDataSet*> all = databaseDataSets();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        try {
            (*it)->close();
        } catch (...) {
        }
    }
    hotelNames.release(m_nameNumber);
}

void TdmHotel::readTassaSoggiornoExtra()
{
    const TParametri* parametri = Parametri();
    const TParametriAzienda* azienda = parametri ? parametri->Context().azienda : nullptr;
    const int codice = azienda ? azienda->GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_EXTRA"), -1) : -1;
    if (codice <= 0)
        return;
    OpenDataSet(tbLse);
    try {
        if (tbLse.locate(QStringLiteral("CODICE"), {Variant(codice)})) {
            const auto positive = [&](const char* f, int& target) {
                const int v = intOf(tbLse[QLatin1String(f)].value());
                if (v > 0)
                    target = v;
            };
            positive("VOCEADD", m_tassaVoce);
            positive("IDSUBVOC", m_tassaSubVoc);
            positive("IDCENTRORICAVO", m_tassaCentroRicavo);
        }
    } catch (...) {
        CloseDataSet(tbLse);
        throw;
    }
    CloseDataSet(tbLse);
}

std::vector<DbDataSet*> TdmHotel::databaseDataSets()
{
    return {&tbClienti,       &tbPrenotaz,     &tbCampre,          &tbDettpren,  &tbDettPaxRetta,
            &tbDettSupRetta,  &tbAddebiti,     &tbTipoCamPre,      &tbStoAddebiti, &tbTotGiorn,
            &tbTotVoc,        &tbMovFisc,      &tbCamere,          &tbTip,       &tbVoc,
            &qryLseSubVoc,    &tbLse,          &tbSubVoc,          &tbProdotti,  &tbSup,
            &tbAliquoteIVA,   &tbReparti,      &tbListini,         &tbListsupp,  &tbListrid,
            &tbListProdotti,  &tbListRiduzioni, &tbListTipoCam,    &tbPacchettiPrezzi,
            &tbCcr,           &tbTipiPagamento, &tbTipiPax,       &tbTessere,       &tbAllotment,  &tbAddAuto,
            &tbGroupMaster,   &tbGroupMaster_Sale, &tbGroupMaster_Prenotaz, &tbGroupMaster_PrzTav,
            &tbSale,          &tbPrzSale,
            &tbBuoni,         &tbBuoniSosp,    &tbMessaggiPredefiniti, &tbSezionali, &tbSospesi,
            &tbAgenzie,       &tbSedi,         &tbPubsic,       &tbComponPS,        &tbVincoli,
            &tbNaz,           &tbComuni};
}

void TdmHotel::filterOnListino(TableDataSet& ds)
{
    ds.onFilterRecord = [this](DataSet& d) { return intOf(d[QStringLiteral("CODLIS")].value()) == m_listinoCorrente; };
    ds.onNewRecord = [this](DataSet& d) { d[QStringLiteral("CODLIS")].setValue(Variant(m_listinoCorrente)); };
    ds.setFiltered(true);
}

// The client code keys the sealed number, so a new client takes its code when inserted.
namespace {

// Runs rule after what the dataset already does once open (its fields exist only then).
void afterOpening(DataSet& ds, std::function<void(DataSet&)> rule)
{
    ds.afterOpen = [previous = std::move(ds.afterOpen), rule = std::move(rule)](DataSet& d) {
        if (previous)
            previous(d);
        rule(d);
    };
}

void bindEach(DataSet& ds, std::initializer_list<const char*> names, void (*bind)(Field&))
{
    for (const char* name : names)
        bind(ds[QLatin1String(name)]);
}

} // namespace

void TdmHotel::bindFieldRules()
{
    using R = THotelFieldRules;
    afterOpening(tbClienti, [](DataSet& ds) {
        bindEach(ds, {"DATANASCITA", "DATADOC"}, &R::BindIntegerDate);
        bindEach(ds, {"COGNOME"}, &R::BindRequiredName);
        bindEach(ds, {"PRIVACY"}, &R::BindBool);
    });
    afterOpening(tbAgenzie, [](DataSet& ds) {
        bindEach(ds, {"TIPO"}, &R::BindBool);
        bindEach(ds, {"RAGSOC"}, &R::BindRequiredName);
        bindEach(ds, {"RICFISC"}, &R::BindRicFisc);
    });
    afterOpening(tbAgenzie, [this](DataSet& ds) { TAddressCompletion::BindTownAndPostcode(ds, tbComuni); });
    afterOpening(tbClienti, [this](DataSet& ds) {
        TAddressCompletion::BindTownAndPostcode(ds, tbComuni);
        TAddressCompletion::BindCitizenship(ds, tbNaz);
    });
    afterOpening(tbPubsic, [](DataSet& ds) { bindEach(ds, {"STAMPATA"}, &R::BindBool); });
    afterOpening(tbComponPS, [](DataSet& ds) { bindEach(ds, {"DATANASCITA"}, &R::BindIntegerDate); });
    afterOpening(tbVincoli, [](DataSet& ds) { bindEach(ds, {"GINIZIO"}, &R::BindWeekday); });
    afterOpening(tbPrenotaz, [](DataSet& ds) {
        bindEach(ds, {"PRES", "CTANTICIP", "BLOCCOEXTRA", "CONTOSTAMPATO", "BKWCONF", "BKWINV", "CONTOSEP", "BLOCCOCAMERE"},
                 &R::BindBool);
    });
    afterOpening(tbCampre, [](DataSet& ds) { bindEach(ds, {"ASSEGNATA", "ALLOTMENT"}, &R::BindBool); });
    afterOpening(tbCamere, [](DataSet& ds) { bindEach(ds, {"BKWATTIVA", "GUASTA"}, &R::BindBool); });
    afterOpening(tbDettpren, [](DataSet& ds) {
        bindEach(ds, {"PACCHETTO"}, &R::BindBool);
        bindEach(ds, {"SCADULTI2", "SCBAMBINI1", "SCBAMBINI2"}, &R::BindPercent);
    });
    afterOpening(tbListini, [](DataSet& ds) { bindEach(ds, {"PACCHETTO"}, &R::BindBool); });
    // A new price-list row knows its key before the post, so that it can be edited again.
    afterOpening(tbListini, [](DataSet& ds) { ds[QStringLiteral("ID")].setGenerator(QStringLiteral("LISTINI_ID_GEN")); });
    afterOpening(tbListsupp, [](DataSet& ds) { ds[QStringLiteral("ID")].setGenerator(QStringLiteral("LISTSUPP_ID_GEN")); });
    afterOpening(tbListrid, [](DataSet& ds) { ds[QStringLiteral("ID")].setGenerator(QStringLiteral("LISTRID_ID_GEN")); });
    afterOpening(tbVoc, [](DataSet& ds) {
        bindEach(ds, {"LISTINO"}, &R::BindBool);
        bindEach(ds, {"RIPPC", "RIPMP", "RIPBB", "RIPPN", "RIPAP"}, &R::BindPercent);
    });
}

void TdmHotel::bindCardNumber(DataSet& clienti)
{
    clienti[QStringLiteral("CODICE")].setGenerator(QStringLiteral("CLIENTI_CODICE_GEN"));
    Field& numccr = clienti[QStringLiteral("NUMCCR")];
    numccr.onGetText = [](Field& f, QString& text, bool) {
        const Variant codice = f.dataSet()[QStringLiteral("CODICE")].value();
        try {
            text = MaskCardNumber(OpenCardNumber(intOf(codice), textOf(f.value())));
        } catch (const Exception&) {
            text.clear(); // a stored text that does not decode shows nothing
        }
    };
    numccr.onSetText = [this](Field&, const QString& text) { SetNumeroCartaCliente(text); };
}

QString TdmHotel::NumeroCartaCliente()
{
    return OpenCardNumber(intOf(tbClienti[QStringLiteral("CODICE")].value()),
                          textOf(tbClienti[QStringLiteral("NUMCCR")].value()));
}

void TdmHotel::SetNumeroCartaCliente(const QString& number)
{
    const Variant codice = tbClienti[QStringLiteral("CODICE")].value();
    if (codice.isNullOrUnassigned())
        throw Exception(QStringLiteral("Codice cliente mancante: impossibile memorizzare il numero della carta."));
    const QString sealed = SealCardNumber(codice.toInt(), number);
    tbClienti[QStringLiteral("NUMCCR")].setValue(sealed.isEmpty() ? Variant::null() : Variant(sealed));
}

void TdmHotel::SetListinoCorrente(int value)
{
    if (value == m_listinoCorrente)
        return;
    m_listinoCorrente = value;
    for (TableDataSet* ds : {&tbListini, &tbListsupp, &tbListrid}) {
        if (ds->isOpen()) {
            ds->refilter();
            ds->first();
        }
    }
}

void TdmHotel::SetFiltroListProdotti(int codlis, int idProdotto)
{
    m_filtroProdotti = std::make_pair(codlis, idProdotto);
    if (tbListProdotti.isOpen())
        tbListProdotti.refilter();
}

void TdmHotel::SetFiltroPacchettiPrezzi(int codlis, int idPacchetto)
{
    m_filtroPacchetti = std::make_pair(codlis, idPacchetto);
    if (tbPacchettiPrezzi.isOpen())
        tbPacchettiPrezzi.refilter();
}

void TdmHotel::ClearFiltri()
{
    m_filtroProdotti.reset();
    m_filtroPacchetti.reset();
    for (TableDataSet* ds : {&tbListProdotti, &tbPacchettiPrezzi})
        if (ds->isOpen())
            ds->refilter();
}

QString TdmHotel::cleanString(const QString& str)
{
    return TCardCipher::cleanString(str);
}

QString TdmHotel::crypt(const QString& key, const QString& value)
{
    return TCardCipher::crypt(key, value);
}

QString TdmHotel::decrypt(const QString& key, const QString& value)
{
    return TCardCipher::decrypt(key, value);
}

QList<ISeasonSource::ListinoRow> TdmHotel::Listini()
{
    QList<ListinoRow> out;
    DataSet& ds = tbListini;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        ListinoRow row;
        row.dal = dateOf(v("DAL"));
        row.al = dateOf(v("AL"));
        row.tpc = currOf(v("TPC"));
        row.tmp = currOf(v("TMP"));
        row.tbb = currOf(v("TBB"));
        row.tpn = currOf(v("TPN"));
        for (int i = 0; i < 8; ++i)
            row.ap[size_t(i)] = currOf(ds.valueAt(r, ds[QStringLiteral("AP%1").arg(i + 1)]));
        row.pacchetto = textOf(v("PACCHETTO"));
        out.append(row);
    });
    return out;
}

QList<ISeasonSource::SupplementoRow> TdmHotel::Supplementi()
{
    QList<SupplementoRow> out;
    DataSet& ds = tbListsupp;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        out.append(SupplementoRow{dateOf(v("DAL")), dateOf(v("AL")), intOf(v("IDSUP")), currOf(v("SUPPLEMENTOIMP")),
                                  currOf(v("SUPPLEMENTOPERC"))});
    });
    return out;
}

QList<ISeasonSource::RiduzioneRow> TdmHotel::Riduzioni()
{
    QList<RiduzioneRow> out;
    DataSet& ds = tbListrid;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        out.append(RiduzioneRow{dateOf(v("DAL")), dateOf(v("AL")), intOf(v("IDTIPOPAX")), currOf(v("SCONTOIMP")),
                                currOf(v("SCONTOPERC"))});
    });
    return out;
}

QList<ISeasonSource::ListProdottoRow> TdmHotel::ListProdotti()
{
    static const char* const flags[] = {"FLAG_LUN", "FLAG_MAR", "FLAG_MER", "FLAG_GIO", "FLAG_VEN", "FLAG_SAB", "FLAG_DOM"};
    QList<ListProdottoRow> out;
    DataSet& ds = tbListProdotti;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        ListProdottoRow row;
        row.id = intOf(v("ID"));
        row.codlis = intOf(v("CODLIS"));
        row.idProdotto = intOf(v("ID_PRODOTTO"));
        row.dataInizio = dateOf(v("DATAINIZIO"));
        row.dataFine = dateOf(v("DATAFINE"));
        row.prezzoPaxBase = currOf(v("PREZZOPAXBASE"));
        for (size_t i = 0; i < 7; ++i)
            row.flag[i] = textOf(v(flags[i]));
        out.append(row);
    });
    return out;
}

QList<ISeasonSource::PacchettoPrezzoRow> TdmHotel::PacchettiPrezzi()
{
    QList<PacchettoPrezzoRow> out;
    DataSet& ds = tbPacchettiPrezzi;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        out.append(PacchettoPrezzoRow{intOf(v("ID")), dateOf(v("DATAINIZIO")), dateOf(v("DATAFINE"))});
    });
    return out;
}

QList<ISeasonSource::ListRiduzioneRow> TdmHotel::ListRiduzioni(int codlis, int idListProdotto)
{
    QList<ListRiduzioneRow> out;
    DataSet& ds = tbListRiduzioni;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        if (intOf(v("CODLIS")) == codlis && intOf(v("ID_LISTPRODOTTO")) == idListProdotto)
            out.append(ListRiduzioneRow{intOf(v("ID_TIPOPAX")), currOf(v("SCONTOIMPORTO")),
                                        doubleOf(v("SCONTOPERCENTUALE"))});
    });
    return out;
}

QList<ISeasonSource::ListTipoCamRow> TdmHotel::ListTipoCam(int codlis, int idListProdotto)
{
    QList<ListTipoCamRow> out;
    DataSet& ds = tbListTipoCam;
    forEachRow(ds, [&](int r) {
        const auto v = [&](const char* f) { return ds.valueAt(r, ds[QLatin1String(f)]); };
        if (intOf(v("CODLIS")) == codlis && intOf(v("ID_LISTPRODOTTO")) == idListProdotto)
            out.append(ListTipoCamRow{intOf(v("ID_TIPOCAM")), currOf(v("PREZZO"))});
    });
    return out;
}

Variant TdmHotel::TipoPrezzo(int idProdotto)
{
    OpenDataSet(tbProdotti);
    Variant result;
    try {
        result = tbProdotti.lookup(QStringLiteral("ID"), {Variant(idProdotto)}, QStringLiteral("TIPOPREZZO"));
    } catch (...) {
        CloseDataSet(tbProdotti);
        throw;
    }
    CloseDataSet(tbProdotti);
    return result;
}

QList<IRevenueSplitSource::Voce> TdmHotel::Voci()
{
    static const char* const shares[] = {"RIPPC", "RIPMP", "RIPBB", "RIPPN", "RIPAP"};
    QList<Voce> out;
    DataSet& ds = tbVoc;
    forEachRow(ds, [&](int r) {
        Voce v;
        v.codice = intOf(ds.valueAt(r, ds[QStringLiteral("CODICE")]));
        for (size_t i = 0; i < 5; ++i)
            v.rip[i] = doubleOf(ds.valueAt(r, ds[QLatin1String(shares[i])]));
        out.append(v);
    });
    return out;
}

} // namespace variz
