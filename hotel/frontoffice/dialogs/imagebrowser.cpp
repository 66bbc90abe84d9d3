#include "hotel/frontoffice/dialogs/imagebrowser.h"
#include <QDir>
#include <QFileInfo>

namespace variz {

QStringList TImageBrowserModel::CaricaImmagini(unsigned maschera) const
{
    static const char* const Estensioni[] = {"bmp", "jpg", "gif", "png", "ico"};
    QStringList out;
    QDir dir(FPath);
    if (FPath.isEmpty() || !dir.exists())
        return out;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (int k = 0; k < 5; ++k) {
        if (!(maschera & (1u << k)))
            continue;
        for (const QFileInfo& f : files) {
            if (f.suffix().compare(QLatin1String(Estensioni[k]), Qt::CaseInsensitive) == 0)
                out << f.absoluteFilePath();
        }
    }
    return out;
}

QString TImageBrowserModel::TestoNota(const QString& nota)
{
    return nota.trimmed().isEmpty() ? QString() : QStringLiteral("Note Camera: ") + nota;
}

QString TImageBrowserModel::CartellaCamera(const QString& cartellaDocumenti, int camera)
{
    return QDir(cartellaDocumenti).filePath(QStringLiteral("Camere/%1").arg(camera));
}

} // namespace variz
