// The datasets of the restaurant data module: their tables and queries, orders, master
// links, looked-up and calculated fields, and the supporting datasets that open and close
// with the dataset that shows them. The data columns come from the tables themselves.
#include "common/core/errors.h"
#include "common/text/rounding.h"
#include "hotel/restaurant/dmrist.h"

namespace variz {

namespace {

void tabella(TableDataSet& ds, const QString& name, const QString& order = QString())
{
    ds.setTableName(name);
    if (!order.isEmpty())
        ds.setIndexFieldNames(order);
}

Currency currOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

// Opening ds opens the supporting datasets first (counted where asked); closing it closes
// them again, in the order given for closing.
struct Supporto
{
    DataSet* ds;
    bool contato;
};

void apreCon(DataSet& ds, std::vector<Supporto> prima, std::vector<Supporto> dopo)
{
    ds.beforeOpen = [prima](DataSet&) {
        for (const Supporto& s : prima)
            s.contato ? OpenDataSet(*s.ds) : s.ds->open();
    };
    ds.afterClose = [dopo](DataSet&) {
        for (const Supporto& s : dopo)
            s.contato ? CloseDataSet(*s.ds) : s.ds->close();
    };
}

// IMPORTO of an order line: PREZZO x QUANT to the currency's decimals, halves away from zero.
void importoRiga(TableDataSet& ds)
{
    ds.addCalcField(QStringLiteral("IMPORTO"), FieldType::Currency).setCurrency();
    ds.onCalcFields = [](DataSet& d) {
        const Variant quant = d[QStringLiteral("QUANT")].value();
        const Currency prezzo = currOf(d[QStringLiteral("PREZZO")].value());
        d[QStringLiteral("IMPORTO")].setValue(
            Variant(RoundCurrency(Currency::fromDouble(prezzo.toDouble() * (quant.isNullOrUnassigned() ? 0.0 : quant.toDouble())),
                                  RoundNearest)));
    };
}

} // namespace

void TdmRist::DescriviDataSet()
{
    const QString descr = QStringLiteral("DESCRIZIONE");

    // Catalogue.
    tabella(tbCPiatti, QStringLiteral("CPIATTI"));
    tbCPiatti.addLookupField(QStringLiteral("VOCEADDEBITO"), FieldType::String, 15, &tbVoc, QStringLiteral("VOCEADD"), QStringLiteral("CODICE"), QStringLiteral("VOCE"));
    tbCPiatti.addLookupField(QStringLiteral("VOCEADDEBITOTRASF"), FieldType::String, 15, &tbVoc, QStringLiteral("VOCEADDTRASF"), QStringLiteral("CODICE"), QStringLiteral("VOCE"));
    tbCPiatti.addLookupField(QStringLiteral("DESTDEFDESC"), FieldType::String, 40, &tbDestinazioni, QStringLiteral("DESTINAZ"), QStringLiteral("CODICE"), descr);
    tbCPiatti.addLookupField(QStringLiteral("DESCREPARTO"), FieldType::String, 40, &tbReparti, QStringLiteral("REPARTO"), QStringLiteral("CODICE"), descr);
    tbCPiatti.addLookupField(QStringLiteral("SOTTOVOCE"), FieldType::String, 32, &qryCPiattiSubVoc, QStringLiteral("IDSUBVOC"), QStringLiteral("ID"), descr);
    tbCPiatti.addLookupField(QStringLiteral("SOTTOVOCETRASF"), FieldType::String, 32, &qryCPiattiSubVocTrasf, QStringLiteral("IDSUBVOCTRASF"), QStringLiteral("ID"), descr);
    tbCPiatti.addLookupField(QStringLiteral("ECRDESC"), FieldType::String, 20, &cdsListaRegivox, QStringLiteral("ECR"), QStringLiteral("ID"), descr);
    tbCPiatti.addLookupField(QStringLiteral("THEFORKPROMOTYPE_DESC"), FieldType::String, 20, &cdsListaTheForkPromoType, QStringLiteral("THEFORKPROMOTYPE"), QStringLiteral("ID"), descr);
    apreCon(tbCPiatti, {{&tbVoc, true}, {&qryCPiattiSubVoc, false}, {&qryCPiattiSubVocTrasf, false}},
            {{&qryCPiattiSubVocTrasf, false}, {&qryCPiattiSubVoc, false}, {&tbVoc, true}});
    for (QueryDataSet* q : {&qryCPiattiSubVoc, &qryCPiattiSubVocTrasf})
        q->setSql(QStringLiteral("SELECT ID, DESCRIZIONE FROM SUBVOC ORDER BY ID"));

    tabella(tbSubCPiatti, QStringLiteral("SUBCPIATTI"));
    tbSubCPiatti.setMasterLink(&tbCPiatti, QStringLiteral("CODICE"), QStringLiteral("CODCPIATTI"));
    tbSubCPiatti.addLookupField(QStringLiteral("CATEGORIA"), FieldType::String, 40, &tbCPiatti, QStringLiteral("CODCPIATTI"), QStringLiteral("CODICE"), QStringLiteral("CATEGORIA"));
    tbSubCPiatti.addLookupField(QStringLiteral("THEFORKPROMOTYPE_DESC"), FieldType::String, 20, &cdsListaTheForkPromoType, QStringLiteral("THEFORKPROMOTYPE"), QStringLiteral("ID"), descr);

    tabella(tbPiatti, QStringLiteral("PIATTI"));
    for (int i = 1; i <= 4; ++i) {
        tbPiatti.addCalcField(QStringLiteral("DESCBREVEPREVIEW%1").arg(i), FieldType::String, 9);
        tbPiatti.addCalcField(QStringLiteral("DESCRIZIONEPREVIEW%1").arg(i), FieldType::String, 22);
    }
    apreCon(tbPiatti,
            {{&tbCatAlim, true}, {&qryVariazioni, false}, {&tbPiatti_Variazioni, true}, {&qryConsigliati, false},
             {&tbPiatti_Consigliati, true}, {&qryDescListPiattiVincolati, false}},
            {{&qryDescListPiattiVincolati, false}, {&tbPiatti_Consigliati, true}, {&qryConsigliati, false},
             {&tbPiatti_Variazioni, true}, {&qryVariazioni, false}, {&tbCatAlim, true}});

    const QString codice = QStringLiteral("CODICE");
    auto dettaglio = [&](TableDataSet& ds, const QString& table, const QString& field, const QString& order = QString()) {
        tabella(ds, table, order);
        ds.setMasterLink(&tbPiatti, codice, field);
    };
    dettaglio(tbIngred, QStringLiteral("INGRED"), QStringLiteral("PIATTO"));
    dettaglio(tbPoolMenu, QStringLiteral("POOLMENU"), QStringLiteral("IDPIATTOMENU"), QStringLiteral("IDPIATTOMENU;ID"));
    tabella(tbPiattiPoolMenu, QStringLiteral("PIATTIPOOLMENU"));
    tbPiattiPoolMenu.setMasterLink(&tbPoolMenu, QStringLiteral("ID"), QStringLiteral("IDPOOLMENU"));
    dettaglio(tbListiniPiatti, QStringLiteral("LISTINIPIATTI"), QStringLiteral("CODICEPIATTO"));
    tbListiniPiatti.addLookupField(QStringLiteral("LISTINODESCRIZIONE"), FieldType::String, 255, &tbDescListPiatti, QStringLiteral("CODICELISTINO"), codice, descr);
    dettaglio(tbPiattiBarCode, QStringLiteral("PIATTIBARCODE"), QStringLiteral("CODICEPIATTO"));
    dettaglio(tbRicette, QStringLiteral("RICETTE"), QStringLiteral("PIATTO"));
    tbRicette.addLookupField(QStringLiteral("DESC_ALIMENTO"), FieldType::String, 255, &tbAlimenti, QStringLiteral("ID_ALIMENTO"), QStringLiteral("ID"), descr);
    tbRicette.addCalcField(QStringLiteral("COSTO"), FieldType::Currency).setCurrency();
    dettaglio(tbPiatti_FasceVis, QStringLiteral("PIATTI_FASCEVIS"), QStringLiteral("COD_PIATTO"));
    dettaglio(tbPiatti_Variazioni, QStringLiteral("PIATTI_VARIAZIONI"), QStringLiteral("CODICEPIATTO"), QStringLiteral("CODICEVARIAZIONE"));
    tbPiatti_Variazioni.addLookupField(QStringLiteral("DESCVARIAZIONE"), FieldType::String, 80, &qryVariazioni, QStringLiteral("CODICEVARIAZIONE"), codice, descr);
    tbPiatti_Variazioni.addLookupField(QStringLiteral("DISPOSITIVI_DESC"), FieldType::String, 20, &cdsListaDispositivi, QStringLiteral("DISPOSITIVI"), QStringLiteral("ID"), descr);
    tbPiatti_Variazioni.addLookupField(QStringLiteral("VARIAZIONEPRED_DESC"), FieldType::String, 80, &qryValoriVariazioni, QStringLiteral("VARIAZIONEPRED"), codice, descr);
    apreCon(tbPiatti_Variazioni, {{&qryValoriVariazioni, false}}, {{&qryValoriVariazioni, false}});
    dettaglio(tbPiatti_Consigliati, QStringLiteral("PIATTI_CONSIGLIATI"), QStringLiteral("CODICEPIATTO"), QStringLiteral("CODICECONSIGLIATO"));
    tbPiatti_Consigliati.addLookupField(QStringLiteral("DESCCONSIGLIATO"), FieldType::String, 80, &qryConsigliati, QStringLiteral("CODICECONSIGLIATO"), codice, descr);
    dettaglio(tbPiattiGruppiElementi, QStringLiteral("PIATTI_GRUPPI_ELEMENTI"), QStringLiteral("IDPIATTO"));
    tbPiattiGruppiElementi.addLookupField(descr, FieldType::String, 50, &qryPiattiGruppiElementiDesc, QStringLiteral("IDGRUPPOELEMENTO"), QStringLiteral("ID"), descr);
    apreCon(tbPiattiGruppiElementi, {{&qryPiattiGruppiElementiDesc, false}}, {{&qryPiattiGruppiElementiDesc, false}});

    qryVariazioni.setSql(QStringList{
        QStringLiteral("SELECT CODICE, DESCRIZIONE FROM PIATTI"),
        QStringLiteral("WHERE VARIAZIONE = 'S' AND CATEGORIA = :CATEGORIA AND ((SUBCATEGORIA = :SUBCATEGORIA) OR (SUBCATEGORIA IS NULL))"),
        QStringLiteral("AND CODICEPIATTOPADRE IS NULL AND OBSOLETO <> 'S' AND CODICE <> :CODICE"),
        QStringLiteral("ORDER BY DESCRIZIONE")});
    qryVariazioni.setMasterLink(&tbPiatti, QStringLiteral("CATEGORIA;SUBCATEGORIA;CODICE"), QStringLiteral("CATEGORIA;SUBCATEGORIA;CODICE"));
    qryConsigliati.setSql(QStringList{
        QStringLiteral("SELECT p.CODICE, '[' || c.CATEGORIA || '] ' || p.DESCRIZIONE AS DESCRIZIONE"),
        QStringLiteral("FROM PIATTI p LEFT JOIN CPIATTI c ON c.CODICE = p.CATEGORIA"),
        QStringLiteral("WHERE p.VARIAZIONE <> 'S' AND p.OBSOLETO <> 'S' AND p.IDTABACCHI IS NULL AND p.COPERTO <> 'S' AND p.CODICE <> :CODICE"),
        QStringLiteral("ORDER BY p.CATEGORIA, p.CODICE")});
    qryConsigliati.setMasterLink(&tbPiatti, codice, codice);
    qryValoriVariazioni.setSql(QStringLiteral(
        "SELECT CODICE, DESCRIZIONE, CODICEPIATTOPADRE FROM PIATTI WHERE VARIAZIONE = 'S' AND OBSOLETO <> 'S' ORDER BY DESCRIZIONE"));
    qryGruppiElementiGruppo.setSql(QStringLiteral("SELECT ID, DESCRIZIONE FROM GRUPPI ORDER BY ID"));
    qryPiattiGruppiElementiDesc.setSql(QStringLiteral("SELECT ID, DESCRIZIONE FROM GRUPPI_ELEMENTI ORDER BY ID"));
    qryDescListPiattiVincolati.setSql(QStringLiteral(
        "SELECT * FROM DESCLISTPIATTI WHERE OBSOLETO <> 'S' AND ISSESSIONLOCKING = 'S' ORDER BY CODICE"));

    // Tables, orders and bookings.
    tabella(tbTavoli, QStringLiteral("TAVOLI"));
    tbTavoli.addLookupField(QStringLiteral("CAMERIERETAVOLO"), FieldType::String, 60, &qryCamerieri, QStringLiteral("IDCAMERIERE"), QStringLiteral("ID"), QStringLiteral("NOMINATIVO"));
    tbTavoli.addLookupField(QStringLiteral("CCORRENTETAVOLO"), FieldType::String, 60, &qryCamerieri, QStringLiteral("CCORRENTE"), QStringLiteral("ID"), QStringLiteral("NOMINATIVO"));
    tbTavoli.addLookupField(QStringLiteral("DESCDOCDEST"), FieldType::String, 40, &tbDestinazioni, QStringLiteral("DOCDESTID"), codice, descr);
    tbTavoli.addLookupField(QStringLiteral("DESCREGIVOX"), FieldType::String, 20, &cdsListaRegivox, QStringLiteral("REGIVOXID"), QStringLiteral("ID"), descr);
    tbTavoli.addLookupField(QStringLiteral("DESCLISTINO"), FieldType::String, 255, &tbDescListPiatti, QStringLiteral("LISTINO"), codice, descr);
    apreCon(tbTavoli, {{&qryCamerieri, false}, {&tbDescListPiatti, false}}, {{&tbDescListPiatti, false}, {&qryCamerieri, false}});
    qryCamerieri.setSql(QStringLiteral(
        "SELECT * FROM ANAGRAF WHERE ((TIPOCONTO = 'D') AND (CAMERIERE = 'S')) OR (TIPOCONTO = 'C')"));
    qryZone.setSql(QStringLiteral("SELECT DISTINCT ZONA FROM TAVOLI ORDER BY ZONA"));

    tabella(tbMovTav, QStringLiteral("MOVTAV"));
    importoRiga(tbMovTav);
    tabella(tbMovTavTemp, QStringLiteral("MOVTAV_TEMP"));
    importoRiga(tbMovTavTemp);
    tabella(tbPrzRist, QStringLiteral("PRZRIST"));
    tabella(tbPrzRistTav, QStringLiteral("PRZRISTTAV"));
    tbPrzRistTav.setMasterLink(&tbPrzRist, codice, QStringLiteral("CODPRE"));
    tabella(tbPrzRistMov, QStringLiteral("PRZRISTMOV"));
    tabella(tbPrzTav, QStringLiteral("PRZTAV"));
    tabella(tbTavPre, QStringLiteral("TAVPRE"));
    tbTavPre.setMasterLink(&tbPrzTav, codice, QStringLiteral("CODPRE"));
    tbTavPre.addLookupField(QStringLiteral("POSIZIONE"), FieldType::String, 12, &tbTavoli, QStringLiteral("TAVOLO"), codice, QStringLiteral("POSIZIONE"));
    tabella(tbMenuPre, QStringLiteral("MENUPRE"), QStringLiteral("CODPRE;ID"));
    tbMenuPre.setMasterLink(&tbPrzTav, codice, QStringLiteral("CODPRE"));
    tbMenuPre.addCalcField(QStringLiteral("IMPORTO"), FieldType::Currency).setCurrency();
    tbMenuPre.onCalcFields = [](DataSet& d) {
        d[QStringLiteral("IMPORTO")].setValue(
            Variant(currOf(d[QStringLiteral("PREZZO")].value()) * int64_t(d[QStringLiteral("QUANT")].asInteger())));
    };
    tabella(tbCausaliCassa, QStringLiteral("CAUSALICASSA"));
    tabella(tbCouponPendenti, QStringLiteral("COUPONPENDENTI"), QStringLiteral("CODICETAVOLO"));

    // Menu pages, destinations and lookup tables.
    tabella(tbPagineMenu, QStringLiteral("PAGINEMENU"));
    tbPagineMenu.addLookupField(QStringLiteral("PRICELISTDESCALLYOUCANEAT"), FieldType::String, 255, &tbDescListPiatti, QStringLiteral("PRICELISTALLYOUCANEAT"), codice, descr);
    tbPagineMenu.addLookupField(QStringLiteral("MENUORDINADESC_KIOSKRA"), FieldType::String, 35, &cdsListaMenuOrdina, QStringLiteral("MENUORDINA_KIOSKRA"), QStringLiteral("ID"), descr);
    tabella(tbPagineMenu_FasceVis, QStringLiteral("PAGINEMENU_FASCEVIS"));
    tbPagineMenu_FasceVis.setMasterLink(&tbPagineMenu, codice, QStringLiteral("COD_PAGINAMENU"));
    tabella(tbPagineMenu_Categorie, QStringLiteral("PAGINEMENU_CATEGORIE"));
    tbPagineMenu_Categorie.addLookupField(QStringLiteral("DESC_PAGINAMENU"), FieldType::String, 40, &qryPagineMenuAYCE, QStringLiteral("COD_PAGINAMENU"), codice, descr);
    tbPagineMenu_Categorie.addLookupField(QStringLiteral("DESC_CPIATTI"), FieldType::String, 40, &tbCPiatti, QStringLiteral("COD_CPIATTI"), codice, QStringLiteral("CATEGORIA"));
    apreCon(tbPagineMenu_Categorie, {{&qryPagineMenuAYCE, false}}, {{&qryPagineMenuAYCE, false}});
    qryPagineMenuAYCE.setSql(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM PAGINEMENU WHERE ISALLYOUCANEAT = 'S'"));

    tabella(tbDestZone, QStringLiteral("DESTZONE"), QStringLiteral("ZONA;CATEGORIA"));
    tbDestZone.addLookupField(QStringLiteral("ZONALK"), FieldType::SmallInt, 0, &qryZone, QStringLiteral("ZONA"), QStringLiteral("ZONA"), QStringLiteral("ZONA"));
    tbDestZone.addLookupField(QStringLiteral("CATDESC"), FieldType::String, 40, &tbCPiatti, QStringLiteral("CATEGORIA"), codice, QStringLiteral("CATEGORIA"));
    for (int i = 1; i <= 6; ++i)
        tbDestZone.addLookupField(QStringLiteral("DEST%1DESC").arg(i), FieldType::String, 40, &tbDestinazioni,
                                  QStringLiteral("DESTINAZ%1").arg(i), codice, descr);
    apreCon(tbDestZone, {{&tbDestinazioni, true}, {&qryZone, false}}, {{&tbDestinazioni, true}, {&qryZone, false}});
    tabella(tbDestinazioni, QStringLiteral("DESTINAZIONI"), codice);

    tabella(tbAliquoteIVA, QStringLiteral("ALIQUOTEIVA"));
    tabella(tbVoc, QStringLiteral("VOC"));
    tbVoc.addLookupField(QStringLiteral("IVA"), FieldType::Currency, 0, &tbAliquoteIVA, QStringLiteral("IDALIQUOTAIVA"), QStringLiteral("ID"), QStringLiteral("ALIQUOTA"));
    tbVoc.addLookupField(QStringLiteral("ALIQUOTAIVA"), FieldType::String, 20, &tbAliquoteIVA, QStringLiteral("IDALIQUOTAIVA"), QStringLiteral("ID"), descr);
    apreCon(tbVoc, {{&tbAliquoteIVA, true}, {&tbReparti, true}}, {{&tbReparti, true}, {&tbAliquoteIVA, true}});
    tabella(tbReparti, QStringLiteral("REPARTI"));
    tbReparti.addLookupField(QStringLiteral("ALIQUOTAIVA"), FieldType::String, 20, &tbAliquoteIVA, QStringLiteral("IDALIQUOTAIVA"), QStringLiteral("ID"), descr);
    apreCon(tbReparti, {{&tbAliquoteIVA, true}}, {{&tbAliquoteIVA, true}});
    tabella(tbDescListPiatti, QStringLiteral("DESCLISTPIATTI"));
    tabella(tbCatAlim, QStringLiteral("CATALIM"));
    tabella(tbAlimenti, QStringLiteral("ALIMENTI"), descr);
    tabella(tbFasceOrarie, QStringLiteral("FASCIAORARIARISTORANTE"));
    tabella(tbGruppi, QStringLiteral("GRUPPI"));
    tabella(tbGruppiElementi, QStringLiteral("GRUPPI_ELEMENTI"));
    tbGruppiElementi.addLookupField(QStringLiteral("GRUPPO"), FieldType::String, 50, &qryGruppiElementiGruppo, QStringLiteral("IDGRUPPO"), QStringLiteral("ID"), descr);
    apreCon(tbGruppiElementi, {{&qryGruppiElementiGruppo, false}}, {{&qryGruppiElementiGruppo, false}});
}

} // namespace variz
