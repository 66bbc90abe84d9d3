#include "common/services/listinotavolo.h"

#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/services/ilistiniatemposettings.h"
#include "common/pricing/listinotempo.h"

#include <QList>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>

namespace variz {

namespace {

constexpr int NumeroListiniATempo = 8;
constexpr double MSecsPerDay = 86400000.0;

std::mutex& listinoTavoloLock()
{
    static std::mutex lock;
    return lock;
}

std::atomic<const IListiniATempoSettings*> registeredSettings{nullptr};

// 1 = Monday ... 7 = Sunday.
int weekdayFromMonday(TDateTime day)
{
    return (DayOfWeek(day) + 5) % 7 + 1;
}

std::optional<TDateTime> readTime(const IListiniATempoSettings& settings, const QString& key)
{
    TDateTime t = 0;
    if (!TryStrToTime(settings.GetStringParam(key, QString()).trimmed(), t, TFormatSettings::Italian()))
        return std::nullopt;
    return t;
}

// The window of the slot on the day, when the slot is on for the day's weekday.
std::optional<TListinoTempo> windowOf(const IListiniATempoSettings& settings, int slot, TDateTime day,
                                      const QMap<int, QStringList>& tavoli)
{
    const QString prefix = QStringLiteral("R_ListiniATempo_L%1_").arg(slot);
    if (!settings.GetBoolParam(prefix + QStringLiteral("Abilita"), false))
        return std::nullopt;
    const QString giorni = settings.GetStringParam(prefix + QStringLiteral("Giorni"), QString());
    const int pos = weekdayFromMonday(day);
    if (giorni.size() < pos || giorni.at(pos - 1) != u'1')
        return std::nullopt;
    const std::optional<TDateTime> dalle = readTime(settings, prefix + QStringLiteral("Dalle"));
    const std::optional<TDateTime> alle = readTime(settings, prefix + QStringLiteral("Alle"));
    if (!dalle || !alle)
        return std::nullopt;

    // Hours and minutes count: the window starts at the first moment of its first minute and
    // takes in the whole of its last minute. An end earlier in the day than the start (20:30
    // to 20:10 as well as 22:00 to 02:00) is on the next day.
    int hDa = 0, mDa = 0, hA = 0, mA = 0, s = 0, ms = 0;
    DecodeTime(*dalle, hDa, mDa, s, ms);
    DecodeTime(*alle, hA, mA, s, ms);
    const bool giornoDopo = hA * 60 + mA < hDa * 60 + mDa;
    const TDateTime inizio = day + EncodeTime(hDa, mDa, 0);
    const TDateTime fine = (giornoDopo ? day + 1 : day) + EncodeTime(hA, mA, 59, 999);

    QList<int> numeri;
    for (const QString& t : tavoli.value(slot))
        numeri.append(StrToInt(t.trimmed()));
    return TListinoTempo(slot, inizio, fine, numeri);
}

// Whole milliseconds: moments built in different ways (the clock, a date plus a time) compare
// equal when they name the same millisecond, which fractions of a day do not promise.
int64_t millisecondsOf(TDateTime t)
{
    return std::llround(t * MSecsPerDay);
}

bool covers(const TListinoTempo& w, TDateTime adesso)
{
    const int64_t ms = millisecondsOf(adesso);
    return millisecondsOf(w.FdtInizio) <= ms && ms <= millisecondsOf(w.FdtFine);
}

std::optional<int> listinoATempo(int nTavolo, const IListiniATempoSettings& settings, TDateTime adesso)
{
    const QMap<int, QStringList> tavoli = settings.ListiniATempoTavoli();
    const bool check = settings.ListiniATempoTavoliCheck();
    const TDateTime oggi = DateOf(adesso);
    // The day before first, so that a window running past midnight keeps its place.
    for (TDateTime day : {oggi - 1, oggi}) {
        for (int slot = 1; slot <= NumeroListiniATempo; ++slot) {
            const std::optional<TListinoTempo> w = windowOf(settings, slot, day, tavoli);
            if (!w || !covers(*w, adesso))
                continue;
            if (!check || nTavolo == 0 || w->HaTavolo(nTavolo))
                return w->FnListino;
        }
    }
    return std::nullopt;
}

std::optional<int> listinoProprio(int nTavolo, Connection& conn)
{
    if (nTavolo == 0)
        return std::nullopt;
    const Variant listino = SQLValueConn(conn, QStringLiteral("SELECT LISTINO FROM TAVOLI WHERE (CODICE = :CODICE)"),
                                         SqlParamMap{{QStringLiteral("CODICE"), Variant(nTavolo)}});
    if (listino.isNullOrUnassigned() || listino.toInt() <= 0)
        return std::nullopt;
    const Variant obsoleto = SQLValueConn(conn, QStringLiteral("SELECT OBSOLETO FROM DESCLISTPIATTI WHERE CODICE = :CODICE"),
                                          SqlParamMap{{QStringLiteral("CODICE"), Variant(listino.toInt())}});
    if (!obsoleto.isNullOrUnassigned() && obsoleto.toString() == QStringLiteral("S"))
        return 0;
    return listino.toInt();
}

} // namespace

void SetListiniATempoSettings(const IListiniATempoSettings* settings)
{
    registeredSettings = settings;
}

int GetListinoTavolo(int nTavolo, const IListiniATempoSettings& settings, Connection& conn, TDateTime adesso)
{
    std::lock_guard<std::mutex> guard(listinoTavoloLock());
    if (const std::optional<int> l = listinoATempo(nTavolo, settings, adesso))
        return *l;
    if (const std::optional<int> l = listinoProprio(nTavolo, conn))
        return *l;
    return settings.ListinoObbligatorio() ? 0 : 1;
}

int GetListinoTavolo(int nTavolo)
{
    const IListiniATempoSettings* settings = registeredSettings;
    if (!settings)
        throw Exception(QStringLiteral("Impostazioni dei listini a tempo non disponibili"));
    return GetListinoTavolo(nTavolo, *settings, dbAzienda(), Now());
}

} // namespace variz
