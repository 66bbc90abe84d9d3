// The document issue: life cycle, kind, number series and preview, heading.
#include "hotel/reports/documents/emissionedocumento.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/tabledataset.h"
#include "hotel/data/dmhotel.h"
#include "hotel/reports/documents/rigaanagrafica.h"
#include "hotel/settings/company/azienda.h"

namespace variz {

namespace {

ITerminalePagamento* g_terminale = nullptr;

const QStringList kVoci{QStringLiteral("Ricevuta fiscale intestata"), QStringLiteral("Ricevuta fiscale"),
                        QStringLiteral("Fattura"), QStringLiteral("Proforma generica"),
                        QStringLiteral("Proforma per voce"), QStringLiteral("Cancella conto")};

// The code of the current row of an open data set; -1 when there is none.
int codiceCorrente(DataSet& ds)
{
    if (!ds.isOpen() || ds.isEmpty())
        return -1;
    const Variant v = ds.field(QStringLiteral("CODICE")).value();
    return v.isNullOrUnassigned() ? -1 : v.toInt();
}

// Holds a series lock for one read and releases it on every path.
class BloccoSezionale
{
public:
    BloccoSezionale(TAzienda& a, int id) : m_a(a), m_id(id) { m_a.LockSezionale(m_id); }
    ~BloccoSezionale()
    {
        try {
            m_a.UnLockSezionale(m_id);
        } catch (...) {
        }
    }

private:
    TAzienda& m_a;
    int m_id;
};

} // namespace

void SetTerminalePagamento(ITerminalePagamento* terminale) { g_terminale = terminale; }
ITerminalePagamento* TerminalePagamento() { return g_terminale; }

TEmissioneDocumento::TEmissioneDocumento(TAzienda& azienda, const TImpostazioniEmissione& impostazioni)
    : m_azienda(azienda), m_imp(impostazioni), m_conn(&azienda.companyConnection())
{
    m_voci = kVoci;
    if (svizzera()) {
        m_voci.removeFirst();
        m_voci.removeFirst();
    } else if (m_imp.regTelematicoAttivo) {
        m_voci[0] = QStringLiteral("Scontrino intestato");
        m_voci[1] = QStringLiteral("Scontrino");
    }
    DataDocumento = Date();
}

TEmissioneDocumento::~TEmissioneDocumento() = default;

void TEmissioneDocumento::Inizializza(TdmHotel& d, bool incassoSospesi)
{
    codCliente = codiceCorrente(d.tbClienti);
    codPrenotazione = codiceCorrente(d.tbPrenotaz);
    m_conn = &d.DBAzienda();
    Inizializza(*m_conn, incassoSospesi);
}

void TEmissioneDocumento::Inizializza(Connection& conn, bool incassoSospesi)
{
    m_conn = &conn;
    const Variant ultima = SQLValueConn(conn, QStringLiteral("SELECT MAX(DATA) AS ULTIMA_DATA FROM MOVFISC"));
    if (!ultima.isNullOrUnassigned() && DateOf(ultima.toDateTime()) > Date())
        Prompts().messageDlg(QStringLiteral("ATTENZIONE! La data corrente è inferiore alla data dell'ultimo movimento fiscale emesso."),
                             MsgDlgType::Warning, mbOK);
    arrotondamentoL502017 = {};
    m_codRecuperato = m_numRecuperato = m_sezRecuperato = -1;
    m_tipoRecuperato.clear();
    RiutilizzatoNumero = false;
    m_tipi = CaricaTipiPagamento(conn, {m_imp.pagScontoAPagare, m_imp.pagSospesiBeni, m_imp.pagSospesiServizi,
                                        m_imp.pagArrL502017});
    m_righe.clear();
    btnAddPagamentoClick(); // row 0 with the remainder of this moment
    m_scontoPercentuale = false;
    m_sconto = {};
    AggiornaSconto();
    prefill(incassoSospesi);
    int indice = 0;
    if (m_imp.hotelEnabled && m_imp.docPredefHotel >= 0 && !ddt)
        indice = m_imp.docPredefHotel;
    if (indice >= m_voci.size())
        indice = 0;
    m_indice = indice;
    if (!m_imp.hotelEnabled && !m_imp.beautyEnabled)
        ristorante = true;
    else if (!m_imp.hotelEnabled && !m_imp.ristEnabled)
        beauty = true;
    ristoranteVisibile = (m_imp.ristEnabled && consenti_ristorante) || m_indice == 3;
    beautyVisibile = (m_imp.beautyEnabled && consenti_ristorante) || m_indice == 3;
    cboTipoDocChange();
    DocumentoSala = false;
}

// ---- kind

int TEmissioneDocumento::ordinario() const
{
    return svizzera() && m_indice >= 0 ? m_indice + 2 : m_indice;
}

bool TEmissioneDocumento::senzaIntestazione() const { return ordinario() == 1 || ordinario() == 5; }
bool TEmissioneDocumento::proforma() const { return ordinario() == 3 || ordinario() == 4; }
bool TEmissioneDocumento::conSezionale() const { return ordinario() >= 0 && ordinario() <= 2; }

QString TEmissioneDocumento::letteraTipo() const
{
    const int o = ordinario();
    if (o == 0 || o == 1)
        return m_imp.regTelematicoAttivo ? QStringLiteral("S") : QStringLiteral("R");
    if (o == 2)
        return QStringLiteral("F");
    return {};
}

int TEmissioneDocumento::GetTipoDoc() const
{
    if (ddt)
        return 2;
    if (svizzera())
        return m_indice == 0 ? 1 : 3;
    if (m_indice == 2)
        return 1;
    if (m_indice == 3 || m_indice == 4)
        return 3;
    return m_imp.regTelematicoAttivo ? 4 : 0;
}

void TEmissioneDocumento::SetTipoDocIndex(int i)
{
    m_indice = (i >= -1 && i < m_voci.size()) ? i : -1;
    cboTipoDocChange();
}

void TEmissioneDocumento::cboTipoDocChange()
{
    if (!svizzera() && m_indice == 2 && no_fattura) {
        m_indice = 0;
    }
    if (ordinario() != 2)
        notaCredito = false;
    m_cboAgenzia = m_cboSede = 0;
    codiceLotteria.clear();
    const int o = ordinario();
    lotteriaVisibile = !svizzera() && m_imp.regTelematicoAttivo && (o == 0 || o == 1) && m_imp.regTelematicoLotteria
        && Date() >= EncodeDate(2021, 1, 1);

    if (senzaIntestazione() || m_indice < 0) {
        intestazioneVisibile = false;
        intestazione.clear();
    } else {
        intestazioneVisibile = true;
        if (agenzia != 0) {
            cboAgenziaClick(agenzia);
            if (sede != 0)
                cboSedeClick(sede);
        } else {
            intestazione.clear();
            if (!no_cliente)
                intestazioneCliente();
        }
        intestazioneModificabile = svizzera() || (o == 0 && m_imp.varAnagraficaRF);
    }

    // The charge item of a pro-forma per item: the first one, until the user chooses.
    voceVisibile = MostraSempreVoceAdd || o == 4;
    int voce = -1;
    if (voceVisibile) {
        const auto voci = Voci();
        voce = voci.isEmpty() ? -1 : voci.first().first;
    }
    cboVoceClick(voce);

    filtraSezionali(letteraTipo());
    if (!ddt)
        scegliSezionale();
    MostraProssimoNumero();

    importiVisibili = svizzera() ? o == 2 : (o >= 0 && o <= 2);
    notePulsantiVisibili = o != 5;
    captionStampa = o == 5 ? QStringLiteral("Conferma") : QStringLiteral("&Stampa");
    if (proforma())
        ristoranteVisibile = beautyVisibile = false;
    sezionaleVisibile = !ddt && o != 5 && o != 3 && !(o == 4 && !ristorante && !beauty);
}

void TEmissioneDocumento::SetRistorante(bool on)
{
    ristorante = on;
    cboTipoDocChange();
}

void TEmissioneDocumento::SetBeauty(bool on)
{
    beauty = on;
    cboTipoDocChange();
}

// ---- number series

void TEmissioneDocumento::filtraSezionali(const QString& lettera)
{
    m_sezionali.clear();
    if (lettera.isEmpty())
        return;
    Cursor cur(*m_conn, QStringLiteral("SELECT ID, DESCRIZIONE FROM SEZIONALI WHERE TIPODOCUMENTO = :T ORDER BY ID"));
    cur.setParam(QStringLiteral("T"), lettera);
    for (cur.open(); !cur.eof(); cur.next())
        m_sezionali.append({cur.field(0).toInt(), cur.field(1).toString()});
}

int TEmissioneDocumento::sezionalePredefinito(const QString& lettera) const
{
    if (svizzera())
        return ristorante ? m_imp.rSezionaleFT : m_imp.hSezionaleFT;
    const bool ft = lettera == u"F", sc = lettera == u"S";
    if (ristorante)
        return ft ? m_imp.rSezionaleFT : (sc ? m_imp.rSezionaleSC : m_imp.rSezionaleRF);
    if (beauty)
        return ft ? m_imp.beautySezionaleFT : (sc ? m_imp.beautySezionaleSC : m_imp.beautySezionaleRF);
    return ft ? m_imp.hSezionaleFT : (sc ? m_imp.hSezionaleSC : m_imp.hSezionaleRF);
}

void TEmissioneDocumento::scegliSezionale()
{
    const QString l = letteraTipo();
    if (l.isEmpty()) {
        Sezionale = -1;
        return;
    }
    const int predefinito = sezionalePredefinito(l);
    if (m_tipoRecuperato != l) {
        Sezionale = predefinito;
        RiutilizzatoNumero = false;
    } else if (RiutilizzatoNumero) {
        Sezionale = m_sezRecuperato;
    } else if (m_sezRecuperato > 0 && anteprima(m_sezRecuperato, -1) == m_numRecuperato + 1) {
        // Still the last document of its series: it keeps its number.
        Sezionale = m_sezRecuperato;
        RiutilizzatoNumero = true;
    } else {
        Sezionale = predefinito;
        RiutilizzatoNumero = false;
    }
}

// The next number of a series as a preview: a centrally numbered series is asked for a
// preview only, which reserves nothing.
int TEmissioneDocumento::anteprima(int id, int predefinito)
{
    return m_azienda.GetProxNumero(*m_conn, id, predefinito, true);
}

void TEmissioneDocumento::scriviEtichetta(int numero, const QString& suffisso)
{
    m_numero = numero > 0 ? numero : 0;
    m_lblNumDoc = m_numero != 0 ? QStringLiteral("N. %1").arg(m_numero) : QString();
    if (!suffisso.isEmpty() && !m_lblNumDoc.isEmpty())
        m_lblNumDoc += u'/' + suffisso;
}

void TEmissioneDocumento::MostraProssimoNumero()
{
    if (ddt) {
        Sezionale = -1;
        m_azienda.Lock(TProgrParams::ppHotelDDT);
        int numero = 0;
        try {
            numero = m_azienda.prossimo_ddt();
        } catch (...) {
            m_azienda.Unlock(TProgrParams::ppHotelDDT);
            throw;
        }
        m_azienda.Unlock(TProgrParams::ppHotelDDT);
        sezionaleVisibile = ristoranteVisibile = beautyVisibile = false;
        scriviEtichetta(numero, {});
        return;
    }
    if (Sezionale < 1) { // nothing to number: no lock is taken
        scriviEtichetta(0, {});
        return;
    }
    int numero = 0;
    QString suffisso;
    {
        BloccoSezionale blocco(m_azienda, Sezionale);
        if (Sezionale == m_sezRecuperato
            && (RiutilizzatoNumero || anteprima(m_sezRecuperato, -1) == m_numRecuperato + 1)) {
            numero = m_numRecuperato;
            RiutilizzatoNumero = true;
        } else {
            numero = anteprima(Sezionale, 0);
        }
        suffisso = m_azienda.GetSuffisso(*m_conn, Sezionale);
    }
    scriviEtichetta(numero, suffisso);
}

void TEmissioneDocumento::cbxSezionaleClick(int id)
{
    Sezionale = id > 0 ? id : -1;
    if (Sezionale < 1) {
        scriviEtichetta(0, {});
        return;
    }
    int numero = 0;
    QString suffisso;
    {
        BloccoSezionale blocco(m_azienda, Sezionale);
        numero = Sezionale == m_sezRecuperato ? m_numRecuperato : anteprima(Sezionale, -1);
        suffisso = m_azienda.GetSuffisso(*m_conn, Sezionale);
    }
    scriviEtichetta(numero, suffisso);
}

void TEmissioneDocumento::SetCodMovFiscDocRecuperato(int codice)
{
    Cursor cur(*m_conn, QStringLiteral("SELECT TIPO, NUMERO, IDSEZIONALE FROM MOVFISC WHERE CODICE = :C"));
    cur.setParam(QStringLiteral("C"), Variant(codice));
    cur.open();
    if (cur.eof())
        throw Exception(QStringLiteral("Documento da recuperare non trovato!"));
    m_codRecuperato = codice;
    m_tipoRecuperato = cur.field(0).toString().trimmed();
    m_numRecuperato = cur.field(1).isNullOrUnassigned() ? -1 : cur.field(1).toInt();
    m_sezRecuperato = cur.field(2).isNullOrUnassigned() ? -1 : cur.field(2).toInt();
}

// ---- heading

QString TEmissioneDocumento::nomeNazione(const QString& sigla) const
{
    if (sigla.isEmpty() || sigla == u"I" || sigla == u"IT" || sigla == u"ITA")
        return {};
    return SQLValueConn(*m_conn, QStringLiteral("SELECT FIRST 1 NAZIONE FROM NAZ WHERE SIGLA = :S"),
                        SqlParamMap{{QStringLiteral("S"), sigla}})
        .toString();
}

QString TEmissioneDocumento::isoNazione(const QString& sigla) const
{
    return SQLValueConn(*m_conn, QStringLiteral("SELECT FIRST 1 ISO FROM NAZ WHERE SIGLA = :S"),
                        SqlParamMap{{QStringLiteral("S"), sigla}})
        .toString()
        .trimmed();
}

namespace {
// "P. IVA: x   CF: y", or either half alone.
QString rigaFiscale(const TRigaAnagrafica& r)
{
    QString s;
    if (!r.nullo(QStringLiteral("PARTIVA")))
        s = QStringLiteral("P. IVA: ") + r[QStringLiteral("PARTIVA")];
    if (!r.nullo(QStringLiteral("CODFISC")))
        s = s.isEmpty() ? QStringLiteral("CF: ") + r[QStringLiteral("CODFISC")]
                        : s + QStringLiteral("   CF: ") + r[QStringLiteral("CODFISC")];
    return s;
}
} // namespace

void TEmissioneDocumento::intestazioneCliente()
{
    const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
    if (!c.trovata())
        return;
    const auto v = [&](const char* n) { return c[QString::fromLatin1(n)]; };
    QString riga1 = v("COGNOME") + u' ' + v("NOME");
    if (proforma() && !c.nullo(QStringLiteral("TITOLO")))
        riga1 = v("TITOLO") + u' ' + riga1;
    intestazione << riga1 << v("INDIRIZZO");
    const QString naz = v("NAZIONE");
    intestazione << QStringLiteral("%1 %2  %3  %4")
                        .arg(v("CAP"), v("CITTA"), v("PROVINCIA"),
                             (!naz.isEmpty() && naz != u"I") ? u'(' + naz + u')' : QString());
    if (!v("CODFISC").isEmpty())
        intestazione << QStringLiteral("CF: ") + v("CODFISC");
    if (!svizzera() && !v("PARTIVA").isEmpty())
        intestazione << QStringLiteral("P. IVA: ") + v("PARTIVA");
}

QList<std::pair<int, QString>> TEmissioneDocumento::Agenzie() const
{
    QList<std::pair<int, QString>> out;
    Cursor cur(*m_conn, QStringLiteral("SELECT CODICE, RAGSOC FROM AGENZIE WHERE OBSOLETO <> 'S' OR CODICE = :A "
                                       "ORDER BY RAGSOC, CODICE"));
    cur.setParam(QStringLiteral("A"), Variant(agenzia));
    for (cur.open(); !cur.eof(); cur.next())
        out.append({cur.field(0).toInt(), cur.field(1).toString()});
    return out;
}

QList<std::pair<int, QString>> TEmissioneDocumento::Sedi() const
{
    QList<std::pair<int, QString>> out;
    if (m_cboAgenzia <= 0)
        return out;
    Cursor cur(*m_conn, QStringLiteral("SELECT ID, RAGSOC FROM SEDI WHERE CODICEAGENZIA = :A ORDER BY RAGSOC, ID"));
    cur.setParam(QStringLiteral("A"), Variant(m_cboAgenzia));
    for (cur.open(); !cur.eof(); cur.next())
        out.append({cur.field(0).toInt(), cur.field(1).toString()});
    return out;
}

void TEmissioneDocumento::intestazioneDaRiga(const QString& tabella, const QString& chiave, int valore)
{
    const TRigaAnagrafica r(*m_conn, tabella, valore, chiave);
    intestazione.clear();
    if (!r.trovata())
        return;
    const auto v = [&](const char* n) { return r[QString::fromLatin1(n)]; };
    intestazione << v("RAGSOC") << v("INDIRIZZO")
                 << QStringLiteral("%1 %2  %3 - %4").arg(v("CAP"), v("CITTA"), v("PROVINCIA"), nomeNazione(r.grezzo(QStringLiteral("NAZIONE"))));
    if (!svizzera()) {
        const QString fiscale = rigaFiscale(r);
        if (!fiscale.isEmpty())
            intestazione << fiscale;
    }
}

void TEmissioneDocumento::cboAgenziaClick(int codice)
{
    if (codice <= 0) {
        m_cboAgenzia = m_cboSede = 0;
        intestazione.clear();
        const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
        if (c.trovata() && !no_cliente) {
            const auto v = [&](const char* n) { return c[QString::fromLatin1(n)]; };
            intestazione << QStringLiteral("%1 %2").arg(v("COGNOME"), v("NOME")) << v("INDIRIZZO")
                         << QStringLiteral("%1 %2  %3").arg(v("CAP"), v("CITTA"), v("PROVINCIA"));
            const QString naz = nomeNazione(c.grezzo(QStringLiteral("NAZIONE")));
            const QString fiscale = svizzera() ? QString() : rigaFiscale(c);
            if (!naz.isEmpty() || !fiscale.isEmpty())
                intestazione << naz + QStringLiteral("    ") + fiscale;
        }
        splitPayment = false;
        return;
    }
    m_cboAgenzia = codice;
    m_cboSede = 0;
    intestazioneDaRiga(QStringLiteral("AGENZIE"), QStringLiteral("CODICE"), codice);
    dopoAgenzia();
}

void TEmissioneDocumento::cboSedeClick(int id)
{
    if (id <= 0) {
        cboAgenziaClick(m_cboAgenzia);
        return;
    }
    m_cboSede = id;
    intestazioneDaRiga(QStringLiteral("SEDI"), QStringLiteral("ID"), id);
    dopoAgenzia();
}

// What choosing a company or one of its branches brings into the document: the company's
// payment type and split-payment flag.
void TEmissioneDocumento::dopoAgenzia()
{
    const TRigaAnagrafica a(*m_conn, QStringLiteral("AGENZIE"), m_cboAgenzia);
    bool applicato = false;
    if (m_usaTipoAzienda && a.trovata() && !a.nullo(QStringLiteral("IDTIPIPAGAMENTO")) && !m_righe.empty()) {
        if (const TTipoPagamento* t = TrovaTipoPagamento(a.grezzo(QStringLiteral("IDTIPIPAGAMENTO")).toInt())) {
            m_righe[0].tipo = t;
            applicato = true;
            AggiornaCorrispettivi();
        }
    }
    if (splitPaymentVisibile && ordinario() == 2)
        chkSplitPaymentClick(a.grezzo(QStringLiteral("SPLITPAYMENT")) == u"S");
    else
        splitPayment = false;
    if (!applicato && m_tipoPredefinito && !m_righe.empty()) {
        m_righe[0].tipo = m_tipoPredefinito;
        AggiornaCorrispettivi();
    }
    if (m_imp.attivaBAuto)
        AggiornaImportoNoVocEsente();
}

void TEmissioneDocumento::RiportaCliente()
{
    const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
    if (c.trovata())
        note = QStringLiteral("Cliente: ") + c[QStringLiteral("COGNOME")] + u' ' + c[QStringLiteral("NOME")];
}

void TEmissioneDocumento::RiportaNoteCliente()
{
    const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
    if (c.trovata())
        note = c[QStringLiteral("NOTE")];
}

void TEmissioneDocumento::RiportaNoteMC()
{
    const TRigaAnagrafica p(*m_conn, QStringLiteral("PRENOTAZ"), codPrenotazione);
    if (p.trovata())
        note = p[QStringLiteral("NOTEMC")];
}

// ---- charge items

QList<std::pair<int, QString>> TEmissioneDocumento::Voci() const
{
    QList<std::pair<int, QString>> out;
    Cursor cur(*m_conn, QStringLiteral("SELECT CODICE, VOCE FROM VOC ORDER BY CODICE"));
    for (cur.open(); !cur.eof(); cur.next())
        out.append({cur.field(0).toInt(), cur.field(1).toString()});
    return out;
}

Currency TEmissioneDocumento::AliquotaVoce(int voce) const
{
    const Variant v = SQLValueConn(*m_conn, QStringLiteral("SELECT ai.ALIQUOTA FROM ALIQUOTEIVA ai INNER JOIN VOC v "
                                                           "ON v.IDALIQUOTAIVA = ai.ID WHERE v.CODICE = :C"),
                                   SqlParamMap{{QStringLiteral("C"), voce}});
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

void TEmissioneDocumento::cboVoceClick(int voce)
{
    voceProforma = voce;
    prodottoVisibile = voce == 1;
    if (!prodottoVisibile)
        prodottoProforma = -1;
    if (ordinario() == 2 && voce > 0 && MostraNaturaEsenzione) {
        if (AliquotaVoce(voce) != Currency()) {
            naturaEsenzione.clear();
            naturaEsenzioneAbilitata = false;
        } else if (m_imp.regForfetario) {
            naturaEsenzione = QStringLiteral("N2.2");
            naturaEsenzioneAbilitata = false;
        } else {
            naturaEsenzione.clear();
            naturaEsenzioneAbilitata = true;
        }
    }
    if (m_imp.attivaBAuto)
        AggiornaImportoNoVocEsente();
}

void TEmissioneDocumento::cbxVoceAddScontoClick(int voce)
{
    voceSconto = voce;
    prodottoScontoVisibile = voce == 1 && m_sconto != Currency();
    if (voce != 1)
        prodottoSconto = -1;
    if (m_sconto != Currency() && m_imp.attivaBAuto)
        scontoEsente = AliquotaVoce(voce) == Currency();
}

void TEmissioneDocumento::AggiornaImportoNoVocEsente()
{
    if (ImportoNoVoc == Currency() || voceProforma < 1)
        return;
    importoNoVocEsente = false;
    if (m_cboAgenzia >= 1) {
        const Variant aliquota = SQLValueConn(*m_conn, QStringLiteral("SELECT AL.ALIQUOTA FROM AGENZIE AG INNER JOIN ALIQUOTEIVA AL "
                                                                      "ON AG.IDALIQUOTAIVA = AL.ID INNER JOIN REPARTI R "
                                                                      "ON AG.IDALIQUOTAIVA = R.IDALIQUOTAIVA WHERE AG.CODICE = :A"),
                                              SqlParamMap{{QStringLiteral("A"), m_cboAgenzia}});
        if (!aliquota.isNullOrUnassigned()) {
            importoNoVocEsente = aliquota.toCurrency() == Currency();
            return;
        }
    }
    importoNoVocEsente = AliquotaVoce(voceProforma) == Currency();
}

// ---- result

TScelteDocumento TEmissioneDocumento::Scelte() const
{
    TScelteDocumento s;
    s.tipoDocIndex = m_indice;
    s.ddt = ddt;
    s.notaCredito = notaCredito;
    // Every heading line is kept, the fifth (a private customer's VAT number) too.
    if (!(senzaIntestazione() && !svizzera()))
        for (int i = 0; i < int(s.intestaz.size()) && i < intestazione.size(); ++i)
            s.intestaz[size_t(i)] = intestazione[i];
    s.ristorante = ristorante;
    s.beauty = beauty;
    s.documentosala = DocumentoSala;
    s.sezionale = Sezionale > 0 ? Sezionale : 0;
    s.splitPayment = splitPayment;
    s.riutilizzatoNumero = RiutilizzatoNumero;
    s.numeroRiutilizzato = RiutilizzatoNumero ? m_numRecuperato : 0;
    s.importoRiscosso = importoRiscosso;
    s.importoSospeso = importoSospeso;
    for (int i = 0; i < NumPagamenti(); ++i) {
        const TPagamento p = GetPagamenti(i);
        if (p.TipoPagamento)
            s.pagamenti.push_back({p.TipoPagamento->FId, p.TipoPagamento->FTipo.isEmpty() ? QChar(u' ') : p.TipoPagamento->FTipo[0],
                                   p.Importo});
    }
    s.agenzia = m_cboAgenzia > 0 ? m_cboAgenzia : -1;
    s.idSede = m_cboSede > 0 ? m_cboSede : 0;
    s.codCliente = codCliente > 0 ? codCliente : 0;
    s.dataDocumentoVisibile = MostraDataDocumento;
    s.dataDocumento = DataDocumento;
    const QStringList righe = note.split(u'\n');
    for (int i = 0; i < int(s.note.size()) && i < righe.size(); ++i)
        s.note[size_t(i)] = righe[i];
    s.lotteriaScontriniCodice = LotteriaScontriniCodice;
    s.arrotondamentoL502017 = arrotondamentoL502017;
    return s;
}

} // namespace variz
