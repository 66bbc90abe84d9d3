#include "hotel/settings/login/readers/pcsccardaccess.h"
#include "common/core/errors.h"
#include <PCSC/winscard.h>
#include <PCSC/wintypes.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace variz {

namespace {

Exception pcscError(const QString& what, LONG rv)
{
    return Exception(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(pcsc_stringify_error(rv))));
}

} // namespace

TPcscCardAccess::TPcscCardAccess(QString readerName) : m_readerName(std::move(readerName)) {}

TPcscCardAccess::~TPcscCardAccess()
{
    Chiudi();
}

void TPcscCardAccess::Apri()
{
    if (m_hasContext)
        return;
    SCARDCONTEXT context = 0;
    const LONG rv = SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context);
    if (rv != SCARD_S_SUCCESS)
        throw pcscError(QStringLiteral("servizio delle smart card non disponibile"), rv);
    m_context = intptr_t(context);
    m_hasContext = true;
}

void TPcscCardAccess::Chiudi()
{
    DisconnettiCarta();
    if (m_hasContext)
        SCardReleaseContext(SCARDCONTEXT(m_context));
    m_hasContext = false;
}

QString TPcscCardAccess::lettore()
{
    if (!m_hasContext)
        Apri();
    DWORD size = 0;
    LONG rv = SCardListReaders(SCARDCONTEXT(m_context), nullptr, nullptr, &size);
    if (rv != SCARD_S_SUCCESS)
        throw pcscError(QStringLiteral("nessun lettore di smart card"), rv);
    std::vector<char> names(size);
    rv = SCardListReaders(SCARDCONTEXT(m_context), nullptr, names.data(), &size);
    if (rv != SCARD_S_SUCCESS)
        throw pcscError(QStringLiteral("nessun lettore di smart card"), rv);
    // A list of NUL-ended names, ended by an empty one.
    for (const char* p = names.data(); *p; p += strlen(p) + 1) {
        const QString name = QString::fromUtf8(p);
        if (m_readerName.isEmpty() || name == m_readerName)
            return name;
    }
    throw Exception(QStringLiteral("lettore di smart card \"%1\" non trovato").arg(m_readerName));
}

bool TPcscCardAccess::CartaPresente()
{
    const QByteArray name = lettore().toUtf8();
    SCARD_READERSTATE state{};
    state.szReader = name.constData();
    state.dwCurrentState = SCARD_STATE_UNAWARE;
    const LONG rv = SCardGetStatusChange(SCARDCONTEXT(m_context), 0, &state, 1);
    if (rv != SCARD_S_SUCCESS && rv != LONG(SCARD_E_TIMEOUT))
        throw pcscError(QStringLiteral("stato del lettore"), rv);
    const bool present = (state.dwEventState & SCARD_STATE_PRESENT) != 0;
    if (!present)
        DisconnettiCarta();   // a connection to a card gone is stale
    return present;
}

bool TPcscCardAccess::ConnettiCarta()
{
    DisconnettiCarta();
    const QByteArray name = lettore().toUtf8();
    SCARDHANDLE card = 0;
    DWORD protocol = 0;
    const LONG rv = SCardConnect(SCARDCONTEXT(m_context), name.constData(), SCARD_SHARE_SHARED,
                                 SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &card, &protocol);
    if (rv != SCARD_S_SUCCESS)
        return false;
    m_card = intptr_t(card);
    m_protocol = protocol;
    m_hasCard = true;
    return true;
}

void TPcscCardAccess::DisconnettiCarta()
{
    if (m_hasCard)
        SCardDisconnect(SCARDHANDLE(m_card), SCARD_LEAVE_CARD);
    m_hasCard = false;
}

QByteArray TPcscCardAccess::trasmetti(const QByteArray& apdu)
{
    if (!m_hasCard)
        throw Exception(QStringLiteral("nessuna carta aperta"));
    const SCARD_IO_REQUEST* pci = m_protocol == SCARD_PROTOCOL_T0 ? SCARD_PCI_T0 : SCARD_PCI_T1;
    unsigned char reply[258];
    DWORD length = sizeof reply;
    const LONG rv = SCardTransmit(SCARDHANDLE(m_card), pci, reinterpret_cast<const unsigned char*>(apdu.constData()),
                                  DWORD(apdu.size()), nullptr, reply, &length);
    if (rv != SCARD_S_SUCCESS)
        throw pcscError(QStringLiteral("comunicazione con la carta"), rv);
    if (length < 2 || reply[length - 2] != 0x90 || reply[length - 1] != 0x00)
        throw Exception(QStringLiteral("la carta ha rifiutato il comando %1").arg(QString::fromLatin1(apdu.toHex(' ').toUpper())));
    return QByteArray(reinterpret_cast<const char*>(reply), int(length - 2));
}

QByteArray TPcscCardAccess::LeggiUid()
{
    const QByteArray uid = trasmetti(QByteArray::fromHex("FFCA000000"));
    if (uid.isEmpty())
        throw Exception(QStringLiteral("la carta non ha un UID"));
    return uid;
}

QByteArray TPcscCardAccess::LeggiMemoria(int start, int length)
{
    if (start < 0 || length < 0 || start + length > 256)
        throw Exception(QStringLiteral("Index out of range"));
    QByteArray memory;
    while (memory.size() < length) {
        const int chunk = std::min<int>(length - int(memory.size()), 128);
        const int at = start + int(memory.size());
        QByteArray apdu = QByteArray::fromHex("FFB0");
        apdu.append(char(at >> 8)).append(char(at & 0xFF)).append(char(chunk));
        const QByteArray got = trasmetti(apdu);
        if (got.size() != chunk)
            throw Exception(QStringLiteral("lettura della memoria della carta incompleta"));
        memory += got;
    }
    return memory;
}

} // namespace variz
