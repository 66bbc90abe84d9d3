#pragma once
// IPv4 addresses typed by users and kept in the settings (database servers, network
// printers, payment terminals): cleaning, validation, private and local addresses,
// reachability and the computer's name.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace variz {

QString CleanIPAddress(const QString& text);
// The four octets, the first in the lowest byte. Raises "DecodeIPAddress: indirizzo IP non valido (...)!".
uint32_t DecodeIPAddress(const QString& text);
bool NormalizeIPAddress(const QString& text, QString& normalised);
bool IsPrivateIPAddress(const QString& text, bool loopback);
bool IsLocalIPAddress(const QString& text);
// Adds this computer's IPv4 addresses (only private ones with the flag); returns how many
// addresses the system reports, including those filtered out.
int GetLocalIPAddresses(QStringList& list, bool privateOnly);
// One echo request, 200 ms to answer. Without the right to open an ICMP socket (the
// unprivileged ping socket is not allowed to this user) a TCP connection to the port is
// tried instead: a refused connection still proves that the host answers.
bool PingAddress(const QString& address, int port);
// With an address ("host", "host:port" or a URL): whether a TCP connection to it can be
// made within a few seconds. Without: whether this computer has a route off the loopback.
bool IsInternetConnected(const QString& webAddress);
// The computer's host name, at most 15 characters (the workstation key of the locks).
QString ComputerName();

} // namespace variz
