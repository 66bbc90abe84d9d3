#pragma once
// The expressions of report texts. A text mixes literal parts with [expressions]:
//   [FIELD] or [Source.FIELD]     a field of the current row (the band's source by default)
//   [SUM(FIELD)] [COUNT()] [MIN(FIELD)] [MAX(FIELD)] [AVG(FIELD)]
//                                 over the rows of the band's scope: the group for a group
//                                 band, the master row's detail rows for a detail footer,
//                                 every row for the title and the summary
//   [Page] [TotalPages] [Date] [Time]   page numbers, print date and time
//   [NAME]                        a variable the caller set (title, company...)
//   [expression|pattern]          a number formatted with the pattern ("#,##0.00")
// Numbers print with the Italian separators ("1.234,50"); an unknown name raises
// "Espressione non valida nel report: [...]".
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QMap>
#include <QString>
#include <vector>

namespace variz {

class IRowSource;

struct ReportScope
{
    const IRowSource* source = nullptr;
    std::vector<int> rows;
};

struct ReportContext
{
    QMap<QString, const IRowSource*> sources;   // keys upper-cased
    QMap<QString, int> currentRows;             // keys upper-cased
    QString bandSource;                         // upper-cased
    ReportScope scope;
    QMap<QString, Variant> variables;           // keys upper-cased
    int page = 0;
    int totalPages = 0;
    TDateTime printed = 0;
};

Variant EvaluateReportExpression(const QString& expression, const ReportContext& context);
// A value as the report prints it: numbers with the pattern when given (Italian separators),
// money with two decimals, dates as dd/mm/yyyy.
QString FormatReportValue(const Variant& value, const QString& pattern);
// The text with every [expression] replaced by its formatted value; defaultPattern serves
// the amounts (not the whole numbers) of expressions without a pattern of their own.
QString ExpandReportText(const QString& text, const QString& defaultPattern, const ReportContext& context);

} // namespace variz
