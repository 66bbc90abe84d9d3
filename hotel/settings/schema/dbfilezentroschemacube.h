#pragma once
// A schema-cube entry of an update step (a view for the reporting cube). Read into the step;
// the updater does not apply it.
#include "hotel/settings/schema/dbfile.h"

namespace variz {

class TDbFileZentroSchemaCube : public TDbFile
{
public:
    int ProgramType = 0;
    QString Description;
    QString VistaSql;
    int ReadOnly = 0;
};

} // namespace variz
