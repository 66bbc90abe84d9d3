// The checks and locks every table and booking operation starts with, freeing and unlocking,
// and the kitchen names of a dish.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_valori.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/settings/params/nomepostazione.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QSet>
#include <QThread>
#include <functional>
#include <set>

namespace variz {

using namespace rist;

namespace {

// A failing forced unlock of an immediate-bill table is tried again this often, 100 ms apart;
// a lock another session is writing this very moment is awaited as long.
constexpr int kTentativi = 51;
constexpr int kAttesaMs = 100;

const QString kLockedBy = QStringLiteral("LOCKEDBY");

} // namespace

Transaction& TdmRist::trTavoli()
{
    return tbTavoli.transaction();
}

void TdmRist::eseguiSql(const QString& sql, const std::vector<std::pair<QString, Variant>>& params)
{
    Statement st(DBAzienda(), sql, &trTavoli());
    for (const auto& [name, value] : params)
        st.setParam(name, value);
    st.execute();
}

QString TdmRist::utenteBlocco() const
{
    QString nome = FNomeUtente;
    if (nome.isEmpty() && Parametri())
        nome = Parametri()->Context().utente;
    if (nome.isEmpty())
        nome = FDBAzienda->userName();
    return nome.left(12);
}

QString TdmRist::proprietarioBlocco() const
{
    return LockOwnerText(NomePostazione(), FDBAzienda->attachmentId());
}

void TdmRist::apriSeChiuso(DataSet& ds)
{
    if (!ds.isOpen())
        ds.open();
}

void TdmRist::posizionaTavolo(int tavolo)
{
    apriSeChiuso(tbTavoli);
    tbTavoli.refresh();
    tbTavoli.locate(QStringLiteral("CODICE"), {Variant(tavolo)});
}

void TdmRist::filtraMovTav(int tavolo)
{
    // The condition carries a table code only.
    tbMovTav.close();
    tbMovTav.setCondition(QStringLiteral("TAVOLO = %1").arg(tavolo));
    tbMovTav.open();
}

void TdmRist::filtraMovPrenotaz(int codpre)
{
    tbPrzRistMov.close();
    tbPrzRistMov.setCondition(QStringLiteral("CODPRE = %1").arg(codpre));
    tbPrzRistMov.open();
}

bool TdmRist::isTavoloContoImmed(int tavolo) const
{
    return tavolo == PostazioneTavolo(QStringLiteral("R_TavContoImmed"))
           || tavolo == PostazioneTavolo(QStringLiteral("R_TavContoImmed2"));
}

void TdmRist::verifica_tavolo_aperto()
{
    const int codice = tbTavoli.isOpen() && !tbTavoli.isEmpty() ? tbTavoli[QStringLiteral("CODICE")].asInteger() : -1;
    if (!tbTavoli.isOpen() || tbTavoli.isEmpty() || tbTavoli[kLockedBy].isNull())
        throw Exception(QStringLiteral("Il tavolo %1 (tbTavoliCodice: %2) non è aperto").arg(FTavoloCorrente).arg(codice));
}

void TdmRist::verifica_nessun_tavolo_aperto()
{
    if (FTavoloCorrente != -1)
        throw Exception(QStringLiteral("Impossibile eseguire l'operazione, il tavolo %1 è aperto").arg(FTavoloCorrente));
}

void TdmRist::verifica_prenotazione_aperta()
{
    if (!tbPrzRist.isOpen() || tbPrzRist.isEmpty() || tbPrzRist[kLockedBy].isNull())
        throw Exception(QStringLiteral("La prenotazione %1 non è aperta").arg(FPrenotazCorrente));
}

void TdmRist::verifica_prenotazione_libera(int codpre)
{
    if (codpre == 0)
        return;
    apriSeChiuso(tbPrzRist);
    tbPrzRist.refresh();
    if (!tbPrzRist.locate(QStringLiteral("CODICE"), {Variant(codpre)}))
        throw Exception(QStringLiteral("Prenotazione %1 non trovata").arg(codpre));
    if (!tbPrzRist[kLockedBy].isNull())
        throw Exception(QStringLiteral("La prenotazione %1 è aperta da %2").arg(codpre).arg(tbPrzRist[kLockedBy].asString()));
}

void TdmRist::verifica_tavolo_libero(int& tavolo, bool principale)
{
    apriSeChiuso(tbTavoli);
    tbTavoli.refresh();
    // Joins are one level deep; a chain that comes back to a table already seen stops there.
    std::set<int> visti;
    for (;;) {
        if (!tbTavoli.locate(QStringLiteral("CODICE"), {Variant(tavolo)}))
            throw Exception(QStringLiteral("Il tavolo %1 non esiste").arg(tavolo));
        visti.insert(tavolo);
        const Field& princ = tbTavoli[QStringLiteral("TAVPRINC")];
        if (!principale || princ.isNull() || visti.count(princ.asInteger()))
            break;
        tavolo = princ.asInteger();
    }
    const QString reply = tbTavoli[QStringLiteral("REPLY_QRCODE")].asString();
    if (!tbTavoli[QStringLiteral("REPLY_QRCODE")].isNull() && !reply.isEmpty())
        throw Exception(QStringLiteral("Il tavolo %1 è in attesa di pagamento Reply (QRCode: %2)").arg(tavolo).arg(reply));

    if (PostazioneBool(QStringLiteral("R_ContoImmedAuto"), false) && isTavoloContoImmed(tavolo)
        && !tbTavoli[kLockedBy].isNull()) {
        for (int tentativo = 1;; ++tentativo) {
            try {
                sblocca_tavolo(tavolo);
                break;
            } catch (const Exception&) {
                if (tentativo >= kTentativi)
                    throw;
                QThread::msleep(kAttesaMs);
            }
        }
        posizionaTavolo(tavolo);
    }
    if (tbTavoli[kLockedBy].isNull())
        return;

    QString cameriere;
    const Variant ccorrente = tbTavoli[QStringLiteral("CCORRENTE")].value();
    if (!ccorrente.isNullOrUnassigned()) {
        Statement st(DBAzienda(), QStringLiteral("SELECT NOMINATIVO FROM ANAGRAF WHERE ID = :ID"), &trTavoli());
        st.setParam(QStringLiteral("ID"), ccorrente);
        st.execute();
        if (st.hasRow() && !st.field(0).isNull())
            cameriere = Testo(st.field(0));
    }
    if (FBeautyMode)
        throw Exception(QStringLiteral("Attenzione: chiudere ZentroTouch per procedere al nuovo conto."));
    throw Exception(QStringLiteral("Il tavolo %1 (%2) è aperto da %3(%4)")
                        .arg(tavolo)
                        .arg(tbTavoli[QStringLiteral("POSIZIONE")].asString(), cameriere,
                             tbTavoli[kLockedBy].asString()));
}

// The check and the lock are one: the row is taken only while nobody holds it, decided by the
// rows the UPDATE changed. A holder whose work is not committed yet is awaited a little; once
// it commits the check refuses with its name, and if it rolls back the table is taken.
void TdmRist::bloccaTavolo(int& tavolo)
{
    bloccaRiga(QStringLiteral("TAVOLI"), [&] { verifica_tavolo_libero(tavolo, true); return tavolo; },
               QStringLiteral("Il tavolo %1 è in apertura su un'altra postazione"));
    // The module's row shows the lock just taken: the operations on the open table check it.
    tbTavoli.refresh();
    tbTavoli.locate(QStringLiteral("CODICE"), {Variant(tavolo)});
}

void TdmRist::bloccaPrenotazione(int codpre)
{
    bloccaRiga(QStringLiteral("PRZRIST"), [&] { verifica_prenotazione_libera(codpre); return codpre; },
               QStringLiteral("La prenotazione %1 è in apertura su un'altra postazione"));
}

void TdmRist::bloccaRiga(const QString& tabella, const std::function<int()>& verificaLibera,
                         const QString& inApertura)
{
    for (int tentativo = 1;; ++tentativo) {
        const int codice = verificaLibera();
        try {
            Statement st(DBAzienda(),
                         QStringLiteral("UPDATE %1 SET LOCKEDBY = :UTENTE, LOCKOWNER = :PROPRIETARIO\n"
                                        "WHERE CODICE = :CODICE AND LOCKEDBY IS NULL")
                             .arg(tabella),
                         &trTavoli());
            st.setParam(QStringLiteral("UTENTE"), utenteBlocco());
            st.setParam(QStringLiteral("PROPRIETARIO"), proprietarioBlocco());
            st.setParam(QStringLiteral("CODICE"), codice);
            st.execute();
            if (st.rowsAffected() == 1)
                return;
        } catch (const EDatabaseError& e) {
            if (!e.isLockConflict() || tentativo >= kTentativi)
                throw;
        }
        if (tentativo >= kTentativi)
            throw Exception(inApertura.arg(codice));
        QThread::msleep(kAttesaMs);
    }
}

void TdmRist::CheckMovTav()
{
    Statement st(DBAzienda(), QStringLiteral("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = :TAVOLO"), &trTavoli());
    st.setParam(QStringLiteral("TAVOLO"), FTavoloCorrente);
    st.execute();
    if (Intero(st.field(0)) > 0)
        FScontrinoComanda->FComModificata = true;
}

TScontrinoComanda& TdmRist::ScontrinoComanda() const
{
    return *FScontrinoComanda;
}

void TdmRist::collega_piatti_a_categorie(bool collega)
{
    const bool aperto = tbPiatti.isOpen();
    tbPiatti.close();
    if (collega) {
        tbPiatti.setIndexFieldNames(QStringLiteral("CATEGORIA"));
        tbPiatti.setMasterLink(&tbCPiatti, QStringLiteral("CODICE"), QStringLiteral("CATEGORIA"));
    } else {
        tbPiatti.setIndexFieldNames({});
        tbPiatti.setMasterLink(nullptr, {}, {});
    }
    if (aperto)
        tbPiatti.open();
}

QString TdmRist::DescrizioneComanda(int piatto, const QString& descrizione)
{
    Statement st(DBAzienda(), QStringLiteral("SELECT DESCRIZIONE, DESCBREVE, DESCRIZIONECOMANDA FROM PIATTI WHERE CODICE = :CODICE"),
                 &trTavoli());
    st.setParam(QStringLiteral("CODICE"), piatto);
    st.execute();
    if (!st.hasRow())
        return descrizione;
    const QString desc = Testo(st.field(0));
    const QString breve = st.field(1).isNull() ? QString() : Testo(st.field(1));
    const QString comanda = st.field(2).isNull() ? QString() : Testo(st.field(2));
    if (descrizione != desc && descrizione != breve && descrizione != comanda)
        return descrizione;
    return comanda.isEmpty() ? desc : comanda;
}

QString TdmRist::DescrizioneLinguaComanda(int piatto)
{
    const int lingua = AziendaInt(QStringLiteral("R_LinguaAggComande"), 0);
    if (lingua <= 0 || lingua > 8)
        return {};
    // The column name is built from a number of 1 to 8 only.
    Statement st(DBAzienda(), QStringLiteral("SELECT LINGUA%1 FROM PIATTI WHERE CODICE = :CODICE").arg(lingua), &trTavoli());
    st.setParam(QStringLiteral("CODICE"), piatto);
    st.execute();
    if (!st.hasRow() || st.field(0).isNull())
        return {};
    const QString nome = Testo(st.field(0)).trimmed();
    return nome.isEmpty() ? QString() : QStringLiteral(" - ") + Testo(st.field(0));
}

void TdmRist::libera_tavolo()
{
    const QString pagatiQR = QStringLiteral("DELETE FROM LINEEPAGATEQODEUP WHERE CODICETAVOLO = :TAVOLO");
    const QString pagamentiQR = QStringLiteral("DELETE FROM PAGAMENTIQODEUP WHERE CODICETAVOLO = :TAVOLO");
    const QString coupon = QStringLiteral("DELETE FROM COUPONPENDENTI WHERE CODICETAVOLO = :TAVOLO");
    const bool qodeUp = AziendaBool(QStringLiteral("R_QodeUp_Attivo"), false);
    const std::vector<std::pair<QString, Variant>> corrente{{QStringLiteral("TAVOLO"), FTavoloCorrente}};

    if (FTavoloCorrente < -1) {
        // A take-away or delivery table goes with its order.
        eseguiSql(QStringLiteral("DELETE FROM PRZRIST WHERE TMPTAVOLO = :TAVOLO"), corrente);
        if (qodeUp) {
            eseguiSql(pagatiQR, corrente);
            eseguiSql(pagamentiQR, corrente);
        }
        eseguiSql(coupon, corrente);
        eseguiSql(QStringLiteral("DELETE FROM TAVOLI WHERE CODICE = :TAVOLO"), corrente);
        FTavoloCorrente = -1;
        if (tbTavoli.isOpen())
            tbTavoli.refresh();
        return;
    }

    if (!tbTavoli.isOpen() || tbTavoli.isEmpty())
        return;
    const int codice = tbTavoli[QStringLiteral("CODICE")].asInteger();
    Cursor cur(DBAzienda(), QStringLiteral("SELECT LCORRENTE, TAVTEMP FROM TAVOLI WHERE CODICE = :CODICE"), &trTavoli());
    cur.setParam(QStringLiteral("CODICE"), codice);
    cur.open();
    if (cur.eof())
        return;
    Variant lcorrente = cur.field(0);
    const bool tavTemp = Testo(cur.field(1)) == u"S";
    cur.close();

    // Freeing without "R_LiberaTavolo" first marks the table (-1: bill closed, party maybe
    // still seated); the next freeing clears the mark.
    const bool liberaSubito = PostazioneBool(QStringLiteral("R_LiberaTavolo"), true);
    if (liberaSubito || tavTemp || (!lcorrente.isNull() && lcorrente.toInt() == -1))
        lcorrente = Variant::null();
    else if (!lcorrente.isNull())
        lcorrente = Variant(-1);
    const bool tieniPrenotazione = AziendaBool(QStringLiteral("HR_Tablora_Attivo"), false) && !liberaSubito
                                   && !lcorrente.isNull();

    eseguiSql(QStringLiteral(
                  "UPDATE TAVOLI SET ORAOCCUPAZ = NULL, CCORRENTE = NULL, LCORRENTE = :LCORRENTE, TOTCONTO = NULL,\n"
                  "  PROGR = NULL, IDPRENOTAZ = NULL, IDCARD = NULL, IDCLIENTE = NULL, IDAGENZIA = NULL,\n"
                  "  REPLY_QRCODE = NULL, IDMOTIVAZIONESCONTO = NULL, ORDERSOURCE = NULL, FILESCONTRINO = NULL,\n"
                  "  POSTAZIONE = NULL, ORDINEQODEUP = NULL, SESSIONUNIQUEID = NULL, IDCONTOSEP = NULL,\n"
                  "  STATO = 0, STATOQODEUP = 0, SCONTOCORRENTE = 0, SCONTOPERCCORRENTE = 0,\n"
                  "  SERVIZIOCORRENTE = 0, SERVIZIOPERCCORRENTE = 0, ARROTONDAMENTOCORRENTE = 0, NOTEMAPPA = '',\n"
                  "  IDPRZTLR = CASE WHEN :TIENI = 1 THEN IDPRZTLR END,\n"
                  "  EXTERNALID = CASE WHEN :TIENI = 1 THEN EXTERNALID END\n"
                  "WHERE CODICE = :CODICE"),
              {{QStringLiteral("LCORRENTE"), lcorrente},
               {QStringLiteral("TIENI"), tieniPrenotazione ? 1 : 0},
               {QStringLiteral("CODICE"), codice}});
    if (qodeUp) {
        eseguiSql(pagatiQR, corrente);
        eseguiSql(pagamentiQR, corrente);
    }
    eseguiSql(coupon, corrente);
    posizionaTavolo(codice);
}

void TdmRist::LiberaTavolo(int tavolo)
{
    posizionaTavolo(tavolo);
    if (tbTavoli.isEmpty() || tbTavoli[QStringLiteral("CODICE")].asInteger() != tavolo)
        throw Exception(QStringLiteral("Il tavolo %1 non esiste").arg(tavolo));
    const int corrente = FTavoloCorrente;
    FTavoloCorrente = tavolo;
    try {
        libera_tavolo();
    } catch (...) {
        FTavoloCorrente = corrente;
        throw;
    }
    // A temporary table is gone with its order; any other stays as it was in the module.
    FTavoloCorrente = corrente == tavolo && tavolo < -1 ? -1 : corrente;
}

void TdmRist::sblocca_tavolo(int tavolo)
{
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = NULL, LOCKOWNER = NULL, TAVPRINC = NULL WHERE CODICE = :TAVOLO"),
              {{QStringLiteral("TAVOLO"), tavolo}});
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET TAVPRINC = NULL WHERE TAVPRINC = :TAVOLO"), {{QStringLiteral("TAVOLO"), tavolo}});
}

void TdmRist::sblocca_tavoli()
{
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = NULL, LOCKOWNER = NULL"));
    eseguiSql(QStringLiteral("UPDATE PRZRIST SET LOCKEDBY = NULL, LOCKOWNER = NULL"));
}

int TdmRist::RilasciaBlocchiSessioniTerminate(Connection& conn, const QString& postazione)
{
    const QString tabelle[] = {QStringLiteral("TAVOLI"), QStringLiteral("PRZRIST")};
    QStringList proprietari;
    {
        Transaction lettura(conn);
        lettura.start();
        for (const QString& t : tabelle) {
            // Table names are the program's own.
            Cursor cur(conn, QStringLiteral("SELECT DISTINCT LOCKOWNER FROM %1 WHERE LOCKOWNER STARTING WITH :PREFISSO").arg(t),
                       &lettura);
            cur.setParam(QStringLiteral("PREFISSO"), postazione + u'|');
            for (cur.open(); !cur.eof(); cur.next())
                if (!proprietari.contains(Testo(cur.field(0))))
                    proprietari << Testo(cur.field(0));
        }
        lettura.commit();
    }
    // Only owners of this workstation whose attachment has ended; when the attachments
    // cannot be read completely nothing is freed.
    const QStringList finiti = EndedLockOwners(conn, proprietari, false);
    if (finiti.isEmpty())
        return 0;
    Transaction tr(conn);
    tr.start();
    int liberati = 0;
    try {
        for (const QString& t : tabelle) {
            Statement st(conn, QStringLiteral("UPDATE %1 SET LOCKEDBY = NULL, LOCKOWNER = NULL WHERE LOCKOWNER = :PROPRIETARIO").arg(t),
                         &tr);
            for (const QString& p : finiti) {
                st.setParam(QStringLiteral("PROPRIETARIO"), p);
                st.execute();
                liberati += int(st.rowsAffected());
            }
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return liberati;
}

} // namespace variz
