#include "hotel/frontoffice/dialogs/righeretta.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/services/fascie.h"
#include "hotel/settings/seasons/seasontables.h"
#include "hotel/settings/seasons/stagioni.h"

namespace variz {

namespace {

int ValoreIntero(Transaction& tr, const QString& sql, const SqlParamMap& params)
{
    Cursor c(tr.connection(), sql, &tr);
    BindParams(c, params);
    c.open();
    return c.eof() || c.field(0).isNull() ? 0 : c.field(0).toInt();
}

} // namespace

TRigheRetta::TRigheRetta(Transaction& tr, int codPre)
    : m_tr(tr), m_codPre(codPre)
{
}

std::vector<int> TRigheRetta::ValorizzaDettPren(TFascie& fascie, const IStagioni& stagioni, const TDatiRigheRetta& dati)
{
    Connection& conn = m_tr.connection();
    Cursor pre(conn, QStringLiteral("SELECT LISTINO, ARRIVO, PARTENZA FROM PRENOTAZ WHERE CODICE = :C"), &m_tr);
    pre.setParam(QStringLiteral("C"), m_codPre);
    pre.open();
    if (pre.eof())
        throw Exception(QStringLiteral("Prenotazione %1 non trovata.").arg(m_codPre));
    const int listino = pre.field(0).isNull() ? 0 : pre.field(0).toInt();
    const int notti = int(DateOf(pre.field(2).toDateTime()) - DateOf(pre.field(1).toDateTime()));
    pre.close();

    const SqlParamMap pacchetto{{QStringLiteral("ID"), dati.idPacchetto}};
    int ggPacchetto = 0;
    if (dati.usaPacchetto) {
        ggPacchetto = ValoreIntero(m_tr, QStringLiteral("SELECT TOTGIORNI FROM PACCHETTI WHERE ID = :ID"), pacchetto);
        // A package as long as the stay is priced as one ordinary stay.
        if (ggPacchetto == notti)
            ggPacchetto = 0;
    }
    fascie.ValorizzaFascie(stagioni, dati.firstDate, dati.lastDate, ggPacchetto);

    const int idProdotto = dati.usaPacchetto
        ? ValoreIntero(m_tr, QStringLiteral("SELECT ID_PRODOTTO FROM PACCHETTI WHERE ID = :ID"), pacchetto)
        : dati.idProdotto;
    const int idPacchetto = dati.usaPacchetto ? dati.idPacchetto : 0;
    const int item = dati.usaPacchetto ? idPacchetto : idProdotto;
    Variant tratt = Variant::null();
    {
        Cursor c(conn, QStringLiteral("SELECT TRATTAMENTO FROM PRODOTTI WHERE ID = :ID"), &m_tr);
        c.setParam(QStringLiteral("ID"), idProdotto);
        c.open();
        if (!c.eof())
            tratt = c.field(0);
    }
    int tipoPrezzo = -1;
    if (idPacchetto > 0)
        tipoPrezzo = ValoreIntero(m_tr, QStringLiteral("SELECT PREZZOFISSO FROM PACCHETTI WHERE ID = :ID"), pacchetto);
    else if (idProdotto > 0)
        tipoPrezzo = ValoreIntero(m_tr, QStringLiteral("SELECT TIPOPREZZO FROM PRODOTTI WHERE ID = :ID"),
                                  {{QStringLiteral("ID"), idProdotto}});

    struct SupplementoIncluso
    {
        int id, quantita;
        Currency prezzo;
    };
    std::vector<SupplementoIncluso> inclusi;
    if (dati.usaPacchetto && !dati.datiPreventivo) {
        Cursor c(conn, QStringLiteral("SELECT ID_SUPPLEMENTO, QUANTITA, PREZZO FROM PACCHETTI_SUPPLEMENTI "
                                      "WHERE ID_PACCHETTO = :ID ORDER BY ID"),
                 &m_tr);
        BindParams(c, pacchetto);
        for (c.open(); !c.eof(); c.next())
            inclusi.push_back({c.field(0).toInt(), c.field(1).toInt(), c.field(2).toCurrency()});
    }

    Statement riga(conn,
                   QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, ADULTI1, BAMBINI1, PACCHETTO, ID_LISTINO, "
                                  "ID_PRODOTTO, ID_PACCHETTO, TRATT, PREZZO) VALUES (:CODPRE, :DAL, :AL, :ADULTI, "
                                  ":BAMBINI, :PACCHETTO, :LISTINO, :PRODOTTO, :IDPACCHETTO, :TRATT, :PREZZO) RETURNING ID"),
                   &m_tr);
    Statement occupante(conn,
                        QStringLiteral("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, "
                                       "SCONTOPERC) VALUES (:ID, :TIPO, :QUANTITA, :PREZZO, :SCONTOIMP, :SCONTOPERC)"),
                        &m_tr);
    Statement supplemento(conn,
                          QStringLiteral("INSERT INTO DETTSUPRETTA (IDDETTPREN, IDSUP, QUANTITA, PREZZO, SCONTOIMP, "
                                         "SCONTOPERC) VALUES (:ID, :SUP, :QUANTITA, :PREZZO, 0, 0)"),
                          &m_tr);
    Statement retta(conn, QStringLiteral("UPDATE DETTPREN SET RETTA = :RETTA WHERE ID = :ID"), &m_tr);

    std::vector<int> ids;
    for (const TPeriodo& periodo : fascie.Periodi) {
        const Currency prezzo = CalcolaPrezzoBase(listino, item, periodo.Id_FasciaPrezzo, dati.usaPacchetto, periodo.Da,
                                                  tipoPrezzo, dati.tipo, dati.grigliaQuant ? &*dati.grigliaQuant : nullptr);
        BindParams(riga, {{QStringLiteral("CODPRE"), m_codPre},
                          {QStringLiteral("DAL"), GiornoSql(periodo.Da)},
                          {QStringLiteral("AL"), GiornoSql(periodo.A)},
                          {QStringLiteral("ADULTI"), dati.adulti},
                          {QStringLiteral("BAMBINI"), dati.bambini},
                          {QStringLiteral("PACCHETTO"), periodo.Pacchetto ? QStringLiteral("S") : QStringLiteral(" ")},
                          {QStringLiteral("LISTINO"), listino},
                          {QStringLiteral("PRODOTTO"), idProdotto},
                          {QStringLiteral("IDPACCHETTO"), idPacchetto},
                          {QStringLiteral("TRATT"), tratt},
                          {QStringLiteral("PREZZO"), prezzo}});
        riga.execute();
        const int id = riga.field(0).toInt();
        ids.push_back(id);

        // A price per room or per package is the daily rate itself; per person it is summed.
        Currency r = tipoPrezzo != 0 ? prezzo : Currency();
        const bool riduzioni = !dati.usaPacchetto && tipoPrezzo == 0;
        for (const SharedPrenotaz::TNumTipoPax& pax : dati.pax) {
            if (pax.numPax <= 0)
                continue;
            const Currency imp = riduzioni ? GetRiduzione(listino, periodo.Id_FasciaPrezzo, pax.codPax, true) : Currency();
            const Currency perc = riduzioni ? GetRiduzione(listino, periodo.Id_FasciaPrezzo, pax.codPax, false) : Currency();
            BindParams(occupante, {{QStringLiteral("ID"), id},
                                   {QStringLiteral("TIPO"), pax.codPax},
                                   {QStringLiteral("QUANTITA"), pax.numPax},
                                   {QStringLiteral("PREZZO"), prezzo},
                                   {QStringLiteral("SCONTOIMP"), imp},
                                   {QStringLiteral("SCONTOPERC"), perc}});
            occupante.execute();
            if (tipoPrezzo == 0)
                r += ((prezzo - imp) * pax.numPax).mulDouble(1.0 - perc.toDouble() / 100.0);
        }

        const auto scriviSupplemento = [&](int idSup, int quantita, Currency importo) {
            BindParams(supplemento, {{QStringLiteral("ID"), id},
                                     {QStringLiteral("SUP"), idSup},
                                     {QStringLiteral("QUANTITA"), quantita},
                                     {QStringLiteral("PREZZO"), importo}});
            supplemento.execute();
            if (importo > Currency())
                r += importo * quantita;
        };
        for (const SupplementoIncluso& s : inclusi)
            scriviSupplemento(s.id, s.quantita, s.prezzo);
        if (const TDatiPrenotazione* q = dati.datiPreventivo) {
            for (const TModelloSupplemento& s : q->ArrSupplementi)
                if (s.Quantita > 0 && DateOf(s.Data) == DateOf(periodo.Da))
                    scriviSupplemento(s.Codice, s.Quantita, s.Importo);
            if (q->Sconto > Currency())
                r -= r.mulDouble(q->Sconto.toDouble() / 100.0);
        }
        BindParams(retta, {{QStringLiteral("RETTA"), r}, {QStringLiteral("ID"), id}});
        retta.execute();
    }
    return ids;
}

std::vector<int> TRigheRetta::ValorizzaDettPren(const TDatiRigheRetta& dati)
{
    const int listino = ValoreIntero(m_tr, QStringLiteral("SELECT LISTINO FROM PRENOTAZ WHERE CODICE = :C"),
                                     {{QStringLiteral("C"), m_codPre}});
    TSeasonTables tabelle(m_tr.connection());
    if (dati.usaPacchetto)
        tabelle.SetFiltroPacchettiPrezzi(listino, dati.idPacchetto);
    else
        tabelle.SetFiltroListProdotti(listino, dati.idProdotto);
    TStagioni stagioni(tabelle);
    stagioni.RefreshNew(!dati.usaPacchetto);
    TFascie fascie;
    return ValorizzaDettPren(fascie, stagioni, dati);
}

void TRigheRetta::ValorizzaAddebitiAutomatici(const TDatiPrenotazione* datiPreventivo)
{
    if (!datiPreventivo)
        return;
    Statement st(m_tr.connection(),
                 QStringLiteral("INSERT INTO ADDAUTO (CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO) "
                                "VALUES (:CODPRE, :DAL, :AL, :EXTRA, :QUANT, :PREZZO)"),
                 &m_tr);
    for (const TModelloAddebitiAuto& a : datiPreventivo->ArrAddAuto) {
        if (a.Quantita <= 0)
            continue;
        BindParams(st, {{QStringLiteral("CODPRE"), m_codPre},
                        {QStringLiteral("DAL"), GiornoSql(a.Inizio)},
                        {QStringLiteral("AL"), GiornoSql(a.Fine)},
                        {QStringLiteral("EXTRA"), a.Codice},
                        {QStringLiteral("QUANT"), a.Quantita},
                        {QStringLiteral("PREZZO"), a.Prezzo}});
        st.execute();
    }
}

Currency TRigheRetta::CalcolaPrezzoBase(int codListino, int codItem, int idFasciaPrezzo, bool usaPacchetto,
                                        TDateTime data, int tipoPrezzo, int tipoCam, const TListaCamereTipo* grigliaQuant)
{
    const TListaCamereTipo una{{tipoCam, 1}};
    return PrezzoBasePeriodo(m_tr.connection(), &m_tr, codListino, codItem, idFasciaPrezzo, usaPacchetto, data,
                             tipoPrezzo, grigliaQuant ? *grigliaQuant : una);
}

Currency TRigheRetta::GetRiduzione(int codListino, int idFascia, int idTipoPax, bool importo)
{
    Cursor c(m_tr.connection(),
             QStringLiteral("SELECT SCONTOIMPORTO, SCONTOPERCENTUALE FROM LIST_RIDUZIONI WHERE CODLIS = :L "
                            "AND ID_LISTPRODOTTO = :F AND ID_TIPOPAX = :T"),
             &m_tr);
    BindParams(c, {{QStringLiteral("L"), codListino}, {QStringLiteral("F"), idFascia}, {QStringLiteral("T"), idTipoPax}});
    c.open();
    if (c.eof())
        return {};
    const Variant v = c.field(importo ? 0 : 1);
    return v.isNull() ? Currency() : Currency::fromDouble(v.toDouble());
}

} // namespace variz
