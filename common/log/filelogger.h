#pragma once
// TFileLogger: the plain-text log of one run of an integration or batch job. Lines are kept
// in memory, each stamped with its level and the program clock's time, and written to a new
// file (usually only when an error was logged) named after the time of saving.
//
// The program's folder is read-only once installed, so the feature folders live under a
// writable log root: a setting, by default the user's state folder ($XDG_STATE_HOME/variz,
// XDG_STATE_HOME defaulting to ~/.local/state).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace variz {

class TFileLogger
{
public:
    // Levels: 1 error, 2 warning, 3 debug; any other number below 3 is an error as well.
    static constexpr uint8_t LevelError = 1;
    static constexpr uint8_t LevelWarning = 2;
    static constexpr uint8_t LevelDebug = 3;
    // Saves of one folder and alias in one second beyond this many fail.
    static constexpr int MaxFilesPerSecond = 1000;

    // Creates the empty log and its folder "<log root>/<folderName>/" when missing (a
    // failure is not reported here: the save reports it).
    TFileLogger(const QString& folderName, const QString& aliasFileName);

    // Keeps "[LABEL]dd-mm-yyyy hh:nn:ss:message" unless level is at or above the log level.
    void Write(const QString& message, uint8_t level = LevelError);
    // Writes every line, each ended by CR LF, in Windows-1252, to a new file
    // "dd-mm-yyyy-hh.nn.ss-_<alias>" of the folder. A save never replaces a file: when that
    // name is taken (another save in the same second, of this logger or another one), the
    // next free number goes between the hyphen and the underscore: "...-2_<alias>",
    // "...-3_<alias>". The lines stay. Raises EFCreateError or EInOutError (a file left
    // half written is removed).
    void Save();
    bool HasErrors() const { return _errorsCount > 0; }

    const QString& LogFilePathName() const { return _logFilePathName; }
    const QString& FolderPathName() const { return _folderPathName; }
    const QStringList& Lines() const { return _lines; }
    int Count() const { return int(_lines.size()); }
    const QString& operator[](int index) const { return _lines.at(index); }

    // The root of every feature folder, process-wide; an empty text restores the default.
    static void SetLogRoot(const QString& root);
    static QString LogRoot();
    static QString DefaultLogRoot();

private:
    QStringList _lines;
    uint8_t _logLevel = 3;
    int32_t _errorsCount = 0;
    QString _logFilePathName;
    QString _folderName;
    QString _aliasFileName;
    QString _folderPathName;
};

} // namespace variz
