#pragma once
// The texts of the login window that depend on the user-interface language (1 to 9), and
// the version label. Languages 1 and 9 give the Italian set; a number without a set leaves
// the window's own captions.
#include <QString>
#include <optional>

namespace variz {

struct TLoginCaptions
{
    QString progressBar;
    QString azienda;
    QString password;   // both password labels
    QString operatore;
    QString annulla;
    QString ok;
};

std::optional<TLoginCaptions> LoginCaptions(int lingua);

// The version label: versionString when given, else "v" and the program's version as
// major.minor.release (release on two digits), as "<P align="center">... 64 bit</P>".
QString LoginVersionLabel(const QString& versionString);

} // namespace variz
