#pragma once
// WriteRawToPrinter: hands a document's bytes to a printer as one raw job, unchanged.
//
// Printer names, in place of the Windows spooler's:
//   "cups:QUEUE"     a raw job on a CUPS queue, titled with the document name;
//   "file:PATH"      the bytes written to the file (replaced), for devices and tests;
//   "tcp:HOST:PORT"  the bytes sent over a plain socket, as network printers take them on 9100;
//   ""               a raw job on the CUPS default destination;
//   anything else    a CUPS queue of that name (the names the printer list shows).
//
// A failure raises ERawPrintError naming the printer, and leaves a line in the printing log
// ("<log root>/Stampa/"), so that a lost printout is never silent.
#include "common/core/errors.h"
#include <QByteArray>
#include <QString>

namespace variz {

class ERawPrintError : public Exception
{
public:
    using Exception::Exception;
};

void WriteRawToPrinter(const QString& printerName, const QString& docName, const QByteArray& bytes);

// The CUPS leg alone; queue empty = the default destination. Raises ERawPrintError (unlogged).
void WriteRawToCups(const QString& queue, const QString& title, const QByteArray& bytes);

} // namespace variz
