#include "hotel/settings/login/readers/chipcardreader.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include <QLoggingCategory>

namespace variz {

namespace {
Q_LOGGING_CATEGORY(lcChipCard, "variz.login")
}

TChipCardReader::TChipCardReader(std::unique_ptr<IChipCardAccess> access, TChipCardCampi campi)
    : m_access(std::move(access)), m_campi(campi)
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &TChipCardReader::Controlla);
}

TChipCardReader::~TChipCardReader()
{
    Disattiva();
}

void TChipCardReader::Attiva(ILoginCardSink& sink)
{
    m_access->Apri();
    m_sink = &sink;
    m_letta = false;
    m_poll.start();
}

void TChipCardReader::Disattiva()
{
    m_poll.stop();
    if (m_sink)
        m_access->Chiudi();
    m_sink = nullptr;
}

TChipCardLetta TChipCardReader::leggi()
{
    if (!m_access->ConnettiCarta())
        throw Exception(QStringLiteral("La carta non risponde."));
    struct Disconnect
    {
        IChipCardAccess& a;
        ~Disconnect() { a.DisconnettiCarta(); }
    } disconnect{*m_access};
    auto campo = [this](int start, int length) {
        return DecodeCodePage(m_access->LeggiMemoria(start, length), CodePage::Windows1252).trimmed();
    };
    TChipCardLetta card;
    card.uid = m_access->LeggiUid();
    card.codiceInstallazione = campo(m_campi.inizioCodice, m_campi.lunghezzaCodice);
    card.nomeUtente = campo(m_campi.inizioNome, m_campi.lunghezzaNome);
    return card;
}

TChipCardLetta TChipCardReader::LeggiCarta()
{
    if (!m_access->CartaPresente())
        throw Exception(QStringLiteral("Nessuna carta nel lettore."));
    return leggi();
}

void TChipCardReader::Controlla()
{
    if (!m_sink)
        return;
    m_poll.stop();
    try {
        if (!m_access->CartaPresente()) {
            if (m_letta) {
                m_letta = false;
                m_sink->CardRimossa();
            }
        } else if (!m_letta) {
            const TChipCardLetta card = leggi();
            m_letta = true;
            m_sink->ChipCardLetta(card);
        }
    } catch (const Exception& e) {
        qCWarning(lcChipCard).noquote() << QStringLiteral("Lettura della smart card: ") + e.message();
    } catch (const std::exception& e) {
        qCWarning(lcChipCard).noquote() << QStringLiteral("Lettura della smart card: ") + QString::fromUtf8(e.what());
    }
    if (m_sink)
        m_poll.start();
}

} // namespace variz
