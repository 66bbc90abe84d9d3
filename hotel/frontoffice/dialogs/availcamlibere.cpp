#include "hotel/frontoffice/dialogs/availcamlibere.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/occupazione.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace variz {

namespace {

TDateTime giorno(TDateTime d)
{
    return std::floor(d);
}

// The busy state for the scope, cleared on every exit.
struct Attesa
{
    Attesa() { MostraAttesa(true); }
    ~Attesa() { MostraAttesa(false); }
};

} // namespace

TCamlibere::TCamlibere(TdmHotel& dm, Transaction& tr, QString gestAltP)
    : m_dm(dm), m_tr(tr), m_gestAltP(std::move(gestAltP)), m_allotment(dm)
{
}

void TCamlibere::SetModalita(TCampreModalita modalita)
{
    m_modalita = modalita;
}

QString TCamlibere::TestoModalita() const
{
    switch (m_modalita) {
    case cmRichiedi:
        return QStringLiteral("Modalità \"richiesta\": Le camere specificate NON verranno assegnate.");
    case cmAssegna:
    case cmAssegnaRic:
        return QStringLiteral("Modalità \"prenotazione\": Le camere specificate verranno assegnate.");
    }
    return {};
}

bool TCamlibere::inizializza()
{
    Attesa attesa;
    dal = giorno(dal);
    al = std::max(giorno(al), dal + 1);
    TDisponibilita disp(m_dm, &m_tr);
    m_tipiReali.clear();
    for (const TTipoCamera& t : disp.TipiCamera())
        if (!t.fittizia)
            m_tipiReali.push_back(t);
    m_camere = disp.Camere();
    m_prenot = disp.Soggiorni(codpr);
    m_minDal = dal;
    m_maxAl = al;
    m_numcamere = 0;
    for (const TPrenotCam& s : m_prenot) {
        if (s.altraprenot)
            continue;
        m_minDal = std::min(m_minDal, s.arrivo);
        m_maxAl = std::max(m_maxAl, s.partenza);
        ++m_numcamere;
    }
    {
        Cursor c(m_dm.DBAzienda(),
                 QStringLiteral("SELECT P.AGENZIA, P.CONTOSEP, TRIM(COALESCE(C.COGNOME, '') || ' ' || COALESCE(C.NOME, '')) "
                                "FROM PRENOTAZ P LEFT JOIN CLIENTI C ON C.CODICE = P.CODCLI WHERE P.CODICE = :P"),
                 &m_tr);
        c.setParam(QStringLiteral("P"), codpr);
        c.open();
        if (!c.eof()) {
            m_agenzia = c.field(0).isNull() ? 0 : c.field(0).toInt();
            m_contosep = !c.field(1).isNull() && c.field(1).toString() == QLatin1String("S");
            m_nominativo = c.field(2).toString();
        }
    }
    m_tipo = 0;
    m_soloPronte = false;
    carica_camere();
    if (m_righe.empty())
        return false;
    aggiorna_disponibilita();
    return true;
}

void TCamlibere::carica_camere()
{
    m_righe.clear();
    for (size_t i = 0; i < m_camere.size(); ++i) {
        const TCamera& c = m_camere[i];
        if (c.fittizia || (m_tipo > 0 && c.tipo != m_tipo))
            continue;
        if (m_soloPronte && (!c.pronta || c.guasta))
            continue;
        m_righe.push_back(i);
    }
}

void TCamlibere::aggiorna_disponibilita()
{
    const int giorni = Giorni();
    m_celle.assign(m_righe.size(), std::vector<int>(size_t(giorni), 0));
    if (m_righe.empty())
        return;
    const std::set<int> occupate = TDisponibilita::CamereOccupate(m_prenot, m_minDal, m_maxAl);
    for (TCamera& c : m_camere)
        c.libera = !c.fittizia && !occupate.count(c.numero);
    const std::map<int, int> libere = TDisponibilita::LiberePerTipo(m_camere, m_prenot, m_minDal, m_maxAl);

    std::map<int, std::set<int>> allotTutte, allotAgenzia;   // type -> rooms taken on an allotment
    std::map<int, int> prenotate;
    std::map<int, size_t> riga;
    for (size_t r = 0; r < m_righe.size(); ++r)
        riga[m_camere[m_righe[r]].numero] = r;
    for (const TPrenotCam& s : m_prenot) {
        if (!TDisponibilita::Sovrapposto(s, m_minDal, m_maxAl))
            continue;
        if (s.allotment) {
            allotTutte[s.tipocam].insert(s.camera);
            if (s.agenzia == m_agenzia)
                allotAgenzia[s.tipocam].insert(s.camera);
        }
        if (!s.altraprenot)
            ++prenotate[s.tipocam];
        const auto it = riga.find(s.camera);
        if (it == riga.end() || (m_tipo > 0 && s.tipocam != m_tipo))
            continue;
        const int da = int(std::max(s.arrivo, m_minDal) - m_minDal);
        const int a = int(std::min(s.partenza, m_maxAl) - m_minDal);
        for (int g = da; g < a; ++g)
            ++m_celle[it->second][size_t(g)];
    }

    m_quantita.clear();
    m_totDisp = m_totPren = 0;
    for (const TTipoCamera& t : m_tipiReali) {
        TRigaQuantita q;
        q.tipo = t.codice;
        q.descrizione = t.descrizione;
        q.libere = libere.count(t.codice) ? libere.at(t.codice) : 0;
        q.allotTot = std::max(0, m_allotment.quant_allotment(0, t.codice, m_minDal, m_minDal, m_maxAl)
                                     - int(allotTutte[t.codice].size()));
        q.allotAg = m_agenzia == 0 ? 0
                                   : std::max(0, m_allotment.quant_allotment(m_agenzia, t.codice, m_minDal, m_minDal, m_maxAl)
                                                     - int(allotAgenzia[t.codice].size()));
        q.prenotate = prenotate[t.codice];
        m_totDisp += q.disponibili();
        m_totPren += q.prenotate;
        m_quantita.push_back(q);
    }
    m_totRic = TOccupazione(m_dm).conta_camere_richieste(0, dal, al, 0);

    if (camera_corrente == 0 || RigaSelezionata() < 0) {
        camera_corrente = m_camere[m_righe.front()].numero;
        for (size_t r = 0; r < m_righe.size(); ++r) {
            if (std::all_of(m_celle[r].begin(), m_celle[r].end(), [](int n) { return n == 0; })) {
                camera_corrente = m_camere[m_righe[r]].numero;
                break;
            }
        }
    }
}

bool TCamlibere::CellaPropria(int riga, int colonna) const
{
    return soggiorno_proprio(CameraRiga(riga).numero, GiornoColonna(colonna)) >= 0;
}

int TCamlibere::RigaSelezionata() const
{
    for (size_t r = 0; r < m_righe.size(); ++r)
        if (m_camere[m_righe[r]].numero == camera_corrente)
            return int(r);
    return -1;
}

bool TCamlibere::ColonnaNelPeriodo(int colonna) const
{
    const TDateTime g = GiornoColonna(colonna);
    return g >= dal && g < al;
}

bool TCamlibere::Selezionata(int riga, int colonna) const
{
    return riga == RigaSelezionata() && ColonnaNelPeriodo(colonna);
}

void TCamlibere::ImpostaTipo(int tipo)
{
    m_tipo = tipo;
    camera_corrente = 0;
    carica_camere();
    if (m_righe.empty()) {
        Messaggio(QStringLiteral("Non vi sono %1 del tipo richiesto.").arg(m_gestAltP));
        m_tipo = 0;
        carica_camere();
    }
    aggiorna_disponibilita();
}

void TCamlibere::ImpostaSoloPronte(bool solo)
{
    m_soloPronte = solo;
    ImpostaTipo(m_tipo);
}

int TCamlibere::soggiorno_proprio(int camera, TDateTime g) const
{
    for (size_t i = 0; i < m_prenot.size(); ++i) {
        const TPrenotCam& s = m_prenot[i];
        if (!s.altraprenot && s.camera == camera && s.arrivo <= g && g < s.partenza)
            return int(i);
    }
    return -1;
}

void TCamlibere::Click(int riga, int colonna)
{
    if (riga < 0 || riga >= Righe())
        return;
    camera_corrente = CameraRiga(riga).numero;
    const int i = colonna >= 0 ? soggiorno_proprio(camera_corrente, GiornoColonna(colonna)) : -1;
    if (i >= 0) {
        dal = m_prenot[size_t(i)].arrivo;
        al = m_prenot[size_t(i)].partenza;
    }
}

void TCamlibere::aggiungi_soggiorno(const TCamera& camera, TDateTime arrivo, TDateTime partenza, int tipocam)
{
    TPrenotCam s;
    s.codpre = codpr;
    s.arrivo = arrivo;
    s.partenza = partenza;
    s.camera = camera.numero;
    s.tipocam = tipocam;
    s.sistemaz = camera.codSistemaz;
    s.agenzia = m_agenzia;
    s.contosep = m_contosep;
    s.allotment = m_allotment.is_allotment(m_agenzia, tipocam, arrivo, m_minDal, m_maxAl);
    m_prenot.push_back(s);
    ++m_numcamere;
}

void TCamlibere::DoppioClick(int riga, int colonna)
{
    if (riga < 0 || riga >= Righe())
        return;
    const TCamera& camera = CameraRiga(riga);
    camera_corrente = camera.numero;
    const int i = colonna >= 0 && colonna < Giorni() ? soggiorno_proprio(camera.numero, GiornoColonna(colonna)) : -1;
    if (i >= 0) {
        m_prenot.erase(m_prenot.begin() + i);
        --m_numcamere;
    } else {
        aggiungi_soggiorno(camera, dal, al, camera.tipo);
    }
    aggiorna_disponibilita();
}

void TCamlibere::ShiftClick(int colonna)
{
    al = std::max(GiornoColonna(colonna) + 1, dal + 1);
}

void TCamlibere::Trascina(int colonnaInizio, int colonna)
{
    dal = GiornoColonna(colonnaInizio);
    al = std::max(GiornoColonna(colonna) + 1, dal + 1);
}

void TCamlibere::imposta_richieste(const TListaRichiesteCam& richieste)
{
    for (const TRichiestaCamera& r : richieste)
        ImpostaRichiesta(r.nTipo, r.nQuant);
}

void TCamlibere::ImpostaRichiesta(int tipo, int quantita)
{
    for (TRigaQuantita& q : m_quantita)
        if (q.tipo == tipo)
            q.richieste = std::clamp(quantita, 0, 999);
}

QString TCamlibere::TestoTotDisponibili() const
{
    return QStringLiteral("%1 %2 disponibili").arg(m_totDisp).arg(m_gestAltP.toLower());
}

QString TCamlibere::TestoTotPrenotate() const
{
    return QStringLiteral("%1 %2 prenotate").arg(m_totPren).arg(m_gestAltP.toLower());
}

QString TCamlibere::TestoTotRichieste() const
{
    return QStringLiteral("%1 %2 richieste").arg(m_totRic).arg(m_gestAltP.toLower());
}

TCamera* TCamlibere::prima_camera_libera(int tipo)
{
    // An out-of-order room is never picked for the user.
    for (TCamera& c : m_camere) {
        if (c.tipo == tipo && c.libera && !c.fittizia && !c.guasta) {
            c.libera = false;
            return &c;
        }
    }
    return nullptr;
}

int TCamlibere::Prenota()
{
    if (m_modalita == cmRichiedi)
        return 0;
    int prese = 0;
    for (const TRigaQuantita& q : m_quantita) {
        for (int n = 0; n < q.richieste; ++n) {
            TCamera* c = prima_camera_libera(q.tipo);
            if (!c)
                break;
            aggiungi_soggiorno(*c, m_minDal, m_maxAl, q.tipo);
            ++prese;
        }
    }
    Messaggio(QStringLiteral("Sono state %1 %2 %3.")
                  .arg(m_modalita == cmRichiedi ? QStringLiteral("richieste") : QStringLiteral("prenotate"))
                  .arg(prese)
                  .arg(m_gestAltP.toLower()));
    aggiorna_disponibilita();
    return prese;
}

std::vector<TPrenotCam> TCamlibere::SoggiorniPrenotazione() const
{
    std::vector<TPrenotCam> out;
    for (const TPrenotCam& s : m_prenot)
        if (!s.altraprenot)
            out.push_back(s);
    return out;
}

bool TCamlibere::Conferma()
{
    if (m_modalita != cmRichiedi) {
        // Counted from every stay held, whatever the grid's filters show.
        for (size_t i : TDisponibilita::Sovrapposizioni(m_prenot, 0)) {
            if (m_prenot[i].altraprenot)
                continue;
            if (!variz::Conferma(QStringLiteral("Attenzione: vi sono %1 parzialmente o interamente occupata, si vuole "
                                         "effettuare l'overbooking?")
                              .arg(m_gestAltP)))
                return false;
            WriteLog(QStringLiteral("Forzato overbooking sulla prenotazione di ") + m_nominativo, true);
        }
    }
    Connection& db = m_dm.DBAzienda();
    Statement(db, QStringLiteral("SAVEPOINT CAMLIBERE"), &m_tr).execute();
    try {
        scrivi();
    } catch (...) {
        Statement(db, QStringLiteral("ROLLBACK TO SAVEPOINT CAMLIBERE"), &m_tr).execute();
        throw;
    }
    Statement(db, QStringLiteral("RELEASE SAVEPOINT CAMLIBERE"), &m_tr).execute();
    return true;
}

void TCamlibere::scrivi()
{
    Connection& db = m_dm.DBAzienda();
    if (m_modalita == cmRichiedi) {
        for (const TRigaQuantita& q : m_quantita) {
            if (q.richieste <= 0)
                continue;
            const SqlParamMap p{{QStringLiteral("P"), codpr},
                                {QStringLiteral("T"), q.tipo},
                                {QStringLiteral("DAL"), Variant::fromDateTime(dal)},
                                {QStringLiteral("AL"), Variant::fromDateTime(al)},
                                {QStringLiteral("Q"), q.richieste}};
            Statement up(db, QStringLiteral("UPDATE TIPOCAMPRE SET ARRIVO = :DAL, PARTENZA = :AL, "
                                            "QTACAM = COALESCE(QTACAM, 0) + :Q WHERE CODPRE = :P AND TIPOCAM = :T"),
                         &m_tr);
            BindParams(up, p);
            up.execute();
            if (up.rowsAffected() > 0)
                continue;
            Statement ins(db, QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) "
                                             "VALUES (:P, :DAL, :AL, :T, :Q)"),
                          &m_tr);
            BindParams(ins, p);
            ins.execute();
        }
        return;
    }
    Statement del(db, QStringLiteral("DELETE FROM CAMPRE WHERE CODPRE = :P"), &m_tr);
    del.setParam(QStringLiteral("P"), codpr);
    del.execute();
    TCamereAssegnate assegnate;
    for (const TPrenotCam& s : m_prenot) {
        if (s.altraprenot)
            continue;
        Statement ins(db, QStringLiteral("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM, SISTEMAZ, "
                                         "RIFNOMINATIVO, ALLOTMENT) VALUES (:P, :A, :PA, :C, :T, :S, :R, :AL)"),
                      &m_tr);
        BindParams(ins, {{QStringLiteral("P"), codpr},
                         {QStringLiteral("A"), Variant::fromDateTime(s.arrivo)},
                         {QStringLiteral("PA"), Variant::fromDateTime(s.partenza)},
                         {QStringLiteral("C"), s.camera},
                         {QStringLiteral("T"), s.tipocam > 0 ? Variant(s.tipocam) : Variant::null()},
                         {QStringLiteral("S"), s.sistemaz > 0 ? Variant(s.sistemaz) : Variant::null()},
                         {QStringLiteral("R"), s.rifNominativo.isEmpty() ? Variant::null() : Variant(s.rifNominativo)},
                         {QStringLiteral("AL"), s.allotment ? Variant(QStringLiteral("S")) : Variant::null()}});
        ins.execute();
        assegnate.push_back({s.tipocam, 1});
    }
    m_camereAssegnate = std::move(assegnate);
}

} // namespace variz
