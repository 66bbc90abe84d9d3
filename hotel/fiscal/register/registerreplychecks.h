#pragma once
// The reply checks that the register operations share: the host program's error code, the
// Custom host's cover-open recovery, the serial Custom error frame and the serial Epson
// status loop. Each raises an Exception with the text the user sees.
//
// Silence is never success: a host program that did not answer, or answered something that
// is not its reply, fails with the connection text even where its code would read 0.
#include <QByteArray>
#include <QString>

namespace variz {

class TRCCoreRegivox;
class TRCCoreCustomRegivox;
class TRCCoreFrameRC;
class TRCCoreEpsonFP;

// "Si è verificato un errore durante il collegamento con il registratore di cassa", with
// ": " and the detail when one is given.
QString ErroreCollegamentoECR(const QString& detail = QString());
[[noreturn]] void RaiseErroreCollegamentoECR(const QString& detail = QString());

// After SendQueueToECR on a Custom, 3I, DTR or Micrelec host link: nothing for code 0, else
// the link's text for the code (after "Impossibile completare l'operazione sul registratore
// di cassa:\r\n\r\n" on the Micrelec link).
void ControllaErroreHost(const TRCCoreRegivox& link);

// After SendQueueToECR on a Custom host link. Code 16 (cover open or paper out): the host
// drops its queue, the register gets "3013", and the text is shown; no exception. The batch
// is never sent again. Other codes raise the link's text. The recovery goes to the register
// at ecrIp:ecrPort (the host's own with "" and 0).
void ControllaErroreCustomHost(TRCCoreCustomRegivox& link, const QString& ecrIp = QString(), int ecrPort = 0);

// The code of a serial Custom error frame (12 bytes: STX, .., "ERR" at 5-7, code at 8-9,
// ETX); 0 for any other answer.
int CodiceErroreCustom(const QByteArray& reply);
// After a serial Custom command: a code above 0 raises "Si è verificato un errore durante
// l'invio dei dati al registratore di cassa (Errore %d)".
void ControllaRispostaCustom(const TRCCoreFrameRC& link);

// The code of a serial Epson answer: -1 when empty; the number at 10-11 of a 14-byte error
// frame (STX, .., "E" at 4, "ERR" at 5-7, ETX); 0 otherwise.
int CodiceErroreEpsonFP(const QByteArray& reply);

enum class TEpsonFPForm { Stampa, AvvioApplicazione };

// One serial Epson command (flag digit, command number, data) with the status check. An
// off-line printer (off, cover open, paper out) is reported through the prompt service with
// OK to send the command again and Annulla to give up; code 17 (data the printer could not
// take) asks the same way, resets the printer (1, 88, "01") and sends the command again;
// other errors raise the form's text.
void InviaComandoEpsonFP(TRCCoreEpsonFP& link, int flag, int command, const QByteArray& data,
                         TEpsonFPForm form);

} // namespace variz
