#include "common/services/servicestate.h"

#include "common/sys/syserrors.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>
#include <array>

namespace variz {

namespace {

const QString Systemd = QStringLiteral("org.freedesktop.systemd1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString UnitInterface = QStringLiteral("org.freedesktop.systemd1.Unit");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString NoSuchUnit = QStringLiteral("org.freedesktop.systemd1.NoSuchUnit");

// systemd's unit states onto the system's service states. systemd has no pause: a frozen
// unit (its processes stopped by the cgroup freezer) is the paused service, and freezing
// and thawing are the pause and continue in progress. A unit waiting to be restarted
// ("activating", sub-state "auto-restart") is starting. The first matching row wins; an
// empty freezer state matches any.
struct UnitStateRow
{
    const char16_t* activeState;
    const char16_t* freezerState;
    TStatoServizio state;
};

constexpr std::array<UnitStateRow, 11> UnitStates{{
    {u"active", u"frozen", ssPaused},
    {u"active", u"freezing", ssPausePending},
    {u"active", u"thawing", ssContinuePending},
    {u"active", u"", ssRunning},
    {u"reloading", u"", ssRunning},
    {u"refreshing", u"", ssRunning},
    {u"activating", u"", ssStartPending},
    {u"deactivating", u"", ssStopPending},
    {u"inactive", u"", ssStopped},
    {u"failed", u"", ssStopped},
    {u"maintenance", u"", ssStopped},
}};

const QStringList UnitSuffixes = {
    QStringLiteral(".service"), QStringLiteral(".socket"), QStringLiteral(".target"),
    QStringLiteral(".timer"),   QStringLiteral(".mount"),  QStringLiteral(".path"),
    QStringLiteral(".scope"),   QStringLiteral(".slice"),  QStringLiteral(".device"),
    QStringLiteral(".swap"),    QStringLiteral(".automount"),
};

[[noreturn]] void raiseBusError(const QDBusMessage& reply, const QString& what)
{
    throw EOSError(QStringLiteral("%1: %2 (%3)").arg(what, reply.errorMessage(), reply.errorName()));
}

QDBusMessage callSystemd(const QDBusConnection& bus, const QString& path, const QString& interface,
                         const QString& method, const QVariantList& args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Systemd, path, interface, method);
    call.setArguments(args);
    return bus.call(call, QDBus::Block);
}

} // namespace

QString ServiceUnitName(const QString& serviceName)
{
    for (const QString& suffix : UnitSuffixes)
        if (serviceName.endsWith(suffix))
            return serviceName;
    return serviceName + QStringLiteral(".service");
}

std::optional<TStatoServizio> MapUnitState(const QString& activeState, const QString& freezerState)
{
    for (const UnitStateRow& row : UnitStates) {
        if (activeState != QStringView(row.activeState))
            continue;
        const QStringView freezer(row.freezerState);
        if (freezer.isEmpty() || freezer == freezerState)
            return row.state;
    }
    return std::nullopt;
}

TStatoServizio StatoServizioWindows(const QString& serviceName)
{
    return StatoServizioWindows(serviceName, QDBusConnection::systemBus());
}

TStatoServizio StatoServizioWindows(const QString& serviceName, const QDBusConnection& bus)
{
    if (!bus.isConnected()) {
        const QDBusError error = bus.lastError();
        throw EOSError(QStringLiteral("Bus di sistema non disponibile: %1")
                           .arg(error.isValid() ? error.message() : QStringLiteral("nessuna connessione")));
    }
    const QString unit = ServiceUnitName(serviceName);

    // GetUnit knows only the units loaded at the moment; a stopped service that nothing
    // refers to is not loaded, so it is loaded from disk before concluding anything.
    QDBusMessage reply = callSystemd(bus, ManagerPath, ManagerInterface, QStringLiteral("GetUnit"), {unit});
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == NoSuchUnit)
        reply = callSystemd(bus, ManagerPath, ManagerInterface, QStringLiteral("LoadUnit"), {unit});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (reply.errorName() == NoSuchUnit)
            return ssNotInstalled;
        raiseBusError(reply, QStringLiteral("Impossibile leggere il servizio %1").arg(unit));
    }
    const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (path.isEmpty())
        throw EOSError(QStringLiteral("Impossibile leggere il servizio %1: risposta senza unità").arg(unit));

    reply = callSystemd(bus, path, PropertiesInterface, QStringLiteral("GetAll"), {UnitInterface});
    if (reply.type() == QDBusMessage::ErrorMessage)
        raiseBusError(reply, QStringLiteral("Impossibile leggere lo stato del servizio %1").arg(unit));
    const QVariantMap props = qdbus_cast<QVariantMap>(reply.arguments().value(0));

    // A unit loaded without a unit file is a name systemd has heard of, not a service.
    if (props.value(QStringLiteral("LoadState")).toString() == QStringLiteral("not-found"))
        return ssNotInstalled;
    const QString active = props.value(QStringLiteral("ActiveState")).toString();
    const QString freezer = props.value(QStringLiteral("FreezerState")).toString();
    if (const auto state = MapUnitState(active, freezer))
        return *state;
    throw Exception(QStringLiteral("Service status %1 unknown!")
                        .arg(active.isEmpty() ? QStringLiteral("(none)") : active));
}

} // namespace variz
