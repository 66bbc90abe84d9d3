#include "hotel/restaurant/dmrist.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"

namespace variz {

namespace {

Connection& companyOf(Connection* azienda, Connection* config)
{
    return azienda && config ? *azienda : dbAzienda();
}

} // namespace

TdmRist::TdmRist(Connection* dbAzienda, Connection* dbConfig)
    : tbTavoli("tbTavoli", companyOf(dbAzienda, dbConfig)),
      tbMovTav("tbMovTav", companyOf(dbAzienda, dbConfig)),
      tbMovTavTemp("tbMovTavTemp", companyOf(dbAzienda, dbConfig)),
      tbPrzRist("tbPrzRist", companyOf(dbAzienda, dbConfig)),
      tbPrzRistTav("tbPrzRistTav", companyOf(dbAzienda, dbConfig)),
      tbPrzRistMov("tbPrzRistMov", companyOf(dbAzienda, dbConfig)),
      tbPiatti("tbPiatti", companyOf(dbAzienda, dbConfig)),
      tbCPiatti("tbCPiatti", companyOf(dbAzienda, dbConfig)),
      FDBAzienda(&companyOf(dbAzienda, dbConfig)),
      FDBConfig(dbAzienda && dbConfig ? dbConfig : nullptr),
      FScontrinoComanda(std::make_unique<TScontrinoComanda>())
{
    tbTavoli.setTableName("TAVOLI");
    tbMovTav.setTableName("MOVTAV");
    tbMovTavTemp.setTableName("MOVTAV_TEMP");
    tbPrzRist.setTableName("PRZRIST");
    tbPrzRistTav.setTableName("PRZRISTTAV");
    tbPrzRistMov.setTableName("PRZRISTMOV");
    tbPiatti.setTableName("PIATTI");
    tbCPiatti.setTableName("CPIATTI");
}

TdmRist::~TdmRist() = default;

} // namespace variz
