#include "hotel/shell/jobs/stampeescposmain.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/messages/accodamessaggio.h"
#include "common/net/networkaddress.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/settings/company/client.h"
#include "hotel/settings/company/clients.h"

namespace variz {

TESCPOSPrintersList CaricaStampantiESCPOS(Connection& config, const TPingStampante& ping)
{
    TESCPOSPrintersList lista = TESCPOSPrintersList::Load(config);
    for (const TESCPOSPrinterInfo& p : lista)
        if (!ping(p.IpAddress, p.Port))
            MessageDlgBeep(QStringLiteral("Attenzione:\r\n\r\nLa stampante ESC/POS %1 \r\n(IP: %2 Porta: %3) non risulta "
                                          "essere raggiungibile.")
                               .arg(p.Description, p.IpAddress)
                               .arg(p.Port),
                           MsgDlgType::Warning, mbOK);
    return lista;
}

TStampeESCPOSMain::TStampeESCPOSMain(TPingStampante ping, CreaGestore crea)
    : m_ping(ping ? std::move(ping) : TPingStampante(PingAddress))
    , m_crea(crea ? std::move(crea) : CreaGestore([] {
        return std::make_unique<TGestoreComandeESCPOS>(3000, TImpostazioniComandeESCPOS::FromSettings());
    }))
{
}

TStampeESCPOSMain::~TStampeESCPOSMain() = default;

void TStampeESCPOSMain::Inizializza(Connection& config)
{
    m_ultimoAvviso = QDateTime::currentDateTime();
    m_stampanti = CaricaStampantiESCPOS(config, m_ping);
    if (m_stampanti.empty()) {
        if (m_gestore && !m_gestore->CodeDiStampaPresenti())
            m_gestore.reset();
        return;
    }
    if (!m_gestore)
        m_gestore = m_crea();
}

bool TStampeESCPOSMain::CodeDiStampaPresenti() const
{
    return m_gestore && m_gestore->CodeDiStampaPresenti();
}

QString TestoErroreESCPOS(TESCPOSErrorType tipo)
{
    switch (tipo) {
    case eptCoverOpen:
        return QStringLiteral("Lo sportello della carta è aperto");
    case eptPaperError:
        return QStringLiteral("Fine carta");
    case eptConfigurationError:
        return QStringLiteral("Stampante non configurata correttamente");
    default:
        return QStringLiteral("Stampante in errore");
    }
}

TAvvisiErroriESCPOS::TAvvisiErroriESCPOS(Connection& config, Accoda accoda,
                                         std::function<QString(const QString&)> destinazione)
    : m_config(config)
    , m_accoda(std::move(accoda))
    , m_destinazione(std::move(destinazione))
{
}

TAvvisiErroriESCPOS::Accoda TAvvisiErroriESCPOS::SuMessaggi(Connection& company, int idPostazione)
{
    return [&company, idPostazione](int tipoTo, int idTo, const QString& testo) {
        AccodaMessaggio(company, nullptr, tdPostazione, idPostazione, tipoTo, idTo, testo, false, true);
    };
}

int TAvvisiErroriESCPOS::Avvisa(const Errore& e, const TClients& clienti, const QDateTime& adesso)
{
    if (m_ultimo.isValid() && m_ultimo.secsTo(adesso) < 10)
        return 0;
    m_ultimo = adesso;
    const QString testo =
        QStringLiteral("Si è verificato un errore durante la stampa nella destinazione \r\n\r\n\"%1\"\r\n\"%2\"\r\n\r\n"
                       "(Stampante: %3, %4, %5) ")
            .arg(m_destinazione ? m_destinazione(e.descrizione).toUpper() : QString(), TestoErroreESCPOS(e.tipo).toUpper(),
                 e.descrizione, e.ip)
            .arg(e.porta);
    int n = 0;
    for (int i = 0; i < clienti.Count(); ++i) {
        const TClient& c = clienti.GetItem(i);
        if (c.Tipo() != tdPostazione && c.Tipo() != tdOrderman)
            continue;
        Cursor q(m_config, QStringLiteral("SELECT COUNT(*) FROM DESTINAZ_ERRORI_ESCPOS WHERE NOME_POSTAZIONE = :NOME"));
        q.setParam(QStringLiteral("NOME"), c.NomePostazione());
        q.open();
        if (q.field(0).toInt() <= 0)
            continue;
        m_accoda(c.Tipo(), c.Id(), testo);
        ++n;
    }
    return n;
}

} // namespace variz
