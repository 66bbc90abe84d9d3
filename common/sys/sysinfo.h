#pragma once
// What the workstation says about itself: the last system error, the operating system's
// version, the user, the country and the daylight-saving change dates.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

// The operating system's version record. On Linux: the kernel's numbers (major, minor and
// the patch level as build), "Linux" as platform and the kernel's full release text.
struct OSVersionInfo
{
    int major = 0;
    int minor = 0;
    int build = 0;
    QString platform;
    QString servicePack;
};

// The system's text for the calling thread's last error (errno), at most 512 characters.
QString LastErrorText();
void GetOSVersionInfo(OSVersionInfo& info);
// The callers choose between an old and a new way of the Windows they ran on; every Linux
// counts as new.
bool IsVistaOrLater();
// The login name of the user that runs the program, trimmed.
QString WindowsUserName();
// The international dialling code of the user's country (39 for Italy), taken from the
// locale's territory; 0 when it is unknown.
int GetCountryCode();
// The dialling code of a territory given as a QLocale::Territory value; 0 when unknown.
int CountryDialCode(int territory);
// The daylight-saving change of year (the program clock's year when negative): the last
// Sunday of March at 02:00 with start, else the last Sunday of October at 03:00.
TDateTime DSTChangeTime(bool start, int year);

} // namespace variz
