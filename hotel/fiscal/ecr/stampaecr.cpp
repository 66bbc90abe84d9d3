#include "hotel/fiscal/ecr/stampaecr.h"
#include "common/db/dbhelpers.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include <optional>

namespace variz {

TTabellaStampaECR& TabellaStampaECR()
{
    static TTabellaStampaECR tabella;
    return tabella;
}

bool ProtocolloStampaECR(int protocollo, TECRDocumento tipo)
{
    if (!RegisterProtocols::IsKnown(protocollo))
        return false;
    if (tipo == TECRDocumento::Scontrino)
        return true;
    switch (protocollo) {
    case 2:
    case 6:
    case 19:
        return false;
    case 17:
        return tipo == TECRDocumento::FatturaFiscale;
    case 8:
    case 10:
    case 15:
    case 16:
        return tipo != TECRDocumento::FatturaFiscale;
    default:
        return true;
    }
}

void RegistraRendererECR(TTabellaStampaECR& tabella, TECRDocumento tipo, std::initializer_list<int> protocolli,
                         TCostruttoreECR costruttore, TInvioECR invio)
{
    for (int p : protocolli)
        if (!ProtocolloStampaECR(p, tipo))
            throw Exception(QStringLiteral("Il protocollo %1 non prevede questa stampa.").arg(p));
    tabella.Register(tipo, protocolli, [costruttore = std::move(costruttore), invio = std::move(invio)](TLavoroECR& job) {
        const QStringList righe = costruttore(job);
        job.comandi << righe;
        if (!job.soloComandi)
            invio(job, righe);
    });
}

namespace {

TLavoroECR Lavoro(TECRDocumento tipo, TFattura1& fattura, const TImpostazioniECR& imp, bool soloComandi)
{
    TLavoroECR job;
    job.tipo = tipo;
    job.fattura = &fattura;
    job.impostazioni = &imp;
    job.soloComandi = soloComandi;
    return job;
}

// The protocol's renderer for the kind; the kinds a protocol never prints are refused even
// when something registered for them. The company tables are read on conn (none without).
void Esegui(const TTabellaStampaECR& tabella, Connection* conn, TLavoroECR& job)
{
    const int protocollo = job.impostazioni->protocollo;
    if (!ProtocolloStampaECR(protocollo, job.tipo))
        throw Exception(NonSupportatoECR(job.tipo));
    std::optional<TDatiECRDatabase> database;
    TDatiECRVuoti vuoti;
    if (conn)
        database.emplace(*conn);
    job.dati = conn ? static_cast<IDatiECR*>(&*database) : &vuoti;
    tabella.Print(job.tipo, protocollo, job);
    job.dati = nullptr;
}

} // namespace

TStampaECR AdattaStampaECR(TLavoroECR& job)
{
    TStampaECR p;
    p.documento = job.fattura;
    p.impostazioni = *job.impostazioni;
    p.dati = job.dati;
    p.soloComandi = job.soloComandi;
    p.comandi = &job.comandi;
    p.fattura = job.datiFattura;
    return p;
}

QString NazioneClienteECR(Connection* conn, const TFattura1& f)
{
    QString sql;
    int codice = 0;
    if (f.cod_agenzia != 0) {
        sql = QStringLiteral("SELECT NAZIONE FROM AGENZIE WHERE CODICE = :CODICE");
        codice = f.cod_agenzia;
    } else if (f.cod_cliente != 0) {
        sql = QStringLiteral("SELECT NAZIONE FROM CLIENTI WHERE CODICE = :CODICE");
        codice = f.cod_cliente;
    } else {
        return QString();
    }
    if (!conn)
        return QStringLiteral("I");
    const Variant v = SQLValueConn(*conn, sql, SqlParamMap{{QStringLiteral("CODICE"), codice}});
    return v.isNullOrUnassigned() ? QStringLiteral("I") : v.toString().trimmed();
}

QStringList StampaScontrinoECR(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura,
                               const TImpostazioniECR& imp, bool soloComandi)
{
    TLavoroECR job = Lavoro(TECRDocumento::Scontrino, fattura, imp, soloComandi);
    if (tabella.Supports(TECRDocumento::Scontrino, imp.protocollo))
        job.nazione = NazioneClienteECR(conn, fattura);
    Esegui(tabella, conn, job);
    return job.comandi;
}

QStringList StampaProformaECR(const TTabellaStampaECR& tabella, TFattura1& fattura, const TImpostazioniECR& imp,
                              bool soloComandi)
{
    TLavoroECR job = Lavoro(TECRDocumento::Proforma, fattura, imp, soloComandi);
    Esegui(tabella, nullptr, job);
    return job.comandi;
}

namespace {

// The invoice dispatchers: the context prepared once, the renderer run copie times.
QStringList StampaCopie(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura, int copie,
                        const TImpostazioniECR& imp, bool soloComandi, TECRDocumento tipo,
                        void (*prepara)(Connection*, DatiFatturaECR&))
{
    DatiFatturaECR dati;
    dati.fattura = &fattura;
    dati.copie = copie;
    prepara(conn, dati);
    TLavoroECR job = Lavoro(tipo, fattura, imp, soloComandi);
    job.datiFattura = &dati;
    for (int i = 0; i < copie; ++i)
        Esegui(tabella, conn, job);
    return job.comandi;
}

} // namespace

QStringList StampaFatturaECR(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura, int copie,
                             const TImpostazioniECR& imp, bool soloComandi)
{
    return StampaCopie(tabella, conn, fattura, copie, imp, soloComandi, TECRDocumento::Fattura, &PreparaDatiFatturaECR);
}

QStringList StampaFatturaFiscaleECR(const TTabellaStampaECR& tabella, Connection* conn, TFattura1& fattura, int copie,
                                    const TImpostazioniECR& imp, bool soloComandi)
{
    return StampaCopie(tabella, conn, fattura, copie, imp, soloComandi, TECRDocumento::FatturaFiscale,
                       &PreparaDatiFatturaFiscaleECR);
}

} // namespace variz
