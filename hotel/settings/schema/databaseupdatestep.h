#pragma once
// One numbered step of the update script: its statement texts and the files it stores.
#include "hotel/settings/schema/dbfile.h"
#include "hotel/settings/schema/dbfilezentroschemacube.h"
#include <QStringList>
#include <vector>

namespace variz {

class TDatabaseUpdateStep
{
public:
    int DBVersion = 0;
    QStringList QueryList;    // statements run on every server
    QStringList QueryFB3List; // statements run only on Firebird 3 and later, after QueryList
    std::vector<TDbFile> FileList;
    std::vector<TDbFile> TsiLangFileList;
    std::vector<TDbFile> WavFileList;
    std::vector<TDbFileZentroSchemaCube> FileZentroSchemaCubeList;

    bool hasFiles() const { return !FileList.empty() || !TsiLangFileList.empty() || !WavFileList.empty(); }
};

using TDatabaseUpdateStepList = std::vector<TDatabaseUpdateStep>;

} // namespace variz
