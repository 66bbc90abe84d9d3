#include "hotel/settings/params/parametridump.h"
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametri.h"
#include <nlohmann/json.hpp>
#include <charconv>
#include <cmath>

namespace variz {

namespace {

using Json = nlohmann::ordered_json;

std::string u8(const QString& s) { return s.toStdString(); }

Json dateTimeText(TDateTime v, TCatType type)
{
    const QDateTime dt = ToQDateTime(v);
    if (type == TCatType::Date)
        return u8(dt.date().toString(QStringLiteral("yyyy-MM-dd")));
    if (type == TCatType::Time)
        return u8(dt.time().toString(QStringLiteral("HH:mm:ss")));
    return u8(dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

Json dumpValue(bool v, TCatType) { return v; }
Json dumpValue(int v, TCatType) { return v; }
Json dumpValue(uint8_t v, TCatType) { return int(v); }
Json dumpValue(TExportCitrine v, TCatType) { return int(v); }
Json dumpValue(const QString& v, TCatType) { return u8(v); }
Json dumpValue(Currency v, TCatType) { return u8(v.toString()); }
Json dumpValue(float v, TCatType)
{
    // The shortest text that reads back as the same float, so 26.19 stays 26.19.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::stod(std::string(buf, r.ptr));
}
Json dumpValue(double v, TCatType type)
{
    if (type == TCatType::Date || type == TCatType::Time || type == TCatType::DateTime)
        return dateTimeText(v, type);
    return v;
}
Json dumpValue(const QList<bool>& v, TCatType)
{
    Json a = Json::array();
    for (bool b : v)
        a.push_back(b);
    return a;
}

Json dumpSecret(const QString& v) { return v.isEmpty() ? "" : "***"; }

template <typename T, std::size_t N>
Json dumpArray(const std::array<T, N>& a, int lower, TCatType type)
{
    Json out = Json::array();
    for (std::size_t i = std::size_t(lower); i < N; ++i)
        out.push_back(dumpValue(a[i], type));
    return out;
}

Json dumpList(const QStringList& l)
{
    Json out = Json::array();
    for (const QString& s : l)
        out.push_back(u8(s));
    return out;
}
Json dumpList(const QList<int>& l)
{
    Json out = Json::array();
    for (int i : l)
        out.push_back(i);
    return out;
}
Json dumpList(const QMap<int, QStringList>& m)
{
    Json out = Json::object();
    for (auto it = m.begin(); it != m.end(); ++it)
        out[std::to_string(it.key())] = dumpList(it.value());
    return out;
}

#include "hotel/settings/params/parametridump.inc"

template <typename R>
Json dumpRecordValue(const R& r)
{
    Json o = Json::object();
    dumpRecord(o, r);
    return o;
}

template <typename R, std::size_t N>
Json dumpRecords(const std::array<R, N>& a, int lower)
{
    Json out = Json::array();
    for (std::size_t i = std::size_t(lower); i < N; ++i)
        out.push_back(dumpRecordValue(a[i]));
    return out;
}

#include "hotel/settings/params/parametridumpfields.inc"

} // namespace

QString DumpParametriJson(const TParametri& parametri)
{
    Json o = Json::object();
    dumpFields(o, parametri);
    return QString::fromStdString(o.dump(2)) + u'\n';
}

} // namespace variz
