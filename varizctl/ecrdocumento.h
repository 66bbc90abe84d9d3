#pragma once
// What ecr-render and ecr-print share: the document kinds on the command line, the
// document read from its JSON form, and the dispatch of one kind.
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QString>
#include <optional>

namespace variz {
class Connection;
class TFattura1;
} // namespace variz

namespace varizctl {

// "receipt", "prebill", "invoice", "fiscal-invoice"; none for anything else.
std::optional<variz::TECRDocumento> EcrKind(const QString& name);
// Reads the document JSON (the print journal's form); raises with the file's name.
void ReadEcrDocument(const QString& path, variz::TFattura1& documento);
// Runs the dispatcher of the kind (one copy of an invoice); returns the lines built. The
// company tables and the agency look-up are read on azienda (none when it is null).
QStringList DispatchEcr(variz::TECRDocumento kind, variz::TFattura1& documento, const variz::TImpostazioniECR& imp,
                        bool soloComandi, variz::Connection* azienda = nullptr);

} // namespace varizctl
