#pragma once
// Small helpers the reservation dialogs' windows share: a money edit with two decimals in the
// program's Italian conventions, a read-only list grid, and the error box for a refused action.
#include "common/core/currency.h"
#include <QDoubleSpinBox>
#include <QStringList>
#include <functional>

class QTableWidget;

namespace variz {

// Two decimals, right-aligned, Italian separators, no arrows.
QDoubleSpinBox* NuovoCampoImporto(QWidget* parent);
Currency ImportoDi(const QDoubleSpinBox* edit);
void ImpostaImporto(QDoubleSpinBox* edit, Currency value);

// A grid of texts that selects whole rows and cannot be typed into, rows of 20 pixels, the
// selected row in the base windows' green.
QTableWidget* NuovaGrigliaTesti(QWidget* parent, const QStringList& titoli);

// Runs an action of a window; an Exception is shown as an error and false returned.
bool EseguiMostrandoErrori(const std::function<void()>& azione);

} // namespace variz
