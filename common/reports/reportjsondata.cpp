#include "common/reports/reportjsondata.h"
#include "common/core/errors.h"
#include "common/reports/reportrenderer.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace variz {

namespace {

[[noreturn]] void invalid(const QString& why)
{
    throw Exception(QStringLiteral("Dati del report non validi: ") + why);
}

Variant ValueOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return Variant(v.toBool());
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::abs(d) < 9e15)
            return Variant(int64_t(d));
        return Variant(d);
    }
    case QJsonValue::String:
        return Variant(v.toString());
    case QJsonValue::Null:
        return Variant::null();
    default:
        invalid(QStringLiteral("valore non ammesso"));
    }
}

} // namespace

ReportJsonData ReportJsonData::fromJson(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (!doc.isObject())
        invalid(doc.isNull() ? err.errorString() : QStringLiteral("atteso un oggetto"));
    ReportJsonData data;
    const QJsonObject vars = doc.object().value(QStringLiteral("variables")).toObject();
    for (auto it = vars.begin(); it != vars.end(); ++it)
        data.m_variables.insert(it.key(), ValueOf(it.value()));
    const QJsonObject sources = doc.object().value(QStringLiteral("sources")).toObject();
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        if (!it.value().isArray())
            invalid(QStringLiteral("la sorgente %1 non è un elenco di righe").arg(it.key()));
        const QJsonArray rows = it.value().toArray();
        QStringList fields;
        for (const QJsonValue& r : rows) {
            if (!r.isObject())
                invalid(QStringLiteral("una riga di %1 non è un oggetto").arg(it.key()));
            for (const QString& k : r.toObject().keys())
                if (!fields.contains(k))
                    fields << k;
        }
        auto table = std::make_shared<TableRowSource>(fields);
        for (const QJsonValue& r : rows) {
            const QJsonObject o = r.toObject();
            std::vector<Variant> values;
            for (const QString& f : fields)
                values.push_back(o.contains(f) ? ValueOf(o.value(f)) : Variant::null());
            table->appendRow(values);
        }
        data.m_sources.insert(it.key(), table);
    }
    return data;
}

void ReportJsonData::applyTo(ReportRenderer& renderer) const
{
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it)
        renderer.addSource(it.key(), *it.value());
    for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it)
        renderer.setVariable(it.key(), it.value());
}

const TableRowSource* ReportJsonData::source(const QString& name) const
{
    return m_sources.value(name).get();
}

} // namespace variz
