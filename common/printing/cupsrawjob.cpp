// The CUPS leg of the raw printer: one job, one document of format raw, so the scheduler
// passes the bytes to the device untouched.
#include "common/printing/rawprinter.h"
#include <cups/cups.h>
#include <memory>

namespace variz {

namespace {

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

struct HttpClose
{
    void operator()(http_t* http) const { httpClose(http); }
};

} // namespace

void WriteRawToCups(const QString& queue, const QString& title, const QByteArray& bytes)
{
    QByteArray dest = queue.toUtf8();
    if (dest.isEmpty()) {
        const char* def = cupsGetDefault2(CUPS_HTTP_DEFAULT);
        if (!def)
            throw ERawPrintError(QStringLiteral("Nessuna stampante predefinita: indicare la stampante."));
        dest = def;
    }
    const QString shown = QString::fromUtf8(dest);
    std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
    if (!http)
        throw ERawPrintError(QStringLiteral("Servizio di stampa non raggiungibile per la stampante \"%1\".").arg(shown));
    const QByteArray docTitle = title.toUtf8();
    const int job = cupsCreateJob(http.get(), dest.constData(), docTitle.constData(), 0, nullptr);
    if (job <= 0)
        throw ERawPrintError(QStringLiteral("Stampante \"%1\": lavoro non creato (%2)").arg(shown, lastError()));
    auto fail = [&](const QString& what) {
        const QString detail = lastError();
        cupsCancelJob2(http.get(), dest.constData(), job, 0);
        throw ERawPrintError(QStringLiteral("Stampante \"%1\": %2 (%3)").arg(shown, what, detail));
    };
    if (cupsStartDocument(http.get(), dest.constData(), job, docTitle.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE)
        fail(QStringLiteral("documento non avviato"));
    if (!bytes.isEmpty()
        && cupsWriteRequestData(http.get(), bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE)
        fail(QStringLiteral("invio dei dati non riuscito"));
    if (cupsFinishDocument(http.get(), dest.constData()) != IPP_STATUS_OK)
        fail(QStringLiteral("documento non concluso"));
}

} // namespace variz
