#pragma once
// The program's version, which comes from the build (the project version), and the
// routines that read and format version numbers.
#include <QString>
#include <cstdint>

namespace variz {

struct VersionNumbers
{
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t release = 0;
    uint16_t build = 0;
};

// The version this program was built as.
VersionNumbers ProgramVersion();
// The version as the build wrote it ("0.1.0").
QString ProgramVersionText();

// The version of a program file. Linux executables carry no version record: only the
// running program's own file has one (its build version); any other file gives false and
// four zeros.
bool GetFileVersion(const QString& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                    uint16_t& build);
// The four numbers put into a printf-style pattern in the order major, minor, release,
// build ("%d.%d.%.2d" gives "5.22.00" for 5.22.0.1795).
QString FormatVersion(const QString& pattern, const VersionNumbers& version);
// The program's version in that pattern.
QString GetAppVersion(const QString& pattern);

} // namespace variz
