#pragma once
// Small helpers the reservation dialogs' windows share: a money edit with two decimals in the
// program's Italian conventions and the error box for a refused action.
#include "common/core/currency.h"
#include "common/ui/grigliatesti.h"
#include <QDoubleSpinBox>
#include <functional>

namespace variz {

// Two decimals, right-aligned, Italian separators, no arrows.
QDoubleSpinBox* NuovoCampoImporto(QWidget* parent);
Currency ImportoDi(const QDoubleSpinBox* edit);
void ImpostaImporto(QDoubleSpinBox* edit, Currency value);

// Runs an action of a window; an Exception is shown as an error and false returned.
bool EseguiMostrandoErrori(const std::function<void()>& azione);

} // namespace variz
