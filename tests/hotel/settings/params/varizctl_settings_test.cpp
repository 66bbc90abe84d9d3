// setting-get and setting-set of varizctl, run as the separate program they are. varizctl
// is built by the full build (it links every library), not as a dependency here. It runs in
// a home of its own.
#include "settingsfixture.h"
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QFileInfo>
#include <optional>

using namespace variz;
using variz::test::CtlRun;

namespace {

class VarizctlSettingsTest : public test::SettingsFixture
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(test::VarizctlProgram()))
            GTEST_SKIP() << "varizctl not built";
        SettingsFixture::SetUp();
        isolated.emplace(tempDir());
        ASSERT_TRUE(isolated->valid());
    }

    CtlRun run(QStringList args, const QString& input = {})
    {
        args << QStringLiteral("--db") << dbPath() << QStringLiteral("--workstation") << host();
        return test::RunVarizctl(args, isolated->env(), input.toUtf8());
    }

    std::optional<test::IsolatedEnvironment> isolated;
};

TEST_F(VarizctlSettingsTest, SetAndGetAtEachLevel)
{
    conn().disconnect();
    const QString set = QStringLiteral("setting-set");
    const QString get = QStringLiteral("setting-get");
    const QString ws = QStringLiteral("--level=workstation");

    CtlRun r = run({set, QStringLiteral("H_Prova"), QStringLiteral("1,5")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    r = run({get, QStringLiteral("h_prova")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("1,5\n"));
    // No fall-back between the levels.
    r = run({get, QStringLiteral("H_Prova"), ws});
    EXPECT_EQ(r.code, 1);

    r = run({set, QStringLiteral("P_Prova"), QStringLiteral("l'altra"), ws});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    r = run({get, QStringLiteral("P_Prova"), QStringLiteral("--level"), QStringLiteral("workstation")});
    EXPECT_EQ(r.out, QStringLiteral("l'altra\n"));
    r = run({set, QStringLiteral("P_Prova"), QStringLiteral("-"), ws}, QStringLiteral("dallo stdin\n"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(run({get, QStringLiteral("P_Prova"), ws}).out, QStringLiteral("dallo stdin\n"));

    const struct { QStringList args; int code; } refusals[] = {
        {{get, QStringLiteral("Mai_Scritta")}, 1},
        {{get}, 2},
        {{get, QStringLiteral("H_Prova"), QStringLiteral("--level=tutto")}, 2},
        {{set, QStringLiteral("H_Prova")}, 2},
        {{get, QStringLiteral("H_Prova"), QStringLiteral("--company"), QStringLiteral("NESSUNA")}, 1},
    };
    for (const auto& c : refusals)
        EXPECT_EQ(run(c.args).code, c.code) << c.args.join(u' ').toStdString();
}

TEST_F(VarizctlSettingsTest, SecretsAreNeverShownNorStoredInClear)
{
    putCompany(QStringLiteral("H_GIESFTPPassword"), QStringLiteral("segretissima"));
    conn().disconnect();
    CtlRun r = run({QStringLiteral("setting-get"), QStringLiteral("H_GIESFTPPassword")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.out.contains(QStringLiteral("segretissima")));
    EXPECT_FALSE(r.err.contains(QStringLiteral("segretissima")));

    r = run({QStringLiteral("setting-set"), QStringLiteral("H_GIESFTPPassword"), QStringLiteral("nuova-chiave"),
             QStringLiteral("--key-file"), tempDir() + QStringLiteral("/manca.key")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.out.contains(QStringLiteral("nuova-chiave")));
    EXPECT_FALSE(r.err.contains(QStringLiteral("nuova-chiave")));
    auto c = newConnection();
    EXPECT_EQ(c->selectValue(QStringLiteral(
                  "SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO = 'H_GIESFTPPassword'")).toString(),
              QStringLiteral("segretissima"));
}

} // namespace
