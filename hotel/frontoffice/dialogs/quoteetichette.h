#pragma once
// TrptEtichette: address labels of guests (title, name, address, locality, country) on an A4
// sheet of label columns, leaving a number of labels blank at the start so that a partly used
// sheet can be printed on. The caller appends its condition to the query (for one guest
// "WHERE D1.CODICE = :CODICE", with the value in parametri), sets salto and prints.
#include "common/db/dbhelpers.h"
#include "common/reports/rowsource.h"
#include "common/reports/trptbase.h"
#include <QStringList>
#include <vector>

namespace variz {

class Connection;
class TParametri;

// The sheet, in millimetres, from the workstation's settings.
struct TImpostazioniEtichette
{
    double sinistro = 10, superiore = 10, destro = 10, inferiore = 10;
    double altezza = 26.19; // one label
    double spazioColonne = 0;
    int colonne = 2;
    static TImpostazioniEtichette FromParametri(const TParametri& p);
};

class TrptEtichette : public TrptBase
{
public:
    explicit TrptEtichette(Connection& azienda, TImpostazioniEtichette impostazioni = {});

    QStringList qry;          // the query's lines; conditions go after them
    SqlParamMap parametri;    // values of the caller's conditions
    int salto = 0;            // labels left blank before the first
    QString inizio_indirizzo; // put before the guest's title

    // The five lines of every label, the blank ones first.
    std::vector<QStringList> Etichette() const;
    QString DocumentName() const override { return QStringLiteral("Etichette"); }

protected:
    void BindSources(ReportRenderer& renderer) override;

private:
    Connection& m_db;
    TImpostazioniEtichette m_imp;
    TableRowSource m_righe;
};

} // namespace variz
