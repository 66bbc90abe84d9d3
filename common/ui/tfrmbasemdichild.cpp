#include "common/ui/tfrmbasemdichild.h"
#include "common/printing/userprintersettings.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace variz {

namespace {
QString g_edizione = QStringLiteral("Variz");
QString g_file;
} // namespace

TfrmBaseMDIChild::TfrmBaseMDIChild(const QString& className, bool hidden, QWidget* owner)
    : TfrmBaseForm(owner)
    , m_className(className)
    , FHidden(hidden)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    if (FHidden) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        move((screen ? screen->geometry().width() : 0) + 1, y());
    }
}

TfrmBaseMDIChild::~TfrmBaseMDIChild()
{
    SalvaPlacement();
}

void TfrmBaseMDIChild::SetEdizione(const QString& edizione)
{
    g_edizione = edizione;
}

QString TfrmBaseMDIChild::Edizione()
{
    return g_edizione;
}

QString TfrmBaseMDIChild::FilePlacement()
{
    // The program's one per-user settings file, shared with the printers' settings.
    return g_file.isEmpty() ? TUserPrinterSettings::FilePath() : g_file;
}

void TfrmBaseMDIChild::SetFilePlacement(const QString& path)
{
    g_file = path;
}

QString TfrmBaseMDIChild::GruppoPlacement() const
{
    return QStringLiteral("Placement/%1/%2").arg(g_edizione, m_className);
}

void TfrmBaseMDIChild::FormCreate()
{
    TfrmBaseForm::FormCreate();
    if (FHidden)
        return;
    m_salvata = false; // shown and placed: saved when closed
    QSettings settings(FilePlacement(), QSettings::IniFormat);
    settings.beginGroup(GruppoPlacement());
    const QByteArray geometry = settings.value(QStringLiteral("Geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void TfrmBaseMDIChild::closeEvent(QCloseEvent* event)
{
    SalvaPlacement();
    TfrmBaseForm::closeEvent(event);
}

void TfrmBaseMDIChild::SalvaPlacement()
{
    if (FHidden || m_salvata)
        return;
    m_salvata = true;
    QSettings settings(FilePlacement(), QSettings::IniFormat);
    settings.beginGroup(GruppoPlacement());
    // The geometry carries the position, the size and the maximised or minimised state.
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
}

} // namespace variz
