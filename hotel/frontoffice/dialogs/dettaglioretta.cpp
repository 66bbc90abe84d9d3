#include "hotel/frontoffice/dialogs/dettaglioretta.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/text/rounding.h"
#include "hotel/frontoffice/dialogs/prezzobaseretta.h"
#include <map>

namespace variz {

using uDettaglioRettaShared::TSupplemento;
using uDettaglioRettaShared::TTipoPax;

namespace {

Currency valuta(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : Currency::fromDouble(v.toDouble());
}

Currency totaleOccupante(const TDettaglioRetta::TRigaOccupante& r)
{
    return ((r.Prezzo - r.ScontoImp) * r.Nr).mulDouble(1.0 - r.ScontoPerc.toDouble() / 100.0);
}

Currency totaleSupplemento(const TDettaglioRetta::TRigaSupplemento& r)
{
    return (r.Prezzo.mulDouble(1.0 - r.ScontoPerc.toDouble() / 100.0) - r.ScontoImp) * r.Nr;
}

} // namespace

TDettaglioRetta::TDettaglioRetta(Connection& conn, Transaction* tr, bool ordinaPerDescrizione)
    : m_conn(conn), m_tr(tr)
{
    Cursor pax(conn,
               QStringLiteral("SELECT ID, DESCRIZIONE, TIPO, PREDEFINITO FROM TIPIPAX ORDER BY %1")
                   .arg(ordinaPerDescrizione ? QStringLiteral("DESCRIZIONE") : QStringLiteral("ID")),
               tr);
    for (pax.open(); !pax.eof(); pax.next())
        m_occupanti.emplace_back(TTipoPax(pax.field(0).toInt(), pax.field(1).toString(),
                                          TipoTipoPaxDaLettera(pax.field(2).toString().trimmed()),
                                          pax.field(3).toString() == QLatin1String("S")));
    Cursor sup(conn, QStringLiteral("SELECT CODICE, DESCRIZIONE FROM SUP ORDER BY DESCRIZIONE"), tr);
    for (sup.open(); !sup.eof(); sup.next())
        m_supplementi.emplace_back(TSupplemento(sup.field(0).toInt(), sup.field(1).toString()));
}

void TDettaglioRetta::ImpostaListiniNew(int codListino, int codItem, int idFascia, bool pacchetto, TDateTime dal,
                                        TDateTime al, int tipoPrezzo, int codPre, Transaction* customTransaction,
                                        TTipoPrenotaz tipoPre)
{
    m_trattamentoAP = pacchetto ? tipoPrezzo != 0 : tipoPrezzo == 1;
    if (tipoPrezzo == 0)
        m_prezziOccupantiVisibili = true;
    else if (tipoPrezzo == 1 || (pacchetto && tipoPrezzo == 2))
        m_prezziOccupantiVisibili = false;
    if (!pacchetto)
        m_scontiSupplementiVisibili = true;

    m_prezzoBase = CalcolaPrezzoBaseNew(codListino, codItem, idFascia, pacchetto, dal, al, tipoPrezzo, codPre,
                                        customTransaction, tipoPre);

    std::map<int, std::pair<Currency, Currency>> riduzioni;
    if (!pacchetto && tipoPrezzo == 0) {
        Cursor c(m_conn,
                 QStringLiteral("SELECT ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE FROM LIST_RIDUZIONI "
                                "WHERE (CODLIS = :L) AND (ID_LISTPRODOTTO = :F)"),
                 m_tr);
        BindParams(c, {{QStringLiteral("L"), codListino}, {QStringLiteral("F"), idFascia}});
        for (c.open(); !c.eof(); c.next())
            riduzioni.try_emplace(c.field(0).toInt(), valuta(c.field(1)),
                                  c.field(2).isNull() ? Currency() : Currency::fromDouble(c.field(2).toDouble() / 100.0));
    }
    ApplicaRiduzioni(riduzioni);
    PrezziSupplementi(codListino, dal, pacchetto ? codItem : 0);
    Notifica();
}

void TDettaglioRetta::ImpostaListini(int codListino, TDateTime data, const QString& trattamento, int codPre,
                                     Transaction* customTransaction, TTipoPrenotaz tipoPre)
{
    m_trattamentoAP = trattamento.trimmed().toUpper() == QLatin1String("AP");
    m_prezziOccupantiVisibili = !m_trattamentoAP;
    m_prezzoBase = CalcolaPrezzoBase(codListino, data, trattamento, codPre, customTransaction, tipoPre);

    std::map<int, std::pair<Currency, Currency>> riduzioni;
    Cursor c(m_conn,
             QStringLiteral("SELECT IDTIPOPAX, SCONTOIMP, SCONTOPERC FROM LISTRID WHERE (CODLIS = :L) AND (DAL <= :D) "
                            "AND (AL >= :D) ORDER BY ID"),
             m_tr);
    BindParams(c, {{QStringLiteral("L"), codListino}, {QStringLiteral("D"), GiornoSql(data)}});
    for (c.open(); !c.eof(); c.next())
        riduzioni.try_emplace(c.field(0).toInt(), valuta(c.field(1)), valuta(c.field(2)) / 100);
    ApplicaRiduzioni(riduzioni);
    PrezziSupplementi(codListino, data, 0);
    Notifica();
}

void TDettaglioRetta::ApplicaRiduzioni(const std::map<int, std::pair<Currency, Currency>>& riduzioni)
{
    for (TRigaOccupante& r : m_occupanti) {
        const auto it = riduzioni.find(r.Tipo.Id);
        r.Tipo.ScontoImporto = it == riduzioni.end() ? Currency() : it->second.first;
        r.Tipo.ScontoPercentuale = it == riduzioni.end() ? Currency() : it->second.second;
    }
}

void TDettaglioRetta::PrezziSupplementi(int codListino, TDateTime data, int idPacchetto)
{
    std::map<int, std::pair<Currency, Currency>> listino;
    Cursor c(m_conn,
             QStringLiteral("SELECT IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC FROM LISTSUPP WHERE (CODLIS = :L) "
                            "AND (DAL <= :D) AND (AL >= :D) ORDER BY ID"),
             m_tr);
    BindParams(c, {{QStringLiteral("L"), codListino}, {QStringLiteral("D"), GiornoSql(data)}});
    for (c.open(); !c.eof(); c.next())
        listino.try_emplace(c.field(0).toInt(), valuta(c.field(1)), valuta(c.field(2)) / 100);

    std::map<int, std::pair<int, Currency>> inclusi;
    if (idPacchetto > 0) {
        Cursor p(m_conn,
                 QStringLiteral("SELECT ID_SUPPLEMENTO, QUANTITA, PREZZO FROM PACCHETTI_SUPPLEMENTI "
                                "WHERE (ID_PACCHETTO = :P) ORDER BY ID"),
                 m_tr);
        p.setParam(QStringLiteral("P"), idPacchetto);
        for (p.open(); !p.eof(); p.next())
            inclusi.try_emplace(p.field(0).toInt(), p.field(1).toInt(), valuta(p.field(2)));
    }
    for (TRigaSupplemento& r : m_supplementi) {
        if (const auto inc = inclusi.find(r.Supplemento.Id); inc != inclusi.end()) {
            r.Nr = inc->second.first;
            r.Supplemento.PrezzoImporto = inc->second.second;
            r.Supplemento.PrezzoPercentuale = {};
            continue;
        }
        if (idPacchetto > 0)
            r.Nr = 0;
        const auto it = listino.find(r.Supplemento.Id);
        r.Supplemento.PrezzoImporto = it == listino.end() ? Currency() : it->second.first;
        r.Supplemento.PrezzoPercentuale = it == listino.end() ? Currency() : it->second.second;
    }
}

Currency TDettaglioRetta::CalcolaPrezzoBaseNew(int codListino, int codItem, int idFasciaPrezzo, bool pacchetto,
                                               TDateTime dal, TDateTime al, int tipoPrezzo, int codPre,
                                               Transaction* customTransaction, TTipoPrenotaz tipoPre)
{
    TListaCamereTipo camere;
    if (pacchetto && tipoPrezzo == 2)
        camere = CamerePrenotazione(m_conn, customTransaction, codPre, tipoPre);
    else if (!pacchetto && tipoPrezzo == 1)
        camere = CamerePrenotazione(m_conn, customTransaction, codPre, tipoPre, dal, al);
    return PrezzoBasePeriodo(m_conn, customTransaction, codListino, codItem, idFasciaPrezzo, pacchetto, dal, tipoPrezzo,
                             camere);
}

Currency TDettaglioRetta::CalcolaPrezzoBase(int codListino, TDateTime data, const QString& trattamento, int codPre,
                                            Transaction* customTransaction, TTipoPrenotaz tipoPre)
{
    const QString tratt = trattamento.trimmed().toUpper();
    const SqlParamMap params{{QStringLiteral("L"), codListino}, {QStringLiteral("D"), GiornoSql(data)}};
    const QString periodo = QStringLiteral(" FROM LISTINI WHERE (CODLIS = :L) AND (DAL <= :D) AND (AL >= :D) ORDER BY ID");
    if (tratt != QLatin1String("AP")) {
        // The column comes from the fixed list of board treatments, never from the text itself.
        static const QStringList colonne{QStringLiteral("PC"), QStringLiteral("MP"), QStringLiteral("BB"),
                                         QStringLiteral("PN")};
        if (!colonne.contains(tratt))
            return {};
        Cursor c(m_conn, QStringLiteral("SELECT T") + tratt + periodo, customTransaction);
        BindParams(c, params);
        c.open();
        return c.eof() ? Currency() : valuta(c.field(0));
    }
    Cursor c(m_conn, QStringLiteral("SELECT AP1, AP2, AP3, AP4, AP5, AP6, AP7, AP8") + periodo, customTransaction);
    BindParams(c, params);
    c.open();
    if (c.eof())
        return {};
    Currency totale;
    for (const TCamereTipo& camera : CamerePrenotazione(m_conn, customTransaction, codPre, tipoPre)) {
        if (camera.TipoCam < 1)
            continue;
        totale += valuta(c.field(std::min(camera.TipoCam, 8) - 1)) * camera.Quantita;
    }
    return totale;
}

bool TDettaglioRetta::CaricaDettPren(int idDettPren)
{
    bool caricato = false;
    Cursor pax(m_conn,
               QStringLiteral("SELECT IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC FROM DETTPAXRETTA "
                              "WHERE (IDDETTPREN = :ID) ORDER BY ID"),
               m_tr);
    pax.setParam(QStringLiteral("ID"), idDettPren);
    pax.open();
    if (pax.eof()) {
        Reset(Currency::fromUnits(-1), false);
    } else {
        caricato = true;
        Reset(valuta(pax.field(2)), false);
        for (; !pax.eof(); pax.next())
            for (TRigaOccupante& r : m_occupanti)
                if (r.Tipo.Id == pax.field(0).toInt()) {
                    r.Nr = pax.field(1).isNull() ? 0 : pax.field(1).toInt();
                    r.ScontoPerc = valuta(pax.field(4));
                    r.ScontoImp = valuta(pax.field(3));
                }
    }
    CalcolaTotaleOccupanti();

    Cursor sup(m_conn,
               QStringLiteral("SELECT IDSUP, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC FROM DETTSUPRETTA "
                              "WHERE (IDDETTPREN = :ID) ORDER BY ID"),
               m_tr);
    sup.setParam(QStringLiteral("ID"), idDettPren);
    for (sup.open(); !sup.eof(); sup.next()) {
        caricato = true;
        for (TRigaSupplemento& r : m_supplementi)
            if (r.Supplemento.Id == sup.field(0).toInt()) {
                r.Nr = sup.field(1).isNull() ? 0 : sup.field(1).toInt();
                r.Prezzo = valuta(sup.field(2));
                r.ScontoImp = valuta(sup.field(3));
                r.ScontoPerc = valuta(sup.field(4));
            }
    }
    CalcolaTotaleSupplementi();
    Notifica();
    return caricato;
}

void TDettaglioRetta::SalvaDettRetta(int idDettPren)
{
    const SqlParamMap id{{QStringLiteral("ID"), idDettPren}};
    const auto scrivi = [&](const QString& tabella, const QString& colonna, auto& righe, auto idRiga) {
        Statement del(m_conn, QStringLiteral("DELETE FROM %1 WHERE (IDDETTPREN = :ID)").arg(tabella), m_tr);
        BindParams(del, id);
        del.execute();
        Statement ins(m_conn,
                      QStringLiteral("INSERT INTO %1 (IDDETTPREN, %2, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) "
                                     "VALUES (:ID, :TIPO, :QUANTITA, :PREZZO, :SCONTOIMP, :SCONTOPERC)")
                          .arg(tabella, colonna),
                      m_tr);
        for (const auto& r : righe) {
            if (r.Nr <= 0)
                continue;
            BindParams(ins, {{QStringLiteral("ID"), idDettPren},
                             {QStringLiteral("TIPO"), idRiga(r)},
                             {QStringLiteral("QUANTITA"), r.Nr},
                             {QStringLiteral("PREZZO"), r.Prezzo},
                             {QStringLiteral("SCONTOIMP"), r.ScontoImp},
                             {QStringLiteral("SCONTOPERC"), r.ScontoPerc}});
            ins.execute();
        }
    };
    scrivi(QStringLiteral("DETTPAXRETTA"), QStringLiteral("IDTIPOPAX"), m_occupanti,
           [](const TRigaOccupante& r) { return r.Tipo.Id; });
    scrivi(QStringLiteral("DETTSUPRETTA"), QStringLiteral("IDSUP"), m_supplementi,
           [](const TRigaSupplemento& r) { return r.Supplemento.Id; });
}

void TDettaglioRetta::CompilazioneAutomatica(int numAdulti, int numBambini, Currency prezzo)
{
    Reset(prezzo, false);
    for (TRigaOccupante& r : m_occupanti)
        if (r.Tipo.Predefinito)
            r.Nr = r.Tipo.Tipo == TTipoTipoPax::ttpBambini ? numBambini : numAdulti;
    CalcolaTotaleOccupanti();
    m_dettRettaImpostato = true;
    Notifica();
}

void TDettaglioRetta::CompilazioneAutomaticaDettagliata(const QStringList& listPax, Currency prezzo)
{
    Reset(prezzo, false);
    for (TRigaOccupante& r : m_occupanti)
        for (const QString& voce : listPax) {
            const QStringList parti = voce.split(u'~');
            bool okId = false;
            if (parti.size() == 2 && parti[0].trimmed().toInt(&okId) == r.Tipo.Id && okId) {
                r.Nr = std::max(0, parti[1].trimmed().toInt());
                break;
            }
        }
    CalcolaTotaleOccupanti();
    m_dettRettaImpostato = true;
    Notifica();
}

void TDettaglioRetta::RicalcolaDaPrezzoBase()
{
    for (TRigaOccupante& r : m_occupanti)
        r.Prezzo = m_prezzoBase;
    CalcolaTotaleOccupanti();
    for (TRigaSupplemento& r : m_supplementi) {
        const TSupplemento& s = r.Supplemento;
        r.Prezzo = s.PrezzoImporto > Currency()       ? s.PrezzoImporto
                   : s.PrezzoPercentuale > Currency() ? m_prezzoBase * s.PrezzoPercentuale
                                                      : Currency();
    }
    CalcolaTotaleSupplementi();
    Notifica();
}

void TDettaglioRetta::Reset(Currency prezzo, bool resetSupp)
{
    if (prezzo < Currency())
        prezzo = m_prezzoBase;
    for (TRigaOccupante& r : m_occupanti) {
        r.Nr = 0;
        r.Prezzo = prezzo;
        r.ScontoPerc = r.Tipo.ScontoPercentuale * 100;
        r.ScontoImp = r.Tipo.ScontoImporto;
    }
    if (m_trattamentoAP && m_prezzoBase == Currency() && prezzo > Currency())
        m_prezzoBase = prezzo;
    CalcolaTotaleOccupanti();
    for (TRigaSupplemento& r : m_supplementi) {
        const TSupplemento& s = r.Supplemento;
        if (resetSupp)
            r.Nr = 0;
        r.Prezzo = s.PrezzoImporto != Currency()       ? s.PrezzoImporto
                   : s.PrezzoPercentuale != Currency() ? RoundCurrency(prezzo * s.PrezzoPercentuale, RoundNearest)
                                                       : Currency();
        r.ScontoPerc = {};
        r.ScontoImp = {};
    }
    CalcolaTotaleSupplementi();
    m_dettRettaImpostato = false;
    Notifica();
}

int TDettaglioRetta::GetNumeroTipoOccupanti(TTipoTipoPax tipo) const
{
    int n = 0;
    for (const TRigaOccupante& r : m_occupanti)
        if (r.Tipo.Tipo == tipo)
            n += r.Nr;
    return n;
}

Currency TDettaglioRetta::Prezzo() const
{
    return m_occupanti.empty() ? Currency() : m_occupanti.front().Prezzo;
}

namespace {

// A typed cell of either grid; false when a negative count was refused (it becomes 0).
template <class Riga>
bool ImpostaCella(Riga& r, TDettaglioRetta::Colonna colonna, double valore)
{
    switch (colonna) {
    case TDettaglioRetta::colNr: r.Nr = valore >= 0 ? int(valore) : 0; return valore >= 0;
    case TDettaglioRetta::colPrezzo: r.Prezzo = Currency::fromDouble(valore); return true;
    case TDettaglioRetta::colScontoPerc: r.ScontoPerc = Currency::fromDouble(valore); return true;
    case TDettaglioRetta::colScontoImp: r.ScontoImp = Currency::fromDouble(valore); return true;
    default: return false;
    }
}

} // namespace

bool TDettaglioRetta::ImpostaCellaOccupante(int riga, Colonna colonna, double valore)
{
    const bool accettato = ImpostaCella(m_occupanti.at(size_t(riga)), colonna, valore);
    // Every occupant type of a rate shares one price.
    if (colonna == colPrezzo)
        for (TRigaOccupante& o : m_occupanti)
            o.Prezzo = m_occupanti[size_t(riga)].Prezzo;
    CalcolaTotaleOccupanti();
    Notifica();
    return accettato;
}

bool TDettaglioRetta::ImpostaCellaSupplemento(int riga, Colonna colonna, double valore)
{
    const bool accettato = ImpostaCella(m_supplementi.at(size_t(riga)), colonna, valore);
    CalcolaTotaleSupplementi();
    Notifica();
    return accettato;
}

void TDettaglioRetta::CalcolaTotaleOccupanti()
{
    Currency somma;
    for (TRigaOccupante& r : m_occupanti) {
        r.Totale = totaleOccupante(r);
        somma += r.Totale;
    }
    // Per apartment the occupants do not change the price.
    m_totaleOccupanti = m_trattamentoAP ? m_prezzoBase : somma;
    m_totaleRetta = m_totaleOccupanti + m_totaleSupplementi;
}

void TDettaglioRetta::CalcolaTotaleSupplementi()
{
    Currency somma;
    for (TRigaSupplemento& r : m_supplementi) {
        r.Totale = totaleSupplemento(r);
        somma += r.Totale;
    }
    m_totaleSupplementi = somma;
    m_totaleRetta = m_totaleOccupanti + m_totaleSupplementi;
}

void TDettaglioRetta::Notifica()
{
    if (Cambiato)
        Cambiato();
}

} // namespace variz
