// A profile's rights file as the login reads it (TUtente::ReadRightsStream): the binary
// component stream kept in the database file store, written by the configuration tool of
// this or an older installation. Every malformed stream must be refused with the reader's
// error; nothing may be read outside the data or without limit.
#include "hotel/settings/company/rightsstreamreader.h"
#include "hotel/settings/company/utente.h"
#include "fuzz/fuzzcheck.h"

using namespace variz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stream(reinterpret_cast<const char*>(data), qsizetype(size));
    TUtente user;
    user.ResetRights();
    try {
        user.ReadRightsStream(stream);
    } catch (const ERightsStreamError&) {
    }
    return 0;
}
