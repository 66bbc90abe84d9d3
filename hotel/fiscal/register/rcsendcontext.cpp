#include "hotel/fiscal/register/rcsendcontext.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/rccore.h"
#include "hotel/fiscal/register/registerprotocol.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace variz {

TRCSendContext TRCSendContext::FromParametri(const TParametri& parametri)
{
    TRCSendContext c;
    c.postazione = &parametri.Context().azienda->Postazione();
    c.link = RegisterProtocols::Link(parametri);
    return c;
}

QString TRCSendContext::DefaultRegisterFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/variz/register"));
}

QString TRCSendContext::RegisterFolder() const
{
    return registerFolder.isEmpty() ? DefaultRegisterFolder() : registerFolder;
}

QString TRCSendContext::StringParam(const QString& setting, const QString& def) const
{
    return postazione ? postazione->GetStringParam(setting, def) : def;
}

int TRCSendContext::IntParam(const QString& setting, int def) const
{
    return postazione ? postazione->GetIntParam(setting, def) : def;
}

bool TRCSendContext::BoolParam(const QString& setting, bool def) const
{
    return postazione ? postazione->GetBoolParam(setting, def) : def;
}

int TRCSendContext::WaitBoundMs() const
{
    return TRCCore::EffectiveTimeout(waitMs < 0 ? -2 : waitMs, TRCCore::LongestWaitMs);
}

QString TRCSendContext::ExchangeFile(const QString& setting, const QString& defaultName) const
{
    const QString value = StringParam(setting, QString()).trimmed();
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (value.contains(u'\\') || drive.match(value).hasMatch())
        throw Exception(QStringLiteral("Impostazione \"%1\" non valida: \"%2\" è un percorso di Windows; "
                                       "indicare un nome di file o un percorso di questo sistema.")
                            .arg(setting, value));
    const QString name = value.isEmpty() ? defaultName : value;
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(RegisterFolder() + u'/' + name);
}

} // namespace variz
