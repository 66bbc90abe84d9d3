// The login's language: the machine-wide "Language" value of the running edition, 1 when
// missing or not a language number.
#include "common/db/dbaccess.h"
#include "hotel/settings/login/lingualogin.h"
#include "hotel/settings/login/loginmodelbase.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;

namespace {

class LinguaLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TDBAccess::SetConfigDir(dir.path());
    }
    void TearDown() override { TDBAccess::SetConfigDir({}); }
    void write(int edition, const QByteArray& content)
    {
        QFile f(TDBAccess::EditionSettingsFile(edition));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir dir;
};

TEST_F(LinguaLoginTest, IsTheEditionsLanguageValueOrOne)
{
    EXPECT_EQ(LinguaLogin(1), 1) << "no settings file";
    const struct
    {
        const char* content;
        int lingua;
    } cases[] = {
        {"Language=2\n", 2}, {"Language=9\n", 9}, {"InstallPath=/opt/variz\n", 1},
        {"Language=0\n", 1}, {"Language=12\n", 1}, {"Language=due\n", 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A folder per case: settings files are cached by path within a second.
        const QString folder = dir.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        TDBAccess::SetConfigDir(folder);
        write(1, c.content);
        EXPECT_EQ(LinguaLogin(1), c.lingua) << c.content;
    }
    // Each edition has its own value.
    write(5, "Language=3\n");
    write(1, "Language=2\n");
    EXPECT_EQ(LinguaLogin(5), 3);
}

TEST_F(LinguaLoginTest, TheModelShowsTheTextsOfItsLanguage)
{
    write(1, "Language=2\n");
    TLoginModelBase model;
    EXPECT_EQ(model.Lingua(), 1);
    model.ImpostaLingua(LinguaLogin(1));
    ASSERT_TRUE(model.Captions());
    EXPECT_EQ(model.Captions()->operatore, LoginCaptions(2)->operatore);
    EXPECT_NE(model.Captions()->operatore, LoginCaptions(1)->operatore);
}

} // namespace
