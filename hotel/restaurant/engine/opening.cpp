// Opening a table: the lock, a new session on a free table, the booking due now with its
// cover and dish lines, and the header of the new kitchen ticket.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/services/listinotavolo.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_valori.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include "hotel/settings/params/nomepostazione.h"
#include <QUuid>

namespace variz {

using namespace rist;

namespace {

const QString kPager = QStringLiteral("Pager nr.");

QString nuovoGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}


} // namespace

bool SeparaNotaPager(const QString& note, QString& nota, int& pager)
{
    const int at = note.indexOf(kPager);
    if (at < 0)
        return false;
    pager = note.mid(at + kPager.size()).trimmed().toInt();
    nota = note.left(at).trimmed();
    return true;
}

int TdmRist::copertoDiOra(TDateTime ora) const
{
    if (!PostazioneBool(QStringLiteral("R_GestioneCoperto"), true))
        return -1;
    const int generale = PostazioneInt(QStringLiteral("R_CodCoperto"), 0);
    const int colazione = PostazioneInt(QStringLiteral("R_CopertoColazione"), 0);
    const int pranzo = PostazioneInt(QStringLiteral("R_CopertoPranzo"), 0);
    const int cena = PostazioneInt(QStringLiteral("R_CopertoCena"), 0);
    if (colazione < 1 || pranzo < 1 || cena < 1)
        return generale;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(ora, h, m, s, ms);
    if (h >= 6 && h < 11)
        return colazione;
    if (h >= 11 && h < 18)
        return pranzo;
    return cena;
}

Currency TdmRist::prezzoPiatto(int piatto, int listino)
{
    return getPrezzo(piatto, listino <= 0 ? 1 : listino);
}

void TdmRist::aggiungiRigaApertura(int tavolo, int piatto, double quant, Currency prezzo, const QString& descrizione,
                                   TDateTime ora, int64_t idPrzTLR, const QString& externalId)
{
    // A line of the table being opened, never printed in the kitchen, course 0, stock moved.
    Q_ASSERT(tavolo == FTavoloCorrente);
    (void)tavolo;
    TRigaOpzioni opzioni;
    opzioni.idPrzTLR = idPrzTLR;
    opzioni.externalId = externalId;
    opzioni.deliverectOrderStatus = -1;
    aggiungi_movimento(piatto, descrizione, quant, 0, prezzo, 1, QStringLiteral("0"), 0, false, {}, {}, ora, &opzioni,
                       true, false);
}

void TdmRist::apri_tavolo(int& tavolo, int cameriere, int listino, int codpre, bool walkInTLR, bool caricaPrenotazioni,
                          const QString& note)
{
    bloccaTavolo(tavolo);
    filtraMovTav(tavolo);

    Cursor cur(DBAzienda(), QStringLiteral("SELECT ORAOCCUPAZ, IDCAMERIERE, GESTIONEQODEUP FROM TAVOLI WHERE CODICE = :CODICE"),
               &trTavoli());
    cur.setParam(QStringLiteral("CODICE"), tavolo);
    cur.open();
    const bool nuovaSessione = cur.field(0).isNull();
    const Variant cameriereTavolo = cur.field(1);
    const bool gestioneQodeUp = Testo(cur.field(2)) == u"S";
    cur.close();

    if (nuovaSessione) {
        Variant waiter = cameriere != 0 ? Variant(cameriere) : cameriereTavolo;
        if (listino == 0)
            listino = GetListinoTavolo(tavolo);
        chiudiPrenotazionePrecedente(tavolo);
        const bool qodeUp = AziendaBool(QStringLiteral("R_QodeUp_Attivo"), false) && gestioneQodeUp;
        Statement st(DBAzienda(),
                     QStringLiteral("UPDATE TAVOLI SET ORAOCCUPAZ = :ORA, CCORRENTE = :CAMERIERE, LCORRENTE = :LISTINO,\n"
                                    "  PROGR = 1, AVANZSEQ = 0, PROGRSEQ = 0, STATO = 0, POSTAZIONE = :POSTAZIONE,\n"
                                    "  NOTEMAPPA = COALESCE(CAST(:NOTA AS VARCHAR(30)), NOTEMAPPA),\n"
                                    "  ORDINEQODEUP = CASE WHEN :QODEUP = 1 THEN :ORDINE ELSE ORDINEQODEUP END,\n"
                                    "  STATOQODEUP = CASE WHEN :QODEUP = 1 THEN 0 ELSE STATOQODEUP END,\n"
                                    "  SESSIONUNIQUEID = :SESSIONE\n"
                                    "WHERE CODICE = :CODICE"),
                     &trTavoli());
        st.setParam(QStringLiteral("ORA"), Variant::fromDateTime(Time()));
        st.setParam(QStringLiteral("CAMERIERE"), waiter.isNullOrUnassigned() ? Variant::null() : waiter);
        st.setParam(QStringLiteral("LISTINO"), listino);
        st.setParam(QStringLiteral("POSTAZIONE"), NomePostazione().left(32));
        st.setParam(QStringLiteral("NOTA"), note.isEmpty() ? Variant::null() : Variant(note.left(30)));
        st.setParam(QStringLiteral("QODEUP"), qodeUp ? 1 : 0);
        st.setParam(QStringLiteral("ORDINE"), nuovoGuid());
        st.setParam(QStringLiteral("SESSIONE"), nuovoGuid());
        st.setParam(QStringLiteral("CODICE"), tavolo);
        st.execute();
    }
    FTavoloCorrente = tavolo;

    if (tavolo >= 0 && !isTavoloContoImmed(tavolo))
        collegaPrenotazioneDovuta(tavolo, caricaPrenotazioni, walkInTLR);

    FScontrinoComanda = std::make_unique<TScontrinoComanda>();
    posizionaTavolo(tavolo);
    FIntestazioneComanda = TIntestazioneComanda();
    FIntestazioneComanda.FIdTavolo = QString::number(tavolo);
    const QString posizione = tbTavoli[QStringLiteral("POSIZIONE")].asString();
    if (tavolo < -1)
        intestazioneAsporto(tavolo, codpre, posizione);
    else
        FIntestazioneComanda.FDescrizioneTavolo = posizione;
    filtraMovTav(tavolo);

    // A pay-at-table order already under way is told the table is open again.
    if (AziendaBool(QStringLiteral("R_QodeUp_Attivo"), false) && gestioneQodeUp) {
        Statement q(DBAzienda(), QStringLiteral("SELECT STATOQODEUP, ORDINEQODEUP FROM TAVOLI WHERE CODICE = :CODICE"),
                    &trTavoli());
        q.setParam(QStringLiteral("CODICE"), tavolo);
        q.execute();
        const QString ordine = Testo(q.field(1));
        if (Intero(q.field(0)) != 0 && !ordine.isEmpty())
            servizioEsterno("QodeUp", [&] { QodeUp_Webhook_UpdateOrder(ordine, Currency(), Currency(), Currency(), {}, false); });
    }
}

// An outside service's failure is logged and never fails the table operation.
void TdmRist::servizioEsterno(const char* servizio, const std::function<void()>& chiamata)
{
    try {
        chiamata();
    } catch (const Exception& e) {
        WriteLog(QStringLiteral("%1: %2").arg(QLatin1String(servizio), e.message()), true);
    }
}

// A table freed without "R_LiberaTavolo" keeps its reservation (LCORRENTE -1); taking it
// again ends that reservation here.
void TdmRist::chiudiPrenotazionePrecedente(int tavolo)
{
    if (tavolo < 0 || isTavoloContoImmed(tavolo) || PostazioneBool(QStringLiteral("R_LiberaTavolo"), true)
        || !AziendaBool(QStringLiteral("HR_Tablora_Attivo"), false))
        return;
    Statement st(DBAzienda(), QStringLiteral("SELECT LCORRENTE, IDPRZTLR FROM TAVOLI WHERE CODICE = :CODICE"), &trTavoli());
    st.setParam(QStringLiteral("CODICE"), tavolo);
    st.execute();
    if (st.field(0).isNull() || Intero(st.field(0)) != -1 || st.field(1).isNull() || Intero64(st.field(1)) == 0)
        return;
    const Variant idPrzTLR = st.field(1);
    UpdateReservationTLR(Intero64(idPrzTLR), 8); // a refusal is logged; the reservation ends here all the same
    eseguiSql(QStringLiteral("UPDATE PRZRIST SET DATAFINE = :ADESSO WHERE TIPO = 3 AND IDPRZTLR = :ID"),
              {{QStringLiteral("ADESSO"), Variant::fromDateTime(Now())}, {QStringLiteral("ID"), idPrzTLR}});
    Statement ext(DBAzienda(), QStringLiteral("SELECT EXTERNALID FROM TAVOLI WHERE CODICE = :CODICE"), &trTavoli());
    ext.setParam(QStringLiteral("CODICE"), tavolo);
    ext.execute();
    if (!Testo(ext.field(0)).isEmpty())
        servizioEsterno("TheFork", [&] { TheForkUpdateOrderStatus(Intero64(idPrzTLR), QStringLiteral("CLOSED"), QStringLiteral("STMOVTAV")); });
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET EXTERNALID = NULL, IDPRZTLR = NULL WHERE CODICE = :CODICE"),
              {{QStringLiteral("CODICE"), tavolo}});
}

void TdmRist::collegaPrenotazioneDovuta(int tavolo, bool caricaPrenotazioni, bool walkInTLR)
{
    const bool tablora = AziendaBool(QStringLiteral("HR_Tablora_Attivo"), false);
    const TDateTime adesso = Now();
    const double minuto = 1.0 / 1440.0;
    const TDateTime dal = tablora ? adesso + AziendaInt(QStringLiteral("R_PrenotazioneTavoliAnticipoSetCliente"), 20) * minuto
                                  : adesso;
    const TDateTime al = adesso + minuto / 60.0;

    Statement tav(DBAzienda(), QStringLiteral("SELECT IDPRZTLR FROM TAVOLI WHERE CODICE = :CODICE"), &trTavoli());
    tav.setParam(QStringLiteral("CODICE"), tavolo);
    tav.execute();
    const int64_t idTavolo = tav.field(0).isNull() ? 0 : Intero64(tav.field(0));
    const bool soloServizio = tablora && idTavolo != 0;

    Cursor cur(DBAzienda(),
               QStringLiteral("SELECT P.CODICE, P.CODCLI, P.PERSONE, P.ADULTI, P.RIDOTTI, P.IDPRZTLR, P.EXTERNALID, P.NOTE\n"
                              "FROM PRZRIST P JOIN PRZRISTTAV T ON T.CODPRE = P.CODICE AND T.TAVOLO = :TAVOLO\n"
                              "WHERE P.TIPO = 3 AND (P.TMPTAVOLO IS NULL OR P.TMPTAVOLO = 0 OR P.TMPTAVOLO = :TAVOLO)\n"
                              "  AND P.DATAINIZIO <= :DAL AND P.DATAFINE >= :AL\n"
                              "  AND (:SOLO = 0 OR P.IDPRZTLR = :IDPRZTLR)\n"
                              "ORDER BY P.DATAINIZIO, P.CODICE"),
               &trTavoli());
    cur.setParam(QStringLiteral("TAVOLO"), tavolo);
    cur.setParam(QStringLiteral("DAL"), Variant::fromDateTime(dal));
    cur.setParam(QStringLiteral("AL"), Variant::fromDateTime(al));
    cur.setParam(QStringLiteral("SOLO"), soloServizio ? 1 : 0);
    cur.setParam(QStringLiteral("IDPRZTLR"), idTavolo);
    cur.open();
    if (cur.eof()) {
        if (tablora && idTavolo == 0 && walkInTLR)
            registraWalkIn(tavolo);
        return;
    }
    const int codice = Intero(cur.field(0));
    const Variant codcli = cur.field(1);
    const int persone = Intero(cur.field(2));
    const int adulti = Intero(cur.field(3));
    const int ridotti = Intero(cur.field(4));
    const Variant idPrz = cur.field(5);
    const Variant externalId = cur.field(6);
    cur.close();

    // The table's own values win; the booking fills only what is empty.
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET\n"
                             "  IDCLIENTE = CASE WHEN IDCLIENTE IS NULL OR IDCLIENTE = 0 THEN :CODCLI ELSE IDCLIENTE END,\n"
                             "  IDPRZTLR = CASE WHEN IDPRZTLR IS NULL OR IDPRZTLR = 0 THEN :IDPRZTLR ELSE IDPRZTLR END,\n"
                             "  EXTERNALID = CASE WHEN COALESCE(EXTERNALID, '') = '' THEN :EXTERNALID ELSE EXTERNALID END\n"
                             "WHERE CODICE = :CODICE"),
              {{QStringLiteral("CODCLI"), codcli.isNull() || codcli.toInt() == 0 ? Variant::null() : codcli},
               {QStringLiteral("IDPRZTLR"), idPrz.isNull() || idPrz.toInt64() == 0 ? Variant::null() : idPrz},
               {QStringLiteral("EXTERNALID"), Testo(externalId).isEmpty() ? Variant::null() : externalId},
               {QStringLiteral("CODICE"), tavolo}});

    Statement dopo(DBAzienda(), QStringLiteral("SELECT IDPRZTLR, EXTERNALID, LCORRENTE,\n"
                                               "  (SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = :CODICE)\n"
                                               "FROM TAVOLI WHERE CODICE = :CODICE"),
                   &trTavoli());
    dopo.setParam(QStringLiteral("CODICE"), tavolo);
    dopo.execute();
    const int64_t idPrzTLR = dopo.field(0).isNull() ? 0 : Intero64(dopo.field(0));
    const QString extId = Testo(dopo.field(1));
    const int lcorrente = Intero(dopo.field(2));
    if (idPrzTLR == 0 || Intero(dopo.field(3)) > 0 || !caricaPrenotazioni)
        return;

    const TDateTime ora = Now();
    if (persone > 0 && !AziendaBool(QStringLiteral("HR_Tablora_DisabilitaCopertiAuto"), false)) {
        const int coperto = copertoDiOra(ora);
        const int ridotto = PostazioneInt(QStringLiteral("HR_Tablora_CopertoRidotto"), 0);
        // A full cover always costs what the general cover dish costs in the table's list.
        const Currency prezzoPieno = prezzoPiatto(PostazioneInt(QStringLiteral("R_CodCoperto"), 0), lcorrente);
        auto descrizione = [&](int piatto, const QString& def) {
            Statement st(DBAzienda(), QStringLiteral("SELECT DESCRIZIONE FROM PIATTI WHERE CODICE = :CODICE"), &trTavoli());
            st.setParam(QStringLiteral("CODICE"), piatto);
            st.execute();
            const QString d = st.hasRow() ? Testo(st.field(0)) : QString();
            return d.isEmpty() ? def : d;
        };
        if (ridotti > 0 && adulti > 0 && adulti + ridotti == persone && coperto > 0 && ridotto > 0) {
            aggiungiRigaApertura(tavolo, ridotto, ridotti, prezzoPiatto(ridotto, lcorrente),
                                 descrizione(ridotto, QStringLiteral("Coperto Ridotto")), ora, idPrzTLR, extId);
            aggiungiRigaApertura(tavolo, coperto, adulti, prezzoPieno, descrizione(coperto, QStringLiteral("Coperto")), ora,
                                 idPrzTLR, extId);
        } else if (coperto > 0) {
            aggiungiRigaApertura(tavolo, coperto, persone, prezzoPieno, descrizione(coperto, QStringLiteral("Coperto")), ora,
                                 idPrzTLR, extId);
        }
    }
    Cursor piatti(DBAzienda(),
                  QStringLiteral("SELECT PIATTO, DESCRIZIONE, QUANT, PREZZO FROM PRZRISTMOV WHERE CODPRE = :CODPRE ORDER BY ID"),
                  &trTavoli());
    piatti.setParam(QStringLiteral("CODPRE"), codice);
    struct Riga
    {
        int piatto;
        QString descrizione;
        double quant;
        Currency prezzo;
    };
    std::vector<Riga> righe;
    for (piatti.open(); !piatti.eof(); piatti.next())
        righe.push_back({Intero(piatti.field(0)), Testo(piatti.field(1)), Reale(piatti.field(2)), Importo(piatti.field(3))});
    piatti.close();
    for (const Riga& r : righe)
        aggiungiRigaApertura(tavolo, r.piatto, r.quant, r.prezzo, r.descrizione, ora, idPrzTLR, extId);

    const bool postate = SQLCountConn(DBAzienda(), QStringLiteral("MOVTAV"), QStringLiteral("TAVOLO = %1").arg(tavolo)) > 0;
    if (tablora && postate) {
        UpdateReservationTLR(idPrzTLR, 5); // seated; a refusal is logged
        if (!extId.isEmpty())
            servizioEsterno("TheFork", [&] { TheForkOpenOrder(idPrzTLR, extId); });
    }
}

// A walk-in at a table of the booking service: registered there with the table's seats and
// note, its resources the table and the tables joined to it; the id it hands back (0 when
// it registered nothing) is kept on the table.
void TdmRist::registraWalkIn(int tavolo)
{
    Statement t(DBAzienda(),
                QStringLiteral("SELECT POSIZIONE, POSTI, NOTEMAPPA, TAVTEMP, NO_EXPORT_KIOSKRA, TAVPRINCCONTOSEP\n"
                               "FROM TAVOLI WHERE CODICE = :CODICE"),
                &trTavoli());
    t.setParam(QStringLiteral("CODICE"), tavolo);
    t.execute();
    if (Testo(t.field(3)) == u"S" || Testo(t.field(4)) == u"S" || !t.field(5).isNull())
        return;
    int64_t id = 0;
    ClientPostReservationTLR(Intero(t.field(1)), Testo(t.field(2)), posizioniTavoloUnito(tavolo), id);
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET IDPRZTLR = :ID WHERE CODICE = :CODICE"),
              {{QStringLiteral("ID"), id == 0 ? Variant::null() : Variant(id)}, {QStringLiteral("CODICE"), tavolo}});
}

void TdmRist::intestazioneAsporto(int tavolo, int codpre, const QString& posizione)
{
    TIntestazioneComanda& h = FIntestazioneComanda;
    Cursor cur(DBAzienda(),
               QStringLiteral("SELECT P.CODICE, P.TIPO, P.DATAFINE, P.NOTE, P.TOTPIATTI, P.INDIRIZZO, P.CITTA, P.CAP,\n"
                              "  P.KSQORDERID, C.COGNOME, C.NOME, C.INDIRIZZO, C.CITTA, C.CAP, C.PROVINCIA, C.TELEFONO,\n"
                              "  C.CELLULARE\n"
                              "FROM PRZRIST P LEFT JOIN CLIENTI C ON C.CODICE = P.CODCLI\n"
                              "WHERE (:CODPRE <> 0 AND P.CODICE = :CODPRE) OR (:CODPRE = 0 AND P.TMPTAVOLO = :TAVOLO)"),
               &trTavoli());
    cur.setParam(QStringLiteral("CODPRE"), codpre);
    cur.setParam(QStringLiteral("TAVOLO"), tavolo);
    cur.open();
    if (cur.eof()) {
        h.FDescrizioneTavolo = posizione;
        return;
    }
    const int tipo = Intero(cur.field(1));
    QString prefisso;
    switch (tipo) {
    case tpRitiro: prefisso = QStringLiteral("(P)  "); break;
    case tpConsegna: prefisso = QStringLiteral("(D)  "); break;
    case tpPassante: prefisso = QStringLiteral("(I)  "); break;
    case tpListaAttesa: prefisso = QStringLiteral("(A)  "); break;
    default: break;
    }
    const QString crlf = QStringLiteral("\r\n");
    const QString nome = (prefisso + Testo(cur.field(9)) + u' ' + Testo(cur.field(10))).trimmed();
    const QString telefoni = Testo(cur.field(15)) + QStringLiteral("   ") + Testo(cur.field(16)) + crlf;
    const QString propInd = Testo(cur.field(5)), propCitta = Testo(cur.field(6)), propCap = Testo(cur.field(7));
    if (propInd.isEmpty() && propCitta.isEmpty()) {
        const QString ind = Testo(cur.field(11)), citta = Testo(cur.field(12)), cap = Testo(cur.field(13)),
                      prov = Testo(cur.field(14));
        h.FDescrizioneTavolo = nome + crlf + ind + crlf + cap + QStringLiteral("  ") + citta + QStringLiteral("  ") + prov + crlf
                               + telefoni;
        h.FIndirizzo = ind + u' ' + cap + QStringLiteral("  ") + citta + QStringLiteral("  ") + prov;
    } else {
        h.FDescrizioneTavolo = nome + crlf + propInd + crlf + propCap + QStringLiteral("  ") + propCitta + QStringLiteral("  ")
                               + crlf + telefoni;
        h.FIndirizzo = propInd + u' ' + propCap + QStringLiteral("  ") + propCitta;
    }
    h.FDataOraAsporto = cur.field(2).isNull() ? 0 : cur.field(2).toDateTime();
    h.FNoteAsporto = Testo(cur.field(3));
    h.FCodiceAsporto = Intero(cur.field(0));
    h.FTipoAsporto = tipo;
    h.FKSQOrderId = cur.field(8).isNull() ? 0 : Intero(cur.field(8));
    h.FQuantitaTotale = QString::number(Intero(cur.field(4)));
    h.FNominativo = (Testo(cur.field(9)) + u' ' + Testo(cur.field(10))).trimmed();
    h.FTelefono = Testo(cur.field(15));
    h.FCellulare = Testo(cur.field(16));
    h.FPager = 0;
    if (AziendaBool(QStringLiteral("R_AsportoNumPager"), false)) {
        QString nota;
        int pager = 0;
        if (SeparaNotaPager(h.FNoteAsporto, nota, pager)) {
            h.FNoteAsporto = nota;
            h.FPager = pager;
        }
    }
}

} // namespace variz
