#pragma once
// The form in which the print journal keeps a document and its write: a JSON text with
// the head, totals, lines and the write's arguments. Amounts keep their exact digits.
#include <QString>

namespace variz {

class TFattura1;
struct TScritturaDocumento;

QString DocumentoToJson(const TFattura1& documento, const TScritturaDocumento& scrittura);
// Raises EJSONParseError or Exception when the text is not a kept document.
void DocumentoFromJson(const QString& json, TFattura1& documento, TScritturaDocumento& scrittura);

} // namespace variz
