// Moving a dish (or part of it) and moving a whole table. Each runs in one transaction; the
// kitchen monitors hear of the move once it has committed.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "common/services/dbutils.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/clients.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QUuid>
#include <algorithm>
#include <set>

namespace variz {

using namespace comande;

namespace {

using Riga = QMap<QString, Variant>;

const QString kTavoloCameriere = QStringLiteral(
    "SELECT t.POSIZIONE, t.NOTEMAPPA, t.AVANZSEQ, t.SESSIONUNIQUEID, a.NOMINATIVO FROM TAVOLI t "
    "LEFT JOIN ANAGRAF a ON a.ID = t.CCORRENTE "
    "WHERE (((a.TIPOCONTO = 'D') AND (a.CAMERIERE = 'S')) OR (a.TIPOCONTO = 'C')) AND t.CODICE = :T");

// The columns a partial move copies onto the new line.
const QStringList kColonneCopia = {
    QStringLiteral("PIATTO"), QStringLiteral("PREZZO"), QStringLiteral("DESCRIZIONE"), QStringLiteral("TIPOSTAMPA"),
    QStringLiteral("NONSTAMPARE"), QStringLiteral("DESTINAZ1"), QStringLiteral("DESTINAZ2"), QStringLiteral("DESTINAZ3"),
    QStringLiteral("DESTINAZ4"), QStringLiteral("DESTINAZ5"), QStringLiteral("DESTINAZ6"), QStringLiteral("UNMIS"),
    QStringLiteral("MOVCARD"), QStringLiteral("TCODE"), QStringLiteral("IDMOVMENU"), QStringLiteral("IDPOOLMENU"),
    QStringLiteral("IDALIQUOTAIVA"), QStringLiteral("IDPRENOTBEAUTY"), QStringLiteral("IDPIATTOMIX"),
    QStringLiteral("IMGDATA"), QStringLiteral("DATAORACOMANDA"), QStringLiteral("IDCAMERIERE"),
    QStringLiteral("ORIGINEOMAGGIO")};

QString conMarcatori(QString s)
{
    return s.replace(QStringLiteral("\r\n"), kLineBreakMarker);
}

QString variazioneTesto(double quant, const QString& descr)
{
    return QStringLiteral("\r\n  %1 %2 ").arg(QString(QChar(quant < 0 ? u'-' : u'+')), descr);
}

} // namespace

// Each order on its own: a monitor that fails is told and the next order still goes.
void TdmRist::inviaOrdiniDopoCommit(const TOrderList& ordini)
{
    if (ordini.empty() || !FKitchenMonitorManager)
        return;
    DopoCommit([this, ordini] {
        for (const TOrderPtr& o : ordini) {
            try {
                FKitchenMonitorManager->SendNewOrder(*o);
            } catch (const Exception& e) {
                avvisaErroreKitchenMonitor(e.message());
            }
        }
    });
}

// ---- moving a dish ----

void TdmRist::sposta_piatto(int idMovTav, int nDestTav, int nDestSeq, double dQuantDaSpostare, bool inviaMessaggi,
                            bool bSpostaSuRifConto, const QString& sRifConto)
{
    // The module's own table stays its table: opening a free target here must not replace it.
    const int tavoloModulo = FTavoloCorrente;
    auto scontrino = std::move(FScontrinoComanda);
    const TIntestazioneComanda intestazione = FIntestazioneComanda;
    auto ripristina = [&] {
        FTavoloCorrente = tavoloModulo;
        FScontrinoComanda = scontrino ? std::move(scontrino) : std::make_unique<TScontrinoComanda>();
        FIntestazioneComanda = intestazione;
        if (tavoloModulo != -1)
            filtraMovTav(tavoloModulo);
        if (tbTavoli.isOpen())
            posizionaTavolo(tavoloModulo);
    };
    FScontrinoComanda = std::make_unique<TScontrinoComanda>();
    try {
        TTransazioneRist tx(*this);
        spostaPiattoInTransazione(idMovTav, nDestTav, nDestSeq, dQuantDaSpostare, inviaMessaggi, bSpostaSuRifConto,
                                  sRifConto);
        FTavoloCorrente = tavoloModulo;
        tx.commit();
    } catch (...) {
        ripristina();
        throw;
    }
    ripristina();
}

void TdmRist::spostaPiattoInTransazione(int idMovTav, int nDestTav, int nDestSeq, double dQuantDaSpostare,
                                        bool inviaMessaggi, bool bSpostaSuRifConto, const QString& sRifConto)
{
    const Riga m = riga(QStringLiteral("SELECT m.PIATTO, m.TAVOLO, m.DESCRIZIONE, m.QUANT, m.DESTINAZ1, m.DESTINAZ2, "
                                       "m.DESTINAZ3, m.DESTINAZ4, m.DESTINAZ5, m.DESTINAZ6, m.NOTE, a.NOMINATIVO "
                                       "FROM MOVTAV m LEFT JOIN TAVOLI t ON t.CODICE = m.TAVOLO "
                                       "LEFT JOIN ANAGRAF a ON a.ID = t.CCORRENTE WHERE m.ID = :I"),
                        {{"I", idMovTav}});
    if (m.isEmpty())
        throw Exception(QStringLiteral("La riga %1 non esiste").arg(idMovTav));
    const int piatto = IntOf(m.value("PIATTO"));
    const int origine = IntOf(m.value("TAVOLO"));
    const QString descr = StrOf(m.value("DESCRIZIONE"));
    const double quant = DblOf(m.value("QUANT"));
    const QString nota = StrOf(m.value("NOTE"));
    std::vector<int> destinazioni;
    for (int i = 1; i <= 6; ++i)
        if (const int d = IntOf(m.value(QStringLiteral("DESTINAZ%1").arg(i))); d != 0)
            destinazioni.push_back(d);

    // Kitchen monitors of the line, and the global monitors besides.
    std::vector<int> monitorRiga, monitorGlobali;
    for (int d : destinazioni)
        if (DestinazioneComande(d).TipoDispositivo == kTipoKitchenMonitor) {
            monitorRiga = destinazioni;
            std::sort(monitorRiga.begin(), monitorRiga.end());
            monitorRiga.erase(std::unique(monitorRiga.begin(), monitorRiga.end()), monitorRiga.end());
            break;
        }
    for (int d : codiciDestinazioni()) {
        const TDestinazioneComande dc = DestinazioneComande(d);
        if (dc.TipoDispositivo == kTipoKitchenMonitor && dc.Globale
            && std::find(monitorRiga.begin(), monitorRiga.end(), d) == monitorRiga.end()
            && std::find(monitorGlobali.begin(), monitorGlobali.end(), d) == monitorGlobali.end())
            monitorGlobali.push_back(d);
    }

    const Riga src = riga(kTavoloCameriere, {{"T", origine}});

    // A free target table is opened (and unlocked at the end).
    int destinazione = nDestTav;
    const Riga dt = riga(QStringLiteral("SELECT ORAOCCUPAZ, IDCAMERIERE, LISTINO FROM TAVOLI WHERE CODICE = :T"),
                         {{"T", destinazione}});
    if (dt.isEmpty())
        throw Exception(QStringLiteral("Il tavolo %1 non esiste").arg(destinazione));
    bool aperto = false;
    if (dt.value("ORAOCCUPAZ").isNullOrUnassigned()) {
        FTavoloCorrente = -1;
        apri_tavolo(destinazione, IntOf(dt.value("IDCAMERIERE")), IntOf(dt.value("LISTINO")), 0, false, true, {});
        aperto = true;
    }
    const Riga dst = riga(kTavoloCameriere, {{"T", destinazione}});

    // The rows.
    if (dQuantDaSpostare == -1 || dQuantDaSpostare == quant) {
        ExecSQLConn(DBAzienda(),
                    bSpostaSuRifConto
                        ? QStringLiteral("UPDATE MOVTAV SET TAVOLO = :D, SEQ = :S, IDCONTOSEP = :R "
                                         "WHERE ID = :I OR IDMOVCOLLEG = :I OR IDMOVMENU = :I")
                        : QStringLiteral("UPDATE MOVTAV SET TAVOLO = :D, SEQ = :S WHERE ID = :I OR IDMOVCOLLEG = :I OR IDMOVMENU = :I"),
                    bSpostaSuRifConto ? SqlParamMap{{"D", destinazione}, {"S", nDestSeq}, {"R", sRifConto}, {"I", idMovTav}}
                                      : SqlParamMap{{"D", destinazione}, {"S", nDestSeq}, {"I", idMovTav}},
                    0);
    } else {
        int nuovoId = 0;
        for (const Riga& r : righe(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I OR IDMOVCOLLEG = :I ORDER BY ID"),
                                   {{"I", idMovTav}})) {
            QMap<QString, Variant> v;
            const int id = int(GenId(DBAzienda(), QStringLiteral("MOVTAV_ID_GEN")));
            const bool principale = IntOf(r.value("ID")) == idMovTav;
            if (principale)
                nuovoId = id;
            for (const QString& c : kColonneCopia)
                v.insert(c, r.value(c).isNullOrUnassigned() ? Variant::null() : r.value(c));
            v.insert(QStringLiteral("ID"), id);
            v.insert(QStringLiteral("TAVOLO"), destinazione);
            v.insert(QStringLiteral("QUANT"), dQuantDaSpostare);
            v.insert(QStringLiteral("SEQ"), nDestSeq);
            v.insert(QStringLiteral("IDMOVCOLLEG"), principale ? Variant::null() : Variant(nuovoId));
            v.insert(QStringLiteral("IDCONTOSEP"), bSpostaSuRifConto ? Variant(sRifConto) : Variant::null());
            inserisci(DBAzienda(), QStringLiteral("MOVTAV"), v);
            ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE MOVTAV SET QUANT = QUANT - :Q WHERE ID = :I"),
                        {{"Q", dQuantDaSpostare}, {"I", r.value("ID")}}, 0);
        }
    }

    // The kitchen destinations' message, queued with the move.
    if (inviaMessaggi && FAccodaMessaggio)
        if (auto* az = Azienda()) {
            std::set<int> insieme;
            for (int d : destinazioni)
                if (d >= 1 && d <= 31)
                    insieme.insert(d);
            const QString da = QStringLiteral("%1 (%2 %3)").arg(origine).arg(StrOf(src.value("POSIZIONE")), StrOf(src.value("NOTEMAPPA")));
            const QString a = QStringLiteral("%1 (%2 %3)").arg(destinazione).arg(StrOf(dst.value("POSIZIONE")), StrOf(dst.value("NOTEMAPPA")));
            const QString q = QString::number(quant, 'f', 2);
            const QString testo =
                nota.isEmpty()
                    ? QStringLiteral("Il piatto %1 (Quant. %2) è stato spostato dal tavolo %3 al tavolo %4 dall'operatore %5")
                          .arg(descr, q, da, a, StrOf(m.value("NOMINATIVO")))
                    : QStringLiteral("Il piatto %1 (Quant. %2) (Note. %3) è stato spostato dal tavolo %4 al tavolo %5 dall'operatore %6")
                          .arg(descr, q, nota, da, a, StrOf(m.value("NOMINATIVO")));
            const auto clienti = az->Clients();
            for (int c = 0; clienti && c < clienti->Count(); ++c)
                if (insieme.count(clienti->GetItem(c).Id()))
                    FAccodaMessaggio(clienti->GetItem(c).Tipo(), clienti->GetItem(c).Id(), testo);
        }

    // Kitchen-monitor orders: withdrawn from the old table, announced on the new one.
    if (FKitchenMonitorManager && !monitorRiga.empty() && piatto != -1) {
        struct Voce
        {
            int id, piatto;
            double quant;
            QString descr;
        };
        std::vector<Voce> voci;
        if (TDBUtils::IsPiattoMenu(DBAzienda(), piatto)) {
            double qMenu = DblOf(valore(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = :I"), {{"I", idMovTav}}));
            if (qMenu == 0)
                qMenu = 1;
            for (const Riga& r : righe(QStringLiteral("SELECT ID, QUANT, PIATTO, DESCRIZIONE, IDMOVCOLLEG FROM MOVTAV "
                                                      "WHERE IDMOVMENU = :I ORDER BY ID"),
                                       {{"I", idMovTav}})) {
                if (IntOf(r.value("IDMOVCOLLEG")) == 0)
                    voci.push_back({IntOf(r.value("ID")), IntOf(r.value("PIATTO")), DblOf(r.value("QUANT")) * qMenu,
                                    StrOf(r.value("DESCRIZIONE")) + QStringLiteral(" --> ") + descr});
                else if (!voci.empty())
                    voci.back().descr = conMarcatori(voci.back().descr
                                                     + variazioneTesto(DblOf(r.value("QUANT")), StrOf(r.value("DESCRIZIONE"))));
            }
        } else {
            QString testo = descr;
            for (const Riga& v : righe(QStringLiteral("SELECT QUANT, DESCRIZIONE FROM MOVTAV WHERE IDMOVCOLLEG = :I ORDER BY ID"),
                                       {{"I", idMovTav}}))
                testo = conMarcatori(testo + variazioneTesto(DblOf(v.value("QUANT")), StrOf(v.value("DESCRIZIONE"))));
            voci.push_back({idMovTav, piatto, quant, testo});
        }
        TOrderList ordini;
        const TDateTimeValue adesso(Now());
        std::vector<std::pair<int, bool>> monitor;
        for (int d : monitorRiga)
            monitor.emplace_back(d, false);
        for (int d : monitorGlobali)
            monitor.emplace_back(d, true);
        for (const auto& [d, globale] : monitor) {
            const TDestinazioneComande dc = DestinazioneComande(d);
            const int device = std::max(0, FKitchenMonitorManager->FindByDesc(dc.KitchenMonitor));
            if (device == 0 && !globale)
                continue;
            const int idTogli = int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN")));
            auto togli = std::make_shared<TOrder>(idTogli, idTogli, origine, StrOf(src.value("POSIZIONE")),
                                                  StrOf(src.value("NOMINATIVO")), adesso, TDateTimeValue(), TDateTimeValue(),
                                                  0, 1, IntOf(src.value("AVANZSEQ")), 0, StrOf(src.value("NOTEMAPPA")), d,
                                                  QString(), 0, StrOf(src.value("SESSIONUNIQUEID")));
            togli->KmDeviceId = device;
            const int idAggiungi = int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN")));
            // The new table gets the course the dish now belongs to.
            auto aggiungi = std::make_shared<TOrder>(
                idAggiungi, idAggiungi, destinazione,
                QStringLiteral("Da %1 a %2").arg(StrOf(src.value("POSIZIONE")), StrOf(dst.value("POSIZIONE"))),
                StrOf(dst.value("NOMINATIVO")), adesso, TDateTimeValue(), TDateTimeValue(), 0, 1, nDestSeq, 0,
                StrOf(dst.value("NOTEMAPPA")), d, QString(), 0, StrOf(dst.value("SESSIONUNIQUEID")));
            aggiungi->KmDeviceId = device;
            const int genTogli = int(GenId(DBAzienda(), QStringLiteral("KM_ORDERLINE_ID_GEN")));
            const int genAggiungi = voci.size() == 1 && voci.front().id == idMovTav
                                        ? int(GenId(DBAzienda(), QStringLiteral("KM_ORDERLINE_ID_GEN")))
                                        : genTogli;
            for (const Voce& v : voci) {
                togli->OrderLines.push_back(TOrderLine(v.id, idTogli, 0, TDecimalValue::FromDouble(-v.quant), v.descr, 2,
                                                       nDestSeq, 0, false, 0, 0, v.piatto, QString(), genTogli));
                aggiungi->OrderLines.push_back(TOrderLine(v.id, idAggiungi, 0, TDecimalValue::FromDouble(v.quant), v.descr,
                                                          0, nDestSeq, 0, false, 0, 0, v.piatto, QString(), genAggiungi));
            }
            ordini.push_back(togli);
            ordini.push_back(aggiungi);
        }
        inviaOrdiniDopoCommit(ordini);
    }

    if (aperto)
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = NULL, LOCKOWNER = NULL WHERE CODICE = :T"),
                    {{"T", destinazione}}, 0);
}

// ---- moving a table ----

void TdmRist::sposta_tavolo(int nOrigTav, int nDestTav, bool bSpostaSuRifConto, const QString& sRifConto)
{
    if (!isTavoloContoImmed(nOrigTav))
        verifica_nessun_tavolo_aperto();
    int destinazione = nDestTav, origine = nOrigTav;
    verifica_tavolo_libero(destinazione, true);
    verifica_tavolo_libero(origine, true);
    if (origine == destinazione)
        throw Exception(QStringLiteral("Impossibile spostare il tavolo %1 sul tavolo %2: sono lo stesso tavolo (%3)")
                            .arg(nOrigTav)
                            .arg(nDestTav)
                            .arg(origine));
    TTransazioneRist tx(*this);
    spostaTavoloInTransazione(origine, destinazione, bSpostaSuRifConto, sRifConto);
    tx.commit();
    const int immed1 = TavoloContoImmed("R_TavContoImmed"), immed2 = TavoloContoImmed("R_TavContoImmed2");
    int dove = destinazione;
    if (isTavoloContoImmed(origine))
        dove = origine == immed1 ? immed2 : immed1;
    posizionaTavolo(dove);
    if (dove != destinazione && (tbTavoli.isEmpty() || tbTavoli[QStringLiteral("CODICE")].asInteger() != dove))
        throw Exception(QStringLiteral("Impossibile trovare il tavolo %1").arg(dove));
}

void TdmRist::spostaTavoloInTransazione(int origine, int destinazione, bool bSpostaSuRifConto, const QString& sRifConto)
{
    const SqlParamMap od{{"O", origine}, {"D", destinazione}};
    std::set<int> insieme;
    if (origine > 0)
        for (const Riga& m : righe(QStringLiteral("SELECT DESTINAZ1, DESTINAZ2, DESTINAZ3, DESTINAZ4, DESTINAZ5, DESTINAZ6 "
                                                  "FROM MOVTAV WHERE TAVOLO = :O"),
                                   {{"O", origine}}))
            for (int i = 1; i <= 6; ++i)
                if (const int d = IntOf(m.value(QStringLiteral("DESTINAZ%1").arg(i))); d > 0 && d <= 31)
                    insieme.insert(d);
    const Riga s = riga(QStringLiteral("SELECT * FROM TAVOLI WHERE CODICE = :O"), {{"O", origine}});
    const Riga t = riga(QStringLiteral("SELECT * FROM TAVOLI WHERE CODICE = :D"), {{"D", destinazione}});
    const QString sPos = StrOf(s.value("POSIZIONE")), sNote = StrOf(s.value("NOTEMAPPA"));
    const QString tPos = StrOf(t.value("POSIZIONE")), tNote = StrOf(t.value("NOTEMAPPA"));
    const QString coppia = QStringLiteral("%1 (%2 %3) al tavolo %4 (%5 %6)")
                               .arg(origine)
                               .arg(sPos, sNote)
                               .arg(destinazione)
                               .arg(tPos, tNote);
    WriteLog(QStringLiteral("Spostate le comande del tavolo ") + coppia, false);
    const QString prefisso = ParAzBool("R_DisNoteSpostaTavolo", false) ? QString() : QStringLiteral("Da Tav %1 ").arg(sPos);

    const bool reply = ParAzStr("HR_Reply_Abilita").trimmed().toLower() == u"si";
    auto tavoloPost = [](const char* k) {
        bool ok = false;
        const int v = ParPostStr(k).trimmed().toInt(&ok);
        return ok ? v : -1;
    };
    const bool inReply = reply && destinazione >= tavoloPost("HR_Reply_TmpTavStart") && destinazione <= tavoloPost("HR_Reply_TmpTavEnd");
    if (!inReply && FAccodaMessaggio)
        if (auto* az = Azienda()) {
            const QString testo = QStringLiteral("Le comande del tavolo %1 %2 sono state spostate al tavolo %3 %4")
                                      .arg(sPos, sNote, tPos, tNote);
            const auto clienti = az->Clients();
            for (int c = 0; clienti && c < clienti->Count(); ++c)
                if (insieme.count(clienti->GetItem(c).Id()))
                    FAccodaMessaggio(clienti->GetItem(c).Tipo(), clienti->GetItem(c).Id(), testo);
        }

    const QString sessione = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (FKitchenMonitorManager) {
        if (FOrdiniKitchenMonitorSpostamento) {
            inviaOrdiniDopoCommit(FOrdiniKitchenMonitorSpostamento(origine, destinazione, tPos, tNote, sessione));
        } else {
            TRicostruzioneKitchenMonitor r;
            r.Tavolo = origine;
            r.Spostamento = true;
            r.TavoloDestinazione = destinazione;
            r.PosizioneDestinazione = tPos;
            r.NoteMappaDestinazione = tNote;
            r.SessionUniqueIdDestinazione = sessione;
            inviaOrdiniDopoCommit(BuildKitchenMonitorOrders(r, Now()));
        }
    }

    if (bSpostaSuRifConto)
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE MOVTAV SET TAVOLO = :D, IDCONTOSEP = :R WHERE TAVOLO = :O"),
                    {{"O", origine}, {"D", destinazione}, {"R", sRifConto}}, 0);
    else
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE MOVTAV SET TAVOLO = :D WHERE TAVOLO = :O"), od, 0);
    WriteLog(QStringLiteral("Spostati i coupon pendenti del tavolo ") + coppia, false);
    ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE COUPONPENDENTI SET CODICETAVOLO = :D WHERE CODICETAVOLO = :O"), od, 1);

    ExecSQLConn(DBAzienda(),
                QStringLiteral("UPDATE TAVOLI SET ORAOCCUPAZ = NULL, CCORRENTE = NULL, LCORRENTE = NULL, TOTCONTO = NULL, "
                               "PROGR = NULL, PROGRSEQ = NULL, AVANZSEQ = NULL, STATO = 0, NOTEMAPPA = NULL, IDCLIENTE = NULL, "
                               "IDCARD = NULL, IDAGENZIA = NULL, POSTAZIONE = NULL, IDPRZTLR = NULL, EXTERNALID = NULL, "
                               "ORDINEQODEUP = NULL, STATOQODEUP = 0, SESSIONUNIQUEID = NULL WHERE CODICE = :O"),
                {{"O", origine}}, 0);

    auto oNull = [](const Variant& v, bool vuoto) { return vuoto || v.isNullOrUnassigned() ? Variant::null() : v; };
    if (t.value("PROGR").isNullOrUnassigned()) {
        const int64_t idPrzTLR = s.value("IDPRZTLR").isNullOrUnassigned() ? 0 : s.value("IDPRZTLR").toInt64();
        const QString ordineQodeUp = StrOf(s.value("ORDINEQODEUP"));
        ExecSQLConn(
            DBAzienda(),
            QStringLiteral("UPDATE TAVOLI SET ORAOCCUPAZ = :ORA, CCORRENTE = :CC, LCORRENTE = :LC, TOTCONTO = :TOT, "
                           "PROGR = :PROGR, PROGRSEQ = :PSEQ, AVANZSEQ = :ASEQ, STATO = :STATO, NOTEMAPPA = :NOTA, "
                           "IDCLIENTE = :CLI, IDCARD = :CARD, POSTAZIONE = :POST, IDPRZTLR = :TLR, EXTERNALID = :EXT, "
                           "ORDINEQODEUP = :QU, STATOQODEUP = 0, SESSIONUNIQUEID = :SESS WHERE CODICE = :D"),
            {{"ORA", oNull(s.value("ORAOCCUPAZ"), false)},
             {"CC", oNull(s.value("CCORRENTE"), false)},
             {"LC", oNull(s.value("LCORRENTE"), false)},
             {"TOT", oNull(s.value("TOTCONTO"), false)},
             {"PROGR", oNull(s.value("PROGR"), false)},
             {"PSEQ", oNull(s.value("PROGRSEQ"), false)},
             {"ASEQ", oNull(s.value("AVANZSEQ"), false)},
             {"STATO", IntOf(s.value("STATO"))},
             {"NOTA", (prefisso + sNote).left(30)},
             {"CLI", oNull(s.value("IDCLIENTE"), IntOf(s.value("IDCLIENTE")) <= 0)},
             {"CARD", oNull(s.value("IDCARD"), s.value("IDCARD").isNullOrUnassigned() || s.value("IDCARD").toInt64() == -1
                                                   || s.value("IDCARD").toInt64() == 0)},
             {"POST", oNull(s.value("POSTAZIONE"), false)},
             {"TLR", oNull(s.value("IDPRZTLR"), idPrzTLR == 0)},
             {"EXT", oNull(s.value("EXTERNALID"), StrOf(s.value("EXTERNALID")).isEmpty())},
             {"QU", oNull(s.value("ORDINEQODEUP"), ordineQodeUp.isEmpty())},
             {"SESS", sessione.isEmpty() ? Variant::null() : Variant(sessione)},
             {"D", destinazione}},
            0);
        if (idPrzTLR != 0) {
            const Variant prenotazione = valore(QStringLiteral("SELECT CODICE FROM PRZRIST WHERE IDPRZTLR = :I"),
                                                {{"I", Variant(idPrzTLR)}});
            if (!prenotazione.isNullOrUnassigned())
                // The booking follows its party: the source's link now names the target.
                ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PRZRISTTAV SET TAVOLO = :D WHERE CODPRE = :C AND TAVOLO = :O"),
                            {{"D", destinazione}, {"C", prenotazione}, {"O", origine}}, 1);
            if (ParAzBool("HR_Tablora_Attivo", false))
                updateTablesReservationTLR(destinazione);
        }
        if (ParAzBool("R_QodeUp_Attivo", false) && !ordineQodeUp.isEmpty()) {
            ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE LINEEPAGATEQODEUP SET CODICETAVOLO = :D WHERE CODICETAVOLO = :O"), od, 1);
            ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PAGAMENTIQODEUP SET CODICETAVOLO = :D WHERE CODICETAVOLO = :O"), od, 1);
            QodeUp_Webhook_ResetOrder(ordineQodeUp, Currency());
        }
    } else {
        ExecSQLConn(DBAzienda(),
                    QStringLiteral("UPDATE TAVOLI SET NOTEMAPPA = :N, TOTCONTO = COALESCE(TOTCONTO, 0) + :T WHERE CODICE = :D"),
                    {{"N", (sNote + u' ' + tNote).left(30)}, {"T", CurOf(s.value("TOTCONTO"))}, {"D", destinazione}}, 0);
    }
}

} // namespace variz
