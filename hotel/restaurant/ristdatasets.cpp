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

    // Further dish details, translations and pictures.
    dettaglio(tbPiattiProfili, QStringLiteral("PIATTIPROFILI"), QStringLiteral("COD_PIATTO"));
    tbPiattiProfili.addLookupField(QStringLiteral("DESCPROFILO"), FieldType::String, 30, &tbProfiliPostazione, QStringLiteral("ID_PROFILO"), QStringLiteral("ID"), descr);
    dettaglio(tbPiattiKit, QStringLiteral("PIATTI_KIT"), QStringLiteral("CODPIATTOKIT"));
    // The preparation times follow the dish like its other details, on the company database.
    dettaglio(tbItemsDeviceDestinationEx, QStringLiteral("ITEMSDEVICEDESTINATIONEX"), QStringLiteral("ITEMCOREID"));
    dettaglio(tbItemsDeviceDestHide, QStringLiteral("ITEMSDEVICEDESTHIDE"), QStringLiteral("ITEMCOREID"));
    dettaglio(tbItemsPreparationTime, QStringLiteral("ITEMSPREPARATIONTIME"), QStringLiteral("ITEMCOREID"), QStringLiteral("SEQUENCENUMBER"));
    const QString lingua = QStringLiteral("COD_LINGUA");
    tabella(tbPiatti_Descrizioni, QStringLiteral("PIATTI_DESCRIZIONI"));
    tbPiatti_Descrizioni.addLookupField(QStringLiteral("DESC_LINGUA"), FieldType::String, 10, &tbLingue, lingua, codice, QStringLiteral("LINGUA"));
    tabella(tbPiatti_Immagini, QStringLiteral("PIATTI_IMMAGINI"));
    tabella(tbCPiatti_Descrizioni, QStringLiteral("CPIATTI_DESCRIZIONI"));
    tbCPiatti_Descrizioni.addLookupField(QStringLiteral("DESC_CPIATTI"), FieldType::String, 40, &tbCPiatti, QStringLiteral("COD_CPIATTI"), codice, QStringLiteral("CATEGORIA"));
    tbCPiatti_Descrizioni.addLookupField(QStringLiteral("DESC_LINGUA"), FieldType::String, 10, &tbLingue, lingua, codice, QStringLiteral("LINGUA"));
    tabella(tbCPiatti_Immagini, QStringLiteral("CPIATTI_IMMAGINI"));
    tbCPiatti_Immagini.addLookupField(QStringLiteral("DESC_CPIATTI"), FieldType::String, 40, &tbCPiatti, QStringLiteral("COD_CPIATTI"), codice, QStringLiteral("CATEGORIA"));

    // The menu of the day and the menu pages.
    tabella(tbMenu, QStringLiteral("MENU"));
    for (int i = 1; i <= 12; ++i) {
        tbMenu.addLookupField(QStringLiteral("PRANZO%1").arg(i), FieldType::String, 30, &tbPiatti, QStringLiteral("P%1").arg(i), codice, descr);
        tbMenu.addLookupField(QStringLiteral("CENA%1").arg(i), FieldType::String, 30, &tbPiatti, QStringLiteral("C%1").arg(i), codice, descr);
    }
    tabella(tbPiattiPagina, QStringLiteral("PIATTIPAGINA"));
    tbPiattiPagina.setMasterLink(&tbPagineMenu, codice, QStringLiteral("PAGINA"));
    tbPiattiPagina.addLookupField(QStringLiteral("DESCPIATTO"), FieldType::String, 255, &tbPiatti, QStringLiteral("PIATTO"), codice, descr);
    tabella(tbPagineMenu_Descrizioni, QStringLiteral("PAGINEMENU_DESCRIZIONI"));
    tbPagineMenu_Descrizioni.addLookupField(QStringLiteral("DESC_PAGINAMENU"), FieldType::String, 40, &tbPagineMenu, QStringLiteral("COD_PAGINAMENU"), codice, descr);
    tbPagineMenu_Descrizioni.addLookupField(QStringLiteral("DESC_LINGUA"), FieldType::String, 10, &tbLingue, lingua, codice, QStringLiteral("LINGUA"));
    tabella(tbPagineMenu_Immagini, QStringLiteral("PAGINEMENU_IMMAGINI"));
    tbPagineMenu_Immagini.addLookupField(QStringLiteral("DESC_PAGINAMENU"), FieldType::String, 40, &tbPagineMenu, QStringLiteral("COD_PAGINAMENU"), codice, descr);

    // The bill lines of a table without the dishes inside menus, the cash desk, card top-ups
    // and QR payments.
    qryConto.setSql(QStringList{
        QStringLiteral("SELECT D1.CATEGORIA, D1.MENU, D1.MENUITEMPRICETYPE, D1.COPERTO, D.ID, D.PIATTO, D.PREZZO, D.DESCRIZIONE,"),
        QStringLiteral("  D.QUANT, D.IDMOVCOLLEG, D.UNMIS, D.TCODE, D.IDPIATTOMIX, D.IDCONTOSEP, D.IDMOVMENU, D.CODPIATTOKIT,"),
        QStringLiteral("  D.OMAGGIO, D.NOTE, D.NONSTAMPARE, D.IDCAMERIERE, D.ORIGINEOMAGGIO"),
        QStringLiteral("FROM MOVTAV D INNER JOIN PIATTI D1 ON D1.CODICE = D.PIATTO INNER JOIN CPIATTI C ON C.CODICE = D1.CATEGORIA"),
        QStringLiteral("WHERE (D.TAVOLO = :TAV) AND (D.IDMOVMENU IS NULL)"),
        QStringLiteral("ORDER BY D1.CATEGORIA, D.ID")});
    tabella(tbCassa, QStringLiteral("CASSA"));
    // Declared for the windows that show them; nothing computes them.
    tbCassa.addCalcField(QStringLiteral("DIFFERENZA"), FieldType::Currency).setCurrency();
    tbCassa.addCalcField(QStringLiteral("INCASSI_ALT"), FieldType::Currency).setCurrency();
    tbCassa.addCalcField(QStringLiteral("DIFFERENZA_ALT"), FieldType::Currency).setCurrency();
    tabella(tbRicaricheCard, QStringLiteral("RICARICHECARD"));
    tabella(tbPagamentiQodeUp, QStringLiteral("PAGAMENTIQODEUP"), QStringLiteral("DATAORA"));
    tabella(tbLineePagateQodeUp, QStringLiteral("LINEEPAGATEQODEUP"));

    // Lookup tables.
    tabella(tbFasi, QStringLiteral("FASI"));
    tabella(tbRigheCR, QStringLiteral("RIGHECR"), descr);
    tabella(tbCentriRicavo, QStringLiteral("CENTRIRICAVO"));
    tbCentriRicavo.addLookupField(QStringLiteral("VOCEADDEBITO"), FieldType::String, 20, &tbVoc, QStringLiteral("VOCEADD"), codice, QStringLiteral("VOCE"));
    tbDescListPiatti.addLookupField(QStringLiteral("DESCCENTRORICAVO"), FieldType::String, 50, &tbCentriRicavo, QStringLiteral("IDCENTRORICAVO"), QStringLiteral("ID"), descr);
    tabella(tbRavuDadMenu, QStringLiteral("RAVUDAD_MENU"), QStringLiteral("SEQUENZA;CODICE"));
    tbRavuDadMenu.addLookupField(QStringLiteral("DESC_PIATTO"), FieldType::String, 255, &tbPiatti, QStringLiteral("ID_PIATTO"), codice, descr);
    tbRavuDadMenu.addLookupField(QStringLiteral("DESC_PIATTO_BREVE"), FieldType::String, 255, &tbPiatti, QStringLiteral("ID_PIATTO"), codice, QStringLiteral("DESCBREVE"));
    tbRavuDadMenu.addCalcField(QStringLiteral("PATH_ICONA"), FieldType::String, 255);
    tbRavuDadMenu.addCalcField(QStringLiteral("IMG_ICONA"), FieldType::String, 1);
    tabella(tbQuoteProvvig, QStringLiteral("QUOTEPROVVIG"));
    tbQuoteProvvig.addLookupField(QStringLiteral("NOME_CAMERIERE"), FieldType::String, 60, &qryCamerieri, QStringLiteral("COD_CAMERIERE"), QStringLiteral("ID"), QStringLiteral("NOMINATIVO"));
    tbQuoteProvvig.addLookupField(QStringLiteral("DESC_CATEGORIA"), FieldType::String, 40, &tbCPiatti, QStringLiteral("COD_CPIATTI"), codice, QStringLiteral("CATEGORIA"));
    tabella(tbLingue, QStringLiteral("LINGUE"));
    tabella(tbMotivazioniSconti, QStringLiteral("MOTIVAZIONESCONTI"));
    tabella(tbValoriNutriz, QStringLiteral("VALORINUTRIZ"));
    tabella(tbProfiliPostazione, QStringLiteral("PROFILIPOSTAZIONE"));
    tabella(tbCatAllergeni, QStringLiteral("CAT_ALLERGENI"));
    tbAlimenti.addLookupField(QStringLiteral("ALLERGENE"), FieldType::String, 255, &tbCatAllergeni, QStringLiteral("CODICE_CATALLERGENI"), codice, descr);
    tabella(tbAlimenti_Descrizioni, QStringLiteral("ALIMENTI_DESCRIZIONI"));
    tabella(tbCatAllergeni_Descrizioni, QStringLiteral("CAT_ALLERGENI_DESCRIZIONI"));
    tabella(tbPiattiAllergeni, QStringLiteral("PIATTI_ALLERGENI"));
    tabella(tbUnitaMisura, QStringLiteral("UNITAMISURA"));
    tabella(tbDeviceDestinations, QStringLiteral("DEVICEDESTINATIONS"));
    tabella(tbFavPagesDeviceDestinationEx, QStringLiteral("FAVPAGESDEVICEDESTINATIONEX"));
    tbFavPagesDeviceDestinationEx.addLookupField(QStringLiteral("FAVPAGEDESC"), FieldType::String, 40, &tbPagineMenu, QStringLiteral("FAVPAGEID"), codice, descr);
    tbFavPagesDeviceDestinationEx.addLookupField(QStringLiteral("DEVICEDESTINATIONDESC"), FieldType::String, 50, &tbDeviceDestinations, QStringLiteral("DEVICEDESTINATIONID"), QStringLiteral("ID"), descr);
}

} // namespace variz
