#include "hotel/frontoffice/web/dmweb.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/text/encodings.h"
#include "common/text/scramble.h"

namespace variz {

namespace {
// Shared with the service side: changing it locks the program out of the service.
constexpr uint8_t kChiavePassword = 0x5A;
} // namespace

TdmWeb::TdmWeb(TImpostazioniWeb impostazioni) : m_imp(std::move(impostazioni)) {}

TdmWeb::~TdmWeb()
{
    Disconnetti();
}

QString TdmWeb::PasswordConnessione(const QString& password)
{
    const QByteArray testo = EncodeCodePage(password, CodePage::Windows1252);
    return QString::fromLatin1(EncodeBase32(ScrambleStr(testo, kChiavePassword, true)));
}

void TdmWeb::Connetti()
{
    Disconnetti();
    const QString database = m_imp.server.isEmpty() ? m_imp.database : m_imp.server + u':' + m_imp.database;
    m_db = std::make_unique<Connection>(database, m_imp.utente);
    m_db->setPassword(PasswordConnessione(m_imp.password));
    try {
        m_db->connect();
    } catch (const Exception& e) {
        m_db.reset();
        throw Exception(QStringLiteral("Impossibile connettersi con il database remoto\r\n%1").arg(e.message()));
    }
    m_tr = std::make_unique<Transaction>(*m_db, Transaction::Isolation::Snapshot, Transaction::LockResolution::Wait);
    try {
        Cursor cur(*m_db, QStringLiteral("SELECT USERNAME FROM HOTEL WHERE ID = :ID"));
        cur.setParam(QStringLiteral("ID"), Variant(m_imp.hotel));
        cur.open();
        if (cur.eof())
            throw Exception(QStringLiteral("Variz non presente nel database remoto"));
        if (cur.field(0).toString().compare(m_imp.utente, Qt::CaseInsensitive) != 0)
            throw Exception(QStringLiteral("Utente non abilitato per questo hotel"));
    } catch (...) {
        Disconnetti();
        throw;
    }
}

void TdmWeb::Disconnetti()
{
    if (m_tr)
        m_tr->rollback();
    m_tr.reset();
    if (m_db && m_db->isConnected())
        m_db->disconnect();
    m_db.reset();
}

} // namespace variz
