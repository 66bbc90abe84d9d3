// Kitchen-monitor orders rebuilt from the order lines a table has in MOVTAV: withdrawn from a
// table and announced on another when a table moves, or sent again on request (reprint).
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/kitchen_destinazioni.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace variz {

using namespace comande;

namespace {

QString escaped(QString text)
{
    return text.replace(QStringLiteral("\r\n"), kLineBreakMarker);
}

// Database values: NULL reads as 0.
int intero(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

double numero(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toDouble();
}

// The course the table has been advanced to; 0 when it cannot be read.
int avanzamentoTavolo(TdmRist& dm, int tavolo)
{
    try {
        return intero(SQLValueConn(dm.DBAzienda(), QStringLiteral("SELECT AVANZSEQ FROM TAVOLI WHERE CODICE = :T"),
                                   {{QStringLiteral("T"), Variant(tavolo)}}, QString()));
    } catch (const Exception&) {
        return 0;
    }
}

bool contiene(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

void aggiungiUnaVolta(std::vector<int>& v, int x)
{
    if (!contiene(v, x))
        v.push_back(x);
}

TOrderPtr primo(const TOrderList& l, const std::function<bool(const TOrder&)>& cond)
{
    for (const TOrderPtr& o : l)
        if (cond(*o))
            return o;
    return nullptr;
}

void inCoda(TOrderList& l, const TOrderPtr& o)
{
    l.erase(std::find(l.begin(), l.end(), o));
    l.push_back(o);
}

} // namespace

TOrderList TdmRist::BuildKitchenMonitorOrders(const TRicostruzioneKitchenMonitor& p, TDateTime adesso)
{
    const bool spostamento = p.Spostamento;
    const double segno = spostamento ? -1 : 1;
    const bool perSequenza = rist::PostazioneInt(QStringLiteral("R_KitchenMonitor_OrdersSendMode"), 0) == 0;
    const int modoMenu = rist::AziendaInt(QStringLiteral("R_ModComandePiattiMenu"), 0);
    const bool noRaggruppa = rist::AziendaBool(QStringLiteral("R_DisabilitaRaggruppamentoConto"), false);
    const bool alfabetico = rist::AziendaBool(QStringLiteral("R_OrdAlfabeticoComande"), false);
    const bool raggruppa = (modoMenu == 0 && (!noRaggruppa || alfabetico)) || (modoMenu == 1 && !noRaggruppa);

    TDestinazioniCucina dest(*this, FKitchenMonitorManager);
    auto isMonitor = [&](int id) { return dest.Monitor(id); };
    auto isGlobalMonitor = [&](int id) { return dest.MonitorGlobale(id); };
    auto esclusa = [&](int id) { return dest.Esclusa(id); };
    auto device = [&](int id) { return dest.Device(id); };
    const std::vector<int> configurate = codiciDestinazioni();

    QString filtroSeq;
    SqlParamMap parametri = {{QStringLiteral("T"), p.Tavolo}};
    if (!spostamento) {
        filtroSeq = QStringLiteral(" AND M.SEQ BETWEEN :DA AND :A");
        parametri.insert(QStringLiteral("DA"), p.DaSeq);
        parametri.insert(QStringLiteral("A"), p.ASeq);
    }
    const auto righeTavolo = righe(
        QStringLiteral("SELECT M.ID, M.PIATTO, M.DESCRIZIONE, M.QUANT, M.IDMOVCOLLEG, M.DESTINAZ1, M.DESTINAZ2, "
                       "M.DESTINAZ3, M.DESTINAZ4, M.DESTINAZ5, M.DESTINAZ6, M.SEQ, M.IDMOVMENU, M.IDCONTOSEP, "
                       "M.PRIORITARIO, P.VARIAZIONE, P.MENU, P.TEMPOPREPARAZIONE, I.PREPARATIONTIME "
                       "FROM MOVTAV M LEFT JOIN PIATTI P ON P.CODICE = M.PIATTO "
                       "LEFT JOIN ITEMSPREPARATIONTIME I ON I.ITEMCOREID = P.CODICE AND I.SEQUENCENUMBER = M.SEQ "
                       "WHERE M.TAVOLO = :T")
            + filtroSeq + QStringLiteral(" ORDER BY M.SEQ, M.ID"),
        parametri);
    if (righeTavolo.empty())
        return {};

    const QMap<QString, Variant> tavolo =
        riga(QStringLiteral("SELECT T.PROGR, T.POSIZIONE, T.NOTEMAPPA, T.SESSIONUNIQUEID, A.NOMINATIVO FROM TAVOLI T "
                            "LEFT JOIN ANAGRAF A ON A.ID = T.CCORRENTE WHERE T.CODICE = :T"),
             {{QStringLiteral("T"), p.Tavolo}});
    const int avanzamento = avanzamentoTavolo(*this, p.Tavolo);
    const int coperti = int(numero(valore(QStringLiteral("SELECT SUM(M.QUANT) COPERTI FROM MOVTAV M INNER JOIN PIATTI P ON P.CODICE = M.PIATTO "
                              "WHERE M.TAVOLO = :T AND (M.PIATTO IN (:C1, :C2, :C3, :C4) OR (P.COPERTO = 'S'))"),
               {{QStringLiteral("T"), p.Tavolo},
                {QStringLiteral("C1"), rist::PostazioneInt(QStringLiteral("R_CodCoperto"), 0)},
                {QStringLiteral("C2"), rist::PostazioneInt(QStringLiteral("R_CopertoColazione"), 0)},
                {QStringLiteral("C3"), rist::PostazioneInt(QStringLiteral("R_CopertoPranzo"), 0)},
                {QStringLiteral("C4"), rist::PostazioneInt(QStringLiteral("R_CopertoCena"), 0)}})));
    const QString posizione = tavolo.value(QStringLiteral("POSIZIONE")).toString();
    const QString noteMappa = tavolo.value(QStringLiteral("NOTEMAPPA")).toString();

    auto slotsDi = [](const QMap<QString, Variant>& r) {
        std::vector<int> s;
        for (int i = 1; i <= 6; ++i)
            s.push_back(intero(r.value(QStringLiteral("DESTINAZ%1").arg(i))));
        return s;
    };
    // Reprint: rows without a monitor of their own go when some row of the range has a
    // global monitor.
    bool globaleNelRange = false;
    for (const auto& r : righeTavolo)
        if (intero(r.value(QStringLiteral("PIATTO"))) != -1)
            for (int d : slotsDi(r))
                globaleNelRange = globaleNelRange || isGlobalMonitor(d);
    bool globaleConfigurato = false;
    for (int d : configurate)
        globaleConfigurato = globaleConfigurato || isGlobalMonitor(d);

    TOrderList ordini, ordiniGlobali;
    std::vector<int> globali;   // G
    std::vector<int> dispositivi; // D, in order of first use
    std::vector<int> variazioniAttaccate;
    double fattore = 0;

    auto nuovoOrdine = [&](int d, int seqRiga) {
        auto o = std::make_shared<TOrder>(
            int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN"))), intero(tavolo.value(QStringLiteral("PROGR"))),
            p.Tavolo, escaped(posizione), tavolo.value(QStringLiteral("NOMINATIVO")).toString(), TDateTimeValue(adesso),
            TDateTimeValue(), TDateTimeValue(), 0, seqRiga <= avanzamento ? 1 : 0, perSequenza ? seqRiga : avanzamento,
            coperti, spostamento ? escaped(noteMappa) : noteMappa, d, QString(), 0,
            tavolo.value(QStringLiteral("SESSIONUNIQUEID")).toString());
        o->KmDeviceId = device(d);
        return o;
    };

    for (const auto& r : righeTavolo) {
        const std::vector<int> tutti = slotsDi(r);
        std::vector<int> contati;
        for (int d : tutti)
            if (p.IdDest <= 0 || d == p.IdDest)
                contati.push_back(d);
        const bool monitorProprio = std::any_of(tutti.begin(), tutti.end(), isMonitor);
        bool va = false;
        if (spostamento) {
            va = monitorProprio || globaleConfigurato;
            for (int d : tutti)
                if (isGlobalMonitor(d))
                    aggiungiUnaVolta(globali, d);
            for (int d : configurate)
                if (isGlobalMonitor(d))
                    aggiungiUnaVolta(globali, d);
        } else if (monitorProprio) {
            va = true;
            for (int d : tutti)
                if (isGlobalMonitor(d))
                    aggiungiUnaVolta(globali, d);
        } else {
            va = globaleNelRange;
        }
        const int piatto = intero(r.value(QStringLiteral("PIATTO")));
        const bool conNome =
            std::any_of(contati.begin(), contati.end(), [&](int d) { return d != 0 && !dest(d).Descrizione.trimmed().isEmpty(); });
        if (!va || !conNome || piatto == -1)
            continue;

        const int idLinea = int(GenId(DBAzienda(), QStringLiteral("KM_ORDERLINE_ID_GEN")));
        const int id = intero(r.value(QStringLiteral("ID")));
        const int seq = intero(r.value(QStringLiteral("SEQ")));
        const double quant = numero(r.value(QStringLiteral("QUANT")));
        const QString descrizione = r.value(QStringLiteral("DESCRIZIONE")).toString();
        const QString contoSep = r.value(QStringLiteral("IDCONTOSEP")).toString();
        std::vector<int> elenco = contati;
        elenco.erase(std::remove(elenco.begin(), elenco.end(), 0), elenco.end());
        std::sort(elenco.begin(), elenco.end());
        for (int d : elenco) {
            TOrderPtr o = primo(ordini, [&](const TOrder& x) {
                return x.DestinationId == d && (!perSequenza || x.Sequence == seq);
            });
            if (!o) {
                o = nuovoOrdine(d, seq);
                ordini.push_back(o);
                aggiungiUnaVolta(dispositivi, o->KmDeviceId);
            }
            if (r.value(QStringLiteral("VARIAZIONE")).toString() == u"S") {
                const int colleg = intero(r.value(QStringLiteral("IDMOVCOLLEG")));
                for (TOrderLine& l : o->OrderLines) {
                    if (l.Id != colleg)
                        continue;
                    if (!(modoMenu == 1 && contiene(variazioniAttaccate, id))) {
                        l.Description = escaped(l.Description + QStringLiteral("\r\n  ") + (quant < 0 ? u'-' : u'+') + u' '
                                                + descrizione + u' ');
                        l.IdContoSep = contoSep;
                        if (modoMenu == 1)
                            aggiungiUnaVolta(variazioniAttaccate, id);
                    }
                    break;
                }
                continue;
            }
            if (modoMenu == 1 && o->OrderLines.FindById(id))
                continue;
            if (r.value(QStringLiteral("MENU")).toString() == u"S")
                continue;
            int stato = 2;
            if (!spostamento) {
                stato = quant < 0 ? 2 : (intero(r.value(QStringLiteral("PRIORITARIO"))) == 1 ? 5 : 0);
                if (valore(QStringLiteral("SELECT COPERTO FROM PIATTI WHERE CODICE = :P"), {{QStringLiteral("P"), piatto}})
                        .toString()
                    == u"S")
                    stato = 1;
            }
            if (raggruppa)
                fattore = 1;
            double quantita = 0;
            QString testo = descrizione;
            const int menu = intero(r.value(QStringLiteral("IDMOVMENU")));
            if (menu != 0) {
                if (fattore == 0)
                    fattore = 1;
                quantita = segno * quant * fattore;
                const QString descMenu =
                    valore(QStringLiteral("SELECT DESCRIZIONE FROM MOVTAV WHERE ID = :M"), {{QStringLiteral("M"), menu}})
                        .toString();
                if (!descMenu.isEmpty())
                    testo = descrizione + QStringLiteral(" --> ") + descMenu;
            } else {
                fattore = quant;
                quantita = segno * quant;
            }
            const Variant prep = r.value(QStringLiteral("PREPARATIONTIME"));
            const int tempo = intero(r.value(QStringLiteral("TEMPOPREPARAZIONE")));
            o->OrderLines.push_back(TOrderLine(id, o->Id, piatto, TDecimalValue::FromDouble(quantita), testo, stato, seq, 0,
                                               false, prep.isNullOrUnassigned() ? tempo : intero(prep), tempo, piatto,
                                               contoSep, idLinea));
        }
    }

    // Global orders: the lines of every other destination not kept out of them.
    if (!ordini.empty())
        for (int g : globali) {
            if (TOrderPtr o = ordini.FindByDestination(g)) {
                for (const TOrderPtr& x : TOrderList(ordini))
                    if (x->DestinationId != g && !esclusa(x->DestinationId) && (spostamento || x->KmDeviceId != 0))
                        for (const TOrderLine& l : x->OrderLines)
                            if (!o->OrderLines.FindById(l.Id))
                                o->OrderLines.push_back(l);
                inCoda(ordini, o);
            } else if (spostamento) {
                for (const TOrderPtr& x : ordini) {
                    if (esclusa(x->DestinationId))
                        continue;
                    TOrderPtr gl = ordiniGlobali.FindByDestination(g);
                    bool cambiato = false;
                    if (!gl) {
                        gl = std::make_shared<TOrder>(*x);
                        gl->OrderLines.clear();
                        gl->Id = int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN")));
                        gl->DestinationId = g;
                        gl->DestinationDescription.clear();
                        gl->KmDeviceId = device(g);
                        ordiniGlobali.push_back(gl);
                        cambiato = true;
                    }
                    for (TOrderLine l : x->OrderLines)
                        if (!gl->OrderLines.FindById(l.Id)) {
                            l.NoDestination = false;
                            l.OrderLineIdGen = int(GenId(DBAzienda(), QStringLiteral("KM_ORDERLINE_ID_GEN")));
                            gl->OrderLines.push_back(l);
                            cambiato = true;
                        }
                    if (cambiato)
                        inCoda(ordiniGlobali, gl);
                    aggiungiUnaVolta(dispositivi, device(g));
                }
            }
        }
    ordini.insert(ordini.end(), ordiniGlobali.begin(), ordiniGlobali.end());

    // Destinations without a monitor device reach the monitors through the global orders.
    TOrderList daInviare;
    if (!primo(ordini, [](const TOrder& x) { return x.KmDeviceId == 0; })) {
        daInviare = ordini;
    } else {
        for (const TOrderPtr& x : ordini) {
            if (x->KmDeviceId == 0)
                continue;
            const TOrderPtr y = perSequenza ? ordini.FindByDestinationSequence(x->DestinationId, x->Sequence)
                                            : ordini.FindByDestination(x->DestinationId);
            const TOrderPtr z = primo(ordini, [&](const TOrder& o) {
                return o.KmDeviceId == 0 && (!perSequenza || o.Sequence == x->Sequence);
            });
            if (contiene(globali, y->DestinationId) && z && !esclusa(z->DestinationId))
                for (const TOrderLine& l : z->OrderLines)
                    if (!y->OrderLines.FindById(l.Id) && (!perSequenza || l.Sequence == y->Sequence))
                        y->OrderLines.push_back(l);
            daInviare.push_back(y);
        }
        if (perSequenza)
            for (const TOrderPtr& w : TOrderList(ordini)) {
                if (w->KmDeviceId != 0)
                    continue;
                for (int k : dispositivi) {
                    if (daInviare.FindByKmDeviceIdSequence(k, w->Sequence))
                        continue;
                    const TOrderPtr modello = primo(ordini, [&](const TOrder& o) {
                        return o.KmDeviceId == 0 && o.Sequence == w->Sequence;
                    });
                    auto copia = std::make_shared<TOrder>(*modello);
                    copia->Id = int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN")));
                    copia->DestinationId = 0;
                    copia->KmDeviceId = k;
                    for (TOrderLine& l : copia->OrderLines)
                        l.DestinationId = 0;
                    daInviare.push_back(copia);
                }
            }
    }

    // A move also announces every order on the target table.
    if (spostamento) {
        const TOrderList inizio = daInviare;
        for (const TOrderPtr& x : inizio) {
            if (x->ResourceId == p.TavoloDestinazione)
                continue;
            auto o = std::make_shared<TOrder>(
                int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN"))), x->ReferenceId, p.TavoloDestinazione,
                escaped(QStringLiteral("Da %1 a %2").arg(posizione, p.PosizioneDestinazione)), x->OperatorName,
                x->CreationDateTime, x->CompletionDateTime, x->DeliveryDateTime, x->Target, x->Status, x->Sequence,
                x->CustomersCount, escaped(p.NoteMappaDestinazione), 0, QString(), x->TakeAwayOrderId,
                p.SessionUniqueIdDestinazione);
            o->KmDeviceId = x->KmDeviceId;
            for (const TOrderLine& l : x->OrderLines) {
                TOrderLine c = l;
                c.OrderId = o->Id;
                c.Quantity = TDecimalValue(std::abs(l.Quantity.Value));
                c.Status = 0;
                c.DestinationId = 0;
                o->OrderLines.push_back(c);
            }
            daInviare.push_back(o);
        }
    }
    return daInviare;
}

void TdmRist::RistampaComandeKitchenMonitor(int daSeq, int aSeq, int idDest)
{
    if (FTavoloCorrente == -1 || !FKitchenMonitorManager)
        return;
    TRicostruzioneKitchenMonitor p;
    p.Tavolo = FTavoloCorrente;
    p.DaSeq = daSeq;
    p.ASeq = aSeq;
    p.IdDest = idDest;
    const TOrderList ordini = BuildKitchenMonitorOrders(p, Now());
    if (ordini.empty())
        return;
    if (rist::PostazioneInt(QStringLiteral("R_KitchenMonitor_OrdersSendMode"), 0) != 0) {
        const int avanzamento = avanzamentoTavolo(*this, FTavoloCorrente);
        for (const TOrderPtr& o : ordini)
            o->Sequence = avanzamento;
    }
    QString ultimaRisposta;
    for (const TOrderPtr& o : ordini) {
        try {
            FKitchenMonitorManager->SendNewOrder(*o);
            ultimaRisposta = FKitchenMonitorManager->LastReply();
        } catch (const Exception& e) {
            // A monitor that fails never stops the others; it is told, not swallowed.
            WriteLog(QStringLiteral("Kitchen Monitor: %1(%2)").arg(e.message(), ultimaRisposta), true);
            Messaggio(QStringLiteral("Kitchen Monitor: %1.").arg(e.message()));
        }
    }
}

} // namespace variz
