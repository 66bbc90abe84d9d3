#include "hotel/settings/login/logologin.h"
#include "common/db/dbfile.h"
#include "common/db/dbfilesystem.h"
#include "common/db/dbfiletypes.h"

namespace variz {

int TipoFileLogo(int edizione)
{
    switch (edizione) {
    case 1: return 19;
    case 2: return 18;
    case 3: return 17;
    case 4: return 30;
    case 5: return 31;
    default: return 0;
    }
}

QByteArray LeggiLogo(Connection& config, int tipo)
{
    if (tipo <= 0)
        return {};
    TDBFileSystem store(config);
    const TDBFiles files = store.GetDBFiles(Variant(), TDBFileTypes{tipo}, Variant(), Variant(), false);
    return files.empty() ? QByteArray() : files.front()->contenuto();
}

} // namespace variz
