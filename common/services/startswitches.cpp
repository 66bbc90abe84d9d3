#include "common/services/startswitches.h"

#include "common/log/filelogger.h"

#include <QCoreApplication>
#include <atomic>
#include <memory>

namespace variz {

namespace {

std::atomic<bool> g_logMenu{false};
std::atomic<bool> g_logCSepAuto{false};
std::unique_ptr<TFileLogger> g_menuLog;
std::unique_ptr<TFileLogger> g_cSepAutoLog;

QStringList applicationParameters()
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

void openOrClose(bool switchOn, bool open, std::unique_ptr<TFileLogger>& log, const QString& folder,
                 const QString& alias)
{
    if (!switchOn)
        return;
    if (!open)
        log.reset();
    else if (!log)
        log = std::make_unique<TFileLogger>(folder, alias);
}

} // namespace

bool HasStartSwitch(const QStringList& parameters, const QString& switchText)
{
    for (const QString& p : parameters)
        if (p.toLower() == switchText)
            return true;
    return false;
}

bool IsNoMessage(const QStringList& parameters)
{
    return HasStartSwitch(parameters, QStringLiteral("/nomessage"));
}

bool IsNoMessage()
{
    return IsNoMessage(applicationParameters());
}

void ReadLogSwitches(const QStringList& parameters)
{
    SetLogMenuSwitch(HasStartSwitch(parameters, QStringLiteral("/logmenu")));
    SetLogCSepAutoSwitch(HasStartSwitch(parameters, QStringLiteral("/logcsepauto")));
}

void SetLogMenuSwitch(bool on)
{
    g_logMenu = on;
}

void SetLogCSepAutoSwitch(bool on)
{
    g_logCSepAuto = on;
}

bool LogMenuSwitch()
{
    return g_logMenu;
}

bool LogCSepAutoSwitch()
{
    return g_logCSepAuto;
}

void ApriLogMenu(bool open)
{
    openOrClose(g_logMenu, open, g_menuLog, QStringLiteral("LOGMENU"), QStringLiteral("LOGMENU.LOG"));
}

void ApriLogCSepAuto(bool open)
{
    openOrClose(g_logCSepAuto, open, g_cSepAutoLog, QStringLiteral("LOGCSEPAUTO"), QStringLiteral("LOGCSEPAUTO.LOG"));
}

TFileLogger* LogMenu()
{
    return g_menuLog.get();
}

TFileLogger* LogCSepAuto()
{
    return g_cSepAutoLog.get();
}

} // namespace variz
