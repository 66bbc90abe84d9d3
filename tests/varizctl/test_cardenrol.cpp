// card-enrol: the UID the login accepts for a user's chip card, typed by the administrator or
// removed; one card for one user; a reader that is not there is named as the failure. The
// card enrolled from the command line is the one the login then accepts.
#include "ctlfixture.h"
#include "common/db/statement.h"
#include "hotel/settings/login/loginmodel.h"
#include "support/printers.h"

namespace variz::test {
namespace {

class CardEnrolCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        if (HasFatalFailure())
            return;
        db = copyOf(DatabaseKind::Cfg);
        auto c = open(db);
        Statement st(*c, QStringLiteral("INSERT INTO UTENTI (USERNAME, ID_PROFILO) VALUES ('mario', 1)"));
        st.execute();
    }
    CtlRun enrol(const QStringList& args) { return ctl(QStringList{QStringLiteral("card-enrol"), QStringLiteral("--db"), db} + args); }
    QString uidOf(const QString& user)
    {
        const Variant v = value(db, QStringLiteral("SELECT CARD_UID FROM UTENTI WHERE USERNAME = '%1'").arg(user));
        return v.isNullOrUnassigned() ? QStringLiteral("(null)") : v.toString();
    }

    QString db;
};

TEST_F(CardEnrolCtl, StoresATypedUidForTheUserAndRemovesIt)
{
    CtlRun r = enrol({QStringLiteral("--user"), QStringLiteral("MARIO"), QStringLiteral("--uid"), QStringLiteral("04a1b2c3d4e580")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("carta associata: mario, 04A1B2C3D4E580\n"));
    EXPECT_EQ(uidOf("mario"), "04A1B2C3D4E580");

    // The login accepts that card for mario.
    auto c = open(db);
    TLoginModel m(*c, TTipoCardLogin::tclSmartCard, {}, QStringLiteral("HOTEL00042"));
    m.Carica();
    m.VisualizzaLogin({}, {}, true, false, false, {}, {});
    m.ChipCardLetta({QByteArray::fromHex("04A1B2C3D4E580"), QStringLiteral("HOTEL00042"), QStringLiteral("mario")});
    EXPECT_EQ(m.OperatoreCard(), "mario");
    c.reset();

    r = enrol({QStringLiteral("--user"), QStringLiteral("mario"), QStringLiteral("--remove")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("carta rimossa: mario\n"));
    EXPECT_EQ(uidOf("mario"), "(null)");
}

TEST_F(CardEnrolCtl, RefusesWhatWouldNotIdentifyOneUser)
{
    ASSERT_EQ(enrol({QStringLiteral("--user"), QStringLiteral("mario"), QStringLiteral("--uid"), QStringLiteral("04A1B2C3")}).code, 0);
    const struct
    {
        QStringList args;
        int code;
        QString err;
    } cases[] = {
        {{QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--uid"), QStringLiteral("04a1b2c3")}, 1,
         QStringLiteral("La carta 04A1B2C3 è già associata all'utente \"mario\".\n")},
        {{QStringLiteral("--user"), QStringLiteral("nessuno"), QStringLiteral("--uid"), QStringLiteral("0102030405")}, 1,
         QStringLiteral("Utente \"nessuno\" inesistente.\n")},
        {{QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--uid"), QStringLiteral("0102")}, 2,
         QStringLiteral("UID non valido: da 4 a 32 byte in esadecimale (per esempio 04A1B2C3D4E580).\n")},
        {{QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--uid"), QStringLiteral("01'; DROP")}, 2,
         QStringLiteral("UID non valido: da 4 a 32 byte in esadecimale (per esempio 04A1B2C3D4E580).\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CtlRun r = enrol(c.args);
        EXPECT_EQ(r.code, c.code) << r;
        EXPECT_EQ(r.err, c.err) << r;
    }
    EXPECT_EQ(uidOf("ADMIN"), "(null)");
    EXPECT_EQ(uidOf("mario"), "04A1B2C3");
    // Without a reader (no smart-card service here): the failure, nothing stored.
    const CtlRun r = enrol({QStringLiteral("--user"), QStringLiteral("ADMIN")});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(r.err.isEmpty()) << r;
    EXPECT_EQ(uidOf("ADMIN"), "(null)");
}

} // namespace
} // namespace variz::test
