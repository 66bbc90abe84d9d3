#pragma once
// What the plan tests share: the application that fonts, timers and widgets need, and the
// hand-written plan files.
#include <QApplication>
#include <QFile>
#include <QString>

namespace variz::test {

inline void EnsurePlanApp()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "test_common_plan";
    static char* argv[] = {arg0, nullptr};
    new QApplication(argc, argv);
}

inline QString PlanData(const QString& name) { return QStringLiteral(VARIZ_TEST_DATA_DIR "/plan/") + name; }

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace variz::test
