// An update script as the schema updater reads it (LoadUpdateSteps), for each of its three
// sections: the script carried by the program, or one a user points the updater to. A
// malformed script must be refused with the reader's error, never read past or without limit.
#include "hotel/settings/schema/updatescriptreader.h"
#include "fuzz/fuzzcheck.h"

using namespace variz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* section : {"DbAzienda", "DbCfg", "DbAlt"}) {
        try {
            LoadUpdateSteps(document, QString::fromLatin1(section));
        } catch (const EUpdateScriptError&) {
        }
    }
    return 0;
}
