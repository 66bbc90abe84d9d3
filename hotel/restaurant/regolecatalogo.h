#pragma once
// The pure rules of the restaurant catalogue datasets: the one-character yes/no fields, the
// dish-description previews of the ordering pads and the codes of the stock articles made for
// dishes and foods. The datasets of TdmRist apply them; the point of sale may link them too.
#include <QString>
#include <array>

namespace variz {

// What a one-character flag stores for a typed text: "S" when it begins with S, T, V or Y
// (any case: si, True, vero, yes), a single blank otherwise (also for an empty text).
QString FlagSiNo(const QString& text);

// A description cut into the four lines of a button preview of the given width: without a
// line break the first two slices of width characters; with line breaks the first four
// lines, trimmed and cut to the width.
std::array<QString, 4> AnteprimaDescrizione(const QString& text, int width);

// The first code tried for the stock article of a dish ("P-00012") or a food ("AL-0007").
QString CodiceArticoloBase(int codice, bool alimento);
// The code tried after a taken one: a last letter from "a" to "y" advances, anything else
// gets an "a" appended (P-00012, P-00012a, ..., P-00012z, P-00012za).
QString CodiceArticoloSuccessivo(const QString& codice);

} // namespace variz
