#pragma once
// TTransponderSerialReader: the Orderman and ATW transponder readers on a serial port
// (9600 baud, 8 data bits, no parity, 1 stop bit, no flow control). The Orderman reader is
// polled with "r" every 125 ms and answers with a six-byte frame; the ATW reader sends
// ten-character frames by itself. Bytes gather until a frame is complete; a bad frame is
// dropped silently, bytes after the frame in the same read go with it, and an incomplete
// frame is dropped at most a second after it was left.
//
// A reader keeps sending the card that stays on it: the same card counts once, and it is
// taken as removed (CardRimossa) when it has not been read for a second. An error raised by
// the login the card confirmed goes to OnErrore (the window shows it), never out of the
// event loop.
#include "hotel/settings/login/logincardreader.h"
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>
#include <optional>

namespace variz {

class TTransponderSerialReader : public QObject, public ILoginCardReader
{
    Q_OBJECT
public:
    static constexpr int PollMs = 125;
    static constexpr int ClearBufferMs = 1000;
    static constexpr int RemovalMs = 1000;

    // tipo: tclTransponderOrderman or tclTransponderATW; port: the device ("/dev/ttyS0").
    TTransponderSerialReader(TTipoCardLogin tipo, QString port);
    ~TTransponderSerialReader() override;

    TTipoCardLogin Tipo() const override { return m_tipo; }
    // Raises "porta "%s" non utilizzabile." when the port cannot be opened.
    void Attiva(ILoginCardSink& sink) override;
    void Disattiva() override;

    // The message of a login a card confirmed and that was refused.
    std::function<void(const QString&)> OnErrore;

private:
    void dati();
    void letta(int32_t numero);
    void rimossa();
    void errore(const QString& message);
    bool orderman() const { return m_tipo == TTipoCardLogin::tclTransponderOrderman; }

    TTipoCardLogin m_tipo;
    QString m_portName;
    QSerialPort m_port;
    QTimer m_poll;
    QTimer m_clearBuffer;
    QTimer m_removal;
    QByteArray m_buffer;
    std::optional<int32_t> m_card;   // the card on the reader, already handed over
    ILoginCardSink* m_sink = nullptr;
};

} // namespace variz
