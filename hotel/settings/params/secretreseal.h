#pragma once
// Moving secret settings out of their legacy stored forms (in clear, the keyless text
// encoding, Base64 over the scramble): each value is rewritten sealed under the installation
// key, keeping the clear value it stood for. The settings load does it for the secrets it
// reads; ResealSecretSettings does it for every row of PARAMETRI at once.
#include "common/core/variant.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace variz {

class Connection;
class SecretCodec;
struct TCatalogueEntry;

// The clear value of a secret stored in a legacy form; nullopt when the stored text is
// empty, already sealed, or does not decode (a Base64 text that is not one).
std::optional<QString> OpenLegacySecret(const TCatalogueEntry& entry, const QString& stored);

// The clear value of a stored setting text: sealed values are opened with the program's
// codec (empty without it, or when they do not open), legacy secrets and the encoded or
// enciphered stores are decoded, plain values come back as stored. Every reader of a
// setting that bypasses the settings object goes through this.
QString ClearSettingValue(const TCatalogueEntry& entry, const QString& stored);
// The same by key, for a key of the catalogue stored at the given level; a key the
// catalogue does not know comes back as stored.
QString ClearSettingValue(const QString& key, bool workstationLevel, const QString& stored);

// One row to seal. A null azienda or postazione matches a null column; orEveryCompany also
// matches the workstation's rows kept for every company (null company).
struct TLegacySecretRow
{
    Variant azienda;
    Variant postazione;
    bool orEveryCompany = false;
    QString key;      // the catalogue's key: the sealed value is bound to it
    QString stored;   // the legacy text read; a row changed since then is left alone
    QString clear;
};

// Seals the rows in one transaction (each update under the retry count); on any failure
// rolls back and raises. Returns the rows changed.
int SealLegacySecretRows(Connection& conn, const SecretCodec& codec,
                         const std::vector<TLegacySecretRow>& rows, int retries);

struct TResealResult
{
    int sealed = 0;
    // "key (company, workstation)" of the secret rows whose text does not decode: left as
    // they are, since sealing them would lose what they hold.
    QStringList undecodable;
};

// Every row of a secret key at company or workstation level not yet sealed, in one
// transaction.
TResealResult ResealSecretSettings(Connection& conn, const SecretCodec& codec, int retries = -1);

} // namespace variz
