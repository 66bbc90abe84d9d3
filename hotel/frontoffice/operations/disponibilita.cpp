#include "hotel/frontoffice/operations/disponibilita.h"
#include "common/db/cursor.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/allotment.h"
#include "hotel/frontoffice/operations/occupazione.h"
#include <algorithm>
#include <cmath>

namespace variz {

namespace {

int giorno(TDateTime d)
{
    return int(std::floor(d));
}

int intero(const Variant& v)
{
    return v.isNull() || v.isUnassigned() ? 0 : v.toInt();
}

QString testo(const Variant& v)
{
    return v.isNull() || v.isUnassigned() ? QString() : v.toString().trimmed();
}

bool flag(const Variant& v)
{
    return testo(v) == QLatin1String("S");
}

} // namespace

TDisponibilita::TDisponibilita(TdmHotel& dm, Transaction* tr) : m_dm(dm), m_tr(tr) {}

std::vector<TTipoCamera> TDisponibilita::TipiCamera()
{
    std::vector<TTipoCamera> out;
    Cursor c(m_dm.DBAzienda(), QStringLiteral("SELECT CODICE, DESCRIZIONE, SIGLA, FITTIZIA FROM TIP ORDER BY CODICE"), m_tr);
    for (c.open(); !c.eof(); c.next())
        out.push_back({c.field(0).toInt(), testo(c.field(1)), testo(c.field(2)), flag(c.field(3))});
    return out;
}

std::vector<TCamera> TDisponibilita::Camere()
{
    std::vector<TCamera> out;
    Cursor c(m_dm.DBAzienda(),
             QStringLiteral("SELECT C.NUMERO, C.TIPO, C.DESCRIZIONE, T.SIGLA, S.SIGLA, C.SISTEMAZ, T.FITTIZIA, C.GUASTA, "
                            "C.STATO FROM CAMERE C LEFT JOIN TIP T ON T.CODICE = C.TIPO "
                            "LEFT JOIN SISTCAM S ON S.CODICE = C.SISTEMAZ ORDER BY C.NUMERO"),
             m_tr);
    for (c.open(); !c.eof(); c.next()) {
        TCamera cam;
        cam.numero = c.field(0).toInt();
        cam.tipo = intero(c.field(1));
        cam.descrizione = testo(c.field(2));
        cam.sigla = testo(c.field(3));
        cam.sistemaz = testo(c.field(4));
        cam.codSistemaz = intero(c.field(5));
        cam.fittizia = flag(c.field(6));
        cam.guasta = flag(c.field(7));
        cam.pronta = intero(c.field(8)) == 0;
        out.push_back(cam);
    }
    return out;
}

std::vector<TPrenotCam> TDisponibilita::Soggiorni(int codpr, TDateTime dal, TDateTime al, bool tuttiGliStati)
{
    QString sql = QStringLiteral(
        "SELECT C.CODPRE, C.ARRIVO, C.PARTENZA, C.CODCAM, COALESCE(C.TIPOCAM, CA.TIPO), C.SISTEMAZ, P.AGENZIA, "
        "C.ALLOTMENT, P.CONTOSEP, C.RIFNOMINATIVO FROM CAMPRE C JOIN PRENOTAZ P ON P.CODICE = C.CODPRE "
        "LEFT JOIN CAMERE CA ON CA.NUMERO = C.CODCAM LEFT JOIN STATOPRENOTAZ S ON S.CODICE = P.STATO WHERE 1 = 1 ");
    if (!tuttiGliStati)
        sql += QStringLiteral("AND COALESCE(S.ESCLUDI_CONTEGGI, ' ') <> 'S' ");
    const bool periodo = giorno(al) > giorno(dal);
    if (periodo)
        sql += QStringLiteral("AND C.ARRIVO < :AL AND C.PARTENZA > :DAL ");
    sql += QStringLiteral("ORDER BY C.CODPRE, C.ARRIVO, C.CODCAM");
    Cursor c(m_dm.DBAzienda(), sql, m_tr);
    if (periodo) {
        c.setParam(QStringLiteral("DAL"), Variant::fromDateTime(giorno(dal)));
        c.setParam(QStringLiteral("AL"), Variant::fromDateTime(giorno(al)));
    }
    std::vector<TPrenotCam> out;
    for (c.open(); !c.eof(); c.next()) {
        TPrenotCam s;
        s.codpre = c.field(0).toInt();
        s.altraprenot = s.codpre != codpr;
        s.arrivo = giorno(c.field(1).toDateTime());
        // A stay without departure holds its arrival night only.
        s.partenza = c.field(2).isNull() ? s.arrivo + 1 : giorno(c.field(2).toDateTime());
        s.camera = c.field(3).toInt();
        s.tipocam = intero(c.field(4));
        s.sistemaz = intero(c.field(5));
        s.agenzia = intero(c.field(6));
        s.allotment = flag(c.field(7));
        s.contosep = flag(c.field(8));
        s.rifNominativo = testo(c.field(9));
        out.push_back(s);
    }
    return out;
}

bool TDisponibilita::Sovrapposto(const TPrenotCam& s, TDateTime dal, TDateTime al)
{
    return giorno(s.arrivo) < giorno(al) && giorno(s.partenza) > giorno(dal);
}

std::set<int> TDisponibilita::CamereOccupate(const std::vector<TPrenotCam>& soggiorni, TDateTime dal, TDateTime al)
{
    std::set<int> out;
    for (const TPrenotCam& s : soggiorni)
        if (Sovrapposto(s, dal, al))
            out.insert(s.camera);
    return out;
}

std::map<int, int> TDisponibilita::LiberePerTipo(const std::vector<TCamera>& camere,
                                                 const std::vector<TPrenotCam>& soggiorni, TDateTime dal,
                                                 TDateTime al)
{
    const std::set<int> occupate = CamereOccupate(soggiorni, dal, al);
    std::map<int, int> out;
    for (const TCamera& c : camere) {
        if (c.fittizia)
            continue;
        int& n = out[c.tipo];
        if (!occupate.count(c.numero))
            ++n;
    }
    return out;
}

std::vector<size_t> TDisponibilita::Sovrapposizioni(const std::vector<TPrenotCam>& soggiorni, int codpr)
{
    std::vector<size_t> out;
    for (size_t i = 0; i < soggiorni.size(); ++i) {
        const TPrenotCam& s = soggiorni[i];
        if (codpr > 0 && s.codpre != codpr)
            continue;
        for (size_t j = 0; j < soggiorni.size(); ++j) {
            if (j != i && soggiorni[j].camera == s.camera && Sovrapposto(soggiorni[j], s.arrivo, s.partenza)) {
                out.push_back(i);
                break;
            }
        }
    }
    return out;
}

int TDisponibilita::camere_libere(int tipo, TDateTime dal, TDateTime al)
{
    const std::map<int, int> libere = LiberePerTipo(Camere(), Soggiorni(0, dal, al), dal, al);
    if (tipo > 0) {
        const auto it = libere.find(tipo);
        return it == libere.end() ? 0 : it->second;
    }
    int n = 0;
    for (const auto& [t, q] : libere)
        n += q;
    return n;
}

bool TDisponibilita::camera_libera(int camera, TDateTime dal, TDateTime al, int codpreEscluso)
{
    for (const TPrenotCam& s : Soggiorni(0, dal, al))
        if (s.camera == camera && (codpreEscluso <= 0 || s.codpre != codpreEscluso))
            return false;
    return true;
}

std::vector<TPrenotCam> TDisponibilita::soggiorni_sovrapposti(int codpre)
{
    // Only the reservation's own period can hold an overlap.
    TDateTime dal = 0, al = 0;
    const std::vector<TPrenotCam> tutti = Soggiorni(codpre);
    for (const TPrenotCam& s : tutti) {
        if (s.codpre != codpre)
            continue;
        dal = dal == 0 ? s.arrivo : std::min(dal, s.arrivo);
        al = std::max(al, s.partenza);
    }
    std::vector<TPrenotCam> out;
    if (al == 0)
        return out;
    for (size_t i : Sovrapposizioni(tutti, codpre))
        out.push_back(tutti[i]);
    return out;
}

std::vector<TRigaDisponibilita> TDisponibilita::Riepilogo(TDateTime dal, TDateTime al, int tipo)
{
    if (giorno(al) <= giorno(dal))
        al = giorno(dal) + 1;
    const std::vector<TCamera> camere = Camere();
    const std::vector<TPrenotCam> soggiorni = Soggiorni(0, dal, al);
    const std::map<int, int> libere = LiberePerTipo(camere, soggiorni, dal, al);
    TAllotment allotment(m_dm);
    TOccupazione occupazione(m_dm);

    TRigaDisponibilita tutte;
    tutte.descrizione = QStringLiteral("Tutte");
    std::vector<TRigaDisponibilita> righe;
    for (const TTipoCamera& t : TipiCamera()) {
        if (t.fittizia)
            continue;
        TRigaDisponibilita r{t.codice, t.descrizione, t.sigla};
        for (const TCamera& c : camere)
            r.totali += c.tipo == t.codice ? 1 : 0;
        const auto it = libere.find(t.codice);
        r.libere = it == libere.end() ? 0 : it->second;
        // Allotment rooms still held: each room already taken on an allotment uses one.
        std::set<int> usate;
        for (const TPrenotCam& s : soggiorni)
            if (s.allotment && s.tipocam == t.codice)
                usate.insert(s.camera);
        r.allotment = std::max(0, allotment.quant_allotment(0, t.codice, dal, dal, al - 1) - int(usate.size()));
        r.richieste = occupazione.conta_camere_richieste(t.codice, dal, al - 1, 0);
        tutte.totali += r.totali;
        tutte.libere += r.libere;
        tutte.allotment += r.allotment;
        tutte.richieste += r.richieste;
        if (tipo <= 0 || tipo == t.codice)
            righe.push_back(r);
    }
    righe.insert(righe.begin(), tutte);
    return righe;
}

} // namespace variz
