#pragma once
// The statements of a document write: every one runs in the document's transaction. An
// insert that fails (after the company's retries) is logged and raised as the failure of
// the whole write; there is no mode that reports it and carries on.
#include "common/core/variant.h"
#include "common/db/dbhelpers.h"
#include <QString>

namespace variz {

class TTransazioneDocumento;

// Runs sql in tx and returns the first value its RETURNING gives (unassigned without one).
// On failure writes "INSERT INTO <tabella>: <message>" to the user log and raises
// "Errore durante l'aggiornamento di <tabella>: <message>".
Variant EseguiScrittura(TTransazioneDocumento& tx, const QString& tabella, const QString& sql,
                     const SqlParamMap& params);
// First column of the first row in tx; unassigned when there is none.
Variant LeggiValore(TTransazioneDocumento& tx, const QString& sql, const SqlParamMap& params = {});
// First column of the row that sql (one parameter) reads for chiave, read once per write
// (TTransazioneDocumento::Cerca); null when there is no row.
Variant Letto(TTransazioneDocumento& tx, const QString& sql, const Variant& chiave);
// The ALIQUOTEIVA id of a VAT rate in percent (the first id at that rate), read once per
// write; null when no row has the rate.
Variant IdAliquota(TTransazioneDocumento& tx, Currency aliquota);
// Null for 0 (or below when below is set), the value otherwise.
Variant NullSeZero(int64_t value, bool below = false);
Variant NullSeVuoto(const QString& value);

} // namespace variz
