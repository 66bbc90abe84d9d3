#pragma once
// TDataEditsTracker: the moment configuration data (catalogue, menu pages, lookup tables...)
// last changed anywhere in the program, kept in the company setting R_LastDataEdit as 17
// digits "yyyymmddhhnnsszzz" so that it survives restarts. Automation clients compare it with
// the moment of their copy and reload when it is later.
//
// One instance per process, owned by the main window. Writers call FlagAsChanged once per
// completed save, from any thread: one process-wide lock makes taking the time, writing the
// row and updating the in-memory settings one step. LastChange is read without the lock.
// A stored value that cannot be read gives the current time, silently.
#include "common/core/datetime.h"
#include <QString>
#include <atomic>
#include <optional>

namespace variz {

class TParametriAzienda;

class TDataEditsTracker
{
public:
    // Loads LastChange from the settings (already loaded into the store).
    explicit TDataEditsTracker(TParametriAzienda& azienda);
    // Stores LastChange once more; a failure is dropped (nothing can be reported here).
    ~TDataEditsTracker();
    TDataEditsTracker(const TDataEditsTracker&) = delete;
    TDataEditsTracker& operator=(const TDataEditsTracker&) = delete;

    // LastChange becomes now, stored in the database and in the settings store. A database
    // error reaches the caller (LastChange already holds the new moment).
    void FlagAsChanged();
    TDateTime LastChange() const { return m_lastChange.load(); }

    static inline const QString Chiave = QStringLiteral("R_LastDataEdit");
    // "yyyymmddhhnnsszzz".
    static QString FormatMoment(TDateTime moment);
    // The moment of the first 17 characters (more are ignored); empty when they are not all
    // digits or name no real date and time.
    static std::optional<TDateTime> ParseMoment(const QString& text);

private:
    void store(TDateTime moment);

    TParametriAzienda& m_azienda;
    std::atomic<TDateTime> m_lastChange;
};

} // namespace variz
