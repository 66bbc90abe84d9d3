#pragma once
// The texts that the Micrelec and Epson XML renderers place inside register commands, one
// routine per kind of field: a text taken from the document or the settings must not end its
// field and start a command of its own.
#include "common/core/currency.h"
#include <QString>

namespace variz {

// A text field of a Micrelec command ("/"-separated, one command a line, the host's unit
// separator and ETX between commands): "/" becomes "-", line breaks and other control
// characters become blanks. The length does not change.
QString CampoMicrelec(const QString& testo);

// A text handed to the Epson XML link's element writers (AddPrintNormal, AddPrintRecMessage,
// AddPrintFiscalDocumentLine), which escape it themselves: control characters, which XML
// cannot carry, become blanks.
QString TestoEpsonXml(const QString& testo);

// A text placed in a double-quoted attribute of an Epson XML request: control characters
// become blanks, then "&", "<", ">" and the double quote become their entities. Widths and
// cuts apply to the text before this step.
QString AttributoEpsonXml(const QString& testo);

// The amount in its shortest form with at least two decimals and the given separator
// (12 -> "12,00", 12.5 -> "12,50", 12.345 -> "12,345"), as the register documents print
// VAT groups. The print dispatch has the same routine (ImportoTestoECR); the two are to
// become one.
QString ImportoTestoECRLocale(Currency importo, QChar separatore);

} // namespace variz
