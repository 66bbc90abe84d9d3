#include "hotel/settings/login/statocloud.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/text/crc32.h"
#include "hotel/settings/login/zentrocloud.h"
#include "hotel/settings/params/parametri.h"

namespace variz {

namespace {

IZentroCloudServices* g_servizi = nullptr;

const QString kCrLf = QStringLiteral("\r\n");
const QString kNessunaRisposta = QStringLiteral("Nessuna risposta ricevuta dal servizio ZentroCloud!");

bool AccountAttivo(Connection& dbConfig, const QString& idAzienda, const QString& chiave)
{
    Cursor c(dbConfig, QStringLiteral("SELECT FIRST 1 1 FROM PARAMETRI WHERE ID_AZIENDA = :A AND "
                            "UPPER(ID_PARAMETRO) = UPPER(:K) AND VAL_PARAMETRO = 'si'"));
    c.setParam(QStringLiteral("A"), idAzienda);
    c.setParam(QStringLiteral("K"), chiave);
    c.open();
    return !c.eof();
}

void Avviso(const QString& testo)
{
    MessageDlgBeep(testo, MsgDlgType::Warning, mbOK);
}

// The message of a connection state, for the dashboard (kind 1) or the cloud hub (kind 2).
QString MessaggioConnessione(int tipo, const TZentroCloudConnectionState& stato)
{
    const bool dashboard = tipo == 1;
    switch (stato.State) {
    case 3:
        return dashboard
            ? QStringLiteral("ATTENZIONE: ZentroCloud non dispone al momento di connessione ad Internet, non sarà "
                             "pertanto possibile esportare i dati statistici della Dashboard fino a quando la "
                             "connettività non verrà ripristinata!")
            : QStringLiteral("ATTENZIONE: ZentroCloud non dispone al momento di connessione ad Internet, non sarà "
                             "pertanto possibile esportare dati e fatture elettroniche verso Nimbara/Ledgivo fino a "
                             "quando la connettività non verrà ripristinata!");
    case 4:
        return dashboard
            ? QStringLiteral("ATTENZIONE: ZentroCloud non è al momento in grado di raggiungere il servizio della "
                             "Dashboard, non sarà pertanto possibile esportare i relativi dati statistici fino a "
                             "quando il problema non verrà risolto!")
            : QStringLiteral("ATTENZIONE: ZentroCloud non è al momento in grado di raggiungere Nimbara/Ledgivo, non "
                             "sarà pertanto possibile esportare i relativi dati e fatture elettroniche fino a quando "
                             "il problema non verrà risolto!");
    case 5:
        return dashboard
            ? QStringLiteral("ATTENZIONE: le credenziali di accesso al servizio della Dashboard risultano errate, non "
                             "sarà pertanto possibile esportare i relativi dati statistici fino a quando non verranno "
                             "inserite credenziali corrette!")
            : QStringLiteral("ATTENZIONE: le credenziali di accesso a Nimbara/Ledgivo risultano errate, non sarà "
                             "pertanto possibile esportare i relativi dati e fatture elettroniche fino a quando non "
                             "verranno inserite credenziali corrette!");
    case 6:
        return (dashboard
                    ? QStringLiteral("ATTENZIONE: si è verificato un errore nella connessione al servizio della "
                                     "Dashboard, non sarà pertanto possibile esportare i relativi dati statistici "
                                     "fino a quando il problema non verrà risolto!")
                    : QStringLiteral("ATTENZIONE: si è verificato un errore nella connessione a Nimbara/Ledgivo, non "
                                     "sarà pertanto possibile esportare i relativi dati e fatture elettroniche fino a "
                                     "quando il problema non verrà risolto!"))
            + kCrLf + kCrLf + stato.Message;
    case 7:
        throw Exception(stato.Message);
    default:
        return {};
    }
}

void ControllaFile(IZentroCloudInterface* client, const QString& indirizzo, const TZentroCloudFileTypes& tipi,
                   bool inSospeso, const QString& task, ICloudCheckList& finestra, const TCloudCheckFolders& cartelle)
{
    if (indirizzo.isEmpty())
        throw Exception(QStringLiteral("Indirizzo del servizio ZentroCloud non specificato!"));
    if (inSospeso) {
        const auto files = client->CheckPendingFiles(tipi, task);
        if (!files)
            throw Exception(kNessunaRisposta);
        if (!files->empty())
            finestra.ShowModal(cartelle, *files);
        return;
    }
    const auto files = client->CheckUnsentFiles(tipi);
    if (!files)
        throw Exception(kNessunaRisposta);
    if (!files->empty())
        Avviso(QStringLiteral("ATTENZIONE: nel corso dell'ultima procedura di export di ZentroCloud non è stato "
                              "possibile inviare %1 file della Dashboard o di Nimbara/Ledgivo!")
                   .arg(files->size())
               + kCrLf
               + QStringLiteral("Far riferimento al log di ZentroCloud per verificare i problemi riscontrati: i dati "
                                "in attesa verranno inviati non appena ripristinata la funzionalità dell'export."));
}

void ControllaConnessione(IZentroCloudInterface* client, const QString& indirizzo, const TZentroCloudFileTypes& tipi)
{
    if (indirizzo.isEmpty())
        throw Exception(QStringLiteral("Indirizzo del servizio ZentroCloud non specificato!"));
    for (int tipo : {1, 2}) {
        if (!tipi.contains(tipo))
            continue;
        const auto stato = client->CheckConnection(tipo);
        if (!stato)
            throw Exception(kNessunaRisposta);
        const QString messaggio = MessaggioConnessione(tipo, *stato);
        if (!messaggio.isEmpty())
            Avviso(messaggio);
    }
}

} // namespace

IZentroCloudServices* ZentroCloudServices()
{
    return g_servizi;
}

void SetZentroCloudServices(IZentroCloudServices* services)
{
    g_servizi = services;
}

QString TaskNimbaraSecondario(const QString& idAzienda)
{
    const QByteArray bytes = EncodeCodePage(idAzienda, CodePage::Windows1252);
    return QStringLiteral("NimbaraSecondario_")
        + QString::number(CalcCRC32Raw(bytes.constData(), bytes.size()), 16).toUpper();
}

void ControllaStatoCloud(const QString& idAzienda, const TControlliCloud& controlli, const TParametri& parametri,
                         Connection& dbConfig, IZentroCloudServices* servizi)
{
    if (!servizi)
        return;
    TZentroCloudFileTypes tipi;
    TCloudCheckFolders cartelle;
    QString indirizzo, task;
    if (controlli.dashboard && parametri.cloud_Attivo) {
        cartelle.Dashboard = parametri.cloud_CartellaFiles;
        indirizzo = parametri.zentroCloud_IPAddress;
        tipi = {1};
    }
    if (controlli.nimbara && AccountAttivo(dbConfig, idAzienda, QStringLiteral("HR_Nimbara_Attivo"))) {
        cartelle.CloudHub = cartelle.Scontrini = parametri.nimbara_CartellaFiles;
        indirizzo = parametri.zentroCloud_IPAddress;
        tipi << 2 << 6;
    }
    if (controlli.nimbaraSecondario) {
        if (AccountAttivo(dbConfig, idAzienda, QStringLiteral("HR_NimbaraSecondario_Attivo"))) {
            cartelle.CloudHub = cartelle.Scontrini = parametri.nimbaraSecondario_CartellaFiles;
            indirizzo = parametri.zentroCloud_IPAddress;
            task = TaskNimbaraSecondario(idAzienda);
            tipi << 2;
        }
    } else if (AccountAttivo(dbConfig, idAzienda, QStringLiteral("HR_PulsantieraWeb_Attivo"))) {
        cartelle.PulsantieraWeb = parametri.nimbara_CartellaFiles;
        indirizzo = parametri.zentroCloud_IPAddress;
        tipi << 3;
    }
    if (tipi.isEmpty())
        return;

    const std::unique_ptr<ICloudCheckList> finestra = servizi->CreateCheckList();
    const std::unique_ptr<IZentroCloudInterface> client = servizi->CreateClient(indirizzo);
    try {
        ControllaFile(client.get(), indirizzo, tipi, controlli.fileInSospeso, task, *finestra, cartelle);
    } catch (const std::exception& e) {
        Avviso(QStringLiteral("ATTENZIONE, non è stato possibile verificare lo stato degli export verso il cloud:")
               + kCrLf + kCrLf + QString::fromUtf8(e.what()));
    }
    if (!controlli.connessione)
        return;
    try {
        ControllaConnessione(client.get(), indirizzo, tipi);
    } catch (const std::exception& e) {
        Avviso(QStringLiteral("ATTENZIONE, non è stato possibile verificare lo stato dei servizi Cloud:") + kCrLf
               + kCrLf + QString::fromUtf8(e.what()));
    }
}

} // namespace variz
