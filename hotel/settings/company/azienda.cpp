#include "hotel/settings/company/azienda.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/net/networkaddress.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

namespace {

TAzienda* g_azienda = nullptr;

Currency settingCurrency(const TParametriAzienda& p, const QString& key)
{
    Currency value;
    if (!TryStrToCurr(p.GetStringParam(key, QString()).trimmed(), value, TFormatSettings::Italian()))
        return Currency();
    return value;
}

} // namespace

TAzienda* Azienda() { return g_azienda; }

QString TAzienda::MessaggioInUso()
{
    return QStringLiteral("Funzione temporaneamente non disponibile in quanto in uso da altro utente: attendere che "
                          "l'altro utente abbia terminato l'operazione e riprovare.");
}
void SetAzienda(TAzienda* azienda) { g_azienda = azienda; }

TAzienda::TAzienda(const TAziendaContext& context, const TAziendaSettings& settings)
    : m_ctx(context), m_settings(settings)
{
    if (!m_ctx.company)
        throw Exception(QStringLiteral("Connessione al database dell'azienda non disponibile"));
    m_host = m_ctx.host.isEmpty() ? ComputerName() : m_ctx.host;
    loadIdentity();
    if (m_ctx.registerClient) {
        RegisterClient(tdPostazione, m_ctx.idPostaz, m_ctx.nomeUtente, m_ctx.idPostazione);
        m_registered = true;
    }
}

TAzienda::~TAzienda()
{
    if (g_azienda == this)
        g_azienda = nullptr;
    if (m_registered) {
        try {
            UnregisterClient(tdPostazione, m_ctx.idPostaz);
        } catch (...) {
        }
    }
}

void TAzienda::loadIdentity()
{
    FNome = m_ctx.nomeAzienda;
    if (!m_ctx.parametri)
        return;
    const TParametriAzienda& p = *m_ctx.parametri;
    if (p.p_ConfigAzienda) {
        const TConfigAzienda& c = *p.p_ConfigAzienda;
        FNome = c.p_Nome;
        ragsoc = c.p_RagioneSociale;
        indirizzo = c.p_Indirizzo;
        cap = c.p_Cap;
        citta = c.p_Citta;
        categoria = c.p_Categoria;
        codfisc = c.p_CodFisc;
        partitaiva = c.p_PartitaIva;
        codalb = c.p_CodAlb;
        codapt = c.p_CodApt;
        codcom = c.p_CodCom;
        diCognome = c.p_DiCognome;
        diNome = c.p_DiNome;
        provincia = c.p_Provincia;
        nazione = c.p_Nazione;
        codRegimeFiscale = c.p_CodRegimeFiscale;
        codRea = c.p_CodRea;
        provinciaRea = c.p_ProvinciaRea;
        eMail = c.p_EMail;
        iban = c.p_Iban;
    } else {
        FNome = p.p_Azienda;
    }
    suffisso = p.GetStringParam(QStringLiteral("H_Suffisso"), QString()).left(2);
    sbilancio_prec = settingCurrency(p, QStringLiteral("H_Bilancio"));
    compensazioni_errori = settingCurrency(p, QStringLiteral("H_CompensazioniErrori"));
    totale_camere = p.GetIntParam(QStringLiteral("H_TotaleCamere"), -1);
    suffisso_ristorante = p.GetStringParam(QStringLiteral("R_Suffisso"), QString()).left(2);
    suffisso_beauty = p.GetStringParam(QStringLiteral("B_Suffisso"), QString()).left(2);
    suffisso_beach = p.GetStringParam(QStringLiteral("S_Suffisso"), QString()).left(2);
    suffisso_az_fattura = p.GetStringParam(QStringLiteral("H_SufAzFattura"), QString());
}

Connection& TAzienda::companyConnection() const
{
    return *m_ctx.company;
}

Connection& TAzienda::configConnection() const
{
    if (m_ctx.config)
        return *m_ctx.config;
    if (m_ctx.parametri && m_ctx.parametri->p_ibConn)
        return *m_ctx.parametri->p_ibConn;
    throw Exception(QStringLiteral("Connessione al database di configurazione non disponibile"));
}

TParametriAzienda& TAzienda::parametri() const
{
    if (!m_ctx.parametri)
        throw Exception(QStringLiteral("Parametri dell'azienda non disponibili"));
    return *m_ctx.parametri;
}

int TAzienda::TentativiSQL() const
{
    return m_ctx.parametri ? m_ctx.parametri->GetIntParam(QStringLiteral("HR_TentativiSQL"), -1) : -1;
}

int TAzienda::TimeoutProgrLock() const
{
    return m_ctx.parametri ? m_ctx.parametri->GetIntParam(QStringLiteral("HR_TimeoutProgrLock"), 0) : 0;
}

QString TAzienda::sessionOwner(Connection& conn) const
{
    return LockOwnerText(m_host, conn.attachmentId());
}

QString TAzienda::SessionOwner() const
{
    return sessionOwner(companyConnection());
}

// ---- numbering locks of the counters

void TAzienda::Lock(TProgrParams param)
{
    TParametriAzienda& p = parametri();
    const int timeout = TimeoutProgrLock();
    const bool ok = timeout < 1 ? p.LockParameter(param) : p.TryLockParameter(param, timeout);
    if (!ok)
        throw Exception(MessaggioInUso());
}

void TAzienda::Unlock(TProgrParams param)
{
    parametri().UnLockParameter(param);
}

int TAzienda::GetProgr(TProgrParams param) const
{
    return parametri().GetProgrParam(param);
}

void TAzienda::SetProgr(TProgrParams param, int value)
{
    parametri().SetProgrParam(param, value);
}

// ---- configuration lookups

bool CercaAziendaConfig(Connection& config, QString& nome, QString& password)
{
    password.clear();
    Cursor cur(config, QStringLiteral("SELECT NOME, PASSWD FROM AZIENDE WHERE LOWER(NOME) = :NOME"));
    cur.setParam(QStringLiteral("NOME"), nome.toLower());
    cur.open();
    if (cur.eof())
        return false;
    nome = cur.field(0).toString();
    // The stored password is left to the password routine of the users' layer: callers
    // compare through it and never hold a decoded company password here.
    password = cur.field(1).toString();
    cur.close();
    return true;
}

bool CercaPostazioneConfig(Connection& config, QString& host)
{
    const Variant found = SQLValueConn(config, QStringLiteral("SELECT HOST FROM POSTAZIONI WHERE LOWER(HOST) = :HOST"),
                                       SqlParamMap{{QStringLiteral("HOST"), host.toLower()}});
    if (found.isUnassigned())
        return false;
    host = found.toString();
    return true;
}

} // namespace variz
