// card-enrol: the chip card a user logs in with. Every card of an installation carries the
// same installation code, so the login accepts a card only by the UID enrolled here. The UID
// is read from the card in the reader, whose name field must name the user (else the card
// could never log that user in); --uid stores one typed by the administrator (a reader on
// another computer, a replacement card); --remove forgets the user's card (lost or stolen).
// A card is enrolled for one user only.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/login/loginmodel.h"
#include "hotel/settings/login/readers/chipcardreader.h"
#include "hotel/settings/login/readers/pcsccardaccess.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QRegularExpression>

namespace {

const char* const Usage =
    "uso: varizctl card-enrol --user UTENTE [--uid UID | --remove] [--reader LETTORE] [--db DATABASE_CONFIGURAZIONE]\n"
    "                         [--db-user U] [--password-file FILE]\n"
    "  associa all'utente la smart card nel lettore (o il cui UID esadecimale è dato con --uid);\n"
    "  --remove toglie la carta associata";

// The UID of the card in the reader, after checking that the card names the user.
QByteArray uidFromReader(const QString& readerName, const QString& user)
{
    variz::TChipCardReader reader(std::make_unique<variz::TPcscCardAccess>(readerName));
    const variz::TChipCardLetta card = reader.LeggiCarta();
    if (card.nomeUtente.compare(user, Qt::CaseInsensitive) != 0)
        throw variz::Exception(QStringLiteral("La carta nel lettore è intestata a \"%1\", non a \"%2\".")
                                   .arg(card.nomeUtente, user));
    return card.uid;
}

// The stored user name, or empty when none matches (any letter case).
QString storedUser(variz::Connection& c, variz::Transaction& tr, const QString& user)
{
    variz::Statement st(c, QStringLiteral("SELECT USERNAME FROM UTENTI WHERE UPPER(USERNAME) = :NOME"), &tr);
    st.setParam(QStringLiteral("NOME"), user.toUpper());
    st.execute();
    return st.hasRow() ? st.field(0).toString() : QString();
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    const std::optional<QString> typedUid = varizctl::takeOptional(args, QStringLiteral("--uid"));
    const bool remove = varizctl::takeFlag(args, QStringLiteral("--remove"));
    const QString readerName = varizctl::takeOption(args, QStringLiteral("--reader"));
    if (!args.isEmpty() || user.isEmpty() || (remove && typedUid)) {
        ctx.err << Usage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    // UIDs are 4, 7 or 10 bytes; longer ones are allowed up to the column's width.
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2}){4,32}$"));
    if (typedUid && !hex.match(*typedUid).hasMatch()) {
        ctx.err << "UID non valido: da 4 a 32 byte in esadecimale (per esempio 04A1B2C3D4E580).\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        QString uid;
        if (!remove)
            uid = variz::TLoginModel::TestoUid(typedUid ? QByteArray::fromHex(typedUid->toLatin1())
                                                        : uidFromReader(readerName, user));
        variz::Transaction tr(*connection);
        tr.start();
        const QString name = storedUser(*connection, tr, user);
        if (name.isEmpty())
            throw variz::Exception(QStringLiteral("Utente \"%1\" inesistente.").arg(user));
        if (!remove) {
            variz::Statement other(*connection, QStringLiteral("SELECT USERNAME FROM UTENTI WHERE CARD_UID = :UID "
                                                               "AND USERNAME <> :NOME"),
                                   &tr);
            other.setParam(QStringLiteral("UID"), uid);
            other.setParam(QStringLiteral("NOME"), name);
            other.execute();
            if (other.hasRow())
                throw variz::Exception(QStringLiteral("La carta %1 è già associata all'utente \"%2\".")
                                           .arg(uid, other.field(0).toString()));
        }
        variz::Statement set(*connection, QStringLiteral("UPDATE UTENTI SET CARD_UID = :UID WHERE USERNAME = :NOME"), &tr);
        set.setParam(QStringLiteral("UID"), remove ? variz::Variant::null() : variz::Variant(uid));
        set.setParam(QStringLiteral("NOME"), name);
        set.execute();
        tr.commit();
        if (remove)
            ctx.out << "carta rimossa: " << name << "\n";
        else
            ctx.out << "carta associata: " << name << ", " << uid << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("card-enrol"),
                               QStringLiteral("card-enrol --user U [--uid UID | --remove]  associa la smart card "
                                              "nel lettore all'utente"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
