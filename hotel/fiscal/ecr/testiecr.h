#pragma once
// The small text routines every register renderer shares: blanks, amount texts, amounts in
// cents, and the one cleaning of a text placed inside a register command. A text from the
// document, the customer or the settings must never end or split the field that carries
// it: each kind of field has its own routine, and every renderer goes through it.
#include "common/core/currency.h"
#include <QString>

namespace variz {

// n blanks; empty for n of 0 or less.
QString SpaziECR(int n);
// The amount in its shortest form (up to four decimals, no thousands separators) with at
// least two decimals: 12 -> "12,00", 12.345 -> "12,345", -3 -> "-3,00" with ','.
QString ImportoTestoECR(Currency importo, QChar separatore);
// The amount times 100, truncated toward zero.
int64_t CentesimiECR(Currency importo);
// The amount in cents rounded to the nearest cent, a half to the even cent.
int64_t CentesimiPariECR(Currency importo);

// How the protocol delimits a text field inside a command.
enum class TCampoECR {
    Fisso,        // fixed width, no delimiter: only control characters end it
    Virgolette,   // between double quotes
    Apostrofi,    // between apostrophes
    Parentesi,    // between parentheses
    Tag,          // inside angle-bracket tags
};

// The text as it may stand in a field of that kind: control characters (line breaks
// included) and the field's delimiters become blanks.
QString CampoECR(const QString& testo, TCampoECR campo);

// A fixed-width field: cleaned, cut to larghezza and padded with blanks on the right.
QString CampoFissoECR(const QString& testo, int larghezza);

// The protocols whose fields are not cleaned to blanks alone:
// A text field of a Micrelec command ("/"-separated): control characters become blanks as
// in CampoECR, "/" becomes "-". The length does not change.
QString CampoMicrelec(const QString& testo);
// A text handed to the Epson XML link's element writers (AddPrintNormal, AddPrintRecMessage,
// AddPrintFiscalDocumentLine), which escape it themselves: control characters, which XML
// cannot carry, become blanks.
QString TestoEpsonXml(const QString& testo);
// A text placed in a double-quoted attribute of an Epson XML request: control characters
// become blanks, then "&", "<", ">" and the double quote become their entities. Widths and
// cuts apply to the text before this step.
QString AttributoEpsonXml(const QString& testo);


} // namespace variz
