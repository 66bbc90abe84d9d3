#include "hotel/shell/avvio/sezionalidefault.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/parametriazienda.h"
#include "common/core/clock.h"

namespace variz {

namespace {

struct Linea
{
    const char* prefisso;
    const char* nome;
    bool proforma;
};
constexpr Linea kRistorante{"R_", "Ristorante", true};
constexpr Linea kHotel{"H_", "Variz", true};
constexpr Linea kBeauty{"B_", "Dirodo", true};
constexpr Linea kBeach{"S_", "Beach", false};

QString P(const Linea& l, const char* resto)
{
    return QString::fromLatin1(l.prefisso) + QString::fromLatin1(resto);
}

} // namespace

TSezionaliDefault::TSezionaliDefault(Connection& company, TParametriAzienda& parametri, int edizione,
                                     bool beautyEnabled, bool beachEnabled)
    : m_company(company), m_parametri(parametri), m_edizione(edizione), m_beauty(beautyEnabled), m_beach(beachEnabled)
{
}

QStringList TSezionaliDefault::postazioni()
{
    QStringList out;
    Cursor c(*m_parametri.p_ibConn, QStringLiteral("SELECT HOST FROM POSTAZIONI ORDER BY HOST"));
    for (c.open(); !c.eof(); c.next())
        out << c.field(0).toString();
    return out;
}

QString TSezionaliDefault::valore(const QString& postazione, const QString& chiave)
{
    const Variant v = SQLValueConn(*m_parametri.p_ibConn, QStringLiteral(
        "SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE = :POSTAZIONE "
        "AND UPPER(ID_PARAMETRO) = :PARAMETRO"),
        SqlParamMap{{QStringLiteral("AZIENDA"), m_parametri.p_Azienda},
                    {QStringLiteral("POSTAZIONE"), postazione},
                    {QStringLiteral("PARAMETRO"), chiave.toUpper()}});
    return v.isUnassigned() || v.isNull() ? QString() : v.toString();
}

int TSezionaliDefault::idEsistente(const QString& descrizione)
{
    const Variant v = SQLValueConn(m_company, QStringLiteral(
        "SELECT FIRST 1 ID FROM SEZIONALI WHERE DESCRIZIONE = :DESCRIZIONE ORDER BY ID"),
        SqlParamMap{{QStringLiteral("DESCRIZIONE"), descrizione}});
    return v.isUnassigned() || v.isNull() ? 0 : v.toInt();
}

void SeminaProgressivi(TParametriAzienda& parametri, int edizione, bool beautyEnabled, bool beachEnabled)
{
    const QStringList chiavi = TParametriAzienda::ProgressiviKeys(edizione, beautyEnabled, beachEnabled);
    std::vector<std::pair<QString, QString>> mancanti;
    for (const QString& k : chiavi)
        if (!parametri.ParamExists(k, parametri.p_Azienda, Variant()))
            mancanti.emplace_back(k, k.contains(QStringLiteral("Suffisso"), Qt::CaseInsensitive) ? QString()
                                                                                               : QStringLiteral("1"));
    if (!mancanti.empty())
        parametri.WriteParamsAzienda(mancanti);
}

std::vector<TSezionaliDefault::Serie> TSezionaliDefault::Piano(bool scontriniHotel)
{
    std::vector<Serie> piano;
    const bool rist = m_edizione == 2 || m_edizione == 3;
    const bool hotel = m_edizione == 1 || m_edizione == 3;
    const bool beauty = m_edizione == 4 || m_beauty;
    const bool beach = m_edizione == 5 || m_beach;

    if (!scontriniHotel) {
        const TParamList progressivi = m_parametri.GetProgressivi(m_edizione, m_beauty, m_beach);
        auto serieAzienda = [&](const Linea& l) {
            const QString suffisso = progressivi.Value(P(l, "SUFFISSO")).toUpper();
            struct Tipo { const char* contatore; const char* descr; const char* tipo; const char* parametro; };
            const Tipo tipi[] = {{"ProssimaFT", "Fattura", "F", "SezionaleFT"},
                                 {"ProssimaRF", "Ricevuta", "R", "SezionaleRF"},
                                 {"ProssimoPR", "Proforma", "P", "SezionalePR"}};
            for (const Tipo& t : tipi) {
                if (QLatin1String(t.tipo) == QLatin1String("P") && !l.proforma)
                    continue;
                const auto v = progressivi.Find(P(l, t.contatore));
                if (!v)
                    continue;
                piano.push_back(Serie{QStringLiteral("%1 - %2 Default").arg(QLatin1String(l.nome), QLatin1String(t.descr)),
                                      QString::fromLatin1(t.tipo), v->trimmed().toInt(), suffisso,
                                      P(l, t.parametro), QString()});
            }
        };
        if (rist)
            serieAzienda(kRistorante);
        if (hotel)
            serieAzienda(kHotel);
        if (beauty)
            serieAzienda(kBeauty);
        if (beach)
            serieAzienda(kBeach);
    }

    // Receipt series per workstation: the restaurant's names for the restaurant lines, the
    // hotel's only for the register's hotel receipts.
    auto scontrini = [&](const Linea& l) {
        const QString contatore = P(l, "ProssimoSC");
        QStringList host;
        QList<int> prossimi;
        if (scontriniHotel) {
            for (const QString& h : postazioni()) {
                const QString v = valore(h, contatore);
                host << h;
                prossimi << (v.isEmpty() ? 1 : v.toInt());
            }
        } else {
            Cursor c(*m_parametri.p_ibConn, QStringLiteral(
                "SELECT ID_POSTAZIONE, VAL_PARAMETRO FROM PARAMETRI WHERE UPPER(ID_PARAMETRO) = :PARAMETRO "
                "AND ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE IS NOT NULL ORDER BY ID_POSTAZIONE"));
            c.setParam(QStringLiteral("PARAMETRO"), contatore.toUpper());
            c.setParam(QStringLiteral("AZIENDA"), m_parametri.p_Azienda);
            for (c.open(); !c.eof(); c.next()) {
                host << c.field(0).toString();
                prossimi << c.field(1).toString().trimmed().toInt();
            }
        }
        for (int i = 0; i < host.size(); ++i)
            piano.push_back(Serie{QStringLiteral("%1 - Scontrino Default Postazione %2").arg(QLatin1String(l.nome), host[i]),
                                  QStringLiteral("S"), prossimi[i], valore(host[i], P(l, "SuffissoPostazione")).toUpper(),
                                  P(l, "SezionaleSC"), host[i]});
    };
    if (scontriniHotel) {
        scontrini(kHotel);
    } else {
        if (rist)
            scontrini(kRistorante);
        if (beauty)
            scontrini(kBeauty);
        if (beach)
            scontrini(kBeach);
    }
    return piano;
}

bool TSezionaliDefault::DaCreare(bool scontriniHotel)
{
    if (!scontriniHotel && !SQLExistsConn(m_company, QStringLiteral("SEZIONALI")))
        return true;
    if (!scontriniHotel)
        SeminaProgressivi(m_parametri, m_edizione, m_beauty, m_beach);
    const QStringList host = postazioni();
    bool qualcuna = false;
    for (const Serie& s : Piano(scontriniHotel)) {
        const int id = idEsistente(s.descrizione);
        if (id == 0) {
            if (scontriniHotel)
                return true;
            continue;
        }
        qualcuna = true;
        for (const QString& h : s.postazione.isEmpty() ? host : QStringList{s.postazione})
            if (valore(h, s.parametro) != QString::number(id))
                return true;
    }
    return scontriniHotel && !qualcuna;
}

void TSezionaliDefault::CreaSezionaliDefault(bool scontriniHotel, ProgressReporter* progress)
{
    if (!scontriniHotel)
        SeminaProgressivi(m_parametri, m_edizione, m_beauty, m_beach);
    const std::vector<Serie> piano = Piano(scontriniHotel);
    if (progress)
        progress->start(QStringLiteral("Creazione sezionali in corso..."), int(piano.size()) + 1);

    // The series, in one company transaction.
    std::vector<int> ids;
    {
        Transaction tr(m_company);
        tr.start();
        Statement ins(m_company, QStringLiteral(
            "INSERT INTO SEZIONALI (ID, CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, ULTIMADATA, SUFFISSO, BLOCCATO) "
            "VALUES (GEN_ID(SEZIONALI_ID_GEN, 1), NULL, :DESCRIZIONE, :TIPODOCUMENTO, :PROSSIMONUMERO, :ULTIMADATA, "
            ":SUFFISSO, 'S') RETURNING ID"), &tr);
        try {
            int passo = 0;
            for (const Serie& s : piano) {
                int id = 0;
                {
                    Cursor trova(m_company, QStringLiteral(
                        "SELECT FIRST 1 ID FROM SEZIONALI WHERE DESCRIZIONE = :DESCRIZIONE ORDER BY ID"), &tr);
                    trova.setParam(QStringLiteral("DESCRIZIONE"), s.descrizione);
                    trova.open();
                    if (!trova.eof())
                        id = trova.field(0).toInt();
                }
                if (id == 0) {
                    ins.setParam(QStringLiteral("DESCRIZIONE"), s.descrizione);
                    ins.setParam(QStringLiteral("TIPODOCUMENTO"), s.tipo);
                    ins.setParam(QStringLiteral("PROSSIMONUMERO"), s.prossimo);
                    ins.setParam(QStringLiteral("ULTIMADATA"), Variant::fromDateTime(Date()));
                    ins.setParam(QStringLiteral("SUFFISSO"), s.suffisso.left(2));
                    ins.execute();
                    id = ins.field(0).toInt();
                }
                ids.push_back(id);
                if (progress)
                    progress->step(++passo, s.descrizione);
            }
            tr.commit();
        } catch (...) {
            tr.rollback();
            if (progress)
                progress->finish();
            throw;
        }
    }

    // Their ids (and, for the register's receipts, the counters) on the workstations, in
    // one configuration transaction.
    Connection& cfg = *m_parametri.p_ibConn;
    const QStringList host = postazioni();
    const QString questa = m_parametri.Postazione().p_Host;
    Transaction tr(cfg);
    tr.start();
    try {
        auto scrivi = [&](const QString& h, const QString& chiave, const QString& v) {
            m_parametri.WriteParamPostazione(h, chiave, v, tr);
        };
        for (size_t i = 0; i < piano.size(); ++i) {
            const Serie& s = piano[i];
            const QStringList dove = s.postazione.isEmpty() ? host : QStringList{s.postazione};
            for (const QString& h : dove) {
                if (scontriniHotel && valore(h, QStringLiteral("H_ProssimoSC")).isEmpty())
                    scrivi(h, QStringLiteral("H_ProssimoSC"), QString::number(s.prossimo));
                scrivi(h, s.parametro, QString::number(ids[i]));
            }
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        if (progress)
            progress->finish();
        throw;
    }
    for (size_t i = 0; i < piano.size(); ++i)
        if (piano[i].postazione.isEmpty() || piano[i].postazione.compare(questa, Qt::CaseInsensitive) == 0)
            m_parametri.Postazione().SetValues(piano[i].parametro, QString::number(ids[i]));
    if (progress) {
        progress->step(int(piano.size()) + 1, QStringLiteral("Creazione sezionali in corso..."));
        progress->finish();
    }
}

void TSezionaliDefault::ImpostaTipoNimbaraSezionali()
{
    if (!SQLExistsConn(m_company, QStringLiteral("SEZIONALI"), QStringLiteral("TIPONIMBARA IS NULL")))
        return;
    const bool attivo = SQLExistsConn(*m_parametri.p_ibConn, QStringLiteral("PARAMETRI"),
        QStringLiteral("ID_AZIENDA = :AZIENDA AND UPPER(ID_PARAMETRO) = 'HR_NIMBARA_ATTIVO' AND VAL_PARAMETRO = 'si'"),
        {}, {}, SqlParamMap{{QStringLiteral("AZIENDA"), m_parametri.p_Azienda}});
    Transaction tr(m_company);
    tr.start();
    try {
        ExecSQLTrans(m_company, QStringLiteral("UPDATE SEZIONALI SET TIPONIMBARA = :VALORE WHERE TIPONIMBARA IS NULL "
                                               "AND (TIPODOCUMENTO <> 'I')"),
                     SqlParamMap{{QStringLiteral("VALORE"), attivo ? 1 : 0}}, &tr, m_parametri.TentativiSQL());
        ExecSQLTrans(m_company, QStringLiteral("UPDATE SEZIONALI SET TIPONIMBARA = 0 WHERE TIPONIMBARA IS NULL "
                                               "AND (TIPODOCUMENTO = 'I')"), &tr, m_parametri.TentativiSQL());
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
}

void TSezionaliDefault::ImpostaTipiPagamentoRT()
{
    const std::pair<const char*, const char*> coppie[] = {
        {"HR_Pagamenti_ScontoAPagare", "Sconto a pagare"},
        {"HR_RegTelematico_TipoPagArrL502017", "Arrotondamenti L.50/17"},
        {"HR_Pagamenti_ImportiSospesiBeni", "Corrispettivo non pagato beni"},
        {"HR_Pagamenti_ImportiSospesiServizi", "Corrispettivo non pagato servizi"},
    };
    for (const auto& [chiave, descrizione] : coppie) {
        const QString k = QString::fromLatin1(chiave);
        if (m_parametri.Postazione().GetIntParam(k, -1) >= 1)
            continue;
        const Variant v = SQLValueConn(m_company, QStringLiteral("SELECT FIRST 1 ID FROM TIPIPAGAMENTO WHERE DESCRIZIONE = :D"),
                                       SqlParamMap{{QStringLiteral("D"), QString::fromUtf8(descrizione)}});
        const int id = v.isUnassigned() || v.isNull() ? -1 : v.toInt();
        if (id <= 0)
            continue;
        m_parametri.WriteParamPostazione(k, QString::number(id));
        m_parametri.Postazione().SetValues(k, QString::number(id));
    }
}

} // namespace variz
