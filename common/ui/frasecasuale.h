#pragma once
// FraseCasuale: a random sentence of stock bureaucratic Italian, one phrase from each of seven
// lists of ten, shown as a message (the main window's hidden joke).
#include <QString>
#include <functional>

namespace variz {

// Picks a number in [0, bound).
using PickIndex = std::function<int(int bound)>;

// The sentence: subject, verb, object, purpose, gerund pair, time qualifier, second object,
// one blank between them and a full stop at the end. Without a picker, a generator seeded
// from the clock.
QString ComponiFraseCasuale(const PickIndex& pick = {});
// Shows a new sentence through Messaggio, without the touch flag.
void FraseCasuale();

} // namespace variz
