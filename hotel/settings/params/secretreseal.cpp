#include "hotel/settings/params/secretreseal.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/secretcodec.h"

namespace variz {

std::optional<QString> OpenLegacySecret(const TCatalogueEntry& entry, const QString& stored)
{
    if (stored.isEmpty() || SecretCodec::IsSealed(stored))
        return std::nullopt;
    QString clear;
    switch (entry.store) {
    case TCatStore::Encoded: clear = DecodificaTesto(stored); break;
    case TCatStore::Enciphered: clear = DecipherLegacySetting(stored); break;
    case TCatStore::Plain: clear = stored; break;
    }
    if (clear.isEmpty())
        return std::nullopt;
    return clear;
}

QString ClearSettingValue(const TCatalogueEntry& entry, const QString& stored)
{
    if (SecretCodec::IsSealed(stored)) {
        const SecretCodec* codec = ProgramSecretCodec();
        return codec ? codec->Open(stored, entry.Key()).value_or(QString()) : QString();
    }
    if (entry.secret) {
        if (const std::optional<QString> clear = OpenLegacySecret(entry, stored))
            return *clear;
    }
    switch (entry.store) {
    case TCatStore::Encoded: return DecodificaTesto(stored);
    case TCatStore::Enciphered: return DecipherLegacySetting(stored);
    case TCatStore::Plain: break;
    }
    return stored;
}

QString ClearSettingValue(const QString& key, bool workstationLevel, const QString& stored)
{
    const TCatalogueEntry* e =
        FindCatalogueEntry(key, workstationLevel ? TCatLevel::Workstation : TCatLevel::Company);
    return e ? ClearSettingValue(*e, stored) : stored;
}

int SealLegacySecretRows(Connection& conn, const SecretCodec& codec,
                         const std::vector<TLegacySecretRow>& rows, int retries)
{
    if (rows.empty())
        return 0;
    Transaction tr(conn, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::NoWait);
    tr.start();
    int changed = 0;
    try {
        for (const TLegacySecretRow& r : rows) {
            QString sql = QStringLiteral(
                "UPDATE PARAMETRI SET VAL_PARAMETRO = :SEALED WHERE UPPER(ID_PARAMETRO) = :KEYU "
                "AND VAL_PARAMETRO = :OLD AND ID_POSTAZIONE IS NOT DISTINCT FROM :P AND ");
            sql += r.orEveryCompany ? QStringLiteral("(ID_AZIENDA = :A OR ID_AZIENDA IS NULL)")
                                    : QStringLiteral("ID_AZIENDA IS NOT DISTINCT FROM :A");
            Statement st(conn, sql, &tr);
            st.prepare();
            BindParams(st, SqlParamMap{{QStringLiteral("SEALED"), Variant(codec.Seal(r.clear, r.key))},
                                       {QStringLiteral("KEYU"), Variant(r.key.toUpper())},
                                       {QStringLiteral("OLD"), Variant(r.stored)},
                                       {QStringLiteral("P"), r.postazione},
                                       {QStringLiteral("A"), r.azienda}});
            if (retries >= 1)
                TryDSQLExecute(st, retries);
            else
                st.execute();
            changed += int(st.rowsAffected());
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return changed;
}

TResealResult ResealSecretSettings(Connection& conn, const SecretCodec& codec, int retries)
{
    std::vector<TLegacySecretRow> rows;
    TResealResult result;
    {
        Cursor c(conn, QStringLiteral(
            "SELECT ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO FROM PARAMETRI "
            "WHERE VAL_PARAMETRO IS NOT NULL AND VAL_PARAMETRO <> '' AND (ID_AZIENDA IS NOT NULL OR ID_POSTAZIONE IS NOT NULL) "
            "ORDER BY ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO"));
        c.open();
        for (; !c.eof(); c.next()) {
            const Variant azienda = c.field(0);
            const Variant postazione = c.field(1);
            const QString key = c.field(2).toString();
            const QString stored = c.field(3).toString();
            const TCatalogueEntry* e = FindCatalogueEntry(
                key, postazione.isNull() ? TCatLevel::Company : TCatLevel::Workstation);
            if (!e || !e->secret || SecretCodec::IsSealed(stored))
                continue;
            const std::optional<QString> clear = OpenLegacySecret(*e, stored);
            if (!clear) {
                result.undecodable.append(QStringLiteral("%1 (%2, %3)").arg(
                    key, azienda.toString(), postazione.isNull() ? QStringLiteral("azienda") : postazione.toString()));
                continue;
            }
            rows.push_back({azienda, postazione, false, e->Key(), stored, *clear});
        }
    }
    result.sealed = SealLegacySecretRows(conn, codec, rows, retries);
    return result;
}

} // namespace variz
