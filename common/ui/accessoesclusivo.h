#pragma once
// CheckAccessoEsclusivo: the guard of maintenance functions that may run only while the user
// has no other window open and no other workstation works on the company database.
// Raises Exception with the Italian reason; the caller shows it and does not start.
#include <QString>

namespace variz {

class Connection;
class IWindowRegistry;

// The start panel, the one window that may stay open.
inline const QString kStartPanelName = QStringLiteral("frmMainModern");

// usaConnDedicata is the company setting HR_COMUsaDBConnDedicata: the automation server then
// keeps connections of its own that cannot be told from other workstations', so only the
// windows are checked. Otherwise the attachments of the program's database user to the
// company connection's database are counted: this workstation's and one more are tolerated.
// Without a registry no window is open; without a connection the attachments are not read.
void CheckAccessoEsclusivo(IWindowRegistry* windows, bool usaConnDedicata, Connection* companyConn);
// The same with the registered window registry.
void CheckAccessoEsclusivo(bool usaConnDedicata, Connection* companyConn);

} // namespace variz
