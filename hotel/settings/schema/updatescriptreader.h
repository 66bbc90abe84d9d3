#pragma once
// Reads the steps of one section of the update script (XML: Updater / section / DbUpdater).
// Any failure (malformed document, a missing or non-numeric Version, a statement or file
// element without content) raises EUpdateScriptError: no partial list is ever returned.
#include "common/core/errors.h"
#include "hotel/settings/schema/databaseupdatestep.h"
#include <QByteArray>
#include <QString>

namespace variz {

class EUpdateScriptError : public Exception
{
public:
    using Exception::Exception;
};

// section is the section element's name ("DbAzienda", "DbCfg", "DbAlt"). A document without
// that section, or a section without steps, gives an empty list.
TDatabaseUpdateStepList LoadUpdateSteps(const QByteArray& document, const QString& section);

// The update script carried by the program.
QByteArray EmbeddedUpdateScript();

} // namespace variz
