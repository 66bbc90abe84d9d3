#include "hotel/restaurant/config/listinitempo.h"

#include "common/core/formatsettings.h"
#include "hotel/restaurant/config/rangetemporale.h"

#include <QRegularExpression>
#include <algorithm>
#include <QStringList>
#include <optional>

namespace variz {

namespace {

const QString kSi = QStringLiteral("si");
const QString kNo = QStringLiteral("no");

constexpr const char16_t* kGiorni[] = {u"lunedì", u"martedì", u"mercoledì", u"giovedì",
                                       u"venerdì", u"sabato", u"domenica"};

std::optional<TDateTime> orario(const QString& testo)
{
    TDateTime t = 0;
    if (!TryStrToTime(testo.trimmed(), t, TFormatSettings::Italian()))
        return std::nullopt;
    return t;
}

} // namespace

void TListiniTempo::SetAbilitato(int n, bool abilita)
{
    listino(n).abilita = abilita;
    if (!abilita)
        for (TListinoTempoTavolo& t : m_tavoli)
            if (t.listino == n)
                t.selezionato = false;
}

void TListiniTempo::ImpostaTavoli(const QList<std::pair<int, QString>>& tavoli)
{
    m_tavoli.clear();
    for (int n = 1; n <= NumeroListini; ++n)
        for (const auto& [codice, posizione] : tavoli)
            if (codice > 0)
                m_tavoli.append({n, codice, posizione, false});
}

QList<TListinoTempoTavolo*> TListiniTempo::TavoliListino(int n)
{
    QList<TListinoTempoTavolo*> righe;
    for (TListinoTempoTavolo& t : m_tavoli)
        if (t.listino == n)
            righe.append(&t);
    return righe;
}

void TListiniTempo::SetSelezionato(int n, int codice, bool selezionato)
{
    for (TListinoTempoTavolo& t : m_tavoli)
        if (t.listino == n && t.codice == codice)
            t.selezionato = selezionato;
}

QList<int> TListiniTempo::TavoliScelti(int n) const
{
    QList<int> codici;
    for (const TListinoTempoTavolo& t : m_tavoli)
        if (t.listino == n && t.selezionato)
            codici.append(t.codice);
    return codici;
}

bool TListiniTempo::QualcheTavoloScelto() const
{
    for (const TListinoTempoTavolo& t : m_tavoli)
        if (t.selezionato)
            return true;
    return false;
}

void TListiniTempo::ApplicaFileTavoli(const QString& contenuto)
{
    static const QRegularExpression aCapo(QStringLiteral("\r\n|\n|\r"));
    for (const QString& riga : contenuto.split(aCapo, Qt::SkipEmptyParts)) {
        const QStringList parti = riga.split(u',');
        if (parti.size() < 2)
            continue;
        bool okL = false, okT = false;
        const int n = parti[0].trimmed().toInt(&okL);
        const int codice = parti[1].trimmed().toInt(&okT);
        if (okL && okT)
            SetSelezionato(n, codice, true);
    }
}

QString TListiniTempo::FileTavoli() const
{
    QString testo;
    for (const TListinoTempoTavolo& t : m_tavoli)
        if (t.selezionato)
            testo += QStringLiteral("%1,%2\r\n").arg(t.listino).arg(t.codice);
    return testo;
}

void TListiniTempo::Verifica()
{
    for (int n = 1; n <= NumeroListini; ++n) {
        const auto& g = listino(n).giorni;
        if (listino(n).abilita && std::find(g.begin(), g.end(), true) == g.end())
            SetAbilitato(n, false);
    }

    std::array<std::optional<TRangeTemporale>, NumeroListini> bande;
    for (int n = 1; n <= NumeroListini; ++n) {
        const TListinoATempoImpostazione& l = listino(n);
        if (!l.abilita)
            continue;
        const std::optional<TDateTime> dalle = orario(l.dalle);
        const std::optional<TDateTime> alle = orario(l.alle);
        if (!dalle || !alle || *dalle == *alle)
            throw EListiniTempo(QStringLiteral("Range temporale incompleto o non valido per il listino %1!").arg(n), n);
        bande[n - 1] = TRangeTemporale{*dalle, *alle, TavoliScelti(n)};
    }

    for (int giorno = 0; giorno < 7; ++giorno) {
        TRangeTemporali ranges;
        for (int n = 1; n <= NumeroListini; ++n)
            if (bande[n - 1] && listino(n).giorni[giorno])
                ranges.append(*bande[n - 1]);
        if (ranges.size() >= 2 && RangeSovrapposti(ranges))
            throw EListiniTempo(QStringLiteral("Range temporali o tavoli sovrapposti nella giornata di %1!")
                                    .arg(QString::fromUtf16(kGiorni[giorno])),
                                0);
    }
}

QString TListiniTempo::Chiave(int n, const QString& campo)
{
    return QStringLiteral("R_ListiniATempo_L%1_").arg(n) + campo;
}

void TListiniTempo::CaricaListino(int n, const QString& abilita, const QString& dalle, const QString& alle,
                                  const QString& giorni)
{
    TListinoATempoImpostazione& l = listino(n);
    l = TListinoATempoImpostazione{};
    l.abilita = abilita.compare(kSi, Qt::CaseInsensitive) == 0;
    if (!l.abilita)
        return;
    l.dalle = dalle;
    l.alle = alle;
    for (int g = 0; g < 7 && g < giorni.size(); ++g)
        l.giorni[g] = giorni.at(g) == u'1';
}

std::vector<std::pair<QString, QString>> TListiniTempo::Impostazioni() const
{
    std::vector<std::pair<QString, QString>> valori;
    for (int n = 1; n <= NumeroListini; ++n) {
        const TListinoATempoImpostazione& l = listino(n);
        QString giorni = QStringLiteral("0000000");
        for (int g = 0; g < 7; ++g)
            if (l.giorni[g])
                giorni[g] = u'1';
        valori.emplace_back(Chiave(n, QStringLiteral("Abilita")), l.abilita ? kSi : kNo);
        valori.emplace_back(Chiave(n, QStringLiteral("Dalle")), l.abilita ? l.dalle : QString());
        valori.emplace_back(Chiave(n, QStringLiteral("Alle")), l.abilita ? l.alle : QString());
        valori.emplace_back(Chiave(n, QStringLiteral("Giorni")), l.abilita ? giorni : QString());
    }
    valori.emplace_back(ChiaveCheck, verificaApertura ? kSi : kNo);
    return valori;
}

QString TListiniTempo::NormalizzaOrario(const QString& testo)
{
    QString t = testo;
    t.replace(u'_', u'0').replace(u' ', u'0');
    bool okH = false, okM = false;
    const int ore = t.left(2).toInt(&okH);
    const int minuti = t.right(2).toInt(&okM);
    if (t.size() != 5 || !okH || !okM || ore > 23 || minuti > 59)
        throw Exception(QStringLiteral("Orario non valido!"));
    return t;
}

} // namespace variz
