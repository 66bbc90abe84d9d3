#pragma once
// The closing rule of the dialogs that edit a table in a grid: a pending insert is cancelled
// without asking; a pending edit asks whether to drop it (Yes cancels it and closes, No keeps
// the dialog open).
#include "common/core/prompt.h"

namespace variz {

class DataSet;

// True when the dialog may close.
bool ChiudiConModifiche(DataSet& tabella, PromptService& prompts);

} // namespace variz
