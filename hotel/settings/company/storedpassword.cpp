#include "hotel/settings/company/storedpassword.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/statement.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/params/secretcodec.h"
#include <algorithm>

namespace variz {

namespace {

struct OwnerColumns
{
    const char* table;
    const char* keyColumn;
    const char* keyName;   // authenticated with the sealed value
};

OwnerColumns columnsOf(TPasswordOwner owner)
{
    switch (owner) {
    case TPasswordOwner::Company: return {"AZIENDE", "NOME", "AZIENDE.PASSWD"};
    case TPasswordOwner::User: break;
    }
    return {"UTENTI", "USERNAME", "UTENTI.PASSWD"};
}

// Compares without stopping at the first difference.
bool sameText(const QString& a, const QString& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    unsigned diff = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = i < a.size() ? a[i].unicode() : 0;
        const char16_t y = i < b.size() ? b[i].unicode() : 0;
        diff |= unsigned(x ^ y);
    }
    return diff == 0;
}

QString storedValue(Connection& config, const OwnerColumns& c, const QString& key, bool& found)
{
    Statement st(config);
    st.setSql(QStringLiteral("SELECT PASSWD FROM %1 WHERE %2 = :KEY")
                  .arg(QLatin1String(c.table), QLatin1String(c.keyColumn)));
    st.setParam(QStringLiteral("KEY"), key);
    st.execute();
    found = st.hasRow();
    if (!found)
        return {};
    const Variant v = st.field(0);
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

} // namespace

bool VerifyStoredPassword(const QString& stored, const QString& typed, bool* legacy,
                          TPasswordOwner owner)
{
    if (legacy)
        *legacy = false;
    if (stored.isEmpty())
        return typed.isEmpty();
    if (SecretCodec::IsSealed(stored)) {
        const SecretCodec* codec = ProgramSecretCodec();
        if (!codec)
            return false;
        const auto clear = codec->Open(stored, QLatin1String(columnsOf(owner).keyName));
        return clear && sameText(*clear, typed);
    }
    const bool ok = sameText(DecodificaTesto(stored), typed);
    if (ok && legacy)
        *legacy = true;
    return ok;
}

QString EncryptStoredPassword(const QString& clear, TPasswordOwner owner)
{
    if (clear.isEmpty())
        return {};
    const SecretCodec* codec = ProgramSecretCodec();
    if (!codec)
        throw Exception(QStringLiteral("Chiave di installazione non disponibile: impossibile "
                                       "cifrare la password."));
    return codec->Seal(clear, QLatin1String(columnsOf(owner).keyName));
}

QString UpgradeStoredPassword(Connection& config, TPasswordOwner owner, const QString& key,
                              const QString& clear)
{
    const OwnerColumns c = columnsOf(owner);
    bool found = false;
    const QString old = storedValue(config, c, key, found);
    if (!found || !ProgramSecretCodec() || clear.isEmpty())
        return old;
    const QString sealed = EncryptStoredPassword(clear, owner);
    Statement st(config);
    st.setSql(QStringLiteral("UPDATE %1 SET PASSWD = :NEWPW WHERE %2 = :KEY AND PASSWD = :OLDPW")
                  .arg(QLatin1String(c.table), QLatin1String(c.keyColumn)));
    st.setParam(QStringLiteral("NEWPW"), sealed);
    st.setParam(QStringLiteral("KEY"), key);
    st.setParam(QStringLiteral("OLDPW"), old);
    st.execute();
    return st.rowsAffected() == 1 ? sealed : old;
}

bool CheckStoredPassword(Connection& config, TPasswordOwner owner, const QString& key,
                         const QString& typed)
{
    bool found = false;
    QString stored = storedValue(config, columnsOf(owner), key, found);
    return found && CheckStoredPassword(&config, owner, key, stored, typed);
}

bool CheckStoredPassword(Connection* config, TPasswordOwner owner, const QString& key,
                         QString& stored, const QString& typed)
{
    bool legacy = false;
    if (!VerifyStoredPassword(stored, typed, &legacy, owner))
        return false;
    if (legacy && config) {
        try {
            stored = UpgradeStoredPassword(*config, owner, key, typed);
        } catch (const Exception&) {
            // The check stands; the row is rewritten at the next successful check.
        }
    }
    return true;
}

} // namespace variz
