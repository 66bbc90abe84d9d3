#include "hotel/fiscal/summary/dmriepilogoecr.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/printing/ireportgenerico.h"
#include "common/printing/stampatestolibero.h"
#include "hotel/data/dmhotel.h"
#include <map>

namespace variz {

namespace {

const QString kMovFisc = QStringLiteral("MOVFISC");
const QString kMovPag = QStringLiteral("MOVPAG");

// The SQL conditions of the filters and the values they bind, built once for one summary.
struct Filtri
{
    QStringList condizioni;
    std::map<QString, Variant> valori;

    void add(const QString& condizione, const QString& nome, const Variant& valore)
    {
        condizioni << condizione;
        valori[nome] = valore;
    }
    QString sql() const
    {
        QString s;
        for (const QString& c : condizioni)
            s += QStringLiteral(" AND ") + c;
        return s;
    }
    void bind(Statement& st) const
    {
        for (const auto& [nome, valore] : valori)
            if (st.hasParam(nome))
                st.setParam(nome, valore);
    }
};

QString etichettaTipo(const QString& tipo)
{
    if (tipo == u"F")
        return QStringLiteral("Fatture");
    if (tipo == u"R")
        return QStringLiteral("Ricevute");
    if (tipo == u"S")
        return QStringLiteral("Scontrini");
    if (tipo == u"P")
        return QStringLiteral("Proforma");
    return QStringLiteral("Documenti ") + tipo;
}

} // namespace

std::unique_ptr<TdmRiepilogoECR> TdmRiepilogoECR::CreateWithDM(TdmHotel& dm, bool /*archiviAlternativi*/)
{
    return std::make_unique<TdmRiepilogoECR>(dm.DBAzienda());
}

TdmRiepilogoECR::TdmRiepilogoECR(Connection& dbAzienda) : m_db(&dbAzienda) {}

namespace {

// Conditions shared by documents (alias M) and, through their document, payments.
void filtriCliente(const TdmRiepilogoECR& r, Filtri& f)
{
    if (!r.FSuffisso.isEmpty())
        f.add(QStringLiteral("M.SUFFISSO = :SUFFISSO"), QStringLiteral("SUFFISSO"), Variant(r.FSuffisso));
    if (r.FTipoCli != 0)
        f.add(QStringLiteral("M.TIPOCLI = :TIPOCLI"), QStringLiteral("TIPOCLI"), Variant(QString::number(r.FTipoCli)));
    if (r.FNominativo != 0)
        f.add(QStringLiteral("M.CODCLI = :CODCLI"), QStringLiteral("CODCLI"), Variant(r.FNominativo));
}

// The period, sector, waiter, user and times on a table alias, or in the definitive layouts
// what the sector's definitive summaries have not covered yet, up to the last day.
Filtri filtriPeriodo(const TdmRiepilogoECR& r, bool definitivo, const QString& alias, const QString& tabella,
                     const QString& chiave, const QString& colonnaOra)
{
    Filtri f;
    const QString a = alias + u'.';
    if (r.FSettore >= 0)
        f.add(a + QStringLiteral("IDSETTORE = :SETTORE"), QStringLiteral("SETTORE"), Variant(r.FSettore));
    f.add(a + QStringLiteral("DATA <= :AL"), QStringLiteral("AL"), Variant::fromDateTime(DateOf(r.FAl)));
    if (definitivo) {
        f.add(QStringLiteral("NOT EXISTS (SELECT 1 FROM RIEPILOGHI_ECR_COPERTI C WHERE C.ID_SETTORE = :COPERTURA "
                             "AND C.TABELLA = :TABELLA AND C.ID_RECORD = ") + a + chiave + u')',
              QStringLiteral("COPERTURA"), Variant(r.FSettore));
        f.valori[QStringLiteral("TABELLA")] = Variant(tabella);
    } else {
        f.add(a + QStringLiteral("DATA >= :DAL"), QStringLiteral("DAL"), Variant::fromDateTime(DateOf(r.FDal)));
    }
    if (r.FCameriere != 0)
        f.add(a + QStringLiteral("IDCAMERIERE = :CAMERIERE"), QStringLiteral("CAMERIERE"), Variant(r.FCameriere));
    if (!r.FUtente.isEmpty())
        f.add(a + QStringLiteral("UTENTE = :UTENTE"), QStringLiteral("UTENTE"), Variant(r.FUtente));
    if (!r.FNoDalle)
        f.add(QStringLiteral("CAST(") + a + colonnaOra + QStringLiteral(" AS TIME) >= :DALLE"), QStringLiteral("DALLE"),
              Variant::fromDateTime(TimeOf(r.FDalle)));
    if (!r.FNoAlle)
        f.add(QStringLiteral("CAST(") + a + colonnaOra + QStringLiteral(" AS TIME) <= :ALLE"), QStringLiteral("ALLE"),
              Variant::fromDateTime(TimeOf(r.FAlle)));
    return f;
}

} // namespace

namespace {

// The documents of the summary (alias M): kinds, period or what is not covered yet, filters.
Filtri filtriDocumenti(const TdmRiepilogoECR& r, bool definitivo)
{
    Filtri f = filtriPeriodo(r, definitivo, QStringLiteral("M"), kMovFisc, QStringLiteral("CODICE"), QStringLiteral("ALLE"));
    filtriCliente(r, f);
    QStringList tipi;
    for (int i = 0; i < r.FTipo.size(); ++i) {
        const QString nome = QStringLiteral("T%1").arg(i);
        tipi << u':' + nome;
        f.valori[nome] = Variant(QString(r.FTipo.at(i)));
    }
    f.condizioni << (tipi.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("M.TIPO IN (") + tipi.join(u',') + u')');
    return f;
}

} // namespace

std::vector<TdmRiepilogoECR::Documento> TdmRiepilogoECR::leggiDocumenti(Transaction& tr)
{
    const Filtri f = filtriDocumenti(*this, definitivo());
    Cursor cur(*m_db, QStringLiteral("SELECT M.CODICE, M.TIPO, M.TOTALE, M.IMPO1, M.IVA1, M.IMPO2, M.IVA2, M.IMPO3, "
                                     "M.IVA3, M.IMPO4, M.IVA4 FROM MOVFISC M WHERE 1 = 1") +
                   f.sql() + QStringLiteral(" ORDER BY M.CODICE"),
               &tr);
    f.bind(cur);
    std::vector<Documento> docs;
    for (cur.open(); !cur.eof(); cur.next()) {
        Documento d;
        d.codice = cur.field(0).toInt64();
        d.tipo = cur.field(1).toString();
        d.totale = cur.isNull(2) ? Currency() : cur.field(2).toCurrency();
        for (int i = 0; i < 4; ++i) {
            d.impo[i] = cur.isNull(3 + 2 * i) ? Currency() : cur.field(3 + 2 * i).toCurrency();
            d.iva[i] = cur.isNull(4 + 2 * i) ? Currency() : cur.field(4 + 2 * i).toCurrency();
        }
        docs.push_back(d);
    }
    return docs;
}

std::vector<TdmRiepilogoECR::Pagamento> TdmRiepilogoECR::leggiPagamenti(Transaction& tr)
{
    Filtri f = filtriPeriodo(*this, definitivo(), QStringLiteral("P"), kMovPag, QStringLiteral("ID"),
                             QStringLiteral("ORA"));
    Filtri cliente;
    filtriCliente(*this, cliente);
    QString sql = QStringLiteral("SELECT P.ID, T.DESCRIZIONE, P.IMPORTO FROM MOVPAG P "
                                 "LEFT JOIN TIPIPAGAMENTO T ON T.ID = P.IDTIPIPAGAMENTO WHERE 1 = 1") +
                  f.sql();
    if (!cliente.condizioni.isEmpty()) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM MOVFISC M WHERE M.CODICE = P.CODMOVFISC") + cliente.sql() + u')';
        f.valori.insert(cliente.valori.begin(), cliente.valori.end());
    }
    Cursor cur(*m_db, sql + QStringLiteral(" ORDER BY P.ID"), &tr);
    f.bind(cur);
    std::vector<Pagamento> pags;
    for (cur.open(); !cur.eof(); cur.next()) {
        Pagamento p;
        p.id = cur.field(0).toInt64();
        p.descrizione = cur.isNull(1) ? QStringLiteral("Pagamento") : cur.field(1).toString();
        p.importo = cur.field(2).toCurrency();
        pags.push_back(p);
    }
    return pags;
}

std::vector<TdmRiepilogoECR::Gruppo> TdmRiepilogoECR::leggiPiatti(Transaction& tr, bool perCategoria)
{
    const Filtri f = filtriDocumenti(*this, definitivo());
    const QString chiave = perCategoria ? QStringLiteral("P.CATEGORIA") : QStringLiteral("P.CODICE");
    const QString descrizione = perCategoria ? QStringLiteral("C.DESCRIZIONE") : QStringLiteral("P.DESCRIZIONE");
    Cursor cur(*m_db, QStringLiteral("SELECT %1, MAX(%2), SUM(L.QUANT), SUM(L.IMPORTO) FROM LINEEMOVFISC L "
                                     "JOIN MOVFISC M ON M.CODICE = L.CODMOVFISC JOIN PIATTI P ON P.CODICE = L.CODPIATTO "
                                     "LEFT JOIN CATALIM C ON C.CODICE = P.CATEGORIA WHERE 1 = 1")
                       .arg(chiave, descrizione) +
                   f.sql() + QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(chiave),
               &tr);
    f.bind(cur);
    std::vector<Gruppo> gruppi;
    for (cur.open(); !cur.eof(); cur.next())
        gruppi.push_back({cur.isNull(1) ? QStringLiteral("Categoria %1").arg(cur.field(0).toInt()) : cur.field(1).toString(),
                          cur.isNull(2) ? 0.0 : cur.field(2).toDouble(),
                          cur.isNull(3) ? Currency() : cur.field(3).toCurrency()});
    return gruppi;
}

void TdmRiepilogoECR::componi(const std::vector<Documento>& docs, const std::vector<Pagamento>& pags, Transaction& tr)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    const int larghezza = FnMaxChr > 0 ? FnMaxChr : 40;
    const int descrizione = FnMaxDesc > 0 ? std::min(FnMaxDesc, larghezza - 1) : larghezza - 12;
    const QString separatore(larghezza, u'-');
    auto importo = [&](Currency c) { return CurrToStrF(c, FloatFormat::Number, 2, fs); };
    auto riga = [&](const QString& testo, const QString& valore) {
        const QString t = testo.left(std::max(1, larghezza - int(valore.size()) - 1)).left(descrizione);
        m_righe << t + QString(std::max(1, larghezza - int(t.size()) - int(valore.size())), u' ') + valore;
    };
    auto data = [&](TDateTime d) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, fs); };

    m_righe.clear();
    m_righe << QStringLiteral("RIEPILOGO ECR");
    if (FRiepLayout == tlDefinitiva) {
        const QString titolo = QStringLiteral("STAMPA DEFINITIVA  ");
        const QString momento = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Now(), fs);
        if (titolo.size() + momento.size() <= larghezza)
            m_righe << titolo + momento;
        else   // a narrow register: the moment on a line of its own rather than cut
            m_righe << titolo.trimmed() << momento;
    }
    else if (FRiepLayout == tlSimulazDefinitiva)
        m_righe << QStringLiteral("SIMULAZIONE STAMPA DEFINITIVA");
    if (definitivo())
        m_righe << QStringLiteral("Fino al ") + data(FAl);
    else
        m_righe << (QStringLiteral("Dal ") + data(FDal) + QStringLiteral(" al ") + data(FAl)).left(larghezza);
    auto filtro = [&](bool attivo, const QString& etichetta, const QString& valore) {
        if (attivo)
            m_righe << (etichetta + QStringLiteral(": ") + valore).left(larghezza);
    };
    filtro(FSettore >= 0, QStringLiteral("Settore"), FSettoreDesc);
    filtro(!FSuffisso.isEmpty(), QStringLiteral("Suffisso"), FSuffisso);
    filtro(FCameriere != 0, QStringLiteral("Cameriere"), FCameriereDesc);
    filtro(FTipoCli != 0, QStringLiteral("Tipo cliente"), FTipoCliDesc);
    filtro(FNominativo != 0, QStringLiteral("Cliente"), FNominativoDesc);
    filtro(!FUtente.isEmpty(), QStringLiteral("Utente"), FUtente);

    m_righe << separatore << QStringLiteral("DOCUMENTI");
    Currency totale, impo[4], iva[4];
    for (const QChar t : FTipo) {
        int n = 0;
        Currency somma;
        for (const Documento& d : docs)
            if (d.tipo == QString(t)) {
                ++n;
                somma += d.totale;
            }
        riga(etichettaTipo(QString(t)) + QStringLiteral(" (%1)").arg(n), importo(somma));
        totale += somma;
    }
    riga(QStringLiteral("TOTALE DOCUMENTI"), importo(totale));
    for (const Documento& d : docs)
        for (int i = 0; i < 4; ++i) {
            impo[i] += d.impo[i];
            iva[i] += d.iva[i];
        }
    m_righe << separatore << QStringLiteral("IVA");
    for (int i = 0; i < 4; ++i) {
        if (impo[i] == Currency() && iva[i] == Currency())
            continue;
        riga(QStringLiteral("Imponibile %1").arg(i + 1), importo(impo[i]));
        riga(QStringLiteral("Imposta %1").arg(i + 1), importo(iva[i]));
    }

    m_righe << separatore << QStringLiteral("PAGAMENTI");
    std::vector<std::pair<QString, Currency>> perTipo;
    Currency totalePagamenti;
    for (const Pagamento& p : pags) {
        auto it = std::find_if(perTipo.begin(), perTipo.end(), [&](const auto& e) { return e.first == p.descrizione; });
        if (it == perTipo.end())
            perTipo.emplace_back(p.descrizione, p.importo);
        else
            it->second += p.importo;
        totalePagamenti += p.importo;
    }
    for (const auto& [descr, somma] : perTipo)
        riga(descr, importo(somma));
    riga(QStringLiteral("TOTALE PAGAMENTI"), importo(totalePagamenti));

    auto gruppi = [&](const QString& titolo, const std::vector<Gruppo>& righe) {
        m_righe << separatore << titolo;
        for (const Gruppo& g : righe)
            riga(FloatToStr(g.quantita, fs) + u' ' + g.descrizione, importo(g.importo));
    };
    if (FRiepilogoCategorie)
        gruppi(QStringLiteral("CATEGORIE"), leggiPiatti(tr, true));
    if (FRiepilogoPiatti)
        gruppi(QStringLiteral("PIATTI"), leggiPiatti(tr, false));

    if (FRiepilogoCassaContanti) {
        Cursor cassa(*m_db, QStringLiteral("SELECT VERSAMENTI, PRELEVAMENTI, INCASSI FROM CASSA"), &tr);
        cassa.open();
        if (!cassa.eof()) {
            m_righe << separatore << QStringLiteral("CASSA");
            const QStringList voci{QStringLiteral("Versamenti"), QStringLiteral("Prelevamenti"), QStringLiteral("Incassi")};
            for (int i = 0; i < 3; ++i)
                riga(voci[i], importo(cassa.isNull(i) ? Currency() : cassa.field(i).toCurrency()));
        }
    }
    if (FChiusuraGestionale) {
        m_righe << separatore << QStringLiteral("CHIUSURA GESTIONALE");
        riga(QStringLiteral("Contanti"), importo(FImportoContanti));
        riga(QStringLiteral("Carte di credito"), importo(FImportoCartaCredito));
        riga(QStringLiteral("Card"), importo(FImportoCard));
        riga(QStringLiteral("Ticket"), importo(FImportoTicket));
        riga(QStringLiteral("Sospeso"), importo(FImportoSospeso));
    }
    m_righe << separatore;
}

void TdmRiepilogoECR::stampa()
{
    if (FStampaSuRegCassa) {
        IStampaNonFiscaleECR* ecr = StampaNonFiscaleECR();
        if (!ecr)
            throw Exception(QStringLiteral("Stampa sul registratore di cassa non disponibile."));
        ecr->StampaNonFiscaleECR(m_righe);
        return;
    }
    IReportGenerico* report = ReportGenerico();
    if (!report)
        throw Exception(QStringLiteral("Stampa del riepilogo non disponibile."));
    report->StampaReportGenerico(m_righe, QString(), false, QString(), false);
}

void TdmRiepilogoECR::registra(const std::vector<Documento>& docs, const std::vector<Pagamento>& pags, Transaction& tr)
{
    auto ultimo = [](int64_t precedente, int64_t id) { return std::max(precedente, id); };
    int64_t idMovFisc = FLastRiepMovFisc, idMovPag = FLastRiepMovPag;
    for (const Documento& d : docs)
        idMovFisc = ultimo(idMovFisc, d.codice);
    for (const Pagamento& p : pags)
        idMovPag = ultimo(idMovPag, p.id);

    Statement id(*m_db, QStringLiteral("SELECT GEN_ID(RIEPILOGHI_ECR_ID_GEN, 1) FROM RDB$DATABASE"), &tr);
    id.execute();
    const int64_t idRiepilogo = id.field(0).toInt64();
    Statement ins(*m_db,
                  QStringLiteral("INSERT INTO RIEPILOGHI_ECR (ID, ID_SETTORE, DATAORA, ID_MOVFISC, ID_STMOVTAV, ID_MOVPAG, "
                                 "ID_PRNOTA, ID_MOVCARD) VALUES (:ID, :SETTORE, :DATAORA, :MOVFISC, :STMOVTAV, :MOVPAG, "
                                 ":PRNOTA, :MOVCARD)"),
                  &tr);
    ins.setParam(QStringLiteral("ID"), Variant(idRiepilogo));
    ins.setParam(QStringLiteral("SETTORE"), Variant(FSettore));
    ins.setParam(QStringLiteral("DATAORA"), Variant::fromDateTime(Now()));
    ins.setParam(QStringLiteral("MOVFISC"), Variant(idMovFisc));
    ins.setParam(QStringLiteral("STMOVTAV"), Variant(FLastRiepStMovTav));
    ins.setParam(QStringLiteral("MOVPAG"), Variant(idMovPag));
    ins.setParam(QStringLiteral("PRNOTA"), Variant(FLastRiepPrNota));
    ins.setParam(QStringLiteral("MOVCARD"), Variant(FLastRiepMovCard));
    ins.execute();

    // A record that another definitive run covered meanwhile violates the key: the whole run
    // rolls back rather than summarise it twice.
    Statement copre(*m_db, QStringLiteral("INSERT INTO RIEPILOGHI_ECR_COPERTI (ID_SETTORE, TABELLA, ID_RECORD, ID_RIEPILOGO) "
                                          "VALUES (:SETTORE, :TABELLA, :RECORD, :RIEPILOGO)"),
                    &tr);
    copre.setParam(QStringLiteral("SETTORE"), Variant(FSettore));
    copre.setParam(QStringLiteral("RIEPILOGO"), Variant(idRiepilogo));
    auto segna = [&](const QString& tabella, int64_t record) {
        copre.setParam(QStringLiteral("TABELLA"), Variant(tabella));
        copre.setParam(QStringLiteral("RECORD"), Variant(record));
        copre.execute();
    };
    for (const Documento& d : docs)
        segna(kMovFisc, d.codice);
    for (const Pagamento& p : pags)
        segna(kMovPag, p.id);

    Cursor righe(*m_db, QStringLiteral("SELECT COUNT(*) FROM CASSA"), &tr);
    righe.open();
    if (righe.field(0).toInt() == 1) {
        Statement azzera(*m_db, QStringLiteral("UPDATE CASSA SET VERSAMENTI = 0, PRELEVAMENTI = 0, INCASSI = 0"), &tr);
        azzera.execute();
    }
}

void TdmRiepilogoECR::RiepilogoECR(bool /*chiusuraServerRT*/)
{
    // A snapshot: the lines printed and the records marked covered are the same ones.
    Transaction tr(*m_db, Transaction::Isolation::Snapshot);
    tr.start();
    const std::vector<Documento> docs = leggiDocumenti(tr);
    const std::vector<Pagamento> pags = leggiPagamenti(tr);
    componi(docs, pags, tr);
    const bool nuovo = !docs.empty() || !pags.empty();
    if (FRiepLayout == tlDefinitiva && !nuovo) {
        tr.rollback();
        if (!FChiusuraGestionale)
            Prompts().message(QString::fromLatin1(MsgNessunDato), false, false);
        return;
    }
    if (FRiepLayout == tlDefinitiva)
        registra(docs, pags, tr);
    stampa();
    tr.commit();
    if (FRiepLayout == tlDefinitiva)
        WriteLog(QString::fromLatin1(LogDefinitivo), true);
    if (!FChiusuraGestionale)
        Prompts().message(QString::fromLatin1(MsgCompletata), false, false);
}

} // namespace variz
