#pragma once
// The language of the login: the machine-wide "Language" value of the edition, from the
// edition's settings file in the configuration folder (see TDBAccess::EditionSettingsFile);
// 1 (Italian) when the file or the value is missing, or the value is not a language number
// from 1 to 9.
namespace variz {

int LinguaLogin(int edition);

} // namespace variz
