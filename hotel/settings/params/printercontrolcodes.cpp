#include "hotel/settings/params/printercontrolcodes.h"
#include "common/core/errors.h"
#include "common/db/dbaccess.h"
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>

namespace variz {

namespace {

QMutex g_pathMutex;
QString g_path;

} // namespace

QString TPrinterControlCodes::FilePath()
{
    QMutexLocker lock(&g_pathMutex);
    if (!g_path.isEmpty())
        return g_path;
    return QDir(TDBAccess::ConfigDir()).filePath(QStringLiteral("printers.ini"));
}

void TPrinterControlCodes::SetFilePath(const QString& path)
{
    QMutexLocker lock(&g_pathMutex);
    g_path = path;
}

QString TPrinterControlCodes::GroupName(const QString& printer)
{
    // A network printer's name keeps one group: its separators would open sub-groups.
    QString name = printer;
    name.remove(u'\\').remove(u'/');
    return QStringLiteral("Printers/") + name;
}

QString TPrinterControlCodes::ValueName(TCodiceStampante code)
{
    switch (code) {
    case cPica: return QStringLiteral("CS_Pica");
    case cElite: return QStringLiteral("CS_Elite");
    case cCompressoOn: return QStringLiteral("CS_CondensedOn");
    case cCompressoOff: return QStringLiteral("CS_CondensedOff");
    case cEspansoOn: return QStringLiteral("CS_ExpandedOn");
    case cEspansoOff: return QStringLiteral("CS_ExpandedOff");
    case cGrassettoOn: return QStringLiteral("CS_BoldOn");
    case cGrassettoOff: return QStringLiteral("CS_BoldOff");
    }
    throw Exception(QStringLiteral("Codice di controllo della stampante sconosciuto: %1").arg(int(code)));
}

QString TPrinterControlCodes::Get(const QString& printer, TCodiceStampante code)
{
    if (printer.isEmpty())
        return {};
    const QSettings settings(FilePath(), QSettings::IniFormat);
    const QString key = GroupName(printer) + u'/' + ValueName(code);
    return settings.value(key).toString().left(MaxCodeLength);
}

void TPrinterControlCodes::Set(const QString& printer, TCodiceStampante code, const QString& value)
{
    if (printer.isEmpty())
        throw Exception(QStringLiteral("Nome della stampante mancante."));
    const QString key = GroupName(printer) + u'/' + ValueName(code);
    if (value.size() > MaxCodeLength)
        throw Exception(QStringLiteral("Un codice di controllo della stampante può avere al massimo %1 caratteri.")
                            .arg(MaxCodeLength));
    for (const QChar c : value) {
        if (c.unicode() > 0xFF)
            throw Exception(QStringLiteral("Un codice di controllo della stampante può contenere solo caratteri da 0 a 255."));
    }
    const QString path = FilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    if (value.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Exception(QStringLiteral("Impossibile scrivere le impostazioni delle stampanti in %1").arg(path));
}

} // namespace variz
