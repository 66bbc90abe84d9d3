#include "common/printing/rawprinter.h"
#include "common/log/filelogger.h"
#include <QFile>
#include <QTcpSocket>
#include <QtGlobal>

namespace variz {

namespace {

constexpr int ConnectTimeoutMs = 5000;
constexpr int WriteTimeoutMs = 30000;

void writeToFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ERawPrintError(QStringLiteral("Impossibile aprire il file di stampa \"%1\": %2").arg(path, f.errorString()));
    if (f.write(bytes) != bytes.size() || !f.flush())
        throw ERawPrintError(QStringLiteral("Scrittura sul file di stampa \"%1\" non riuscita: %2").arg(path, f.errorString()));
}

void writeToSocket(const QString& address, const QByteArray& bytes)
{
    const int colon = address.lastIndexOf(u':');
    bool ok = false;
    const int port = colon > 0 ? address.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || port <= 0 || port > 65535)
        throw ERawPrintError(QStringLiteral("Indirizzo della stampante di rete non valido: \"%1\" (atteso HOST:PORTA)").arg(address));
    QString host = address.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    if (!socket.waitForConnected(ConnectTimeoutMs))
        throw ERawPrintError(QStringLiteral("Stampante di rete %1 non raggiungibile: %2").arg(address, socket.errorString()));
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = socket.write(bytes.constData() + written, bytes.size() - written);
        if (n < 0)
            break;
        written += n;
    }
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(WriteTimeoutMs)) {
    }
    if (written != bytes.size() || socket.bytesToWrite() > 0)
        throw ERawPrintError(QStringLiteral("Invio alla stampante di rete %1 non riuscito: %2").arg(address, socket.errorString()));
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(ConnectTimeoutMs);
}

void logFailure(const QString& printerName, const QString& docName, const QString& message)
{
    try {
        TFileLogger log(QStringLiteral("Stampa"), QStringLiteral("StampaRaw.log"));
        log.Write(QStringLiteral("Stampa \"%1\" su \"%2\" non riuscita: %3").arg(docName, printerName, message));
        log.Save();
    } catch (const std::exception& e) {
        qWarning("Registro di stampa non scritto: %s", e.what());
    }
}

} // namespace

void WriteRawToPrinter(const QString& printerName, const QString& docName, const QByteArray& bytes)
{
    try {
        if (printerName.startsWith(QLatin1String("file:")))
            writeToFile(printerName.mid(5), bytes);
        else if (printerName.startsWith(QLatin1String("tcp:")))
            writeToSocket(printerName.mid(4), bytes);
        else if (printerName.startsWith(QLatin1String("cups:")))
            WriteRawToCups(printerName.mid(5), docName, bytes);
        else
            WriteRawToCups(printerName, docName, bytes);
    } catch (const Exception& e) {
        logFailure(printerName, docName, e.message());
        throw;
    }
}

} // namespace variz
