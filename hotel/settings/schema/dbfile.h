#pragma once
// A file entry of an update step: a file stored in the configuration database's file store,
// whose content is the embedded data named by ComponentName.
#include <QString>

namespace variz {

class TDbFile
{
public:
    QString Name;
    QString ComponentName;
    int FileType = 0;
};

} // namespace variz
