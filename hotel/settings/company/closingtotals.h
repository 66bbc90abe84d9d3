#pragma once
// The accounting side of the company database at the closing: the daily totals per charge
// item (TOTVOC) that the closing writes when the company computes them there instead of
// through triggers, the switching off of those triggers, and the export of the queued
// accounting records to the accounting program's exchange files "ExpCont.txt" and
// "ExpAdd.txt".
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <vector>

namespace variz {

class Connection;
class TParametriAzienda;

struct TTotVoc
{
    TDateTime data = 0;
    int voce = 0;
    Currency totale;
    QString trattamento;
};
using TArrayOfTotVoc = std::vector<TTotVoc>;

// The settings the routines read (settings object and workstation settings).
struct TClosingTotalsSettings
{
    bool export_contab = false;
    QString export_dir;                 // empty: the program's folder
    int vo_ArtQuota_CSepAuto = 0;
    int codArrotondamento = 0;
    bool contabilizzaProforme = false;  // R_ContabilizzaProforme
    int codSconto = 0;                  // R_CodSconto
};

class TClosingTotals
{
public:
    static QString TriggerStmovtav() { return QStringLiteral("STMOVTAV_MANAGE_CONTAB"); }
    static QString TriggerStoaddeb() { return QStringLiteral("STOADDEB_INS_TOTVOC"); }

    // Switches the two totals triggers off on a connection of its own as the restore user,
    // which succeeds only when nobody else is attached: the company connection is
    // disconnected meanwhile and connected again in every case. Then HR_TriggerProdDisabilitati
    // becomes "si" in memory and in PARAMETRI. Raises "Verificare che nessuno sia connesso al
    // database esternamente." when others are attached.
    static void DisattivaTrigger(Connection& dbAzienda, TParametriAzienda* parametri);

    // The totals of a period, computed from the restaurant history and the charge history.
    static TArrayOfTotVoc CalcolaTotVocRistorante(Connection& company, TDateTime primo,
                                                  TDateTime ultimo,
                                                  const TClosingTotalsSettings& settings);
    // Computes and writes them (update of an existing day/item/board row, else insert), in
    // one transaction: a failure leaves TOTVOC as it was.
    static void AggiornaTotVocRistorante(Connection& company, TDateTime primo, TDateTime ultimo,
                                         const TClosingTotalsSettings& settings);

    // Appends the queued records (or all of them) to the exchange files and marks them
    // exported. Each table's read and marking run in one snapshot transaction, so a record
    // queued meanwhile is neither written nor marked. File and marking agree whatever fails:
    // the lines are kept whole as a pending batch beside the file (TExpContFile) before the
    // marking is committed, and appended after it; a failed commit leaves the records queued
    // and the batch is dropped by the next export, a failed or cut-short append is finished
    // by the next export, which never writes a line twice. Exports of one folder run one at
    // a time (a lock file in it). Unless silent, reports the outcome. Returns the number of
    // lines written, those of a batch finished from an earlier run included.
    static int EsportaExpCont(Connection& company, bool all, bool silent,
                              const TClosingTotalsSettings& settings);
    static QString ExportFolder(const TClosingTotalsSettings& settings);
};

} // namespace variz
