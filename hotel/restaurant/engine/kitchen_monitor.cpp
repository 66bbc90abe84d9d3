// Kitchen orders for the kitchen monitors: built from the ticket's lines, sent one by one.
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include <algorithm>
#include <map>
#include <set>

namespace variz {

using namespace comande;

namespace {

std::vector<int> destinazioniOrdinate(const TLineaComanda& l)
{
    std::vector<int> d = {l.FDestinazione1, l.FDestinazione2, l.FDestinazione3,
                          l.FDestinazione4, l.FDestinazione5, l.FDestinazione6};
    d.erase(std::remove(d.begin(), d.end(), 0), d.end());
    std::sort(d.begin(), d.end());
    return d;
}

QString withMarkers(QString text)
{
    return text.replace(QStringLiteral("\r\n"), kLineBreakMarker).replace(u'\n', kLineBreakMarker);
}

} // namespace

std::vector<int> TdmRist::codiciDestinazioni()
{
    if (FCodiciDestinazioni)
        return FCodiciDestinazioni();
    std::vector<int> codici;
    if (const TParametriAzienda* par = ParametriAzienda(); par && par->p_Destinazioni)
        for (const QString& riga : par->Destinazioni().p_ListDestinazioni)
            codici.push_back(riga.section(u'=', 0, 0).trimmed().toInt());
    return codici;
}

TOrderList TdmRist::OrdiniKitchenMonitor(const TListaComande& linee, const TTestataOrdineCucina& t, TDateTime adesso)
{
    const bool perSequenza = rist::PostazioneInt(QStringLiteral("R_KitchenMonitor_OrdersSendMode"), 0) == 0;
    const int modoMenu = rist::AziendaInt(QStringLiteral("R_ModComandePiattiMenu"), 0);
    const bool noRaggruppa = rist::AziendaBool(QStringLiteral("R_DisabilitaRaggruppamentoConto"), false);
    const bool alfabetico = rist::AziendaBool(QStringLiteral("R_OrdAlfabeticoComande"), false);

    std::map<int, TDestinazioneComande> cache;
    auto dest = [&](int id) -> const TDestinazioneComande& {
        auto it = cache.find(id);
        if (it == cache.end())
            it = cache.emplace(id, DestinazioneComande(id)).first;
        return it->second;
    };
    auto isMonitor = [&](int id) { return id != 0 && dest(id).TipoDispositivo == kTipoKitchenMonitor; };
    auto isGlobalMonitor = [&](int id) { return isMonitor(id) && dest(id).Globale; };
    auto device = [&](int id) {
        return isMonitor(id) && FKitchenMonitorManager ? std::max(0, FKitchenMonitorManager->FindByDesc(dest(id).KitchenMonitor)) : 0;
    };
    const std::vector<int> configurate = codiciDestinazioni();

    // The global monitors that take a copy of every order, in order of first mention.
    std::vector<int> globali;
    auto aggiungiGlobale = [&](int id) {
        if (isGlobalMonitor(id) && std::find(globali.begin(), globali.end(), id) == globali.end())
            globali.push_back(id);
    };
    for (int id : configurate)
        aggiungiGlobale(id);
    bool globaliNelTicket = !globali.empty();
    for (const TLineaComanda& l : linee)
        if (l.FIdPiatto != -1)
            for (int d : destinazioniOrdinate(l))
                globaliNelTicket = globaliNelTicket || isGlobalMonitor(d);

    bool numerico = false;
    const int tavolo = t.IdTavolo.trimmed().toInt(&numerico);
    QString descrizione = withMarkers(t.DescrizioneTavolo);
    int target = 0;
    if (numerico && tavolo < 0) {
        if (t.TipoAsporto == 1 && descrizione.startsWith(QStringLiteral("(D)"))) {
            descrizione = QStringLiteral("Consegna") + descrizione.mid(3);
            target = 2;
        } else if (t.TipoAsporto == 0 && descrizione.startsWith(QStringLiteral("(P)"))) {
            descrizione = QStringLiteral("Ritiro") + descrizione.mid(3);
            target = 1;
        }
    }
    auto nuovoOrdine = [&](int d, int sequenzaLinea) {
        auto o = std::make_shared<TOrder>(
            int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN"))), t.ProgrComanda, numerico ? tavolo : 0, descrizione,
            t.Cameriere, TDateTimeValue(adesso), TDateTimeValue(), TDateTimeValue(numerico && tavolo < 0 ? t.DataOraAsporto : 0),
            target, t.AvanzSeq >= sequenzaLinea ? 1 : 0, perSequenza ? sequenzaLinea : t.AvanzSeq, t.Coperti, t.NoteMappa, d,
            QString(), t.CodiceAsporto, t.SessionUniqueId);
        o->KmDeviceId = device(d);
        o->CustomerName = t.Nominativo;
        o->CustomerAddress = t.Indirizzo;
        o->CustomerPrimaryPhone = t.Telefono;
        o->CustomerPhone = t.Cellulare;
        o->CustomerPager = t.Pager;
        o->CustomerNotes = t.NoteAsporto;
        return o;
    };

    TOrderList costruiti;
    double moltiplicatore = 0;
    for (const TLineaComanda& l : linee) {
        const std::vector<int> destinazioni = destinazioniOrdinate(l);
        const bool monitorDellaLinea = std::any_of(destinazioni.begin(), destinazioni.end(), isMonitor);
        if (l.FIdPiatto == -1 || destinazioni.empty() || !(monitorDellaLinea || globaliNelTicket))
            continue;
        for (int d : destinazioni)
            aggiungiGlobale(d);
        const int idLinea = int(GenId(DBAzienda(), QStringLiteral("KM_ORDERLINE_ID_GEN")));
        for (int d : destinazioni) {
            TOrderPtr o = perSequenza ? costruiti.FindByDestinationSequence(d, l.FSequenza) : costruiti.FindByDestination(d);
            if (!o) {
                o = nuovoOrdine(d, l.FSequenza);
                costruiti.push_back(o);
            }
            if (l.FVariazione) {
                for (TOrderLine& piatto : o->OrderLines)
                    if (piatto.Id == l.FIdMovColleg) {
                        piatto.Description = withMarkers(piatto.Description + QStringLiteral("\n  ")
                                                         + (l.FQuantita < 0 ? u'-' : u'+') + u' ' + l.FDescrizione + u' ');
                        piatto.IdContoSep = l.FIdContoSep;
                        break;
                    }
                continue;
            }
            if (modoMenu == 1 && o->OrderLines.FindById(l.FIdMovTav))
                continue;
            int stato = l.FQuantita < 0 ? 2 : (l.FPrioritario == 1 ? 5 : 0);
            if (valore(QStringLiteral("SELECT COPERTO FROM PIATTI WHERE CODICE = :P"), {{"P", l.FIdPiatto}}).toString() == u"S")
                stato = 1;
            if (modoMenu == 0 && !(noRaggruppa && !alfabetico))
                moltiplicatore = 1;
            else if (modoMenu == 1 && !noRaggruppa)
                moltiplicatore = 1;
            double quantita = l.FQuantita;
            if (l.FIdMovMenu != 0)
                quantita *= moltiplicatore == 0 ? 1 : moltiplicatore;
            else
                moltiplicatore = l.FQuantita;
            const int sequenza = l.FSequenza == 0 && o->Sequence >= 1 ? o->Sequence : l.FSequenza;
            o->OrderLines.push_back(TOrderLine(l.FIdMovTav, o->Id, l.FIdPiatto, TDecimalValue::FromDouble(quantita),
                                               l.FDescrizione, stato, sequenza, d, false, l.FCookingTime,
                                               l.FCookingTimeSeq0, l.FIdPiatto, l.FIdContoSep, idLinea));
        }
    }
    if (costruiti.empty())
        return {};

    // Global monitors: every other order's lines (of destinations not excluded) on them too.
    TOrderList copieGlobali;
    for (int g : globali) {
        if (TOrderPtr proprio = costruiti.FindByDestination(g)) {
            for (const TOrderPtr& altro : costruiti)
                if (altro != proprio && !dest(altro->DestinationId).EscludiDaGlobale)
                    for (const TOrderLine& l : altro->OrderLines)
                        if (!proprio->OrderLines.FindById(l.Id))
                            proprio->OrderLines.push_back(l);
            costruiti.erase(std::find(costruiti.begin(), costruiti.end(), proprio));
            costruiti.push_back(proprio);
            continue;
        }
        TOrderPtr copia;
        for (const TOrderPtr& o : costruiti) {
            if (dest(o->DestinationId).EscludiDaGlobale)
                continue;
            if (!copia) {
                copia = std::make_shared<TOrder>(*o);
                copia->OrderLines.clear();
                copia->Id = int(GenId(DBAzienda(), QStringLiteral("KM_ORDER_ID_GEN")));
                copia->DestinationId = g;
                copia->KmDeviceId = device(g);
            }
            for (TOrderLine l : o->OrderLines)
                if (!copia->OrderLines.FindById(l.Id)) {
                    l.OrderLineIdGen = int(GenId(DBAzienda(), QStringLiteral("KM_ORDERLINE_ID_GEN")));
                    copia->OrderLines.push_back(l);
                }
        }
        if (copia)
            copieGlobali.push_back(copia);
    }
    costruiti.insert(costruiti.end(), copieGlobali.begin(), copieGlobali.end());

    // Orders of destinations without a monitor are shown only on the global monitors.
    TOrderList senzaDevice, daInviare;
    for (const TOrderPtr& o : costruiti)
        if (o->KmDeviceId == 0)
            senzaDevice.push_back(o);
    for (const TOrderPtr& t : costruiti) {
        if (t->KmDeviceId == 0)
            continue;
        const bool globale = std::find(globali.begin(), globali.end(), t->DestinationId) != globali.end();
        if (globale)
            for (const TOrderPtr& n : senzaDevice)
                if ((!perSequenza || n->Sequence == t->Sequence) && !dest(n->DestinationId).EscludiDaGlobale)
                    for (const TOrderLine& l : n->OrderLines)
                        if (!t->OrderLines.FindById(l.Id))
                            t->OrderLines.push_back(l);
        daInviare.push_back(t);
    }
    if (!perSequenza)
        for (const TOrderPtr& o : daInviare)
            o->Sequence = t.AvanzSeq;
    return daInviare;
}

void TdmRist::SendToKitchenMonitor(const TListaComande& linee, const TTestataOrdineCucina& testata)
{
    if (!FKitchenMonitorManager)
        return;
    for (const TOrderPtr& o : OrdiniKitchenMonitor(linee, testata, Now())) {
        try {
            FKitchenMonitorManager->SendNewOrder(*o);
        } catch (const Exception& e) {
            // A monitor that fails never stops the table operation; it is told, not swallowed.
            WriteLog(QStringLiteral("Kitchen Monitor: %1(%2)").arg(e.message(), FKitchenMonitorManager->LastReply()), true);
            Messaggio(QStringLiteral("Kitchen Monitor: %1.").arg(e.message()));
        }
    }
}

} // namespace variz
