#include "common/sys/version.h"

#include "common/core/formatsettings.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifndef VARIZ_VERSION
#error "VARIZ_VERSION and its parts are set by common/sys/CMakeLists.txt"
#endif

namespace variz {

VersionNumbers ProgramVersion()
{
    return {VARIZ_VERSION_MAJOR, VARIZ_VERSION_MINOR, VARIZ_VERSION_RELEASE, VARIZ_VERSION_BUILD};
}

QString ProgramVersionText()
{
    return QStringLiteral(VARIZ_VERSION);
}

bool GetFileVersion(const QString& fileName, uint16_t& major, uint16_t& minor, uint16_t& release, uint16_t& build)
{
    major = minor = release = build = 0;
    if (!QCoreApplication::instance() || fileName.isEmpty())
        return false;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString asked = QFileInfo(fileName).canonicalFilePath();
    if (own.isEmpty() || asked != own)
        return false;
    const VersionNumbers v = ProgramVersion();
    major = v.major;
    minor = v.minor;
    release = v.release;
    build = v.build;
    return true;
}

QString FormatVersion(const QString& pattern, const VersionNumbers& version)
{
    return Format(pattern,
                  {Variant(int(version.major)), Variant(int(version.minor)), Variant(int(version.release)),
                   Variant(int(version.build))},
                  TFormatSettings::Italian());
}

QString GetAppVersion(const QString& pattern)
{
    return FormatVersion(pattern, ProgramVersion());
}

} // namespace variz
