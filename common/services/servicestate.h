#pragma once
// The state of a system service, read from systemd over the system bus and given as the
// system's service states. A service name without a unit suffix names "<name>.service".
#include <QString>
#include <optional>

class QDBusConnection;

namespace variz {

enum TStatoServizio : int {
    ssNotInstalled = 0,
    ssStartPending = 1,
    ssRunning = 2,
    ssPausePending = 3,
    ssPaused = 4,
    ssContinuePending = 5,
    ssStopPending = 6,
    ssStopped = 7
};

// The unit that a service name stands for: the name itself when it already ends in a unit
// type (".service", ".socket", ...), else the name + ".service".
QString ServiceUnitName(const QString& serviceName);

// The service state for a unit's ActiveState and FreezerState (empty when the manager has no
// freezer); nothing for an ActiveState that the table does not know.
std::optional<TStatoServizio> MapUnitState(const QString& activeState, const QString& freezerState);

// Reads the service's state from the system bus. ssNotInstalled when systemd knows no such
// unit; EOSError when the bus or systemd cannot be reached or refuses, Exception("Service
// status <state> unknown!") for a state the table does not map.
TStatoServizio StatoServizioWindows(const QString& serviceName);
// The same on the caller's connection, which stays as it is.
TStatoServizio StatoServizioWindows(const QString& serviceName, const QDBusConnection& bus);

} // namespace variz
