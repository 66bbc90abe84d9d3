#include "hotel/shell/avvio/avviovariz.h"
#include "common/sys/version.h"
#include "hotel/shell/look/aggiornamento.h"
#include <QProcess>
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/net/networkaddress.h"
#include "common/services/startswitches.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/lockmanager.h"
#include "hotel/settings/company/utente.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/schema/dbupdater.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/shell/avvio/azzeranumerazioni.h"
#include "hotel/shell/avvio/edizione.h"
#include "hotel/shell/avvio/estraireport.h"
#include "hotel/shell/avvio/logscloud.h"
#include "hotel/shell/avvio/sessionid.h"
#include "hotel/shell/avvio/sezionalidefault.h"
#include "hotel/shell/avvio/sottotavoli.h"
#include "hotel/shell/avvio/terminalipagamento.h"
#include "hotel/shell/startup/programpaths.h"
#include "hotel/shell/startup/programservices.h"
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <cmath>

namespace variz {

const QString TAvvioVariz::kSecondaCopia = QStringLiteral("Applicazione già in esecuzione.\r\n\r\nSi vuole continuare?");
const QString TAvvioVariz::kCambioAnno = QStringLiteral(
    "*** ATTENZIONE! ***\r\n\r\nE' stato rilevato il cambio anno, si vuole lanciare automaticamente ADESSO l'azzeramento "
    "della numerazione documenti? \r\n\r\nATTENZIONE: Questa operazione riporta a 1 solamente la numerazione dei "
    "documenti (ricevute, fatture, scontrini, schedine) e NON effettua l'azzeramento delle chiusure e dei documenti "
    "emessi, che va eventualmente effettuato a parte quando desiderato.");
const QString TAvvioVariz::kCambioAnnoConferma = QStringLiteral("Si è veramente sicuri di azzerare la numerazione dei documenti?");
const QString TAvvioVariz::kAttivaFatturaElettronica = QStringLiteral(
    "Si vuole attivare il servizio di fatturazione elettronica?");

namespace {

// The workstation setting that keeps the time of the last start (the year change reads it).
const QString kUltimoAvvio = QStringLiteral("HR_UltimoAvvio");

QString primoIPv4(const QString& host)
{
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return {};
}

} // namespace

TAvvioVariz::TAvvioVariz(TAvvioOpzioni opzioni, IAvvioInterfaccia& ui) : m_opzioni(std::move(opzioni)), m_ui(ui) {}

TAvvioVariz::~TAvvioVariz()
{
    Chiudi();
}

void TAvvioVariz::Chiudi()
{
    m_lockManager.reset();
    m_logsCloud.reset();
    ApriLogMenu(false);
    ApriLogCSepAuto(false);
    if (m_attached) {
        DetachProgramDatabases();
        m_attached = false;
    }
    if (ParametriAzienda() == m_parametriAzienda.get())
        SetParametriAzienda(nullptr);
    if (variz::Parametri() == m_parametri.get())
        SetParametri(nullptr);
    if (variz::Azienda() == m_aziendaObj.get())
        SetAzienda(nullptr);
    m_aziendaObj.reset();
    m_parametri.reset();
    m_parametriAzienda.reset();
    m_utente.reset();
    if (m_company && m_company->isConnected())
        m_company->disconnect();
    if (m_config && m_config->isConnected())
        m_config->disconnect();
}

QString TAvvioVariz::NomeUtente() const
{
    return m_utente ? m_utente->nome : QString();
}

QString TAvvioVariz::Caption() const
{
    return QStringLiteral("%1 - %2").arg(m_titolo, QLocale(QLocale::Italian).toString(ProgramClock::now().date(), QLocale::LongFormat));
}

void TAvvioVariz::avanza(int passo)
{
    m_traccia << passo;
    m_ui.Splash().step(++m_posizione, QStringLiteral("Caricamento dell'applicazione in corso..."));
}

void TAvvioVariz::assente(const QString& servizio)
{
    const QString riga = QStringLiteral("Avvio: servizio non disponibile in questa installazione: %1").arg(servizio);
    m_diario << riga;
    WriteLog(riga, true);
}

void TAvvioVariz::errore(const QString& testo)
{
    MessageDlgBeep(testo, MsgDlgType::Error, mbOK);
}

std::unique_ptr<Connection> TAvvioVariz::connessione(const QString& esplicito, const QString& predefinito,
                                                      const QString& alias)
{
    if (esplicito.isEmpty()) {
        // A workstation of an edition with a database server reaches every database through
        // it, by the edition's alias (also on the server's own computer).
        TDBAccess access;
        if (!access.GetDBServer(m_prgVersion).isEmpty()) {
            auto c = std::make_unique<Connection>(alias);
            access.SetConnSrvUsrPwd(*c, m_prgVersion, dbuPlusOrlevoHotelBeauty, QString());
            return c;
        }
    }
    return std::make_unique<Connection>(esplicito.isEmpty() ? predefinito : esplicito);
}

bool TAvvioVariz::apri(std::unique_ptr<Connection>& conn, int kind)
{
    const DatabaseKind k = DatabaseKind(kind);
    if (m_opzioni.creaDatabase && conn->isEmbedded() && !QFileInfo::exists(conn->databasePath())) {
        QDir().mkpath(QFileInfo(conn->databasePath()).absolutePath());
        NewDatabaseOptions o;
        o.workstation = m_postazione;
        o.update.progress = m_ui.FinestraProgresso();
        CreateNewDatabase(conn->databasePath(), k, o);
    }
    conn->connect();
    UpdateOptions u;
    u.progress = m_ui.FinestraProgresso();
    return UpdateDatabase(*conn, k, u);
}

bool TAvvioVariz::Esegui()
{
    bool scelta = false;
    try {
        if (!passiPrimaDelLogin(scelta))
            return false;
        if (!scelta) {
            // 28-30: the login dialog (its card reader is the login window's).
            QString utente, azienda;
            TDateTime dataOra = 0;
            if (!m_ui.Login(*m_config, utente, azienda, dataOra))
                return false;
            m_utente->nome = utente;
            if (!m_utente->Refresh()) {
                errore(QStringLiteral("Utente non valido!"));
                return false;
            }
            m_azienda = azienda;
            chiediPasswordIniziale();
            // Two whole minutes or more away from the clock: the program's time moves.
            if (dataOra != 0) {
                const QDateTime voluto = ToQDateTime(dataOra);
                if (std::llabs(voluto.secsTo(ProgramClock::now())) >= 120) {
                    QDateTime t = voluto;
                    t.setTime(QTime(t.time().hour(), t.time().minute(), 0));
                    ProgramClock::setWorkingDateTime(t);
                }
            }
        }
        if (!passiDopoIlLogin())
            return false;
    } catch (const std::exception& e) {
        m_ui.Splash().finish();
        MessageDlgBeep(QString::fromUtf8(e.what()), MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}

bool TAvvioVariz::passiPrimaDelLogin(bool& sceltaAutomatica)
{
    // 3: the workstation and the session.
    m_postazione = m_opzioni.nomeComputer ? *m_opzioni.nomeComputer : ComputerName();
    m_sessionId = GeneraSessionID(m_postazione);
    // 8-9: switches and edition.
    m_riga = TRigaComando::Leggi(m_opzioni.argomenti);
    SetLogMenuSwitch(m_riga.logMenu);
    SetLogCSepAutoSwitch(m_riga.logCSepAuto);
    const auto edizione = RiconosciEdizione(m_riga.prgVersion, m_opzioni.eseguibile);
    if (!edizione) {
        errore(QStringLiteral("File eseguibile non riconosciuto!"));
        return false;
    }
    m_prgVersion = edizione->prgVersion;
    m_nomeEdizione = edizione->nomeEdizione;
    m_titolo = variz::TitoloApplicazione(m_prgVersion);

    // 12: the configuration database (created when missing on the embedded default).
    m_config = connessione(m_opzioni.configPath, DefaultConfigDatabasePath(), TDBAccess::AliasCfg(m_prgVersion));
    if (m_opzioni.creaDatabase && m_config->isEmbedded() && !QFileInfo::exists(m_config->databasePath())) {
        QDir().mkpath(QFileInfo(m_config->databasePath()).absolutePath());
        NewDatabaseOptions o;
        o.workstation = m_postazione;
        o.update.progress = m_ui.FinestraProgresso();
        CreateNewDatabase(m_config->databasePath(), DatabaseKind::Cfg, o);
    }
    m_config->connect();

    // 14: the start-up progress.
    m_ui.Splash().start(m_titolo, kPassi);
    avanza(14);
    // 15: this computer's address on its own row (none without a name).
    if (!m_postazione.isEmpty()) {
        const QString ip = primoIPv4(m_postazione);
        ExecSQLConn(*m_config, QStringLiteral("UPDATE POSTAZIONI SET IPADDRESS = :IP WHERE HOST = :HOST"),
                    SqlParamMap{{QStringLiteral("IP"), ip.isEmpty() ? Variant::null() : Variant(ip)},
                                {QStringLiteral("HOST"), m_postazione}}, 1);
    }
    // 16: the workstation named on the command line must exist.
    if (!m_riga.hostname.isEmpty()) {
        m_postazione = m_riga.hostname;
        if (!CercaPostazioneConfig(*m_config, m_postazione)) {
            errore(QStringLiteral("Postazione non riconosciuta!"));
            return false;
        }
    }
    avanza(17);
    {
        // A newer installer left in the shared update folder, signed under the pinned key,
        // is started and ends this start.
        const QString cartella = SQLValueConn(*m_config, QStringLiteral(
            "SELECT FIRST 1 VAL_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO = 'H_CartellaAggiornamento' "
            "AND VAL_PARAMETRO IS NOT NULL AND VAL_PARAMETRO <> ''")).toString();
        auto lancia = m_opzioni.lanciaInstaller;
        if (!lancia)
            lancia = [](const QString& p, const QStringList& a, const QString& wd) { return QProcess::startDetached(p, a, wd); };
        if (!cartella.isEmpty()
            && VerificaAggiornamentoLocale(cartella, m_prgVersion, ProgramVersionText(), ChiaveAggiornamenti(), lancia)) {
            m_aggiornamentoAvviato = true;
            return false;
        }
    }
    // 18: the configuration schema.
    avanza(18);
    {
        UpdateOptions u;
        u.progress = m_ui.FinestraProgresso();
        if (!UpdateDatabase(*m_config, DatabaseKind::Cfg, u))
            return false;
    }
    avanza(19);
    // 20-21: the user; the automatic login when user and company need no password.
    m_utente = std::make_unique<TUtente>(m_config.get());
    if (!m_riga.utente.isEmpty() && !m_riga.azienda.isEmpty()) {
        m_utente->nome = m_riga.utente;
        if (m_utente->Refresh() && !m_utente->smartcard && m_utente->CheckPassword(QString())) {
            QString nome = m_riga.azienda, password;
            if (CercaAziendaConfig(*m_config, nome, password) && password.isEmpty()) {
                m_azienda = nome;
                sceltaAutomatica = true;
            }
        }
    }
    avanza(22);
    // 23-25: crash reports and support diagnostics are disabled in this build.
    avanza(24);
    avanza(26);
    avanza(26);
    return true;
}

void TAvvioVariz::chiediPasswordIniziale()
{
    // An operator without password (the administrator of a new installation) chooses one at
    // the first login; it is stored sealed.
    if (!m_utente->CheckPassword(QString()))
        return;
    QString nuova;
    constexpr int kPassword = 0x80;
    if (!InputValore(QStringLiteral("Nuova password per l'operatore %1").arg(m_utente->nome), nuova, 30, kPassword)
        || nuova.isEmpty())
        return;
    m_utente->SetPassword(nuova);
    ExecSQLConn(*m_config, QStringLiteral("UPDATE UTENTI SET PASSWD = :P WHERE UPPER(USERNAME) = :U"),
                SqlParamMap{{QStringLiteral("P"), m_utente->encryptedpw}, {QStringLiteral("U"), m_utente->nome.toUpper()}}, 1);
}

void TAvvioVariz::rilasciaCalcoloAddebiti()
{
    const Variant v = SQLValueConn(*m_config, QStringLiteral(
        "SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = :A AND ID_POSTAZIONE IS NULL "
        "AND UPPER(ID_PARAMETRO) = 'HR_LOCKCALCOLOADDEBITI'"), SqlParamMap{{QStringLiteral("A"), m_azienda}});
    const QString owner = v.isUnassigned() || v.isNull() ? QString() : v.toString();
    if (owner.isEmpty())
        return;
    QString host;
    int64_t session = 0;
    const bool conSessione = ParseLockOwner(owner, host, session);
    if (host.compare(m_postazione, Qt::CaseInsensitive) != 0)
        return;
    // Only an ended session of this workstation (a bare name was written by this one alone).
    if (conSessione && EndedLockOwners(*m_config, {owner}, false).isEmpty())
        return;
    ExecSQLConn(*m_config, QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = '' WHERE ID_AZIENDA = :A AND ID_POSTAZIONE IS NULL "
        "AND UPPER(ID_PARAMETRO) = 'HR_LOCKCALCOLOADDEBITI' AND VAL_PARAMETRO = :OWNER"),
        SqlParamMap{{QStringLiteral("A"), m_azienda}, {QStringLiteral("OWNER"), owner}}, 1);
}

void TAvvioVariz::annoNuovo(bool& azzera)
{
    TParametriAzienda& pa = *m_parametriAzienda;
    const double marcatore = pa.Postazione().GetFloatParam(kUltimoAvvio, 0);
    const TDateTime adesso = Now();
    const int annoMarcatore = marcatore > 0 ? ToQDateTime(marcatore).date().year() : 0;
    if (marcatore > 0 && ProgramClock::now().date().year() > annoMarcatore)
        azzera = MessageDlgBeep(kCambioAnno, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes
                 && MessageDlgBeep(kCambioAnnoConferma, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    avanza(38);
    if (adesso > marcatore) {
        const QString testo = FloatToStr(adesso, TFormatSettings::Italian());
        pa.WriteParamPostazione(kUltimoAvvio, testo);
        pa.Postazione().SetValues(kUltimoAvvio, testo);
    }
}

bool TAvvioVariz::passiDopoIlLogin()
{
    // 31: what an earlier session of this workstation left.
    avanza(31);
    rilasciaCalcoloAddebiti();
    ExecSQLConn(*m_config, QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = NULL WHERE ID_AZIENDA = :A AND ID_POSTAZIONE = :P "
        "AND UPPER(ID_PARAMETRO) = 'HR_ULTIMOCONTOAPERTO' AND VAL_PARAMETRO IS NOT NULL"),
        SqlParamMap{{QStringLiteral("A"), m_azienda}, {QStringLiteral("P"), m_postazione}}, 1);
    avanza(31);
    // 37 (before 32, which needs the company connection): the company database.
    m_company = connessione(m_opzioni.companyPath, DefaultCompanyDatabasePath(),
                            TDBAccess::AliasAzienda(m_prgVersion, m_azienda));
    if (!apri(m_company, int(DatabaseKind::Azienda)))
        return false;
    // 32: the settings.
    avanza(32);
    TParametriAzienda::Options po;
    po.postazione = m_postazione;
    po.allowEmpty = true;
    m_parametriAzienda = std::make_unique<TParametriAzienda>(m_azienda, *m_config, po);
    SetParametriAzienda(m_parametriAzienda.get());
    TParametriContext pc;
    pc.applicationName = m_nomeEdizione;
    pc.prgVersion = m_prgVersion;
    pc.utente = m_utente->nome;
    pc.azienda = m_parametriAzienda.get();
    pc.configConn = m_config.get();
    pc.companyConn = m_company.get();
    m_parametri = std::make_unique<TParametri>(pc);
    SetParametri(m_parametri.get());
    avanza(32);
    TParametriAzienda& pa = *m_parametriAzienda;
    TParametri& p = *m_parametri;

    // 38: the year change.
    bool azzera = false;
    annoNuovo(azzera);
    avanza(39);
    if (!pa.GetStringParam(QStringLiteral("Alt_Server"), {}).isEmpty())
        assente(QStringLiteral("archivio alternativo"));
    // 40: the company object and the numbering reset.
    avanza(40);
    TAziendaContext ac;
    ac.company = m_company.get();
    ac.config = m_config.get();
    ac.parametri = m_parametriAzienda.get();
    ac.nomeAzienda = m_azienda;
    ac.host = m_postazione;
    ac.idPostazione = m_postazione;
    ac.edition = m_prgVersion;
    ac.nomeUtente = m_utente->nome;
    ac.registerClient = false;
    m_aziendaObj = std::make_unique<TAzienda>(ac);
    SetAzienda(m_aziendaObj.get());
    // The series that this workstation's ended sessions left held.
    m_aziendaObj->UnLockSezionale(*m_company, -1, true, false, false);
    if (azzera) {
        ProgressReporter* w = m_ui.FinestraProgresso();
        if (w)
            w->start(QStringLiteral("Azzeramento numerazioni in corso..."), 1);
        try {
            AzzeraNumerazioni(*m_company, pa, m_prgVersion);
        } catch (...) {
            if (w)
                w->finish();
            throw;
        }
        if (w)
            w->finish();
        MessageDlgBeep(QStringLiteral("Azzeramento numerazioni completato."), MsgDlgType::Information, mbOK);
    }
    avanza(40);
    // 41: the user log behind WriteLog.
    TProgramDatabasesOptions dbo;
    dbo.azienda = m_azienda;
    dbo.utente = m_utente->nome;
    const bool logging = m_utente->logging;
    dbo.userLogging = [logging] { return logging; };
    AttachProgramDatabases(*m_company, *m_config, dbo);
    m_attached = true;
    for (const QString& riga : m_diario)
        WriteLog(riga, true);
    m_logsCloud = std::make_unique<TLogsCloud>(m_utente->nome, m_parametri.get());
    avanza(41);
    // 42: the restaurant's marks of this workstation's ended sessions.
    if (p.rist_enabled) {
        TdmRist::RilasciaBlocchiSessioniTerminate(*m_company, m_postazione);
        // The payment type of receipts printed on the point-of-sale terminal, once.
        const QString chiave = QStringLiteral("R_Pagamenti_ScontrinoSuPOS");
        if (pa.Postazione().GetIntParam(chiave, -1) == -1) {
            const Variant id = SQLValueConn(*m_company, QStringLiteral(
                "SELECT FIRST 1 ID FROM TIPIPAGAMENTO WHERE NATURA = 2 AND OBSOLETO IS DISTINCT FROM 'S' "
                "AND SATISPAY IS DISTINCT FROM 'S' AND ATTIVAPOS IS DISTINCT FROM 'S' ORDER BY ID"));
            if (!id.isUnassigned() && !id.isNull()) {
                pa.WriteParamPostazione(chiave, id.toString());
                pa.Postazione().SetValues(chiave, id.toString());
            }
        }
    }
    avanza(43);
    avanza(44);
    avanza(45);
    avanza(45);
    // 46: the commands of the edition.
    TModuliAttivi m;
    m.hotel = p.hotel_enabled;
    m.rist = p.rist_enabled;
    m.beauty = p.beauty_enabled;
    m.beach = p.beach_enabled;
    m.syncArchivi = p.nimbaraSyncArchivi_Attivo;
    m.nimbara = p.nimbara_Attivo;
    m.pulsantieraWeb = pa.Postazione().GetBoolParam(QStringLiteral("HR_PulsantieraWeb_Attivo"), false);
    m.gestioneLock = p.gestione_lock;
    m.prgVersion = m_prgVersion;
    m.contatti = SQLExistsConn(*m_config, QStringLiteral("DBFILESYSTEM"), QStringLiteral("NOME = 'ZA_Contatti.html'"));
    m_comandi = std::make_unique<TComandiEdizione>(m);
    WriteLog(QStringLiteral("Avvio applicazione"), false);
    // 48: the card programmer cannot run on this system.
    const TPostazione& ws = pa.Postazione();
    if ((ws.GetBoolParam(QStringLiteral("HR_Ext4Attivo"), false) && ws.GetIntParam(QStringLiteral("4Ext_Pos_Tipo_Programmatore"), 0) == 1
         && ws.GetIntParam(QStringLiteral("4Ext_Pos_Tipo_Card"), 0) == 1)
        || (ws.GetBoolParam(QStringLiteral("HR_Ext8Attivo"), false) && ws.GetBoolParam(QStringLiteral("8Ext_Card_AbilitaChipCard"), false)
            && ws.GetIntParam(QStringLiteral("8Ext_Card_TipoChipCard"), 0) == 1))
        assente(QStringLiteral("programmatore di card"));
    avanza(49);
    avanza(49);
    // 50: the cloud hub and outside services.
    if (p.nimbara_Attivo || p.cloud_Attivo)
        assente(QStringLiteral("hub cloud"));
    avanza(50);
    avanza(50);
    avanza(50);
    avanza(51);
    // 52: guest mails.
    if (pa.GetBoolParam(QStringLiteral("H_InvioMailSollPrev"), false) || p.hr_invioMailMsgPred)
        assente(QStringLiteral("invio mail agli ospiti"));
    avanza(52);
    avanza(52);
    // 53: data exchange.
    if (p.importArtPrestAuto || p.importArtPrestAltroGestAttivo || p.pulsantieraWeb_Attivo)
        assente(QStringLiteral("scambio dati"));
    avanza(53);
    avanza(53);
    avanza(53);
    // 54: the number series.
    {
        TSezionaliDefault s(*m_company, pa, m_prgVersion, p.beauty_enabled, p.beach_enabled);
        if (s.DaCreare(false))
            s.CreaSezionaliDefault(false, m_ui.FinestraProgresso());
        avanza(54);
        if (p.regTelematico_Attivo && (m_prgVersion == 1 || m_prgVersion == 3) && s.DaCreare(true))
            s.CreaSezionaliDefault(true, m_ui.FinestraProgresso());
        if (p.regTelematico_Attivo && p.regTelematico_TracciatoCorr70)
            s.ImpostaTipiPagamentoRT();
        avanza(54);
        s.ImpostaTipoNimbaraSezionali();
        avanza(54);
    }
    // 55: the report layouts of the file store into the report folders.
    EstraiReport(*m_config, m_azienda, m_postazione);
    avanza(55);
    avanza(55);
    avanza(57);
    avanza(57);
    avanza(58);
    avanza(58);
    avanza(58);
    // 59: the customer screen.
    if (ws.GetBoolParam(QStringLiteral("HR_ClientoraEnabled"), false))
        assente(QStringLiteral("schermo cliente"));
    avanza(59);
    avanza(59);
    avanza(59);
    avanza(60);
    avanza(61);
    avanza(61);
    // 63: the feature logs asked on the command line.
    ApriLogMenu(true);
    ApriLogCSepAuto(true);
    // 64: restaurant sub-tables.
    if (pa.GetBoolParam(QStringLiteral("R_AbilitaSottoTavoli"), false)
        && pa.Postazione().GetBoolParam(QStringLiteral("R_AbilitaSottoTavoliAuto"), false)
        && pa.GetIntParam(QStringLiteral("R_SottoTavoliMaxSottoTavoli"), 0) > 0)
        TSottoTavoli(*m_company, pa.GetIntParam(QStringLiteral("R_SottoTavoliMaxSottoTavoli"), 0),
                     pa.GetIntParam(QStringLiteral("R_SottoTavoliSuffTavPrinc"), 0)).Genera();
    // 65: payment terminals.
    if (p.zozovaroz_Attivo) {
        const QString url = !m_opzioni.urlServizioPagamenti.isEmpty() ? m_opzioni.urlServizioPagamenti
                            : p.zozovaroz_URLServizioIndex == 0        ? TZozovaRozClient::kUrlTest
                                                                       : TZozovaRozClient::kUrlProduzione;
        TZozovaRozClient client(url, p.nimbara_UserName, p.nimbara_Password);
        AggiornaTerminaliPagamento(client, pa, &p, p.zozovaroz_PuntoCassa);
    }
    avanza(65);
    // The record locks that this workstation's ended sessions left.
    TdmLockManager::Options lo;
    lo.host = m_postazione;
    lo.gestioneLock = p.gestione_lock;
    lo.tentativiSQL = pa.TentativiSQL();
    try {
        m_lockManager = std::make_unique<TdmLockManager>(*m_company, m_config.get(), lo);
    } catch (const std::exception& e) {
        m_diario << QString::fromUtf8(e.what());
    }
    m_completato = true;
    m_ui.Splash().finish();
    return true;
}

} // namespace variz
