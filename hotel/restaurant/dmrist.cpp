#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/zonemappa.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "common/db/modulenames.h"
#include "common/db/programcontext.h"
#include <QDebug>
#include "hotel/fiscal/register/ethecrinfo.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

namespace {

ModuleNameNumbers ristNames;

Connection& companyOf(Connection* azienda, Connection* config)
{
    return ModuleCompanyConnection(azienda, config);
}

Connection* configOf(Connection* azienda, Connection* config)
{
    if (azienda && config)
        return config;
    return Parametri() ? Parametri()->Context().configConn : nullptr;
}

// Cash-register protocols that reach their registers over the network: 13 "Custom DLL (net)",
// 14 "3I FTP Fast (net)", 15 "RCH I-Swing (net)", 18 "Epson FP80II/FP90III (net)".
bool registratoreInRete(int protocollo)
{
    return protocollo == 13 || protocollo == 14 || protocollo == 15 || protocollo == 18;
}

} // namespace

TdmRist::TdmRist(Connection* dbAzienda, Connection* dbConfig)
    : tbTavoli(QStringLiteral("tbTavoli"), companyOf(dbAzienda, dbConfig)),
      tbMovTav(QStringLiteral("tbMovTav"), companyOf(dbAzienda, dbConfig)),
      tbMovTavTemp(QStringLiteral("tbMovTavTemp"), companyOf(dbAzienda, dbConfig)),
      tbPrzRist(QStringLiteral("tbPrzRist"), companyOf(dbAzienda, dbConfig)),
      tbPrzRistTav(QStringLiteral("tbPrzRistTav"), companyOf(dbAzienda, dbConfig)),
      tbPrzRistMov(QStringLiteral("tbPrzRistMov"), companyOf(dbAzienda, dbConfig)),
      tbPiatti(QStringLiteral("tbPiatti"), companyOf(dbAzienda, dbConfig)),
      tbCPiatti(QStringLiteral("tbCPiatti"), companyOf(dbAzienda, dbConfig)),
      FDBAzienda(&companyOf(dbAzienda, dbConfig)),
      FDBConfig(configOf(dbAzienda, dbConfig)),
      FScontrinoComanda(std::make_unique<TScontrinoComanda>()),
      FTransaction(*FDBAzienda),
      cdsListaRegivox(QStringLiteral("cdsListaRegivox")),
      cdsListaMenuOrdina(QStringLiteral("cdsListaMenuOrdina")),
      cdsListaTheForkPromoType(QStringLiteral("cdsListaTheForkPromoType")),
      cdsListaDispositivi(QStringLiteral("cdsListaDispositivi")),
      tbSubCPiatti(QStringLiteral("tbSubCPiatti"), *FDBAzienda),
      tbIngred(QStringLiteral("tbIngred"), *FDBAzienda),
      tbPoolMenu(QStringLiteral("tbPoolMenu"), *FDBAzienda),
      tbPiattiPoolMenu(QStringLiteral("tbPiattiPoolMenu"), *FDBAzienda),
      tbListiniPiatti(QStringLiteral("tbListiniPiatti"), *FDBAzienda),
      tbPiattiBarCode(QStringLiteral("tbPiattiBarCode"), *FDBAzienda),
      tbRicette(QStringLiteral("tbRicette"), *FDBAzienda),
      tbPiatti_FasceVis(QStringLiteral("tbPiatti_FasceVis"), *FDBAzienda),
      tbPiatti_Variazioni(QStringLiteral("tbPiatti_Variazioni"), *FDBAzienda),
      tbPiatti_Consigliati(QStringLiteral("tbPiatti_Consigliati"), *FDBAzienda),
      tbPiattiGruppiElementi(QStringLiteral("tbPiattiGruppiElementi"), *FDBAzienda),
      qryVariazioni(QStringLiteral("qryVariazioni"), *FDBAzienda),
      qryConsigliati(QStringLiteral("qryConsigliati"), *FDBAzienda),
      qryValoriVariazioni(QStringLiteral("qryValoriVariazioni"), *FDBAzienda),
      qryCPiattiSubVoc(QStringLiteral("qryCPiattiSubVoc"), *FDBAzienda),
      qryCPiattiSubVocTrasf(QStringLiteral("qryCPiattiSubVocTrasf"), *FDBAzienda),
      qryGruppiElementiGruppo(QStringLiteral("qryGruppiElementiGruppo"), *FDBAzienda),
      qryPiattiGruppiElementiDesc(QStringLiteral("qryPiattiGruppiElementiDesc"), *FDBAzienda),
      qryDescListPiattiVincolati(QStringLiteral("qryDescListPiattiVincolati"), *FDBAzienda),
      qryCamerieri(QStringLiteral("qryCamerieri"), *FDBAzienda),
      qryZone(QStringLiteral("qryZone"), *FDBAzienda),
      tbPrzTav(QStringLiteral("tbPrzTav"), *FDBAzienda),
      tbTavPre(QStringLiteral("tbTavPre"), *FDBAzienda),
      tbMenuPre(QStringLiteral("tbMenuPre"), *FDBAzienda),
      tbCausaliCassa(QStringLiteral("tbCausaliCassa"), *FDBAzienda),
      tbCouponPendenti(QStringLiteral("tbCouponPendenti"), *FDBAzienda),
      tbPagineMenu(QStringLiteral("tbPagineMenu"), *FDBAzienda),
      tbPagineMenu_FasceVis(QStringLiteral("tbPagineMenu_FasceVis"), *FDBAzienda),
      tbPagineMenu_Categorie(QStringLiteral("tbPagineMenu_Categorie"), *FDBAzienda),
      qryPagineMenuAYCE(QStringLiteral("qryPagineMenuAYCE"), *FDBAzienda),
      tbDestZone(QStringLiteral("tbDestZone"), *FDBAzienda),
      // Without a configuration connection the destinations cannot be read; the dataset is
      // left on the company connection, where opening it fails with the database's error.
      tbDestinazioni(QStringLiteral("tbDestinazioni"), FDBConfig ? *FDBConfig : *FDBAzienda),
      tbAliquoteIVA(QStringLiteral("tbAliquoteIVA"), *FDBAzienda),
      tbVoc(QStringLiteral("tbVoc"), *FDBAzienda),
      tbReparti(QStringLiteral("tbReparti"), *FDBAzienda),
      tbDescListPiatti(QStringLiteral("tbDescListPiatti"), *FDBAzienda),
      tbCatAlim(QStringLiteral("tbCatAlim"), *FDBAzienda),
      tbAlimenti(QStringLiteral("tbAlimenti"), *FDBAzienda),
      tbFasceOrarie(QStringLiteral("tbFasceOrarie"), *FDBAzienda),
      tbGruppi(QStringLiteral("tbGruppi"), *FDBAzienda),
      tbGruppiElementi(QStringLiteral("tbGruppiElementi"), *FDBAzienda),
      tbPiattiProfili(QStringLiteral("tbPiattiProfili"), *FDBAzienda),
      tbPiattiKit(QStringLiteral("tbPiattiKit"), *FDBAzienda),
      tbItemsDeviceDestinationEx(QStringLiteral("tbItemsDeviceDestinationEx"), *FDBAzienda),
      tbItemsDeviceDestHide(QStringLiteral("tbItemsDeviceDestHide"), *FDBAzienda),
      tbItemsPreparationTime(QStringLiteral("tbItemsPreparationTime"), *FDBAzienda),
      tbPiatti_Descrizioni(QStringLiteral("tbPiatti_Descrizioni"), *FDBAzienda),
      tbPiatti_Immagini(QStringLiteral("tbPiatti_Immagini"), *FDBAzienda),
      tbCPiatti_Descrizioni(QStringLiteral("tbCPiatti_Descrizioni"), *FDBAzienda),
      tbCPiatti_Immagini(QStringLiteral("tbCPiatti_Immagini"), *FDBAzienda),
      tbMenu(QStringLiteral("tbMenu"), *FDBAzienda),
      tbPiattiPagina(QStringLiteral("tbPiattiPagina"), *FDBAzienda),
      tbPagineMenu_Descrizioni(QStringLiteral("tbPagineMenu_Descrizioni"), *FDBAzienda),
      tbPagineMenu_Immagini(QStringLiteral("tbPagineMenu_Immagini"), *FDBAzienda),
      qryConto(QStringLiteral("qryConto"), *FDBAzienda),
      tbCassa(QStringLiteral("tbCassa"), *FDBAzienda),
      tbRicaricheCard(QStringLiteral("tbRicaricheCard"), *FDBAzienda),
      tbPagamentiQodeUp(QStringLiteral("tbPagamentiQodeUp"), *FDBAzienda),
      tbLineePagateQodeUp(QStringLiteral("tbLineePagateQodeUp"), *FDBAzienda),
      tbFasi(QStringLiteral("tbFasi"), *FDBAzienda),
      tbRigheCR(QStringLiteral("tbRigheCR"), *FDBAzienda),
      tbCentriRicavo(QStringLiteral("tbCentriRicavo"), *FDBAzienda),
      tbRavuDadMenu(QStringLiteral("tbRavuDadMenu"), *FDBAzienda),
      tbQuoteProvvig(QStringLiteral("tbQuoteProvvig"), *FDBAzienda),
      tbLingue(QStringLiteral("tbLingue"), *FDBAzienda),
      tbMotivazioniSconti(QStringLiteral("tbMotivazioniSconti"), *FDBAzienda),
      tbValoriNutriz(QStringLiteral("tbValoriNutriz"), *FDBAzienda),
      tbProfiliPostazione(QStringLiteral("tbProfiliPostazione"), *FDBAzienda),
      tbCatAllergeni(QStringLiteral("tbCatAllergeni"), *FDBAzienda),
      tbAlimenti_Descrizioni(QStringLiteral("tbAlimenti_Descrizioni"), *FDBAzienda),
      tbCatAllergeni_Descrizioni(QStringLiteral("tbCatAllergeni_Descrizioni"), *FDBAzienda),
      tbPiattiAllergeni(QStringLiteral("tbPiattiAllergeni"), *FDBAzienda),
      tbUnitaMisura(QStringLiteral("tbUnitaMisura"), *FDBAzienda),
      tbDeviceDestinations(QStringLiteral("tbDeviceDestinations"), *FDBAzienda),
      tbFavPagesDeviceDestinationEx(QStringLiteral("tbFavPagesDeviceDestinationEx"), *FDBAzienda)
{
    FNameNumber = ristNames.take();
    FName = QStringLiteral("dmRist%1").arg(FNameNumber);
    try {
        DescriviDataSet();
        RegoleCatalogo();
        RegoleTavoliEListini();
        for (DbDataSet* ds : DataSetDatabase())
            if (ds != &tbDestinazioni)
                ds->setTransaction(&FTransaction);
        FMaxCPiattiCode = SQLValueDefConn(*FDBAzienda, QStringLiteral("SELECT MAX(CODICE) FROM CPIATTI"),
                                          Variant(0), true).toInt();
    } catch (...) {
        ristNames.release(FNameNumber);
        throw;
    }
    RiempiListe();
    // The table-map zones of this workstation (the default zone when there is no plan).
    if (const TParametriAzienda* p = ParametriAzienda())
        CaricaZoneMappa(*this, p->p_Azienda);
}

TdmRist::~TdmRist()
{
    for (DbDataSet* ds : DataSetDatabase())
        ds->close();
    ristNames.release(FNameNumber);
}

void TdmRist::RiempiListe()
{
    cdsListaRegivox.addField(QStringLiteral("ID"), FieldType::Integer);
    cdsListaRegivox.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 20);
    cdsListaRegivox.addField(QStringLiteral("IP"), FieldType::String, 15);
    cdsListaRegivox.addField(QStringLiteral("PORTA"), FieldType::Integer);
    cdsListaMenuOrdina.addField(QStringLiteral("ID"), FieldType::Integer);
    cdsListaMenuOrdina.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 35);
    cdsListaTheForkPromoType.addField(QStringLiteral("ID"), FieldType::Integer);
    cdsListaTheForkPromoType.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 20);
    cdsListaDispositivi.addField(QStringLiteral("ID"), FieldType::SmallInt);
    cdsListaDispositivi.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 20);
    for (MemoryDataSet* ds : {&cdsListaRegivox, &cdsListaMenuOrdina, &cdsListaTheForkPromoType, &cdsListaDispositivi})
        ds->open();

    // A failure here is reported and leaves the lists that follow empty; the module lives on.
    try {
        const TParametri* p = Parametri();
        if (p && p->Context().azienda) {
            const TPostazione& postazione = p->Context().azienda->Postazione();
            if (registratoreInRete(postazione.GetIntParam(QStringLiteral("7Ext_Rc_Tipo"), -1))) {
                auto riga = [this](int id, const QString& desc, const QString& ip, int porta) {
                    cdsListaRegivox.appendRow({Variant(id), Variant(desc.left(20)), Variant(ip.left(15)), Variant(porta)});
                };
                riga(1, postazione.GetStringParam(QStringLiteral("7Ext_Rc_EthECRDefaultDesc"), QStringLiteral("Predefinito")),
                     postazione.GetStringParam(QStringLiteral("7Ext_Rc_HostIP"), QStringLiteral("127.0.0.1")),
                     postazione.GetIntParam(QStringLiteral("7Ext_Rc_HostPort"), 21928));
                const QString elenco = FDBConfig
                    ? SQLValueDefConn(*FDBConfig, QStringLiteral("SELECT FIRST 1 VAL_PARAMETRO FROM PARAMETRI "
                                                                 "WHERE (ID_PARAMETRO = '7Ext_Rc_EthECRList')"),
                                      Variant(QString()), true).toString()
                    : QString();
                // An entry the register list cannot read (fewer than four fields) gives id 0:
                // it is left out rather than shown as a register nobody can reach.
                for (const TEthECRInfo& info : StrToEthECRList(elenco))
                    if (info.ecrId > 0)
                        riga(info.ecrId, info.ecrDesc, info.ecrIP, info.ecrPort);
            }
        }
        const QString menuOrdina[] = {QStringLiteral("Mostra menu - Mostra ordina"), QStringLiteral("Nascondi menu - Mostra ordina"),
                                      QStringLiteral("Mostra menu - Nascondi ordina"), QStringLiteral("Solo Upselling")};
        for (int i = 0; i < 4; ++i)
            cdsListaMenuOrdina.appendRow({Variant(i), Variant(menuOrdina[i])});
        const QString promo[] = {QStringLiteral("Food"), QStringLiteral("Menu"), QStringLiteral("Drink"),
                                 QStringLiteral("Escl.da promo")};
        for (int i = 0; i < 4; ++i)
            cdsListaTheForkPromoType.appendRow({Variant(i + 1), Variant(promo[i])});
        const QString dispositivi[] = {QStringLiteral("KSQ - Vendalo"), QStringLiteral("Sistema Orlevo"), QStringLiteral("Tutti")};
        for (int i = 0; i < 3; ++i)
            cdsListaDispositivi.appendRow({Variant(i + 1), Variant(dispositivi[i])});
    } catch (const std::exception& e) {
        qWarning().noquote() << FName << QString::fromUtf8(e.what());
    }
}

std::vector<DbDataSet*> TdmRist::DataSetDatabase()
{
    return {&tbTavoli, &tbMovTav, &tbMovTavTemp, &tbPrzRist, &tbPrzRistTav, &tbPrzRistMov, &tbPiatti, &tbCPiatti,
            &tbSubCPiatti, &tbIngred, &tbPoolMenu, &tbPiattiPoolMenu, &tbListiniPiatti, &tbPiattiBarCode, &tbRicette,
            &tbPiatti_FasceVis, &tbPiatti_Variazioni, &tbPiatti_Consigliati, &tbPiattiGruppiElementi, &qryVariazioni,
            &qryConsigliati, &qryValoriVariazioni, &qryCPiattiSubVoc, &qryCPiattiSubVocTrasf, &qryGruppiElementiGruppo,
            &qryPiattiGruppiElementiDesc, &qryDescListPiattiVincolati, &qryCamerieri, &qryZone, &tbPrzTav, &tbTavPre,
            &tbMenuPre, &tbCausaliCassa, &tbCouponPendenti, &tbPagineMenu, &tbPagineMenu_FasceVis,
            &tbPagineMenu_Categorie, &qryPagineMenuAYCE, &tbDestZone, &tbDestinazioni, &tbAliquoteIVA, &tbVoc,
            &tbReparti, &tbDescListPiatti, &tbCatAlim, &tbAlimenti, &tbFasceOrarie, &tbGruppi, &tbGruppiElementi,
            &tbPiattiProfili, &tbPiattiKit, &tbItemsDeviceDestinationEx, &tbItemsDeviceDestHide,
            &tbItemsPreparationTime, &tbPiatti_Descrizioni, &tbPiatti_Immagini, &tbCPiatti_Descrizioni,
            &tbCPiatti_Immagini, &tbMenu, &tbPiattiPagina, &tbPagineMenu_Descrizioni, &tbPagineMenu_Immagini,
            &qryConto, &tbCassa, &tbRicaricheCard, &tbPagamentiQodeUp, &tbLineePagateQodeUp, &tbFasi, &tbRigheCR,
            &tbCentriRicavo, &tbRavuDadMenu, &tbQuoteProvvig, &tbLingue, &tbMotivazioniSconti, &tbValoriNutriz,
            &tbProfiliPostazione, &tbCatAllergeni, &tbAlimenti_Descrizioni, &tbCatAllergeni_Descrizioni,
            &tbPiattiAllergeni, &tbUnitaMisura, &tbDeviceDestinations, &tbFavPagesDeviceDestinationEx};
}

} // namespace variz
