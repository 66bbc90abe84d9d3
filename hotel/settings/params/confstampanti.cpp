#include "hotel/settings/params/confstampanti.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"

namespace variz {

namespace {

// A column as the text the configuration keeps: numbers in the Italian form, so that the
// readers parse them back with the same settings.
QString columnText(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Double:
    case Variant::Type::Currency:
        return FloatToStr(v.toDouble(), TFormatSettings::Italian());
    default:
        return v.toString();
    }
}

} // namespace

const QStringList& TConfStampanti::ConfigColumns()
{
    static const QStringList columns = {
        QStringLiteral("IS_TESTO"), QStringLiteral("TAGLIO_CARTA"), QStringLiteral("BEEP"),
        QStringLiteral("LARGHEZZA_MASSIMA"), QStringLiteral("LUNGHEZZA_MASSIMA"),
        QStringLiteral("ALLINEAMENTO_AUTOMATICO"), QStringLiteral("APERTURA_CASSETTO"),
        QStringLiteral("PICA"), QStringLiteral("ELITE"), QStringLiteral("COMPRESSO_ON"),
        QStringLiteral("COMPRESSO_OFF"), QStringLiteral("ESPANSO_ON"), QStringLiteral("ESPANSO_OFF"),
        QStringLiteral("GRASSETTO_ON"), QStringLiteral("GRASSETTO_OFF"),
        QStringLiteral("MARGINE_SINISTRO"), QStringLiteral("MARGINE_DESTRO"),
        QStringLiteral("MARGINE_SUPERIORE"), QStringLiteral("MARGINE_INFERIORE"),
        QStringLiteral("MARGINE_INTEST"), QStringLiteral("CSTYPE"),
    };
    return columns;
}

TConfStampanti::TConfStampanti(Connection& ibConn, const QString& postazione, Transaction* transaction)
{
    Cursor c(ibConn, QStringLiteral("SELECT * FROM STAMPANTI WHERE POSTAZIONE = :POSTAZIONE"), transaction);
    c.setParam(QStringLiteral("POSTAZIONE"), postazione);
    c.open();
    for (; !c.eof(); c.next()) {
        auto printer = std::make_unique<TConfStampante>(c.field(QStringLiteral("NOME")).toString());
        for (const QString& column : ConfigColumns()) {
            const int i = c.fieldIndex(column);
            if (i >= 0)
                printer->SetValues(column, columnText(c.field(i)));
        }
        Add(std::move(printer));
    }
}

void TConfStampanti::Add(std::unique_ptr<TConfStampante> printer)
{
    p_PrintList.push_back(std::move(printer));
}

QStringList TConfStampanti::Names() const
{
    QStringList names;
    for (const auto& p : p_PrintList)
        names.append(p->p_Nome);
    return names;
}

const TConfStampante* TConfStampanti::Find(const QString& prntName) const
{
    for (const auto& p : p_PrintList)
        if (p->p_Nome.compare(prntName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

const TConfStampante& TConfStampanti::get(const QString& prntName) const
{
    const TConfStampante* p = Find(prntName);
    if (!p)
        throw Exception(QStringLiteral("La stampante %1 non è stata trovata fra quelle disponibili per questa postazione")
                            .arg(prntName));
    return *p;
}

int TConfStampanti::GetCSTYPE(const QString& prntName) const
{
    bool ok = false;
    const int v = get(prntName).GetValues(QStringLiteral("CSTYPE")).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString TConfStampanti::GetStringValues(const QString& prntName, const QString& paramName,
                                        const QStringList& def) const
{
    const TConfStampante& printer = get(prntName);
    const QString stored = printer.GetValues(paramName);
    if (!IsControlSequenceParam(paramName))
        return stored;
    if (stored.isEmpty())
        return def.join(QString());
    return GetCharCodes(stored).join(QString());
}

} // namespace variz
