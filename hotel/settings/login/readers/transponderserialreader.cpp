#include "hotel/settings/login/readers/transponderserialreader.h"
#include "common/core/errors.h"
#include "hotel/settings/login/readers/transponderframe.h"
#include <QLoggingCategory>

namespace variz {

namespace {
Q_LOGGING_CATEGORY(lcCard, "variz.login")
}

TTransponderSerialReader::TTransponderSerialReader(TTipoCardLogin tipo, QString port)
    : m_tipo(tipo), m_portName(std::move(port))
{
    if (tipo != TTipoCardLogin::tclTransponderOrderman && tipo != TTipoCardLogin::tclTransponderATW)
        throw Exception(QStringLiteral("Lettore seriale non previsto per il supporto card %1.").arg(int(tipo)));
    m_poll.setInterval(PollMs);
    m_clearBuffer.setInterval(ClearBufferMs);
    m_clearBuffer.setSingleShot(true);
    m_removal.setInterval(RemovalMs);
    m_removal.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_port.isOpen())
            m_port.write("r", 1);
    });
    connect(&m_clearBuffer, &QTimer::timeout, this, [this] { m_buffer.clear(); });
    connect(&m_removal, &QTimer::timeout, this, &TTransponderSerialReader::rimossa);
    connect(&m_port, &QSerialPort::readyRead, this, &TTransponderSerialReader::dati);
}

TTransponderSerialReader::~TTransponderSerialReader()
{
    Disattiva();
}

void TTransponderSerialReader::Attiva(ILoginCardSink& sink)
{
    m_sink = &sink;
    if (!m_port.isOpen()) {
        m_port.setPortName(m_portName);
        m_port.setBaudRate(QSerialPort::Baud9600);
        m_port.setDataBits(QSerialPort::Data8);
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        m_port.setReadBufferSize(2048);
        if (!m_port.open(QIODevice::ReadWrite))
            throw Exception(QStringLiteral("porta \"%1\" non utilizzabile.").arg(m_portName));
    }
    m_buffer.clear();
    m_card.reset();
    if (orderman())
        m_poll.start();
}

void TTransponderSerialReader::Disattiva()
{
    m_poll.stop();
    m_clearBuffer.stop();
    m_removal.stop();
    m_buffer.clear();
    m_card.reset();
    if (m_port.isOpen())
        m_port.close();
    m_sink = nullptr;
}

void TTransponderSerialReader::dati()
{
    const QByteArray got = m_port.readAll();
    if (got.isEmpty() || !m_sink)
        return;
    // Polling pauses while a card is handled.
    m_poll.stop();
    m_buffer += got;
    if (m_buffer.size() >= (orderman() ? 6 : 10)) {
        const std::optional<QByteArray> code = orderman() ? CodiceFrameOrderman(m_buffer) : CodiceFrameATW(m_buffer);
        m_buffer.clear();
        m_clearBuffer.stop();
        if (code)
            letta(CodiceCard(*code));
    }
    if (!m_sink)
        return;   // the login closed while the card was handled
    if (orderman())
        m_poll.start();
    if (!m_buffer.isEmpty() && !m_clearBuffer.isActive())
        m_clearBuffer.start();
}

void TTransponderSerialReader::letta(int32_t numero)
{
    m_removal.start();
    if (m_card == numero)
        return;   // still the card that was handed over
    m_card = numero;
    try {
        m_sink->CardLetta(numero);
    } catch (const Exception& e) {
        errore(e.message());
    } catch (const std::exception& e) {
        errore(QString::fromUtf8(e.what()));
    }
}

void TTransponderSerialReader::errore(const QString& message)
{
    if (OnErrore)
        OnErrore(message);
    else
        qCWarning(lcCard).noquote() << message;
}

void TTransponderSerialReader::rimossa()
{
    m_card.reset();
    if (m_sink)
        m_sink->CardRimossa();
}

} // namespace variz
