#include "hotel/frontoffice/lookup/dataeditstracker.h"

#include "common/core/clock.h"
#include "hotel/settings/params/parametriazienda.h"

#include <mutex>

namespace variz {

namespace {

constexpr int kLunghezza = 17;

std::mutex& trackerLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

TDataEditsTracker::TDataEditsTracker(TParametriAzienda& azienda)
    : m_azienda(azienda)
{
    const std::optional<TDateTime> stored = ParseMoment(azienda.GetStringParam(Chiave, QString()));
    m_lastChange = stored.value_or(Now());
}

TDataEditsTracker::~TDataEditsTracker()
{
    try {
        store(m_lastChange.load());
    } catch (...) {
    }
}

void TDataEditsTracker::FlagAsChanged()
{
    std::lock_guard<std::mutex> guard(trackerLock());
    const TDateTime adesso = Now();
    m_lastChange = adesso;
    store(adesso);
}

void TDataEditsTracker::store(TDateTime moment)
{
    const QString text = FormatMoment(moment);
    m_azienda.WriteParamAzienda(Chiave, text);
    m_azienda.SetParam(Chiave, text);
}

QString TDataEditsTracker::FormatMoment(TDateTime moment)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDate(moment, y, mo, d);
    DecodeTime(moment, h, mi, s, ms);
    return QStringLiteral("%1%2%3%4%5%6%7")
        .arg(y, 4, 10, QChar(u'0'))
        .arg(mo, 2, 10, QChar(u'0'))
        .arg(d, 2, 10, QChar(u'0'))
        .arg(h, 2, 10, QChar(u'0'))
        .arg(mi, 2, 10, QChar(u'0'))
        .arg(s, 2, 10, QChar(u'0'))
        .arg(ms, 3, 10, QChar(u'0'));
}

std::optional<TDateTime> TDataEditsTracker::ParseMoment(const QString& text)
{
    if (text.size() < kLunghezza)
        return std::nullopt;
    for (int i = 0; i < kLunghezza; ++i)
        if (!text.at(i).isDigit() || text.at(i).unicode() > 127)
            return std::nullopt;
    const auto campo = [&](int from, int len) { return text.mid(from, len).toInt(); };
    const int h = campo(8, 2), mi = campo(10, 2), s = campo(12, 2), ms = campo(14, 3);
    TDateTime date = 0;
    if (!TryEncodeDate(campo(0, 4), campo(4, 2), campo(6, 2), date) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return date + EncodeTime(h, mi, s, ms);
}

} // namespace variz
