#include "hotel/shell/comandi/programmiesterni.h"
#include "common/db/dbaccess.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace variz {

QString CartellaRetail()
{
    const QString file = QDir(TDBAccess::ConfigDir()).filePath(QStringLiteral("Shopvane.ini"));
    if (!QFileInfo(file).isReadable())
        return {};
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("InstallPath")).toString().trimmed();
}

QStringList ArgomentiRetail(const QString& azienda, const QString& utente, const QString& comando)
{
    // The password is not handed over: the retail program asks its own user.
    QStringList out{QStringLiteral("/a:") + azienda, QStringLiteral("/u:") + utente};
    if (!comando.isEmpty())
        out << QStringLiteral("/c:") + comando;
    return out;
}

QStringList ArgomentiBeach(const QString& utente, const QString& azienda)
{
    return {QStringLiteral("/u:") + utente, QStringLiteral("/a:") + azienda};
}

QStringList ArgomentiZentrocube(bool terminal)
{
    return terminal ? QStringList{QStringLiteral("/terminal")} : QStringList{};
}

bool AvviaProgramma(const QString& percorso, const QStringList& argomenti)
{
    const QFileInfo fi(percorso);
    if (!fi.isFile() || !fi.isExecutable())
        return false;
    return QProcess::startDetached(fi.absoluteFilePath(), argomenti, fi.absolutePath());
}

void EseguiComandoRetail(const QString& azienda, const QString& utente, const QString& comando)
{
    const QString cartella = CartellaRetail();
    if (cartella.isEmpty())
        return;
    AvviaProgramma(QDir(cartella).filePath(QStringLiteral("ShopvaneManager")), ArgomentiRetail(azienda, utente, comando));
}

} // namespace variz
