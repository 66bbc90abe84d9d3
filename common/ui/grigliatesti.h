#pragma once
// A read-only grid of texts as the small lists and choosers show them: whole rows selected,
// one at a time, no typing, no row numbers, the last column stretched, rows of 20 pixels and
// the selected row in the base windows' green.
#include <QStringList>

class QTableWidget;
class QWidget;

namespace variz {

QTableWidget* NuovaGrigliaTesti(QWidget* parent, const QStringList& titoli);

} // namespace variz
