#include "hotel/frontoffice/operations/camerelibere.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/allotment.h"
#include "hotel/frontoffice/operations/camerelibererpt.h"
#include "hotel/frontoffice/operations/camerelibererpt2.h"
#include <QHash>
#include <QSet>
#include <cmath>
#include <map>

namespace variz {

namespace {

struct Tipo
{
    int codice;
    QString sigla;
};

int giorno(TDateTime d)
{
    return int(std::floor(d));
}

std::vector<Tipo> tipi(Connection& c, const QString& sql)
{
    std::vector<Tipo> out;
    Cursor cur(c, sql);
    for (cur.open(); !cur.eof(); cur.next())
        out.push_back({cur.field(0).toInt(), cur.field(1).isNull() ? QString() : cur.field(1).toString()});
    return out;
}

QString data(TDateTime d)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, TFormatSettings::Italian());
}

// The columns of one report row, by field name.
using Riga = QHash<QString, int>;

} // namespace

TCamereLibere::TCamereLibere(TdmHotel& dm, TUscita uscita, QString gestAltP)
    : m_dm(dm), m_uscita(std::move(uscita)), m_gestAltP(std::move(gestAltP))
{
}

void TCamereLibere::consegna(TrptCamereDisponibili& report, bool stampa)
{
    if (m_uscita)
        m_uscita(report, stampa);
    else
        report.Print();
}

void TCamereLibere::elenco_camere_disponibili(TDateTime da_data, TDateTime a_data, int cod_agenzia,
                                              bool situaz_allotment, bool stampa)
{
    Connection& db = m_dm.DBAzienda();
    const int primo = giorno(da_data), ultimo = giorno(a_data);
    const int filtro = situaz_allotment ? cod_agenzia : -1;
    const int oggi = giorno(Date());

    const std::vector<Tipo> elencoTipi =
        tipi(db, QStringLiteral("SELECT CODICE, SIGLA FROM TIP ORDER BY CODICE"));
    QHash<int, int> camerePerTipo;
    QHash<int, int> tipoCamera;
    int totaleCamere = 0;
    {
        Cursor c(db, QStringLiteral("SELECT NUMERO, TIPO FROM CAMERE"));
        for (c.open(); !c.eof(); c.next()) {
            ++camerePerTipo[c.field(1).toInt()];
            tipoCamera.insert(c.field(0).toInt(), c.field(1).toInt());
            ++totaleCamere;
        }
    }
    QSet<int> tipiNoti;
    for (const Tipo& t : elencoTipi)
        tipiNoti.insert(t.codice);

    TrptCamereDisponibili report;
    report.setSenzaDisponibili(situaz_allotment);
    QStringList campi{QStringLiteral("Data")};
    int gruppo = 0;
    for (const Tipo& t : elencoTipi) {
        const QString prefisso = QStringLiteral("C%1").arg(t.codice);
        for (const QString& s : report.SottoColonne())
            campi << prefisso + s;
        report.SetupGroup(++gruppo, t.sigla, prefisso, false);
    }
    for (const QString& s : report.SottoColonne())
        campi << QStringLiteral("Tot") + s;
    report.SetupGroup(++gruppo, QStringLiteral("Totale"), QStringLiteral("Tot"), true);

    std::map<int, Riga> righe;
    for (int g = primo; g <= ultimo; ++g) {
        Riga& r = righe[g];
        for (const Tipo& t : elencoTipi)
            r[QStringLiteral("C%1D").arg(t.codice)] = camerePerTipo.value(t.codice);
        r[QStringLiteral("TotD")] = totaleCamere;
    }
    const auto sposta = [&](Riga& r, int tipo, const char* da, const char* a, int n) {
        if (da) {
            r[QStringLiteral("C%1%2").arg(tipo).arg(QLatin1String(da))] -= n;
            r[QStringLiteral("Tot") + QLatin1String(da)] -= n;
        }
        r[QStringLiteral("C%1%2").arg(tipo).arg(QLatin1String(a))] += n;
        r[QStringLiteral("Tot") + QLatin1String(a)] += n;
    };

    // Allotments not yet released, held from the free rooms; the report's own count of what
    // each agency still holds per type and day.
    std::map<std::tuple<int, int, int>, int> allotment;
    {
        Cursor c(db, QStringLiteral("SELECT IDAGENZIA, TIPOCAM, DAL, AL, QUANT, REL FROM ALLOTMENT ORDER BY ID"));
        for (c.open(); !c.eof(); c.next()) {
            const int agenzia = c.field(0).isNull() ? 0 : c.field(0).toInt();
            if (filtro != -1 && agenzia != filtro)
                continue;
            const int tipo = c.field(1).toInt();
            if (!tipiNoti.contains(tipo))
                continue;
            const int quant = c.field(4).isNull() ? 0 : c.field(4).toInt();
            const int rel = c.field(5).isNull() ? 0 : c.field(5).toInt();
            for (int g = std::max(giorno(c.field(2).toDateTime()), primo);
                 g <= std::min(giorno(c.field(3).toDateTime()), ultimo); ++g) {
                if (g - oggi < rel)
                    continue;
                allotment[{agenzia, tipo, g}] += quant;
                sposta(righe[g], tipo, "D", "A", quant);
            }
        }
    }

    // Bookings. A reservation in house or on separate accounts counts a room once a night.
    QSet<QPair<int, int>> occupate;
    {
        Cursor c(db, QStringLiteral("SELECT C.CODCAM, C.ARRIVO, C.PARTENZA, C.TIPOCAM, C.ALLOTMENT, P.AGENZIA, P.PRES, "
                                    "P.CONTOSEP, S.ESCLUDI_CONTEGGI FROM CAMPRE C JOIN PRENOTAZ P ON P.CODICE = C.CODPRE "
                                    "LEFT JOIN STATOPRENOTAZ S ON S.CODICE = P.STATO "
                                    "WHERE C.ARRIVO <= :A AND C.PARTENZA > :DA ORDER BY C.CODPRE, C.ARRIVO, C.CODCAM"));
        c.setParam(QStringLiteral("DA"), Variant::fromDateTime(primo));
        c.setParam(QStringLiteral("A"), Variant::fromDateTime(ultimo));
        const auto flag = [&](int i) { return !c.field(i).isNull() && c.field(i).toString() == QLatin1String("S"); };
        for (c.open(); !c.eof(); c.next()) {
            const int camera = c.field(0).toInt();
            const int tipo = c.field(3).isNull() ? 0 : c.field(3).toInt();
            if (!tipoCamera.contains(camera) || !tipiNoti.contains(tipo))
                continue;
            const int agenzia = c.field(5).isNull() ? 0 : c.field(5).toInt();
            const bool esclusa = flag(8);
            const bool contata = (!esclusa && !situaz_allotment) || (filtro == -1 && agenzia != 0) || filtro == agenzia;
            if (!contata)
                continue;
            const bool unaVolta = flag(6) || flag(7);
            for (int g = std::max(giorno(c.field(1).toDateTime()), primo);
                 g < giorno(c.field(2).toDateTime()) && g <= ultimo; ++g) {
                if (unaVolta && occupate.contains({camera, g}))
                    continue;
                auto held = allotment.find({agenzia, tipo, g});
                if (flag(4) && held != allotment.end() && held->second > 0) {
                    --held->second;
                    sposta(righe[g], tipo, "A", "P", 1);
                } else {
                    sposta(righe[g], tipo, "D", "P", 1);
                }
                if (unaVolta)
                    occupate.insert({camera, g});
            }
        }
    }

    report.tb.setFields(campi);
    for (const auto& [g, r] : righe) {
        std::vector<Variant> valori{Variant::fromDateTime(g)};
        for (int i = 1; i < campi.size(); ++i)
            valori.push_back(Variant(r.value(campi[i])));
        report.tb.appendRow(valori);
    }
    QString titolo;
    if (situaz_allotment) {
        titolo = QStringLiteral("Situazione allotment dal %1 al %2").arg(data(primo), data(ultimo));
        if (filtro != -1)
            titolo += QStringLiteral(": ")
                + SQLValueDefConn(db, QStringLiteral("SELECT RAGSOC FROM AGENZIE WHERE CODICE = :C"),
                                  {{QStringLiteral("C"), filtro}}, Variant(QString()), true)
                      .toString();
    } else {
        titolo = QStringLiteral("%1 disponibili dal %2 al %3").arg(m_gestAltP, data(primo), data(ultimo));
    }
    report.setTitolo(titolo);
    consegna(report, stampa);
}

void TCamereLibere::elenco_camere_disponibili(TDateTime da_data, TDateTime a_data, bool stampa)
{
    Connection& db = m_dm.DBAzienda();
    const int primo = giorno(da_data), ultimo = giorno(a_data);
    // A type without the flag is a real one.
    const std::vector<Tipo> elencoTipi =
        tipi(db, QStringLiteral("SELECT CODICE, SIGLA FROM TIP WHERE COALESCE(FITTIZIA, ' ') <> 'S' ORDER BY CODICE"));
    constexpr int PerPagina = 8;
    const int pagine = std::max(1, int((elencoTipi.size() + PerPagina - 1) / PerPagina));
    static const char* const giorni[] = {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};
    static const char* const colonne[] = {"P", "A", "R", "D"};

    QHash<int, int> camerePerTipo;
    {
        Cursor c(db, QStringLiteral("SELECT TIPO, COUNT(*) FROM CAMERE GROUP BY TIPO"));
        for (c.open(); !c.eof(); c.next())
            camerePerTipo.insert(c.field(0).toInt(), c.field(1).toInt());
    }
    TAllotment allotment(m_dm);
    std::map<int, std::array<int, 4>> totali;   // per day: P, A, R, D of every type
    const QString titolo = QStringLiteral("%1 disponibili dal %2 al %3").arg(m_gestAltP, data(primo), data(ultimo));

    for (int pagina = 0; pagina < pagine; ++pagina) {
        const bool ultima = pagina == pagine - 1;
        const auto inizio = elencoTipi.begin() + std::min<size_t>(elencoTipi.size(), size_t(pagina) * PerPagina);
        const auto fine = elencoTipi.begin() + std::min<size_t>(elencoTipi.size(), size_t(pagina + 1) * PerPagina);
        TrptCamereDisponibili_2 report;
        QStringList campi{QStringLiteral("Data"), QStringLiteral("DataGiornoSettimana")};
        int gruppo = 0;
        for (auto t = inizio; t != fine; ++t) {
            for (const char* s : colonne)
                campi << QStringLiteral("C%1%2").arg(t->codice).arg(QLatin1String(s));
            report.SetupGroup(++gruppo, t->sigla, QStringLiteral("C%1").arg(t->codice), false);
        }
        for (const char* s : colonne)
            campi << QStringLiteral("Tot") + QLatin1String(s);
        if (ultima)
            report.SetupGroup(++gruppo, QStringLiteral("Totale"), QStringLiteral("Tot"), true);
        report.tb.setFields(campi);

        for (int g = primo; g <= ultimo; ++g) {
            const SqlParamMap giornoParam{{QStringLiteral("D"), Variant::fromDateTime(g)}};
            std::vector<Variant> valori{Variant::fromDateTime(g),
                                        Variant(QLatin1String(giorni[ToQDate(g).dayOfWeek() - 1]))};
            for (auto t = inizio; t != fine; ++t) {
                SqlParamMap p = giornoParam;
                p.insert(QStringLiteral("T"), t->codice);
                const int richieste =
                    SQLValueDefConn(db, QStringLiteral("SELECT SUM(QTACAM) FROM TIPOCAMPRE WHERE TIPOCAM = :T AND "
                                                       "CAST(ARRIVO AS DATE) <= :D AND CAST(PARTENZA AS DATE) > :D"),
                                    p, Variant(0), true)
                        .toInt();
                const int prenotate =
                    SQLValueDefConn(db, QStringLiteral("SELECT COUNT(DISTINCT CP.CODCAM) FROM CAMPRE CP JOIN PRENOTAZ P "
                                                       "ON P.CODICE = CP.CODPRE LEFT JOIN STATOPRENOTAZ SP ON SP.CODICE = P.STATO "
                                                       "WHERE CP.TIPOCAM = :T AND CP.ARRIVO <= :D AND CP.PARTENZA > :D AND "
                                                       "SP.ESCLUDI_CONTEGGI IS DISTINCT FROM 'S'"),
                                    p, Variant(0), true)
                        .toInt();
                const int tenute = allotment.quant_allotment(0, t->codice, g, g, g);
                const int libere = camerePerTipo.value(t->codice) - prenotate - richieste - tenute;
                for (int v : {prenotate, tenute, richieste, libere})
                    valori.push_back(Variant(v));
                auto& tot = totali[g];
                tot[0] += prenotate;
                tot[1] += tenute;
                tot[2] += richieste;
                tot[3] += libere;
            }
            for (int i = 0; i < 4; ++i)
                valori.push_back(ultima ? Variant(totali[g][size_t(i)]) : Variant::null());
            report.tb.appendRow(valori);
        }
        report.setTitolo(titolo);
        consegna(report, stampa);
    }
}

} // namespace variz
