#pragma once
// TdmRist: the restaurant data module. Each window, automation object and remote-automation
// server thread owns one; it holds its datasets on the company database and the state of the
// one table, or the one table booking, it has open. The order engine's operations are its
// methods, defined by subject in engine/. No operation begins or ends a transaction: the
// caller runs one per operation and rolls it back on any error.
#include "common/db/tabledataset.h"
#include <QString>
#include <cstdint>
#include <memory>

namespace variz {

class Connection;
class TScontrinoComanda;

class TdmRist
{
public:
    // Both connections, or neither (then the program's company and configuration ones).
    explicit TdmRist(Connection* dbAzienda = nullptr, Connection* dbConfig = nullptr);
    ~TdmRist();
    TdmRist(const TdmRist&) = delete;
    TdmRist& operator=(const TdmRist&) = delete;

    Connection& DBAzienda() const { return *FDBAzienda; }
    Connection* DBConfig() const { return FDBConfig; }

    int TavoloCorrente() const { return FTavoloCorrente; }
    int PrenotazCorrente() const { return FPrenotazCorrente; }

    // ==== data module: set-up, datasets, queries, table operations, coupon lines ====

    // ==== end of data module ====

    // ==== order engine, tables: checks, locks, opening, freeing, reset, joins ====

    // ==== end of order engine, tables ====

    // ==== order engine, lines: lines, booked dishes, stock, cards, ingredients, services ====

    // ==== end of order engine, lines ====

    // The module's datasets on the company connection.
    TableDataSet tbTavoli;
    TableDataSet tbMovTav;
    TableDataSet tbMovTavTemp;
    TableDataSet tbPrzRist;
    TableDataSet tbPrzRistTav;
    TableDataSet tbPrzRistMov;
    TableDataSet tbPiatti;
    TableDataSet tbCPiatti;

private:
    Connection* FDBAzienda;
    Connection* FDBConfig;

    // The open table and booking; -1 = none.
    int FTavoloCorrente = -1;
    int FPrenotazCorrente = -1;
    // Links from the last main line written to the variations, menu components and mix parts
    // added right after it in this module; never stored.
    int FUltimoPiatto = 0;
    int FUltimoMenu = 0;
    int FUltimoPMix = 0;
    int FUltimaDestinaz[6] = {0, 0, 0, 0, 0, 0};
    QString FUltimoNonStampare;
    // Kitchen-ticket collector of the open table (a new one at each opening).
    std::unique_ptr<TScontrinoComanda> FScontrinoComanda;
    // Table-booking reservation and platform order of the open table.
    int64_t FIdPrzTLR = 0;
    QString FExternalId;

    // ==== private: data module ====

    // ==== private: end of data module ====

    // ==== private: order engine, tables ====

    // ==== private: end of order engine, tables ====

    // ==== private: order engine, lines ====

    // ==== private: end of order engine, lines ====
};

} // namespace variz
