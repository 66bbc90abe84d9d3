#pragma once
// Report data from a JSON file (varizctl report-pdf, tests):
//   {"variables": {"Titolo": "Elenco"},
//    "sources": {"Movimenti": [{"ZONA": "Nord", "IMPORTO": 1000.5}, ...]}}
// Whole numbers become integers, other numbers floating point, strings text, null null;
// a row without a field leaves it null.
#include "common/core/variant.h"
#include "common/reports/rowsource.h"
#include <QByteArray>
#include <QMap>
#include <memory>

namespace variz {

class ReportRenderer;

class ReportJsonData
{
public:
    // Raises Exception ("Dati del report non validi: ...") on a malformed file.
    static ReportJsonData fromJson(const QByteArray& json);

    // Adds the sources and sets the variables.
    void applyTo(ReportRenderer& renderer) const;
    const TableRowSource* source(const QString& name) const;

private:
    QMap<QString, std::shared_ptr<TableRowSource>> m_sources;
    QMap<QString, Variant> m_variables;
};

} // namespace variz
