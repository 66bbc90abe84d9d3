#pragma once
// What the reseal commands (settings-reseal, cards-reseal) share: their options (--db, with the
// database of the command's kind as default, and --key-file), the installation key that must
// already exist (it is never made here: values sealed under a key no workstation has would be
// lost) and the connection to a database of the right kind. The work itself runs in reseal.
#include "common/db/connection.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"
#include <QFileInfo>
#include <functional>

namespace varizctl {

inline int RunReseal(Context& ctx, const char* usage, variz::DatabaseKind kind,
                     const std::function<int(variz::Connection&, const variz::AesGcmSecretCodec&)>& reseal)
{
    QStringList args = ctx.args;
    const QString db = takeOption(args, QStringLiteral("--db"), DefaultDatabaseOf(kind));
    const QString keyFile = takeOption(args, QStringLiteral("--key-file"));
    if (!args.isEmpty()) {
        ctx.err << usage << "\n";
        return Usage;
    }
    const QString keyPath = keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile;
    if (!QFileInfo::exists(keyPath)) {
        ctx.err << "chiave di installazione non trovata: " << keyPath << "\n";
        return Failed;
    }
    try {
        const auto codec = variz::AesGcmSecretCodec::FromKeyFile(keyPath);
        variz::Connection conn(db);
        RequireDatabaseFile(conn);
        conn.connect();
        RequireDatabaseKind(conn, kind);
        return reseal(conn, *codec);
    } catch (const std::exception& e) {
        ctx.err << QString::fromUtf8(e.what()) << "\n";
        return Failed;
    }
}

} // namespace varizctl
