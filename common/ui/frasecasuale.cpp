#include "common/ui/frasecasuale.h"
#include "common/core/prompt.h"
#include <QDateTime>
#include <QRandomGenerator>
#include <array>

namespace variz {

namespace {

using Lista = std::array<const char*, 10>;

const std::array<Lista, 7> kListe = {{
    {"L'utenza potenziale", "Il quadro normativo", "La valenza epidemiologica", "Il nuovo soggetto sociale",
     "L'approccio programmatorio", "L'assetto politico-istituzionale", "Il criterio metodologico",
     "Il modello di sviluppo", "Il metodo partecipativo", "La struttura organizzativa"},
    {"si caratterizza per", "privilegia", "porta avanti", "si propone", "prefigura", "riconduce a sintesi",
     "persegue", "estrinseca", "si articola su", "rappresenta"},
    {"il ribaltamento della logica assistenziale preesistente", "un corretto rapporto tra strutture e servizi",
     "una congrua flessibilità delle strutture", "l'annullamento di ogni ghettizzazione",
     "il coinvolgimento attivo di operatori e utenti", "un indispensabile salto di qualità",
     "la verifica critica degli obiettivi istituzionali", "l'appianamento delle discrepanze e discrasie esistenti",
     "la ridefinizione di una nuova figura professionale", "un organico collegamento interdisciplinare"},
    {"nel primario interesse della popolazione", "senza pregiudicare l'attuale livello delle prestazioni",
     "al di sopra di interessi e pressioni di parte", "secondo un modello di integrazione funzionale",
     "in un'ottica preventiva e non più curativa", "in un'ottica di trasparenza amministrativa",
     "nel rispetto della normativa vigente", "in una visione organica e non settoriale",
     "con le dovute e imprescindibili sinergie", "in termini di efficacia e di efficienza"},
    {"sostanziando e vitalizzando", "recuperando e valorizzando", "ipotizzando e perseguendo",
     "non assumendo mai come implicito", "potenziando ed incrementando", "non sottacendo ma anzi puntualizzando",
     "evidenziando e privilegiando", "attivando ed implementando", "ponendo in essere", "rilanciando e ridefinendo"},
    {"nei tempi brevi, anzi brevissimi", "in un'ottica di medio periodo", "in una fase di transizione",
     "in un quadro di compatibilità", "a livello di base", "nel contesto di un sistema integrato",
     "quale sua premessa indispensabile e condizionante", "nella misura in cui ciò sia fattibile",
     "con criteri non dirigistici", "al di là delle contingenze del momento"},
    {"la trasparenza di ogni atto decisionale", "la non sclerotizzazione delle risorse",
     "il superamento di ogni ostacolo e/o resistenza passiva", "la ricognizione del bisogno emergente",
     "l'accorpamento delle funzioni e la riduzione degli enti", "la programmazione degli interventi",
     "il confronto tra le forze sociali e istituzionali", "una puntuale verifica dei risultati",
     "il decentramento delle competenze", "la centralità della persona"},
}};

} // namespace

QString ComponiFraseCasuale(const PickIndex& pick)
{
    QRandomGenerator generator(quint32(QDateTime::currentMSecsSinceEpoch()));
    const PickIndex choose = pick ? pick : PickIndex([&generator](int bound) { return int(generator.bounded(bound)); });
    QStringList parts;
    for (const Lista& lista : kListe)
        parts << QString::fromUtf8(lista.at(std::size_t(choose(int(lista.size())))));
    return parts.join(QLatin1Char(' ')) + QLatin1Char('.');
}

void FraseCasuale()
{
    Messaggio(ComponiFraseCasuale(), false);
}

} // namespace variz
