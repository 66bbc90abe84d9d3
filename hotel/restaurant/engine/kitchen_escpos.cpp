// Kitchen orders for ESC/POS printers: one order per destination, queued on its printers.
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace variz {

using namespace comande;

namespace {

const QString kMenuComponent = QStringLiteral(" (M)");

// Every ESC/POS order of the process reaches the spooler one at a time.
std::mutex& kitchenPrintingLock()
{
    static std::mutex lock;
    return lock;
}

std::array<int, 6> destinazioniDi(const TLineaComanda& l)
{
    return {l.FDestinazione1, l.FDestinazione2, l.FDestinazione3, l.FDestinazione4, l.FDestinazione5, l.FDestinazione6};
}

bool hasSlot(const TLineaComanda& l, int d)
{
    const auto all = destinazioniDi(l);
    return d != 0 && std::find(all.begin(), all.end(), d) != all.end();
}

QString withMarkers(QString text)
{
    return text.replace(QStringLiteral("\r\n"), kLineBreakMarker).replace(u'\n', kLineBreakMarker);
}

} // namespace

TOrder TdmRist::OrdineESCPOS(const TListaComande& linee, const TDestinazioneComande& dest,
                             const TTestataOrdineCucina& t, int idOrdine, TDateTime adesso)
{
    bool numerico = false;
    const int tavolo = t.IdTavolo.trimmed().toInt(&numerico);
    TOrder order(idOrdine, t.ProgrComande ? t.ProgrComanda : 0, numerico ? tavolo : 0, withMarkers(t.DescrizioneTavolo),
                 t.Cameriere, TDateTimeValue(adesso), TDateTimeValue(), TDateTimeValue(t.DataOraAsporto),
                 numerico && tavolo < 0 ? 1 : 0, 0, t.AvanzSeq, t.Coperti, t.NoteMappa, dest.Id, dest.Descrizione, 0,
                 t.SessionUniqueId);

    std::map<int, TDestinazioneComande> destinazioni;
    auto destinazione = [&](int id) -> const TDestinazioneComande& {
        auto it = destinazioni.find(id);
        if (it == destinazioni.end())
            it = destinazioni.emplace(id, DestinazioneComande(id)).first;
        return it->second;
    };
    for (size_t i = 0; i < linee.size(); ++i) {
        const TLineaComanda& l = linee[i];
        const TLineaComanda* next = i + 1 < linee.size() ? &linee[i + 1] : nullptr;
        const bool own = hasSlot(l, dest.Id)
                         || (!l.FDescrizione.endsWith(kMenuComponent) && next && next->FDescrizione.endsWith(kMenuComponent)
                             && hasSlot(*next, dest.Id));
        bool noDestination = true, excluded = false;
        for (int d : destinazioniDi(l)) {
            if (d == 0)
                continue;
            const TDestinazioneComande& b = destinazione(d);
            noDestination = noDestination && b.Descrizione.trimmed().isEmpty();
            excluded = excluded || b.EscludiDaGlobale;
        }
        if (l.FVariazione) {
            if (!own)
                continue;
            for (TOrderLine& dish : order.OrderLines)
                if (dish.Id == l.FIdMovColleg) {
                    dish.Description = withMarkers(dish.Description + QStringLiteral("\n  ")
                                                   + (l.FQuantita < 0 ? u'-' : u'+') + u' ' + l.FDescrizione);
                    break;
                }
            continue;
        }
        if (!own && excluded)
            continue;
        order.OrderLines.push_back(TOrderLine(l.FIdMovTav, idOrdine, l.FIdPiatto, TDecimalValue::FromDouble(l.FQuantita),
                                              l.FDescrizione, 0, l.FSequenza, own ? dest.Id : l.FDestinazione1,
                                              noDestination, 0, 0, 0, QString(), 0));
    }
    return order;
}

void TdmRist::StampaESCPOS(const TListaComande& linee, const TDestinazioneComande& dest, const TTestataOrdineCucina& testata)
{
    std::lock_guard<std::mutex> g(kitchenPrintingLock());
    if (!FGestoreComandeESCPOS)
        return;
    const int idOrdine = int(GenId(DBAzienda(), QStringLiteral("ESCPOS_ORDER_ID_GEN")));
    const TOrder order = OrdineESCPOS(linee, dest, testata, idOrdine, Now());
    if (order.OrderLines.empty())
        return;
    for (const TESCPOSPrinterInfo& stampante : FStampantiESCPOS) {
        if (stampante.Description != dest.StampanteESCPOS)
            continue;
        try {
            TOrder copia = order; // the layout rewrites the line texts
            FGestoreComandeESCPOS->StampaComande(int(GenId(DBAzienda(), QStringLiteral("ESCPOS_PRINT_ID_GEN"))), dest,
                                                 stampante, copia);
        } catch (const Exception& e) {
            WriteLog(QStringLiteral("Stampa su ESC/POS (%1, %2:%3): %4.")
                         .arg(stampante.Description, stampante.IpAddress).arg(stampante.Port).arg(e.message()),
                     true);
            Messaggio(QStringLiteral("Stampa su ESC/POS: %1.").arg(e.message()));
        }
    }
}

} // namespace variz
